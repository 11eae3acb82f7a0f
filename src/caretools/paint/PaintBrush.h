#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"

namespace velmo {

// The shape of a brush: its alpha on a grid, sampled between grid points, and its size in logical pixels (100 to
// the world unit, whatever the density of its sheet).
struct PaintBrush {
  int width = 0, height = 0;
  std::vector<float> alpha;    // row by row, top row first
  std::vector<glm::vec3> rgb;  // its own colours, straight, in the same order; empty: white
  glm::vec2 logicalSize{0};

  bool Empty() const { return width <= 0 || height <= 0; }
  // Bilinear, (u, v) in [0, 1] across the brush from its top-left corner; 0 outside.
  float Sample(float u, float v) const;
  // The colour drawn nearest (u, v); white for a brush of shape alone.
  glm::vec3 Colour(float u, float v) const;

  // A round brush that falls off softly from a firm middle to nothing at its rim.
  static PaintBrush Soft(int pixels = 32);
  // The alpha and colours of `sprite`'s own rectangle of its page. Its pixels can only be read with a display;
  // without one it is a soft round brush of the sprite's size. A null sprite gives the soft brush.
  static PaintBrush FromSprite(const SpritePtr& sprite);
};

// Pixels of a painted surface, in floating point so that faint stamps add up.
struct PaintCoverage {
  int width = 0, height = 0;
  std::vector<float> alpha;
};

// Lays one stamp of `brush`, `size` pixels large and centred on `centre` (pixels from the top-left corner), with
// `strength`, over `into`: alpha accumulates as one layer over another. Returns the pixels it touched.
PixelRect StampAlpha(PaintCoverage& into, const PaintBrush& brush, glm::vec2 centre, glm::vec2 size, float strength);

// The same over straight-alpha colour: the brush's own colours, times `color`, in the brush's shape.
PixelRect StampColor(Bitmap& into, const PaintBrush& brush, glm::vec2 centre, glm::vec2 size, glm::vec4 color);

// The union of two rectangles; an empty one adds nothing.
PixelRect Union(const PixelRect& a, const PixelRect& b);

}  // namespace velmo
