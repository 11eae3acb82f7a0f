#pragma once
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/scene/Registry.h"

namespace velmo {

// A polyline `width` world units wide, in the node's space or the world's. Mitred joins, or round joins and ends.
// `dotted` draws round dots along it with the shared dotted-line material, unless a material is set.
// Texture coordinates run along the line in world units (u) and across it from the middle (v).
// `corner` rounds every corner off (a closed line's seam too) where the line turns, by up to that many world units
// along each side.
class LineRenderer : public Drawable {
 public:
  VELMO_COMPONENT("LineRenderer")

  std::vector<glm::vec3> points;
  bool worldSpace = false;
  float width = 0.1f;
  bool rounded = false;
  bool dotted = false;
  float corner = 0;

  // The path that is drawn: `at` with its corners rounded off by `corner` (a copy when `corner` is 0).
  static std::vector<glm::vec3> Rounded(const std::vector<glm::vec3>& at, float corner);
  // Its length along the path.
  static float Length(const std::vector<glm::vec3>& path);

  void Draw(DrawList& list) const override;
  void Describe(Fields& f) override;
};

}  // namespace velmo
