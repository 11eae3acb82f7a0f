#include "engine/render/Coverage.h"

#include <cmath>

namespace velmo {
namespace {

// A triangle clipped to a rectangle has at most seven corners.
struct Polygon {
  glm::vec2 at[8];
  int count = 0;
};

// Keeps the part of `in` where `side(p) >= 0`, `side` being linear.
template <class Side>
Polygon ClipTo(const Polygon& in, Side side) {
  Polygon out;
  for (int i = 0; i < in.count; ++i) {
    const glm::vec2 a = in.at[i], b = in.at[(i + 1) % in.count];
    const float sa = side(a), sb = side(b);
    if (sa >= 0) out.at[out.count++] = a;
    if ((sa >= 0) != (sb >= 0)) out.at[out.count++] = a + (b - a) * (sa / (sa - sb));
  }
  return out;
}

double Area(const Polygon& p) {
  double twice = 0;
  for (int i = 0; i < p.count; ++i) {
    const glm::vec2 a = p.at[i], b = p.at[(i + 1) % p.count];
    twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return std::abs(twice) / 2;
}

}  // namespace

double CoveredPixels(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                     const glm::mat4& viewProjection, glm::ivec4 viewport) {
  const glm::vec2 origin(viewport.x, viewport.y), extent(viewport.z, viewport.w);
  double pixels = 0;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    Polygon p;
    bool behind = false;
    for (std::size_t k = 0; k < 3; ++k) {
      const glm::vec4 clip = viewProjection * glm::vec4(vertices[indices[i + k]].position, 1);
      if (clip.w <= 0) behind = true;
      p.at[p.count++] = origin + (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * extent;
    }
    if (behind) continue;
    p = ClipTo(p, [&](glm::vec2 q) { return q.x - origin.x; });
    p = ClipTo(p, [&](glm::vec2 q) { return origin.x + extent.x - q.x; });
    p = ClipTo(p, [&](glm::vec2 q) { return q.y - origin.y; });
    p = ClipTo(p, [&](glm::vec2 q) { return origin.y + extent.y - q.y; });
    if (p.count >= 3) pixels += Area(p);
  }
  return pixels;
}

}  // namespace velmo
