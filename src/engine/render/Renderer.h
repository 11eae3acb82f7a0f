#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Life.h"
#include "engine/render/Bitmap.h"

namespace velmo {

class Camera;
class Display;
class Engine;
class Texture;

struct RenderStats {
  int cameras = 0;
  int drawables = 0;
  int batches = 0;  // draw calls for pictures
  int opaque = 0;   // of them, drawn without blending
  int vertices = 0;
  int programs = 0;  // program switches
  int binds = 0;     // texture binds
  double fill = 0;   // pixels drawn, every pass's triangles counted with their overlaps
  int skipped = 0;   // passes into render targets not drawn: the target holds the same drawing already
};

// Draws the world through its cameras, in the engine's draw phase, then shows the frame. For each camera: the
// active drawables on layers it sees, by order and then tree order, in runs of one texture and material, each run
// one draw call from one shared vertex buffer.
class Renderer : public Object {
 public:
  // Draws onto `display`, which must outlive the renderer.
  Renderer(Engine& engine, Display& display);
  // Owns the display, and closes it after its own GPU objects:
  //     auto display = Display::Open(options, &error);
  //     if (!display) return fmt::print(stderr, "{}\n", error), 1;
  //     engine.Provide<Renderer>(engine, std::move(display));
  Renderer(Engine& engine, std::unique_ptr<Display> display);
  ~Renderer() override;

  // Every camera into its target, then the screen cameras onto the display (not yet shown).
  void DrawFrame();
  // Waits until everything drawn so far is on the screen, for timing a frame whole.
  void Finish();

  // What `camera` sees now, `size` pixels, read back at once with straight alpha: on a transparent clear a
  // half-transparent sprite comes back with half alpha, not darkened. The target drawn into lasts only the call.
  Bitmap Capture(const Camera& camera, glm::ivec2 size);
  // The same on the GPU only, into a render target, whose storage is reused: nothing read back, nothing made.
  // When the target holds what the camera would draw now (the same geometry, pictures, materials and view as
  // the last pass into it, and nothing sent into it since), nothing is drawn.
  void CaptureInto(const Camera& camera, Texture& target);
  // Whether CaptureInto would draw anything into `target` now.
  bool WouldChange(const Camera& camera, const Texture& target);
  // The whole frame as the screen shows it (cameras with targets drawn first), at `size` pixels; by default the
  // size the virtual screen has in the window.
  Bitmap CaptureFrame(glm::ivec2 size = {0, 0});
  bool SaveFramePng(const std::string& path, glm::ivec2 size = {0, 0}, std::string* error = nullptr);

  // Of the last frame drawn, and of captures since.
  const RenderStats& Stats() const { return stats_; }
  Display& GetDisplay() const { return display_; }

 private:
  struct Gpu;
  struct Scene;
  struct Target;
  void Collect(Scene& scene) const;
  void DrawTargetCameras(const Scene& scene);
  // Draws what `camera` sees into `target`; into a render target `into`, only when that does not hold it yet.
  void Pass(const Camera& camera, const Scene& scene, const Target& target, Texture* into = nullptr);
  // Gathers what `camera` sees for `target` into the batcher, and sums it up (never 0).
  std::uint64_t Prepare(const Camera& camera, const Scene& scene, const Target& target);
  void Submit(const Target& target, const Camera& camera, const glm::mat4& viewProjection);
  Bitmap ReadBack(const Texture& target);
  void EndTargetPass();

  Engine& engine_;
  std::unique_ptr<Display> ownedDisplay_;
  Display& display_;
  std::unique_ptr<Gpu> gpu_;
  RenderStats stats_;
  bool softwareRaster_ = false;
};

}  // namespace velmo
