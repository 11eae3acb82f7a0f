#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Bitmap.h"

namespace velmo {

// Where a picture is fully opaque, row by row, so that the renderer can draw what covers only such texels
// without blending (the same pixels, at less cost). Only long runs are kept: short ones would not pay.
class Opacity {
 public:
  static constexpr int kShortestRun = 64;

  // Safe off the main thread.
  static Opacity Of(const Bitmap& picture);
  // Adds the rows below those already added, for a picture read a band at a time. Safe off the main thread.
  void AddRows(const Bitmap& rows);

  // Whether every texel of the box [min, max) is fully opaque. Boxes that leave the picture are not.
  bool Covers(glm::ivec2 min, glm::ivec2 max) const;

 private:
  struct Run {
    std::int32_t from, to;  // [from, to) of a row
  };
  glm::ivec2 size_{0};
  std::vector<std::uint32_t> rowStart_;  // index of each row's first run, and one past the last row's
  std::vector<Run> runs_;
};

}  // namespace velmo
