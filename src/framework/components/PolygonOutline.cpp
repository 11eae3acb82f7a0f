/*
 * Turns a polygon collider's corners into a closed dotted line and makes the dots run. OnStart
 * copies the corners, measures the outline and sets up the line and its material; Update then
 * advances a distance along the outline, and Lay rebuilds the line from that point.
 */
#include "framework/components/PolygonOutline.h"

#include <cmath>

#include "engine/pick/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace velmo::PolygonOutline {

void PolygonOutline::Describe(Fields& f) {
  f("lineWidth", lineWidth)("lineColor", lineColor)("speed", speed)("dotLineDensity", dotLineDensity);
}

void PolygonOutline::OnStart() {
  Node& node = GetNode();
  auto* collider = node.Get<PolygonCollider>();
  if (!collider) collider = &node.Add<PolygonCollider>();
  points_.clear();
  // The offset is baked in because the line is drawn in node space and knows nothing of the
  // collider.
  for (const glm::vec2 p : collider->points) points_.emplace_back(p + collider->offset, 0);
  collider->SetEnabled(false);

  auto* line = node.Get<LineRenderer>();
  if (!line) line = &node.Add<LineRenderer>();
  line->width = lineWidth;
  line->worldSpace = false;
  line->color = lineColor;
  length_ = 0;
  for (std::size_t i = 0; i < points_.size(); ++i)
    length_ += glm::length(glm::vec2(points_[(i + 1) % points_.size()] - points_[i]));
  auto material = Material::Make("dotted-line");
  if (material) {
    const float dots = std::max(dotLineDensity, 1.0f);
    // A unit square is 4 long, so 50 dots lie 0.08 apart.
    material->SetFloat("_Spacing", length_ > 0 ? length_ / dots : 1.0f);
    material->SetFloat("_Radius", lineWidth * 0.5f);
    line->material = material;
  }
  line_ = line;
  Lay(0);
}

void PolygonOutline::Update(float dt) {
  if (!line_ || length_ <= 0) return;
  // At speed 40 the start moves 0.4 units a second; wrapping at the full length keeps the value
  // from growing.
  along_ = std::fmod(along_ + speed * 0.01f * dt, length_);
  Lay(along_);
}

void PolygonOutline::Lay(float along) {
  if (!line_) return;
  std::vector<glm::vec3>& out = line_->points;
  out.clear();
  const std::size_t n = points_.size();
  if (n < 2) return;
  // The dots lie at fixed distances from the line's start, so moving the start round the outline moves them.
  std::size_t edge = 0;
  float left = along;
  // On a unit square, 1.5 uses up the first edge and stops halfway along the second; corners 2, 3,
  // 0 and 1 follow.
  for (; edge < n; ++edge) {
    const float l = glm::length(glm::vec2(points_[(edge + 1) % n] - points_[edge]));
    // The last edge takes whatever rounding leaves over, so `edge` stays a valid index.
    if (left < l || edge + 1 == n) break;
    left -= l;
  }
  const glm::vec3 a = points_[edge], b = points_[(edge + 1) % n];
  const float l = glm::length(glm::vec2(b - a));
  const glm::vec3 start = l > 0 ? a + (b - a) * std::min(left / l, 1.0f) : a;
  out.push_back(start);
  for (std::size_t i = 1; i <= n; ++i) out.push_back(points_[(edge + i) % n]);
  out.push_back(start);
}

VELMO_REGISTER(PolygonOutline);

}  // namespace velmo::PolygonOutline
