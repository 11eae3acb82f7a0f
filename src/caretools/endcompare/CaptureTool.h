#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "framework/core/Singleton.h"

namespace velmo {

class Camera;
class Rig;
class Renderer;
class SpriteRenderer;
class Texture;

// Renders part of the world with its own camera into a picture: the level's photo and its thumbnail, and layers
// of a character at their own density, to be put back onto a rig. Inactive between captures; a capture runs
// wholly inside the call.
class CaptureTool : public SingletonMono<CaptureTool> {
 public:
  VELMO_COMPONENT("CaptureTool")
  using Callback = std::function<void(std::shared_ptr<Texture>)>;
  using SpriteCallback = std::function<void(SpritePtr)>;
  // Where the logo goes on a photo, in pixels from the top left of a 1300 x 2100 picture.
  static constexpr float kLogoX = 63, kLogoY = 1860, kLogoW = 554, kLogoH = 199;

  Ref<Camera> _camera;
  SpritePtr texLogo;
  // The most texels a unit a capture of one sprite gets: more for a level that comes closer than the usual
  // framing, so that what it captures stays sharp there.
  float maxDensity = 100;

  // Renders the camera once into a render target of that size, which stays on the GPU, and hands it to `cb`. A
  // capture that cannot be made is logged and hands over nothing (null).
  void Capture(int photoWidth, int photoHigh, Callback cb, bool isDrawLogo);
  // The same picture read back, empty when it cannot be made.
  Bitmap CapturePicture(int photoWidth, int photoHigh, bool isDrawLogo);
  // The region of one sprite, its drawn size with `isUseSrSize`, else its sprite's, as a sprite of that world size.
  // It has the texel density of the sprite's own picture (`maxDensity` at most, and without a picture), so
  // it is as sharp as what it shows and no larger. While what the region shows is unchanged, the picture handed
  // over is the last one, not drawn again; a picture handed over is never drawn into again once another holds it.
  void Capture(SpriteRenderer& spriteRenderer, SpriteCallback cb, bool isUseSrSize);
  // That capture of `layer`, at its sprite's size, shown in `slot` of `rig` if the rig still lives.
  void CaptureInto(SpriteRenderer& layer, Rig& rig, std::string slot);

  void Describe(Fields& f) override;

 protected:
  void OnCreated() override;

 private:
  // Renders the camera once, the logo in front of it if asked, through `shoot`; false when it cannot.
  bool Shoot(int photoWidth, int photoHigh, bool isDrawLogo, const std::function<void(Renderer&, Camera&)>& shoot);

  // The last picture of each sprite captured, and the one before, drawn into again once nobody else holds it.
  struct Kept {
    Ref<SpriteRenderer> source;
    std::shared_ptr<Texture> picture, spare;
  };
  Kept& KeptFor(SpriteRenderer& source);
  std::vector<Kept> kept_;
};

}  // namespace velmo
