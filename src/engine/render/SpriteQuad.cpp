/*
 * Turns a sprite into textured geometry in world space: one quad for the whole rectangle, or a
 * mesh of the parts in its cover when those suffice. Both ways share the same pivot, mirroring and
 * uv mapping, so they must be changed together.
 */
#include "engine/render/SpriteQuad.h"

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Shaders.h"

namespace velmo {

void EmitSprite(DrawList& list, const Sprite& sprite, const glm::mat4& world, glm::vec2 size, glm::vec4 color,
                const Material* material, bool flipX, bool flipY) {
  if (size.x == 0 || size.y == 0) return;
  // A pivot of (1, 1) on a 2x2 sprite drawn at 4x2 becomes (2, 1). A sprite without a size of its
  // own would divide by zero, so it is centred.
  const glm::vec2 pivot = sprite.size.x != 0 && sprite.size.y != 0 ? sprite.pivot * (size / sprite.size) : size * 0.5f;
  const glm::vec2 mirror(flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f);
  const glm::vec4& uv = sprite.uv;
  // A point of the rectangle by its fractions from the top-left corner.
  const auto corner = [&](glm::vec2 f) {
    // Fractions run down from the top while world y runs up, hence 1 - f.y.
    const glm::vec2 local(f.x * size.x - pivot.x, (1 - f.y) * size.y - pivot.y);
    return Vertex{glm::vec3(world * glm::vec4(local * mirror, 0, 1)),
                  {uv.x + f.x * (uv.z - uv.x), uv.y + f.y * (uv.w - uv.y)},
                  color};
  };
  // Indices have 16 bits and each part takes four vertices: 16383 parts end at index 65531, within
  // range.
  const bool parts =
      !sprite.cover.empty() && sprite.cover.size() < 16384 && !(material && material->Def().samplesAround);
  if (!parts) {
    const glm::vec2 local[4] = {-pivot, {size.x - pivot.x, -pivot.y}, size - pivot, {-pivot.x, size.y - pivot.y}};
    const glm::vec2 uvs[4] = {{uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}, {uv.x, uv.y}};
    Vertex corners[4];
    for (int i = 0; i < 4; ++i) corners[i] = {glm::vec3(world * glm::vec4(local[i] * mirror, 0, 1)), uvs[i], color};
    list.Quad(sprite.texture.get(), material, corners);
    return;
  }
  if (sprite.cover.size() == 1 && sprite.cover[0] == glm::vec4(0)) return;  // clear all over
  // Reused by the next call on this thread, keeping their capacity.
  thread_local std::vector<Vertex> vertices;
  thread_local std::vector<std::uint16_t> indices;
  vertices.clear();
  indices.clear();
  for (const glm::vec4& part : sprite.cover) {
    const auto first = static_cast<std::uint16_t>(vertices.size());
    vertices.insert(vertices.end(), {corner({part.x, part.w}), corner({part.z, part.w}), corner({part.z, part.y}),
                                     corner({part.x, part.y})});
    for (const int i : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<std::uint16_t>(first + i));
  }
  list.Mesh(sprite.texture.get(), material, vertices, indices);
}

}  // namespace velmo
