#include "engine/render/Opacity.h"

#include <algorithm>

namespace velmo {

Opacity Opacity::Of(const Bitmap& picture) {
  Opacity o;
  o.size_ = {picture.width, picture.height};
  o.rowStart_.reserve(static_cast<std::size_t>(std::max(picture.height, 0)) + 1);
  for (int y = 0; y < picture.height; ++y) {
    o.rowStart_.push_back(static_cast<std::uint32_t>(o.runs_.size()));
    const std::uint8_t* alpha = picture.pixels.data() + static_cast<std::size_t>(y) * picture.width * 4 + 3;
    for (int x = 0; x < picture.width;) {
      if (alpha[x * 4] != 255) {
        ++x;
        continue;
      }
      const int from = x;
      while (x < picture.width && alpha[x * 4] == 255) ++x;
      if (x - from >= kShortestRun) o.runs_.push_back({from, x});
    }
  }
  o.rowStart_.push_back(static_cast<std::uint32_t>(o.runs_.size()));
  return o;
}

bool Opacity::Covers(glm::ivec2 min, glm::ivec2 max) const {
  if (min.x < 0 || min.y < 0 || max.x > size_.x || max.y > size_.y || min.x >= max.x || min.y >= max.y) return false;
  for (int y = min.y; y < max.y; ++y) {
    const Run* first = runs_.data() + rowStart_[y];
    const Run* last = runs_.data() + rowStart_[y + 1];
    // The run that starts last at or before min.x is the only one that can hold [min.x, max.x).
    const Run* after = std::upper_bound(first, last, min.x, [](int x, const Run& r) { return x < r.from; });
    if (after == first || (after - 1)->to < max.x) return false;
  }
  return true;
}

}  // namespace velmo
