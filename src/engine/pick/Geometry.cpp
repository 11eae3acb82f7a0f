/*
 * Answers containment, overlap, distance and ray questions for plane polygons, circles and
 * segments, without keeping any state. Polygon loops pair corner i with the one before it, j,
 * starting from the last, so the closing edge is included. The ray functions solve for t in
 * multiples of the given direction, which equals distance when that direction has length 1. They
 * test for a start inside first, then keep the smallest t over the edges.
 */
#include "engine/pick/Geometry.h"

#include <algorithm>
#include <cmath>

namespace velmo::geometry {
namespace {
float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// Sign of the turn a -> b -> c, with a tolerance scaled to the figure.
int Turn(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  const float v = Cross(b - a, c - a);
  // The cross product grows with both lengths, so scaling the tolerance by them makes it a limit
  // on the sine of the angle, the same for large and small figures.
  const float eps = 1e-6f * (glm::length(b - a) * glm::length(c - a) + 1e-12f);
  return v > eps ? 1 : v < -eps ? -1 : 0;
}

// A bounding box test, which means "on the segment" only for a point already found to be in line
// with a and b.
bool OnSegment(glm::vec2 a, glm::vec2 b, glm::vec2 p) {
  return std::min(a.x, b.x) - 1e-6f <= p.x && p.x <= std::max(a.x, b.x) + 1e-6f && std::min(a.y, b.y) - 1e-6f <= p.y &&
         p.y <= std::max(a.y, b.y) + 1e-6f;
}

// Ray against one segment: the smallest t >= 0 where they meet.
std::optional<float> RaySegment(glm::vec2 o, glm::vec2 d, glm::vec2 a, glm::vec2 b) {
  // Solves o + t * d = a + u * e by crossing both sides with e, then with d. From (0, 0) along (1,
  // 0) to the edge (2, -1)-(2, 1): denom is 2, t = 4 / 2 = 2 and u = 1 / 2. The slack on u keeps a
  // ray through a shared corner from slipping between two edges.
  const glm::vec2 e = b - a;
  const float denom = Cross(d, e);
  const glm::vec2 w = a - o;
  if (std::abs(denom) < 1e-12f) return std::nullopt;  // parallel: the neighbouring edges answer
  const float t = Cross(w, e) / denom;
  const float u = Cross(w, d) / denom;
  if (t < 0 || u < -1e-6f || u > 1 + 1e-6f) return std::nullopt;
  return t;
}

void Keep(std::optional<float>& best, std::optional<float> t) {
  if (t && (!best || *t < *best)) best = t;
}
}  // namespace

bool Contains(std::span<const glm::vec2> polygon, glm::vec2 p) {
  if (polygon.size() < 3) return false;
  bool inside = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const glm::vec2 a = polygon[i], b = polygon[j];
    // Counts edges crossed going towards +x. Treating one end as open counts a corner shared by
    // two edges correctly, and skips level edges, so the division is never by zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

bool SegmentsIntersect(glm::vec2 a0, glm::vec2 a1, glm::vec2 b0, glm::vec2 b1) {
  const int d1 = Turn(b0, b1, a0), d2 = Turn(b0, b1, a1), d3 = Turn(a0, a1, b0), d4 = Turn(a0, a1, b1);
  if (d1 * d2 < 0 && d3 * d4 < 0) return true;
  return (d1 == 0 && OnSegment(b0, b1, a0)) || (d2 == 0 && OnSegment(b0, b1, a1)) ||
         (d3 == 0 && OnSegment(a0, a1, b0)) || (d4 == 0 && OnSegment(a0, a1, b1));
}

bool Overlaps(std::span<const glm::vec2> a, std::span<const glm::vec2> b) {
  if (a.size() < 3 || b.size() < 3) return false;
  auto bounds = [](std::span<const glm::vec2> p) {
    glm::vec2 lo = p[0], hi = p[0];
    for (const auto& v : p) lo = glm::min(lo, v), hi = glm::max(hi, v);
    return std::pair{lo, hi};
  };
  const auto [alo, ahi] = bounds(a);
  const auto [blo, bhi] = bounds(b);
  if (alo.x > bhi.x || blo.x > ahi.x || alo.y > bhi.y || blo.y > ahi.y) return false;
  for (std::size_t i = 0, j = a.size() - 1; i < a.size(); j = i++)
    for (std::size_t k = 0, l = b.size() - 1; k < b.size(); l = k++)
      if (SegmentsIntersect(a[j], a[i], b[l], b[k])) return true;
  // No edges meet here, so one polygon lies wholly inside the other or they are apart; one corner
  // of each settles it.
  return Contains(b, a[0]) || Contains(a, b[0]);
}

float DistanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 e = b - a;
  const float len2 = glm::dot(e, e);
  // Clamping picks the nearer end when the foot of the perpendicular falls outside: for p (5, 4)
  // and the segment (0, 0)-(2, 0), t is 2.5, cut to 1, and the distance is 5. A segment of no
  // length is treated as the point a.
  const float t = len2 > 0 ? std::clamp(glm::dot(p - a, e) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::distance(p, a + e * t);
}

float DistanceToPolygon(std::span<const glm::vec2> polygon, glm::vec2 p) {
  // Infinity makes any "within radius" test fail for a figure without corners.
  if (polygon.empty()) return INFINITY;
  if (Contains(polygon, p)) return 0;
  float best = INFINITY;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
    best = std::min(best, DistanceToSegment(p, polygon[j], polygon[i]));
  return best;
}

std::optional<float> RayPolygon(glm::vec2 o, glm::vec2 d, std::span<const glm::vec2> polygon) {
  if (polygon.size() < 3) return std::nullopt;
  // Must come before the edges, which would otherwise report where the ray leaves.
  if (Contains(polygon, o)) return 0.0f;
  std::optional<float> best;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
    Keep(best, RaySegment(o, d, polygon[j], polygon[i]));
  return best;
}

std::optional<float> RayCircle(glm::vec2 o, glm::vec2 d, glm::vec2 c, float r) {
  const glm::vec2 m = o - c;
  const float cc = glm::dot(m, m) - r * r;
  if (cc <= 0) return 0.0f;
  const float a = glm::dot(d, d);
  const float b = glm::dot(m, d);
  if (a <= 0 || b >= 0) return std::nullopt;  // not moving, or moving away
  const float disc = b * b - a * cc;
  if (disc < 0) return std::nullopt;
  // The smaller root of a * t * t + 2 * b * t + cc = 0, positive here because cc > 0 and b < 0.
  // From (0, 0) along (1, 0) to a circle of radius 2 at (5, 0): cc = 21, b = -5, disc = 4, t = 3.
  return (-b - std::sqrt(disc)) / a;
}

std::optional<float> CirclePolygon(glm::vec2 o, float r, glm::vec2 d, std::span<const glm::vec2> polygon) {
  if (polygon.size() < 3) return std::nullopt;
  if (DistanceToPolygon(polygon, o) <= r) return 0.0f;
  // The moving circle first touches either a corner (a ray against a circle about it) or the inside of an
  // edge (a ray against the edge pushed out by the radius).
  std::optional<float> best;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const glm::vec2 a = polygon[j], b = polygon[i];
    Keep(best, RayCircle(o, d, a, r));
    const glm::vec2 e = b - a;
    const float len = glm::length(e);
    if (len <= 0) continue;
    // Corners may run either way round, so the outer side is unknown and both are tried. The edge
    // pushed inwards is met later than the true first touch, so Keep discards it.
    const glm::vec2 n = glm::vec2(-e.y, e.x) / len * r;
    Keep(best, RaySegment(o, d, a + n, b + n));
    Keep(best, RaySegment(o, d, a - n, b - n));
  }
  return best;
}

}  // namespace velmo::geometry
