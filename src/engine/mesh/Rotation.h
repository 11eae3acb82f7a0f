#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace velmo {
class Node;

// Turns for solids: z is forward, y is up.
namespace Rotation {
// The turn that points +z along `forward` with +y as near `up` as it can be; no turn for a zero forward.
glm::quat Look(const glm::vec3& forward, const glm::vec3& up = {0, 1, 0});
// The shortest way from `a` to `b`, `t` of it (0 to 1).
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);
// The turn that takes direction `from` onto direction `to`.
glm::quat FromTo(const glm::vec3& from, const glm::vec3& to);
// Euler angles in degrees, applied z, then x, then y (about the parent's axes).
glm::quat Euler(const glm::vec3& degrees);
glm::vec3 ToEuler(const glm::quat& q);
// Turns the node `degrees` about a world axis through a world point, moving it round that point.
void RotateAround(Node& node, const glm::vec3& point, const glm::vec3& axis, float degrees);
glm::quat WorldRotation(const Node& node);
void SetWorldRotation(Node& node, const glm::quat& rotation);
}  // namespace Rotation

}  // namespace velmo
