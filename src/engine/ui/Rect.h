#pragma once
#include <algorithm>

#include <glm/glm.hpp>

namespace velmo {

// An axis-aligned rectangle, y up, by its lower-left and upper-right corners.
struct Rect {
  glm::vec2 min{0};
  glm::vec2 max{0};

  static Rect FromSize(glm::vec2 at, glm::vec2 size) { return {at, at + size}; }
  glm::vec2 Size() const { return max - min; }
  glm::vec2 Center() const { return (min + max) * 0.5f; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  // The point at a fraction of the way across: (0, 0) the lower left, (1, 1) the upper right.
  glm::vec2 At(glm::vec2 t) const { return min + (max - min) * t; }
  Rect Intersect(const Rect& o) const {
    Rect r{glm::max(min, o.min), glm::min(max, o.max)};
    r.max = glm::max(r.max, r.min);
    return r;
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace velmo
