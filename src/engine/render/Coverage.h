#pragma once
// How many pixels a pass's triangles cover, for a frame's fill figure. Internal to render/.
#include <cstdint>
#include <span>

#include <glm/glm.hpp>

#include "engine/render/Drawable.h"

namespace velmo {

// Pixels of `viewport` (x, y, width, height) covered by the triangles `indices` pick from `vertices`, drawn with
// `viewProjection`; each triangle counts once, clipped to the viewport, overlaps counted again.
double CoveredPixels(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                     const glm::mat4& viewProjection, glm::ivec4 viewport);

}  // namespace velmo
