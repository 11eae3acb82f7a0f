#pragma once
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/scene/Registry.h"

namespace velmo {

// A polyline `width` world units wide, in the node's space or the world's. Mitred joins, or round joins and ends.
// `dotted` draws round dots along it with the shared dotted-line material, unless a material is set.
// Texture coordinates run along the line in world units (u) and across it from the middle (v).
class LineRenderer : public Drawable {
 public:
  VELMO_COMPONENT("LineRenderer")

  std::vector<glm::vec3> points;
  bool worldSpace = false;
  float width = 0.1f;
  bool rounded = false;
  bool dotted = false;

  void Draw(DrawList& list) const override;
  void Describe(Fields& f) override;
};

}  // namespace velmo
