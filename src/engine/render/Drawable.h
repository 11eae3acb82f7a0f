#pragma once
#include <memory>
#include <span>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace velmo {

class Texture;
class Material;

// One corner of what is drawn: world position, texture coordinate (v = 0 at the picture's top) and straight-alpha
// tint, which the draw list clamps.
struct Vertex {
  glm::vec3 position;
  glm::vec2 uv;
  glm::vec4 color;
};

// Where drawables put this frame's geometry. Consecutive calls with the same texture and material batch.
class DrawList {
 public:
  virtual ~DrawList() = default;
  // A null texture draws white; a null material is the plain sprite material. Colours are clamped to [0, 1].
  // Four corners in order bottom-left, bottom-right, top-right, top-left.
  virtual void Quad(const Texture* texture, const Material* material, const Vertex (&corners)[4]) = 0;
  // Triangles by index into `vertices`.
  virtual void Mesh(const Texture* texture, const Material* material, std::span<const Vertex> vertices,
                    std::span<const std::uint16_t> indices) = 0;
};

// Anything drawn in the one sorting order: sprites, rig slots, lines, particles, screen widgets.
class Drawable : public Component {
 public:
  int order = 0;       // sorting order; equal orders keep tree order
  glm::vec4 color{1};  // tint, straight alpha, clamped to [0, 1] when drawn
  void SetAlpha(float alpha) { color.w = alpha; }
  std::shared_ptr<Material> material;  // null: the plain sprite material
  // Drawn only inside (or outside) the sprite masks whose order range holds `order` and that the same camera sees.
  enum class Masking { None, Inside, Outside } masking = Masking::None;

  // Emits this frame's geometry, in world space.
  virtual void Draw(DrawList& list) const = 0;
};

}  // namespace velmo
