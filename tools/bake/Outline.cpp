#include <cmath>
#include <map>
#include <utility>

#include "Sheet.h"

namespace velmo::bake {
namespace {

using Poly = std::vector<glm::vec2>;

double Distance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::dvec2 ab = glm::dvec2(b) - glm::dvec2(a), ap = glm::dvec2(p) - glm::dvec2(a);
  const double len = glm::length(ab);
  if (len == 0) return glm::length(ap);
  return std::abs(ab.x * ap.y - ab.y * ap.x) / len;
}

void Simplify(const Poly& pts, std::size_t first, std::size_t last, float tolerance, std::vector<bool>& keep) {
  double worst = 0;
  std::size_t at = first;
  for (std::size_t i = first + 1; i < last; ++i) {
    const double d = Distance(pts[i], pts[first], pts[last]);
    if (d > worst) worst = d, at = i;
  }
  if (worst <= tolerance) return;
  keep[at] = true;
  Simplify(pts, first, at, tolerance, keep);
  Simplify(pts, at, last, tolerance, keep);
}

// Douglas-Peucker on a closed ring, split at the point farthest from the first.
Poly SimplifyRing(const Poly& ring, float tolerance) {
  if (ring.size() <= 4) return ring;
  std::size_t far = 0;
  double best = -1;
  for (std::size_t i = 1; i < ring.size(); ++i) {
    const double d = glm::length(glm::dvec2(ring[i]) - glm::dvec2(ring[0]));
    if (d > best) best = d, far = i;
  }
  Poly closed = ring;
  closed.push_back(ring[0]);
  std::vector<bool> keep(closed.size(), false);
  keep[0] = keep[far] = keep.back() = true;
  Simplify(closed, 0, far, tolerance, keep);
  Simplify(closed, far, closed.size() - 1, tolerance, keep);
  Poly out;
  for (std::size_t i = 0; i + 1 < closed.size(); ++i)
    if (keep[i]) out.push_back(closed[i]);
  return out;
}

double SignedArea(const Poly& p) {
  double a = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const glm::vec2 u = p[i], v = p[(i + 1) % p.size()];
    a += double(u.x) * v.y - double(v.x) * u.y;
  }
  return a / 2;
}

}  // namespace

std::vector<std::vector<glm::vec2>> TraceOutline(const Image& image, float tolerance) {
  const int w = image.width, h = image.height;
  auto inside = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < w && y < h && image.rgba[(std::size_t(y) * w + x) * 4 + 3] >= 128;
  };
  // Each covered pixel's side that faces an uncovered one is an edge between two pixel corners, directed so that
  // the covered side is on its right (y down): outer rings then run clockwise on screen, holes the other way.
  using Corner = std::pair<int, int>;
  std::multimap<Corner, Corner> edges;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!inside(x, y)) continue;
      if (!inside(x, y - 1)) edges.emplace(Corner{x, y}, Corner{x + 1, y});
      if (!inside(x + 1, y)) edges.emplace(Corner{x + 1, y}, Corner{x + 1, y + 1});
      if (!inside(x, y + 1)) edges.emplace(Corner{x + 1, y + 1}, Corner{x, y + 1});
      if (!inside(x - 1, y)) edges.emplace(Corner{x, y + 1}, Corner{x, y});
    }
  std::vector<std::vector<glm::vec2>> out;
  while (!edges.empty()) {
    Poly ring;
    auto it = edges.begin();
    const Corner start = it->first;
    Corner at = start;
    while (true) {
      auto next = edges.find(at);
      if (next == edges.end()) break;
      ring.emplace_back(static_cast<float>(at.first), static_cast<float>(at.second));
      at = next->second;
      edges.erase(next);
      if (at == start) break;
    }
    // Corners where the direction does not change add nothing.
    Poly corners;
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const glm::vec2 prev = ring[(i + ring.size() - 1) % ring.size()], cur = ring[i],
                      next = ring[(i + 1) % ring.size()];
      const glm::vec2 a = cur - prev, b = next - cur;
      if (a.x * b.y - a.y * b.x != 0) corners.push_back(cur);
    }
    // Outer rings only (positive area with y down is clockwise on screen); specks under a few pixels are dropped.
    if (corners.size() < 3 || SignedArea(corners) < 8) continue;
    out.push_back(SimplifyRing(corners, tolerance));
  }
  return out;
}

}  // namespace velmo::bake
