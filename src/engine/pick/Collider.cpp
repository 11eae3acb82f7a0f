/*
 * Turns box, circle and polygon figures, kept in a node's local plane, into answers about the
 * world seen along z. World queries start at LocalToWorld2D, which builds the map from the node's
 * world matrix and refuses a figure without area. Contains then carries the point back into local
 * units, while WorldOutline carries the corners out. The subclasses supply the local tests and
 * outlines, and the circle answers rays exactly instead of through its polygon.
 */
#include "engine/pick/Collider.h"

#include <cmath>
#include <numbers>

#include "engine/pick/Geometry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace velmo {

VELMO_REGISTER(BoxCollider);
VELMO_REGISTER(CircleCollider);
VELMO_REGISTER(PolygonCollider);

namespace {
constexpr int kCircleCorners = 48;
}  // namespace

bool Collider::LocalToWorld2D(glm::mat3& out) const {
  const glm::mat4 m = GetNode().WorldMatrix();
  // Local (x, y, 0) lands at x * m[0] + y * m[1] + m[3]; looking along z only x and y count.
  out = glm::mat3(glm::vec3(m[0].x, m[0].y, 0), glm::vec3(m[1].x, m[1].y, 0), glm::vec3(m[3].x, m[3].y, 1));
  // Seen along z, the figure has area unless it is squashed to nothing or stands edge on.
  const float det = m[0].x * m[1].y - m[1].x * m[0].y;
  // The cross product's length is the area scale in 3D and det is its z part, so their ratio is
  // the cosine of the tilt away from z. Comparing the two lets small nodes pass while edge-on ones
  // fail. `out` is already written when this returns false, so check the result before inverting
  // it.
  const float area = glm::length(glm::cross(glm::vec3(m[0]), glm::vec3(m[1])));
  return std::isfinite(det) && std::abs(det) > 1e-6f * area && area > 1e-12f;
}

bool Collider::Contains(glm::vec2 world) const {
  glm::mat3 toWorld;
  if (!LocalToWorld2D(toWorld)) return false;
  const glm::vec3 local = glm::inverse(toWorld) * glm::vec3(world, 1);
  return ContainsLocal(glm::vec2(local));
}

void Collider::WorldOutline(std::vector<glm::vec2>& out) const {
  out.clear();
  glm::mat3 toWorld;
  if (!LocalToWorld2D(toWorld)) return;
  LocalOutline(out);
  for (auto& p : out) p = glm::vec2(toWorld * glm::vec3(p, 1));
}

std::optional<float> Collider::RayLocal(glm::vec2 origin, glm::vec2 direction) const {
  std::vector<glm::vec2> outline;
  LocalOutline(outline);
  return geometry::RayPolygon(origin, direction, outline);
}

bool BoxCollider::ContainsLocal(glm::vec2 p) const {
  const glm::vec2 d = glm::abs(p - offset);
  return d.x <= size.x / 2 && d.y <= size.y / 2;
}

void BoxCollider::LocalOutline(std::vector<glm::vec2>& out) const {
  const glm::vec2 h = size / 2.0f;
  out = {offset + glm::vec2(-h.x, -h.y), offset + glm::vec2(h.x, -h.y), offset + glm::vec2(h.x, h.y),
         offset + glm::vec2(-h.x, h.y)};
}

void BoxCollider::Describe(Fields& f) { f("size", size)("offset", offset); }

bool CircleCollider::ContainsLocal(glm::vec2 p) const { return glm::distance(p, offset) <= radius; }

void CircleCollider::LocalOutline(std::vector<glm::vec2>& out) const {
  out.resize(kCircleCorners);
  // Corners on a circle a little larger than the true one, so the polygon holds as much area as the circle.
  const float step = 2 * std::numbers::pi_v<float> / kCircleCorners;
  // n corners at distance r enclose n / 2 * r * r * sin(step). Setting that equal to the circle's
  // area gives this factor, about 1.0014 for 48 corners: a radius of 0.5 puts them at 0.5007.
  const float r = radius * std::sqrt(step / std::sin(step));
  for (int i = 0; i < kCircleCorners; ++i)
    out[i] = offset + r * glm::vec2(std::cos(step * static_cast<float>(i)), std::sin(step * static_cast<float>(i)));
}

std::optional<std::pair<glm::vec2, float>> CircleCollider::WorldCircle() const {
  glm::mat3 m;
  if (!LocalToWorld2D(m)) return std::nullopt;
  const glm::vec2 x(m[0]), y(m[1]);
  // Lengths as seen along z: a node clearly tilted out of the plane fails the test below even with
  // equal scales, since its circle looks like an ellipse.
  const float sx = glm::length(x), sy = glm::length(y);
  // Evenly scaled and not sheared: still a circle.
  if (std::abs(sx - sy) > 1e-4f * std::max(sx, sy) || std::abs(glm::dot(x, y)) > 1e-4f * sx * sy) return std::nullopt;
  return std::pair{glm::vec2(m * glm::vec3(offset, 1)), radius * sx};
}

std::optional<float> CircleCollider::RayLocal(glm::vec2 origin, glm::vec2 direction) const {
  return geometry::RayCircle(origin, direction, offset, radius);
}

void CircleCollider::Describe(Fields& f) { f("radius", radius)("offset", offset); }

// `points` are stored without the offset, so the tested point is shifted back instead.
bool PolygonCollider::ContainsLocal(glm::vec2 p) const { return geometry::Contains(points, p - offset); }

void PolygonCollider::LocalOutline(std::vector<glm::vec2>& out) const {
  out = points;
  for (auto& p : out) p += offset;
}

void PolygonCollider::Describe(Fields& f) { f("points", points)("outline", outline)("offset", offset); }

void PolygonCollider::OnCreated() {
  if (!points.empty() || !outline) return;
  float best = 0;
  for (const auto& polygon : outline->outline) {
    float area = 0;  // shoelace, either way round
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const glm::vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
      area += a.x * b.y - b.x * a.y;
    }
    // The sum is twice the area (2 for a unit square), which is enough for comparing. The strict
    // test skips figures of no area and keeps the first of equals; if none qualifies, `points`
    // stays empty and the collider contains nothing.
    if (std::abs(area) > best) {
      best = std::abs(area);
      points = polygon;
    }
  }
}

}  // namespace velmo
