#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Registry.h"

namespace velmo {
class LineRenderer;
}

namespace velmo::PolygonOutline {

// A dotted outline along the node's polygon collider, its dots running round it. `dotLineDensity` dots lie
// along the whole outline; they move `speed` hundredths of a unit (pixels) a second.
class PolygonOutline : public Component {
 public:
  VELMO_COMPONENT("PolygonOutline::PolygonOutline")

  float lineWidth = 0.01f;
  glm::vec4 lineColor{1};
  float speed = 40;
  float dotLineDensity = 50;

  // The outline's corners in the node's space, closed.
  const std::vector<glm::vec3>& Points() const { return points_; }

  void Describe(Fields& f) override;

 protected:
  void OnStart() override;
  void Update(float dt) override;

 private:
  // The line from `along` units round the outline, once round and back to that point.
  void Lay(float along);

  std::vector<glm::vec3> points_;
  float length_ = 0;
  float along_ = 0;
  Ref<LineRenderer> line_;
};

}  // namespace velmo::PolygonOutline
