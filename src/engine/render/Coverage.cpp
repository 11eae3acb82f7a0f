/*
 * Estimates on the CPU what a draw will touch: the pixels its triangles cover, the box they lie
 * in, and the texels a quad samples. Corners go through the view projection into window pixels,
 * with -1 to 1 in clip space spanning the viewport. For areas and texels the shapes are then cut
 * to the visible rectangle one side at a time, and what is left is measured.
 */
#include "engine/render/Coverage.h"

#include <cmath>

namespace velmo {
namespace {

// A triangle clipped to a rectangle has at most seven corners.
struct Polygon {
  // Eight are needed for a quad: each of the four cuts adds at most one corner to a convex shape,
  // so 4 can grow to 8.
  glm::vec2 at[8];
  int count = 0;
};

// Keeps the part of `in` where `side(p) >= 0`, `side` being linear.
template <class Side>
Polygon ClipTo(const Polygon& in, Side side) {
  // Walks the edges in order, keeping corners inside and adding a point where an edge crosses. An
  // empty polygon stays empty.
  Polygon out;
  for (int i = 0; i < in.count; ++i) {
    const glm::vec2 a = in.at[i], b = in.at[(i + 1) % in.count];
    const float sa = side(a), sb = side(b);
    if (sa >= 0) out.at[out.count++] = a;
    // The signs differ here, so the divisor is never 0. With sa = 3 and sb = -1 the crossing lies
    // 3 / 4 of the way from a to b.
    if ((sa >= 0) != (sb >= 0)) out.at[out.count++] = a + (b - a) * (sa / (sa - sb));
  }
  return out;
}

// Half the absolute sum of the edges' cross products, so either winding counts: (0,0), (4,0),
// (0,3) gives 12 / 2 = 6. Doubled points left by clipping add nothing.
double Area(const Polygon& p) {
  double twice = 0;
  for (int i = 0; i < p.count; ++i) {
    const glm::vec2 a = p.at[i], b = p.at[(i + 1) % p.count];
    twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return std::abs(twice) / 2;
}

}  // namespace

namespace {

double Cross(glm::vec2 a, glm::vec2 b) { return static_cast<double>(a.x) * b.y - static_cast<double>(a.y) * b.x; }

Polygon ClipToViewport(Polygon p, glm::vec2 origin, glm::vec2 extent) {
  p = ClipTo(p, [&](glm::vec2 q) { return q.x - origin.x; });
  p = ClipTo(p, [&](glm::vec2 q) { return origin.x + extent.x - q.x; });
  p = ClipTo(p, [&](glm::vec2 q) { return q.y - origin.y; });
  return ClipTo(p, [&](glm::vec2 q) { return origin.y + extent.y - q.y; });
}

}  // namespace

// The box of texels that the visible part of a quad may read, its upper end exclusive. Corners
// must run around the quad, with 2 opposite 0. Returns nothing when the box can't be worked out
// this way or fewer than `least` pixels are visible.
std::optional<TexelBox> SampledTexels(std::span<const Vertex, 4> corners, glm::ivec2 textureSize,
                                      const glm::mat4& viewProjection, glm::ivec4 viewport, double least) {
  const glm::vec2 origin(viewport.x, viewport.y), extent(viewport.z, viewport.w);
  Polygon p;
  for (const Vertex& v : corners) {
    const glm::vec4 clip = viewProjection * glm::vec4(v.position, 1);
    // Written as a negation so that a NaN is refused as well.
    if (!(clip.w > 0)) return std::nullopt;
    p.at[p.count++] = origin + (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * extent;
  }
  // Texture coordinates are affine over the screen only for a parallelogram.
  const glm::vec2 e1 = p.at[1] - p.at[0], e2 = p.at[3] - p.at[0];
  const double det = Cross(e1, e2);
  // `det` is the quad's signed area in pixels; below 1 the divisions by it further down would be
  // unreliable. In a parallelogram both diagonals share a midpoint, so corners 0 + 2 equal 1 + 3.
  if (std::abs(det) < 1 || glm::length(p.at[0] + p.at[2] - p.at[1] - p.at[3]) > 0.01f) return std::nullopt;
  const glm::vec2 u1 = corners[1].uv - corners[0].uv, u2 = corners[3].uv - corners[0].uv;
  if (glm::length(corners[0].uv + corners[2].uv - corners[1].uv - corners[3].uv) > 1e-6f) return std::nullopt;
  const Polygon seen = ClipToViewport(p, origin, extent);
  if (seen.count < 3 || Area(seen) < least) return std::nullopt;
  glm::dvec2 lo(INFINITY), hi(-INFINITY);
  for (int i = 0; i < seen.count; ++i) {
    // Solves d = s * e1 + t * e2 for each visible corner and applies s and t to the texture edges.
    // As the mapping is affine, its extremes lie at corners, so no inner points need checking.
    const glm::vec2 d = seen.at[i] - p.at[0];
    const glm::dvec2 uv =
        glm::dvec2(corners[0].uv) + Cross(d, e2) / det * glm::dvec2(u1) + Cross(e1, d) / det * glm::dvec2(u2);
    lo = glm::min(lo, uv);
    hi = glm::max(hi, uv);
  }
  // A sample at t (in texels) reads the texels floor(t - 0.5) and the one after; one more on each side for
  // rounding in the rasteriser.
  const glm::dvec2 size(textureSize);
  // In a texture 256 wide, u from 0.25 to 0.5 is 64 to 128 texels: floor(63.5) - 1 = 62 and
  // floor(127.5) + 3 = 130, so texels 62 to 129.
  const glm::ivec2 min = glm::ivec2(glm::floor(lo * size - 0.5)) - 1;
  const glm::ivec2 max = glm::ivec2(glm::floor(hi * size - 0.5)) + 3;
  return TexelBox{glm::clamp(min, glm::ivec2(0), textureSize), glm::clamp(max, glm::ivec2(0), textureSize)};
}

// Adds up the triangles' areas, so a pixel under two triangles counts twice: this measures fill,
// not distinct pixels. Leftover indices that make no whole triangle are ignored.
double CoveredPixels(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                     const glm::mat4& viewProjection, glm::ivec4 viewport, std::optional<glm::ivec4> scissor) {
  const glm::vec2 origin(viewport.x, viewport.y), extent(viewport.z, viewport.w);
  // A scissor takes the place of the viewport as the clipping rectangle, but positions are still
  // worked out from the viewport.
  const glm::vec2 clipOrigin = scissor ? glm::vec2(scissor->x, scissor->y) : origin;
  const glm::vec2 clipExtent = scissor ? glm::vec2(scissor->z, scissor->w) : extent;
  const glm::vec2 clipEnd = clipOrigin + clipExtent;
  auto inside = [&](glm::vec2 q) {
    return q.x >= clipOrigin.x && q.y >= clipOrigin.y && q.x <= clipEnd.x && q.y <= clipEnd.y;
  };
  double pixels = 0;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    Polygon p;
    bool behind = false;
    for (std::size_t k = 0; k < 3; ++k) {
      const glm::vec4 clip = viewProjection * glm::vec4(vertices[indices[i + k]].position, 1);
      if (clip.w <= 0) behind = true;
      p.at[p.count++] = origin + (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * extent;
    }
    // A triangle with a corner at or behind the eye has no usable projection and adds nothing to
    // the sum.
    if (behind) continue;
    // Wholly inside, clipping would keep the triangle as it is; most of a mesh's many small ones are.
    if (inside(p.at[0]) && inside(p.at[1]) && inside(p.at[2])) {
      pixels += Area(p);
      continue;
    }
    p = ClipToViewport(p, clipOrigin, clipExtent);
    if (p.count >= 3) pixels += Area(p);
  }
  return pixels;
}

// Returns x, y, width and height within the viewport, in window pixels; nothing to draw or nothing
// in view gives a size of 0.
glm::ivec4 CoveredBox(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                      const glm::mat4& viewProjection, glm::ivec4 viewport) {
  const glm::vec2 origin(viewport.x, viewport.y), extent(viewport.z, viewport.w);
  glm::vec2 lo(INFINITY), hi(-INFINITY);
  for (const std::uint32_t i : indices) {
    const glm::vec4 clip = viewProjection * glm::vec4(vertices[i].position, 1);
    if (clip.w <= 0) return viewport;  // behind the eye: the whole viewport, to be safe
    const glm::vec2 at = origin + (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * extent;
    lo = glm::min(lo, at);
    hi = glm::max(hi, at);
  }
  // Without indices, lo and hi keep their infinite starting values, which must not reach the
  // integer conversion below.
  if (!(lo.x <= hi.x && lo.y <= hi.y)) return {viewport.x, viewport.y, 0, 0};
  // Rounds outwards with one pixel to spare: x from 10.2 to 20.7 becomes 9 to 22, a width of 13.
  const glm::ivec2 a = glm::max(glm::ivec2(glm::floor(lo)) - 1, glm::ivec2(viewport.x, viewport.y));
  const glm::ivec2 b =
      glm::min(glm::ivec2(glm::ceil(hi)) + 1, glm::ivec2(viewport.x + viewport.z, viewport.y + viewport.w));
  if (b.x <= a.x || b.y <= a.y) return {viewport.x, viewport.y, 0, 0};
  return {a.x, a.y, b.x - a.x, b.y - a.y};
}

}  // namespace velmo
