#include <algorithm>
#include <map>
#include <utility>

#include "Sheet.h"

namespace velmo::bake {

std::vector<glm::ivec4> CoverOf(const Image& page, glm::ivec4 rect) {
  const int w = rect.z, h = rect.w;
  // Small sprites cost little fill, and a few more corners would not pay.
  if (w * h < 128 * 128 || rect.x < 0 || rect.y < 0 || rect.x + w > page.width || rect.y + h > page.height) return {};
  const int cell = std::max(16, (std::max(w, h) + 47) / 48);
  const int nx = (w + cell - 1) / cell, ny = (h + cell - 1) / cell;
  // A cell is worth drawing if a texel in it, or one beside it, shows: filtering reaches one texel across.
  std::vector<char> needed(static_cast<std::size_t>(nx) * ny, 0);
  const auto mark = [&](int cx, int cy) {
    if (cx >= 0 && cy >= 0 && cx < nx && cy < ny) needed[static_cast<std::size_t>(cy) * nx + cx] = 1;
  };
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* row = &page.rgba[(static_cast<std::size_t>(rect.y + y) * page.width + rect.x) * 4];
    const int cy = y / cell, dy = y % cell == 0 ? -1 : y % cell == cell - 1 ? 1 : 0;
    for (int x = 0; x < w; ++x) {
      if (row[x * 4 + 3] == 0) continue;
      const int cx = x / cell, dx = x % cell == 0 ? -1 : x % cell == cell - 1 ? 1 : 0;
      mark(cx, cy);
      if (dx) mark(cx + dx, cy);
      if (dy) mark(cx, cy + dy);
      if (dx && dy) mark(cx + dx, cy + dy);
    }
  }
  // Runs of cells along each row, and runs that match the row above grown downwards.
  std::vector<glm::ivec4> parts;                    // in cells: x0, y0, x1, y1
  std::map<std::pair<int, int>, std::size_t> open;  // a run's cells across, to the part it grows
  std::size_t area = 0;
  for (int cy = 0; cy < ny; ++cy) {
    std::map<std::pair<int, int>, std::size_t> next;
    for (int cx = 0; cx < nx;) {
      if (!needed[static_cast<std::size_t>(cy) * nx + cx]) {
        ++cx;
        continue;
      }
      int end = cx;
      while (end < nx && needed[static_cast<std::size_t>(cy) * nx + end]) ++end;
      const auto key = std::make_pair(cx, end);
      if (const auto it = open.find(key); it != open.end()) {
        ++parts[it->second].w;
        next[key] = it->second;
      } else {
        next[key] = parts.size();
        parts.emplace_back(cx, cy, end, cy + 1);
      }
      cx = end;
    }
    open = std::move(next);
  }
  std::vector<glm::ivec4> out;
  for (const glm::ivec4& p : parts) {
    out.emplace_back(p.x * cell, p.y * cell, std::min(p.z * cell, w), std::min(p.w * cell, h));
    area += static_cast<std::size_t>(out.back().z - out.back().x) * (out.back().w - out.back().y);
  }
  // Clear all over (a frame to capture into, say): one part of no size, so that drawing it fills nothing.
  if (out.empty()) return {glm::ivec4(0)};
  // Worth it only if it leaves out a tenth of the rectangle or more.
  if (area * 10 > static_cast<std::size_t>(w) * h * 9) return {};
  return out;
}

}  // namespace velmo::bake
