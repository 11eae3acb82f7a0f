#pragma once
#include <span>

#include <glm/glm.hpp>

#include "engine/mesh/Collider3D.h"

namespace velmo {

class World;

// Questions asked of the 3D colliders of the active nodes; nothing is simulated. A layer mask has bit n set for
// render layer n. Hits come nearest first, into a buffer the caller keeps, so a cast each frame allocates nothing.
namespace Physics3D {
constexpr std::uint32_t kAllLayers = ~0u;
// Every collider a ray (any direction, made unit here) meets within `maxDistance`; the number written to `hits`.
int RayCastAll(const World& world, const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
               std::uint32_t layerMask, std::span<Hit3D> hits);
// The same for a sphere of `radius` swept along the ray.
int SphereCastAll(const World& world, const glm::vec3& origin, float radius, const glm::vec3& direction,
                  float maxDistance, std::uint32_t layerMask, std::span<Hit3D> hits);
}  // namespace Physics3D

}  // namespace velmo
