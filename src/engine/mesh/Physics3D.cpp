/*
 * Answers ray and sphere casts by walking the world's node trees and asking each eligible collider
 * in turn. Both entry points make the direction unit length and hand Gather a function that calls
 * the matching collider method, so filtering and ordering are written once. Nothing is kept
 * between calls.
 */
#include "engine/mesh/Physics3D.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace velmo::Physics3D {
namespace {

using Cast = std::function<std::optional<Hit3D>(const Collider3D&)>;

// The result never exceeds the buffer: with room for 2 and hits met at 5, 3 and 4, it returns 2
// and leaves 3 and 4.
int Gather(const World& world, std::uint32_t mask, std::span<Hit3D> hits, const Cast& cast) {
  if (hits.empty()) return 0;
  int count = 0;
  const std::function<void(const Node&)> walk = [&](const Node& node) {
    // An inactive node ends the walk for its whole subtree, while a layer outside the mask skips
    // only that node's own colliders.
    if (!node.ActiveInHierarchy()) return;
    const int layer = node.Layer();
    if (layer >= 0 && layer < 32 && (mask >> layer & 1u))
      for (const auto& c : node.Components()) {
        const auto* collider = c->As<Collider3D>();
        if (!collider || !collider->ActiveAndEnabled() || collider->Destroying()) continue;
        const auto hit = cast(*collider);
        if (!hit) continue;
        // Nearest first; when the buffer is full the farthest goes.
        if (count == static_cast<int>(hits.size())) {
          if (hit->distance >= hits.back().distance) continue;
          // Giving up the last slot lets the shift below overwrite the farthest hit without
          // running past the buffer.
          --count;
        }
        // upper_bound places a hit after those of equal distance, so ties keep the order of the
        // walk.
        auto at = std::upper_bound(hits.begin(), hits.begin() + count, *hit,
                                   [](const Hit3D& a, const Hit3D& b) { return a.distance < b.distance; });
        std::move_backward(at, hits.begin() + count, hits.begin() + count + 1);
        *at = *hit;
        ++count;
      }
    for (const auto& child : node.Children()) walk(*child);
  };
  for (const auto& root : world.Roots()) walk(*root);
  return count;
}

// Unit length makes hit distances world units; a zero direction becomes +z instead of NaN.
glm::vec3 Unit(const glm::vec3& v) {
  const float length = glm::length(v);
  return length > 1e-12f ? v / length : glm::vec3(0, 0, 1);
}

}  // namespace

int RayCastAll(const World& world, const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
               std::uint32_t layerMask, std::span<Hit3D> hits) {
  const glm::vec3 d = Unit(direction);
  return Gather(world, layerMask, hits, [&](const Collider3D& c) { return c.Ray(origin, d, maxDistance); });
}

int SphereCastAll(const World& world, const glm::vec3& origin, float radius, const glm::vec3& direction,
                  float maxDistance, std::uint32_t layerMask, std::span<Hit3D> hits) {
  const glm::vec3 d = Unit(direction);
  return Gather(world, layerMask, hits,
                [&](const Collider3D& c) { return c.SphereCast(origin, radius, d, maxDistance); });
}

}  // namespace velmo::Physics3D
