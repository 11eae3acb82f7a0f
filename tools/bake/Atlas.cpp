#include <algorithm>
#include <climits>

#include "SheetRender.h"
#include "engine/assets/Doc.h"

namespace velmo::bake {
namespace {

// One atlas page filled bottom-left along its skyline: the top edge of what is placed so far, as segments.
class Skyline {
 public:
  // Rectangles come with their padding, which may stand past the page's edge.
  explicit Skyline(int width) : width_(width + kPadding), segments_{{0, 0, width + kPadding}} {}

  // Where a w x h rectangle would go, lowest top first, or false when it does not fit under the height limit.
  bool Place(int w, int h, glm::ivec2& at) {
    int bestTop = INT32_MAX, bestY = 0, bestX = -1;
    for (std::size_t i = 0; i < segments_.size(); ++i) {
      const int x = segments_[i].x;
      if (x + w > width_) break;
      int y = 0;
      for (std::size_t j = i; j < segments_.size() && segments_[j].x < x + w; ++j) y = std::max(y, segments_[j].y);
      if (y + h > kMaxSide + kPadding) continue;
      if (y + h < bestTop || (y + h == bestTop && y < bestY)) bestTop = y + h, bestY = y, bestX = x;
    }
    if (bestX < 0) return false;
    at = {bestX, bestY};
    Raise(bestX, w, bestTop);
    height_ = std::max(height_, bestTop);
    return true;
  }
  int Height() const { return height_; }

 private:
  struct Segment {
    int x, y, w;
  };
  int width_;
  int height_ = 0;
  std::vector<Segment> segments_;

  void Raise(int x, int w, int top) {
    std::vector<Segment> next;
    for (const Segment& s : segments_) {
      const int s0 = s.x, s1 = s.x + s.w;
      if (s1 <= x || s0 >= x + w) {
        next.push_back(s);
        continue;
      }
      if (s0 < x) next.push_back({s0, s.y, x - s0});
      if (next.empty() || next.back().x + next.back().w <= x) next.push_back({x, top, w});
      if (s1 > x + w) next.push_back({x + w, s.y, s1 - x - w});
    }
    segments_.clear();
    for (const Segment& s : next) {
      if (!segments_.empty() && segments_.back().y == s.y)
        segments_.back().w += s.w;
      else
        segments_.push_back(s);
    }
  }
};

// Packs every sprite into pages of one width, tallest first; returns the pixels the pages take.
long long PackAt(BakedSheet& sheet, const std::vector<std::size_t>& order, int pageWidth,
                 std::vector<glm::ivec2>& pageSizes) {
  std::vector<Skyline> pages;
  pageSizes.clear();
  for (std::size_t i : order) {
    auto& s = sheet.sprites[i];
    const int w = s.image.width + kPadding, h = s.image.height + kPadding;
    glm::ivec2 at;
    std::size_t p = 0;
    while (p < pages.size() && !pages[p].Place(w, h, at)) ++p;
    if (p == pages.size()) {
      pages.emplace_back(pageWidth);
      pageSizes.emplace_back(0, 0);
      if (!pages.back().Place(w, h, at)) throw DocError("a sprite is larger than a page");
    }
    s.page = static_cast<int>(p);
    s.rect = {at.x, at.y, s.image.width, s.image.height};
    pageSizes[p] = glm::max(pageSizes[p], glm::ivec2(at.x + s.image.width, at.y + s.image.height));
  }
  long long area = 0;
  for (glm::ivec2 size : pageSizes) area += static_cast<long long>(size.x) * size.y;
  return area;
}

}  // namespace

// Tries page widths from the widest sprite up to the limit and keeps the packing that takes the fewest pixels.
void Pack(BakedSheet& sheet) {
  std::vector<std::size_t> order(sheet.sprites.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const int ha = sheet.sprites[a].image.height, hb = sheet.sprites[b].image.height;
    return ha != hb ? ha > hb : a < b;
  });
  int widest = 1;
  for (const auto& s : sheet.sprites) widest = std::max(widest, s.image.width);
  std::vector<int> widths{widest};
  for (int w = 64; w <= kMaxSide; w *= 2)
    if (w > widest) widths.push_back(w);
  for (int w = widest + 64; w < kMaxSide; w += std::max(64, w / 8)) widths.push_back(w);
  // Fewest pixels, then fewest pages.
  std::pair<long long, std::size_t> best{-1, 0};
  int bestWidth = widths.front();
  std::vector<glm::ivec2> sizes;
  for (int w : widths) {
    const std::pair<long long, std::size_t> cost{PackAt(sheet, order, w, sizes), sizes.size()};
    if (best.first < 0 || cost < best) best = cost, bestWidth = w;
  }
  PackAt(sheet, order, bestWidth, sizes);
  for (glm::ivec2 size : sizes)
    sheet.pages.push_back({size.x, size.y, std::vector<std::uint8_t>(std::size_t(size.x) * size.y * 4)});
  for (const auto& s : sheet.sprites) {
    Image& page = sheet.pages[s.page];
    for (int y = 0; y < s.image.height; ++y)
      std::copy_n(&s.image.rgba[std::size_t(y) * s.image.width * 4], s.image.width * 4,
                  &page.rgba[(std::size_t(s.rect.y + y) * page.width + s.rect.x) * 4]);
  }
}

}  // namespace velmo::bake
