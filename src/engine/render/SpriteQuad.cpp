#include "engine/render/SpriteQuad.h"

namespace velmo {

void EmitSprite(DrawList& list, const Sprite& sprite, const glm::mat4& world, glm::vec2 size, glm::vec4 color,
                const Material* material, bool flipX, bool flipY) {
  if (size.x == 0 || size.y == 0) return;
  const glm::vec2 pivot = sprite.size.x != 0 && sprite.size.y != 0 ? sprite.pivot * (size / sprite.size) : size * 0.5f;
  const glm::vec2 mirror(flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f);
  const glm::vec2 local[4] = {-pivot, {size.x - pivot.x, -pivot.y}, size - pivot, {-pivot.x, size.y - pivot.y}};
  const glm::vec4& uv = sprite.uv;
  const glm::vec2 uvs[4] = {{uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}, {uv.x, uv.y}};
  Vertex corners[4];
  for (int i = 0; i < 4; ++i) corners[i] = {glm::vec3(world * glm::vec4(local[i] * mirror, 0, 1)), uvs[i], color};
  list.Quad(sprite.texture.get(), material, corners);
}

}  // namespace velmo
