#pragma once
#include <cmath>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace velmo {

class World;
class Collider;

// What a camera shows, as plain numbers: an orthographic view looking along its own +z (z away, y up).
struct CameraView {
  glm::vec3 centre{0};               // where it is
  float halfHeight = 5;              // half the height it shows, in world units
  float aspect = 1080.0f / 1920.0f;  // width over height
  glm::quat rotation{1, 0, 0, 0};
  glm::vec2 screen{1080, 1920};  // the screen pixels it fills, y down
};

// A screen pixel to the point it shows on the camera's own plane, and back.
glm::vec3 ScreenToWorld(const CameraView& camera, glm::vec2 pixel);
glm::vec2 WorldToScreen(const CameraView& camera, const glm::vec3& world);

struct Ray3 {
  glm::vec3 origin{0};
  glm::vec3 direction{0, 0, 1};
};
// The ray a screen pixel sees along, from the camera's plane.
Ray3 ScreenRay(const CameraView& camera, glm::vec2 pixel);

struct Hit {
  Collider* collider = nullptr;
  float distance = 0;  // along the ray, in world units; 0 when it starts inside
  glm::vec3 point{0};  // on the ray there: for a moving circle or sphere, its centre
};

// Queries over the active, enabled colliders of the world. "Topmost first" is by the sorting order of the
// drawable on the collider's node (0 without one), then later in the tree first, as things are drawn.

// Colliders holding a world point (seen along z), topmost first.
std::vector<Collider*> CollidersAt(const World& world, glm::vec2 point);
Collider* TopColliderAt(const World& world, glm::vec2 point);
bool Overlaps(const Collider& a, const Collider& b);
// Along a ray in the x-y plane; nearest first, then topmost.
std::vector<Hit> Raycast(const World& world, glm::vec2 origin, glm::vec2 direction, float maxDistance = INFINITY);
// Along a ray in space, meeting each collider in its node's plane; nearest first, then topmost.
std::vector<Hit> Raycast(const World& world, const Ray3& ray, float maxDistance = INFINITY);
// A sphere moving along a ray in space: where it first touches each collider, in its node's plane (circles
// counted as their many-cornered outline); 0 for those it starts touching. Nearest first, then topmost.
std::vector<Hit> SphereCast(const World& world, const Ray3& ray, float radius, float maxDistance = INFINITY);
// A circle moving along a ray in the x-y plane: where it first touches each collider.
std::vector<Hit> CircleCast(const World& world, glm::vec2 origin, float radius, glm::vec2 direction,
                            float maxDistance = INFINITY);

}  // namespace velmo
