#pragma once
// How many pixels a pass's triangles cover, for a frame's fill figure. Internal to render/.
#include <cstdint>
#include <optional>
#include <span>

#include <glm/glm.hpp>

#include "engine/render/Drawable.h"

namespace velmo {

// Pixels of `viewport` (x, y, width, height) covered by the triangles `indices` pick from `vertices`, drawn with
// `viewProjection`; each triangle counts once, clipped to the viewport (or to `scissor` within it), overlaps
// counted again.
double CoveredPixels(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                     const glm::mat4& viewProjection, glm::ivec4 viewport, std::optional<glm::ivec4> scissor = {});
// The pixels of `viewport` (x, y, width, height) that the triangles reach, a pixel around them included; empty
// (zero width) when they reach none.
glm::ivec4 CoveredBox(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                      const glm::mat4& viewProjection, glm::ivec4 viewport);

// The texels [min, max) that bilinear sampling may read while drawing the quad `corners` (in Quad's order)
// inside `viewport`, when the quad lies flat on the screen as a parallelogram and covers at least `least`
// pixels there; otherwise none. Texels past the picture's edge are its edge's (clamped), so the box stays on it.
struct TexelBox {
  glm::ivec2 min, max;
};
std::optional<TexelBox> SampledTexels(std::span<const Vertex, 4> corners, glm::ivec2 textureSize,
                                      const glm::mat4& viewProjection, glm::ivec4 viewport, double least);

}  // namespace velmo
