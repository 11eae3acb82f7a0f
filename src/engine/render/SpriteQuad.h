#pragma once
#include <glm/glm.hpp>

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace velmo {

// Emits `sprite` drawn `size` world units large about its pivot (scaled with the size), placed by `world`.
// Flipping mirrors about the pivot.
void EmitSprite(DrawList& list, const Sprite& sprite, const glm::mat4& world, glm::vec2 size, glm::vec4 color,
                const Material* material, bool flipX = false, bool flipY = false);

}  // namespace velmo
