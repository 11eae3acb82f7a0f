/*
 * Builds and converts quaternions, and reads or sets a node's rotation in world space by composing
 * the rotations of its ancestors. Euler and ToEuler rely on the same y * x * z product, so a
 * change of order in one needs the other changed too. Scale plays no part in the world rotations.
 */
#include "engine/mesh/Rotation.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace velmo::Rotation {

glm::quat Look(const glm::vec3& forward, const glm::vec3& up) {
  const float length = glm::length(forward);
  if (length < 1e-12f) return glm::quat(1, 0, 0, 0);
  const glm::vec3 f = forward / length;
  glm::vec3 right = glm::cross(up, f);
  // With `up` along `forward` the cross product vanishes, so another axis stands in: y, unless
  // forward is itself near y, then x.
  if (glm::length(right) < 1e-6f) right = glm::cross(std::abs(f.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0), f);
  right = glm::normalize(right);
  const glm::vec3 u = glm::cross(f, right);
  return glm::normalize(glm::quat_cast(glm::mat3(right, u, f)));
}

glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) {
  t = glm::clamp(t, 0.0f, 1.0f);
  glm::quat to = b;
  if (glm::dot(a, b) < 0) to = -b;  // the shorter way round
  return glm::normalize(glm::slerp(a, to, t));
}

glm::quat FromTo(const glm::vec3& from, const glm::vec3& to) {
  const glm::vec3 a = glm::normalize(from), b = glm::normalize(to);
  const float c = glm::dot(a, b);
  // Opposite directions have a zero cross product and so no axis; a half turn about any
  // perpendicular does, and the second try covers `a` lying along x.
  if (c < -0.999999f) {
    glm::vec3 axis = glm::cross(glm::vec3(1, 0, 0), a);
    if (glm::length(axis) < 1e-6f) axis = glm::cross(glm::vec3(0, 1, 0), a);
    return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
  }
  const glm::vec3 axis = glm::cross(a, b);
  // Normalizing (1 + cos, axis * sin) gives the half-angle quaternion without trigonometry. From x
  // to y: c is 0 and the axis (0,0,1), so (1,0,0,1) becomes 90 degrees about z.
  return glm::normalize(glm::quat(1 + c, axis.x, axis.y, axis.z));
}

glm::quat Euler(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 ToEuler(const glm::quat& q) {
  // glm indexes column first, so m[2][1] is the y part of the turned z axis, which is -sin(x).
  const glm::mat3 m = glm::mat3_cast(q);
  // m = Ry * Rx * Rz
  const float sx = glm::clamp(-m[2][1], -1.0f, 1.0f);
  const float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Pitched straight up or down, y and z turn about the same line and can't be told apart; z is
    // set to 0 and y takes the whole turn.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
  // Brings angles into 0 to 360, so a pitch of -90 comes back as 270.
  for (int a = 0; a < 3; ++a)
    if (d[a] < 0) d[a] += 360;
  return d;
}

glm::quat WorldRotation(const Node& node) {
  glm::quat q = node.Rotation();
  for (const Node* p = node.Parent(); p; p = p->Parent()) q = p->Rotation() * q;
  return q;
}

void SetWorldRotation(Node& node, const glm::quat& rotation) {
  // Takes the parent's turn out: under a parent at 30 degrees, a wanted 90 about the same axis is
  // stored as 60.
  const glm::quat parent = node.Parent() ? WorldRotation(*node.Parent()) : glm::quat(1, 0, 0, 0);
  node.SetRotation(glm::normalize(glm::inverse(parent) * rotation));
}

void RotateAround(Node& node, const glm::vec3& point, const glm::vec3& axis, float degrees) {
  const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  node.SetWorldPosition(point + turn * (node.WorldPosition() - point));
  SetWorldRotation(node, turn * WorldRotation(node));
}

}  // namespace velmo::Rotation
