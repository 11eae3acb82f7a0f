/*
 * Makes brushes from sprites or a soft round falloff, and blends stamps of them into CPU pixel
 * buffers. Both stamping functions share one walk over the brush's clipped footprint, which
 * samples the brush at each pixel centre and hands the weight to their own blend. Each returns the
 * rectangle it visited; DrawableExt joins those with Union and uploads just that part of its mask.
 */
#include "caretools/paint/PaintBrush.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "framework/util/UtilTextures.h"

namespace velmo {
namespace {

// The pixels `brush` covers when centred on `centre`, clipped to a surface of `bounds`.
PixelRect Footprint(glm::vec2 centre, glm::vec2 size, glm::ivec2 bounds) {
  // Rounds outwards so partly covered edge pixels are included: centre 10 and size 5 span 7.5 to
  // 12.5, giving pixels 7 to 12. A brush wholly off the surface ends with zero width or height,
  // not a negative one.
  const glm::vec2 from = centre - size * 0.5f;
  const int x0 = std::max(0, static_cast<int>(std::floor(from.x)));
  const int y0 = std::max(0, static_cast<int>(std::floor(from.y)));
  const int x1 = std::min(bounds.x, static_cast<int>(std::ceil(from.x + size.x)));
  const int y1 = std::min(bounds.y, static_cast<int>(std::ceil(from.y + size.y)));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Calls `put(x, y, weight)` for each pixel of the footprint the brush reaches, weight in (0, 1].
template <class F>
PixelRect ForEachCovered(const PaintBrush& brush, glm::vec2 centre, glm::vec2 size, glm::ivec2 bounds, F&& put) {
  // A zero size must stop here, since the walk divides by it.
  if (brush.Empty() || size.x <= 0 || size.y <= 0) return {};
  const PixelRect rect = Footprint(centre, size, bounds);
  const glm::vec2 from = centre - size * 0.5f;
  for (int y = rect.y; y < rect.y + rect.height; ++y)
    for (int x = rect.x; x < rect.x + rect.width; ++x) {
      const float w = brush.Sample((x + 0.5f - from.x) / size.x, (y + 0.5f - from.y) / size.y);
      if (w > 0) put(x, y, std::min(w, 1.0f));
    }
  return rect;
}

}  // namespace

// Blends the four nearest brush pixels. Their centres lie at half positions, hence the 0.5 shift:
// with width 4, u = 0.5 gives fx = 1.5, midway between columns 1 and 2. Near the border the clamp
// holds the edge value.
float PaintBrush::Sample(float u, float v) const {
  if (Empty() || u < 0 || v < 0 || u > 1 || v > 1) return 0;
  const float fx = std::clamp(u * width - 0.5f, 0.0f, width - 1.0f);
  const float fy = std::clamp(v * height - 0.5f, 0.0f, height - 1.0f);
  const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
  const int x1 = std::min(x0 + 1, width - 1), y1 = std::min(y0 + 1, height - 1);
  const float tx = fx - x0, ty = fy - y0;
  const auto at = [&](int x, int y) { return alpha[static_cast<std::size_t>(y * width + x)]; };
  const float top = at(x0, y0) + (at(x1, y0) - at(x0, y0)) * tx;
  const float bottom = at(x0, y1) + (at(x1, y1) - at(x0, y1)) * tx;
  return top + (bottom - top) * ty;
}

// Takes the nearest pixel, unblended. A brush without colours gives white, which leaves the
// stamp's tint unchanged.
glm::vec3 PaintBrush::Colour(float u, float v) const {
  if (rgb.empty() || Empty()) return glm::vec3(1);
  const int x = std::clamp(static_cast<int>(u * width), 0, width - 1);
  const int y = std::clamp(static_cast<int>(v * height), 0, height - 1);
  return rgb[static_cast<std::size_t>(y * width + x)];
}

PaintBrush PaintBrush::Soft(int pixels) {
  PaintBrush brush;
  brush.width = brush.height = std::max(pixels, 2);
  brush.logicalSize = glm::vec2(static_cast<float>(brush.width));
  brush.alpha.resize(static_cast<std::size_t>(brush.width * brush.height));
  const float half = brush.width * 0.5f;
  for (int y = 0; y < brush.height; ++y)
    for (int x = 0; x < brush.width; ++x) {
      const float r = glm::length(glm::vec2(x + 0.5f - half, y + 0.5f - half)) / half;
      // Firm to a third of the radius, then an S-shaped fall to the rim.
      const float t = std::clamp((r - 0.35f) / 0.65f, 0.0f, 1.0f);
      // At r = 0.675, t is 0.5 and so is the alpha. Corners lie beyond the rim, where t clamps to
      // 1 and the alpha is 0.
      brush.alpha[static_cast<std::size_t>(y * brush.width + x)] = 1 - t * t * (3 - 2 * t);
    }
  return brush;
}

PaintBrush PaintBrush::FromSprite(const SpritePtr& sprite) {
  if (!sprite) return Soft();
  // A sprite unit counts as 100 logical pixels, so a size of 0.32 becomes 32.
  const glm::vec2 logical = glm::max(sprite->size * 100.0f, glm::vec2(1));
  const bool canRead = sprite->texture && Engine::Exists() && Engine::Get().Find<Renderer>();
  const Bitmap page = canRead ? Util::ToTexture2D(sprite->texture) : Bitmap();
  if (page.Empty()) {
    PaintBrush soft = Soft(static_cast<int>(std::max(logical.x, logical.y)));
    soft.logicalSize = logical;
    return soft;
  }
  const glm::vec4 uv = sprite->uv;
  // The uv corners may run either way; taking the smaller one reads a mirrored sprite in page
  // order.
  const int x0 = static_cast<int>(std::min(uv.x, uv.z) * page.width);
  const int y0 = static_cast<int>(std::min(uv.y, uv.w) * page.height);
  PaintBrush brush;
  brush.width = std::max(1, static_cast<int>(std::abs(uv.z - uv.x) * page.width));
  brush.height = std::max(1, static_cast<int>(std::abs(uv.w - uv.y) * page.height));
  brush.logicalSize = logical;
  brush.alpha.resize(static_cast<std::size_t>(brush.width * brush.height));
  brush.rgb.resize(brush.alpha.size());
  for (int y = 0; y < brush.height; ++y)
    for (int x = 0; x < brush.width; ++x) {
      const glm::vec4 p =
          glm::vec4(page.At(std::min(x0 + x, page.width - 1), std::min(y0 + y, page.height - 1))) / 255.0f;
      const std::size_t i = static_cast<std::size_t>(y * brush.width + x);
      brush.alpha[i] = p.w;
      // Colours are kept unmultiplied: a premultiplied 0.25 at alpha 0.5 becomes 0.5. Fully
      // transparent pixels skip the division.
      brush.rgb[i] = page.premultiplied && p.w > 0 ? glm::min(glm::vec3(p) / p.w, glm::vec3(1)) : glm::vec3(p);
    }
  return brush;
}

PixelRect StampAlpha(PaintCoverage& into, const PaintBrush& brush, glm::vec2 centre, glm::vec2 size, float strength) {
  strength = std::clamp(strength, 0.0f, 1.0f);
  return ForEachCovered(brush, centre, size, {into.width, into.height}, [&](int x, int y, float w) {
    float& m = into.alpha[static_cast<std::size_t>(y * into.width + x)];
    // Each stamp covers a share of what is still bare, so coverage never drops or passes 1: at
    // full weight, strength 0.3 gives 0.3, then 0.51, then 0.657.
    const float s = w * strength;
    m = s + m * (1 - s);
  });
}

PixelRect StampColor(Bitmap& into, const PaintBrush& brush, glm::vec2 centre, glm::vec2 size, glm::vec4 color) {
  color = glm::clamp(color, glm::vec4(0), glm::vec4(1));
  const glm::vec2 from = centre - size * 0.5f;
  return ForEachCovered(brush, centre, size, {into.width, into.height}, [&](int x, int y, float w) {
    const glm::vec4 d = glm::vec4(into.At(x, y)) / 255.0f;
    const glm::vec3 own = glm::vec3(color) * brush.Colour((x + 0.5f - from.x) / size.x, (y + 0.5f - from.y) / size.y);
    const float sa = color.w * w;
    const float a = sa + d.w * (1 - sa);
    // Blends over straight-alpha pixels; dividing by the resulting alpha keeps the colour
    // undimmed. Half weight of an opaque colour on an empty pixel stores that colour at alpha 0.5.
    const glm::vec3 rgb = a > 0 ? (own * sa + glm::vec3(d) * d.w * (1 - sa)) / a : glm::vec3(0);
    into.Set(x, y, glm::u8vec4(glm::round(glm::vec4(rgb, a) * 255.0f)));
  });
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
  // An empty rectangle is ignored, or its position would stretch the result.
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace velmo
