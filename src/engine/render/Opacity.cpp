#include "engine/render/Opacity.h"

#include <algorithm>
#include <cstring>

namespace velmo {

namespace {
// The alpha byte of an RGBA pixel read as one number, whatever the byte order.
const std::uint32_t kAlpha = [] {
  const std::uint8_t bytes[4] = {0, 0, 0, 255};
  std::uint32_t mask;
  std::memcpy(&mask, bytes, 4);
  return mask;
}();
}  // namespace

Opacity Opacity::Of(const Bitmap& picture) {
  Opacity o;
  o.AddRows(picture);
  return o;
}

void Opacity::AddRows(const Bitmap& picture) {
  if (!rowStart_.empty()) rowStart_.pop_back();  // the end of the last row, put back below
  size_ = {picture.width, size_.y + std::max(picture.height, 0)};
  rowStart_.reserve(static_cast<std::size_t>(size_.y) + 1);
  for (int y = 0; y < picture.height; ++y) {
    rowStart_.push_back(static_cast<std::uint32_t>(runs_.size()));
    const std::uint8_t* row = picture.pixels.data() + static_cast<std::size_t>(y) * picture.width * 4;
    // Runs of alpha 255, a whole pixel read at a time: this goes over every page a level loads.
    const auto opaque = [row](int x) {
      std::uint32_t rgba;
      std::memcpy(&rgba, row + static_cast<std::size_t>(x) * 4, 4);
      return (rgba & kAlpha) == kAlpha;
    };
    for (int x = 0; x < picture.width;) {
      while (x < picture.width && !opaque(x)) ++x;
      const int from = x;
      while (x < picture.width && opaque(x)) ++x;
      if (x - from >= kShortestRun) runs_.push_back({from, x});
    }
  }
  rowStart_.push_back(static_cast<std::uint32_t>(runs_.size()));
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
