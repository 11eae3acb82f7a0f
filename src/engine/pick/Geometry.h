#pragma once
#include <optional>
#include <span>

#include <glm/glm.hpp>

namespace velmo::geometry {

// Plane figures as the game asks about them: polygons may be concave, and are given as their corners in order
// (either way round). A polygon of fewer than three corners contains nothing.

// Even-odd rule, so concave and self-crossing outlines answer as they are drawn.
bool Contains(std::span<const glm::vec2> polygon, glm::vec2 point);
// Any shared point: crossing edges, or one inside the other.
bool Overlaps(std::span<const glm::vec2> a, std::span<const glm::vec2> b);
bool SegmentsIntersect(glm::vec2 a0, glm::vec2 a1, glm::vec2 b0, glm::vec2 b1);
float DistanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b);
// Distance from a point outside to the outline (0 inside).
float DistanceToPolygon(std::span<const glm::vec2> polygon, glm::vec2 point);

// Where along `origin + t * direction` (t >= 0) a figure is first met; 0 when the origin is inside it.
std::optional<float> RayPolygon(glm::vec2 origin, glm::vec2 direction, std::span<const glm::vec2> polygon);
std::optional<float> RayCircle(glm::vec2 origin, glm::vec2 direction, glm::vec2 centre, float radius);
// The same for a circle of `radius` moving along the ray.
std::optional<float> CirclePolygon(glm::vec2 origin, float radius, glm::vec2 direction,
                                   std::span<const glm::vec2> polygon);

}  // namespace velmo::geometry
