#pragma once
// Gathers a pass's geometry into one vertex and index array, in runs that share texture, material and stencil
// use. Geometry that overlaps nothing drawn between it and an earlier run of its kind joins that run, so that a
// screen of many labels and icons needs few calls while every overlap keeps its order. Internal to render/.
#include <cstdint>
#include <vector>

#include "engine/render/Drawable.h"

namespace velmo {

enum class StencilUse : std::uint8_t { None, Inside, Outside, Write };

struct Batch {
  const Texture* texture;
  const Material* material;
  StencilUse stencil;
  int maskSet;   // which masks the stencil must hold (index into the pass's mask sets), or the mask written
  float cutoff;  // for Write: alpha at or below which the mask does not count
  std::uint32_t first, count;  // in indices
  bool opaque = false;         // every pixel drawn fully opaque: no need to blend
};

class Batcher final : public DrawList {
 public:
  void Clear();
  // Whether the pass tests depth: its meshes then write depth even where they add no colour.
  void SetDepthTest(bool on) { depthTest_ = on; }
  // What the next geometry needs from the stencil.
  void SetStencil(StencilUse use, int maskSet, float cutoff = 0) {
    stencil_ = use;
    maskSet_ = maskSet;
    cutoff_ = cutoff;
  }
  void Quad(const Texture* texture, const Material* material, const Vertex (&corners)[4]) override;
  void Mesh(const Texture* texture, const Material* material, std::span<const Vertex> vertices,
            std::span<const std::uint16_t> indices) override;
  // The last quad drawn hides what lies under it: it goes into a run of its own that is not blended.
  void MarkLastQuadOpaque();
  // Puts what was drawn into as few runs as the overlaps allow. `batches` until then hold a run a call.
  void Gather();

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Batch> batches;

 private:
  struct Bounds {
    glm::vec2 lo, hi;
  };
  void Extend(const Texture* texture, const Material* material, std::uint32_t count, std::size_t firstVertex);
  static bool Unseen(std::span<const Vertex> vertices);
  std::vector<Bounds> bounds_;  // of each call's geometry, in the plane the camera looks at
  StencilUse stencil_ = StencilUse::None;
  int maskSet_ = -1;
  float cutoff_ = 0;
  bool depthTest_ = false;
};

}  // namespace velmo
