/*
 * Maps between world space, clip space and virtual screen pixels for an orthographic camera.
 * Drawing and the pixel conversions share one matrix, so a point converts to where it is drawn.
 * That matrix has two forms: a flat one that drops depth, and one for `depthTest` that follows the
 * node's full rotation and keeps depth between the clip distances.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Display.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace velmo {

VELMO_REGISTER(Camera);

// Replaces the whole mask: {0, 5} gives 1 | 32 = 33. Numbers outside 0 to 31 are skipped, since
// shifting by them would be undefined.
void Camera::SetLayers(std::initializer_list<int> list) {
  layers = 0;
  for (int layer : list)
    if (layer >= 0 && layer < 32) layers |= 1u << layer;
}

glm::mat4 Camera::ViewProjection(float aspect, bool upsideDown) const {
  const Node& node = GetNode();
  const float h = size, w = size * aspect;
  if (depthTest) {
    glm::mat4 world = node.WorldMatrix();
    // Strips the node's scale from its axes, so that only `size` decides how much is seen.
    for (int a = 0; a < 3; ++a) world[a] = glm::vec4(glm::normalize(glm::vec3(world[a])), 0);
    const glm::mat4 view = glm::inverse(world);
    glm::mat4 projection = upsideDown ? glm::ortho(-w, w, h, -h, -1.0f, 1.0f) : glm::ortho(-w, w, -h, h, -1.0f, 1.0f);
    // The view looks along +z: nearer is smaller depth.
    const float span = std::max(farClip - nearClip, 1e-3f);
    // Maps `nearClip` to -1 and `farClip` to 1: with 0 and 100, a point 25 in front gets 50 / 100
    // - 1 = -0.5.
    projection[2][2] = 2 / span;
    projection[3][2] = -(farClip + nearClip) / span;
    return projection * view;
  }
  const glm::vec3 at = node.WorldPosition();
  // Points are moved by -at first, then turned, so the view turns about the camera's centre.
  glm::mat4 view = glm::rotate(glm::mat4(1), glm::radians(-node.WorldTurn()), glm::vec3(0, 0, 1));
  view = glm::translate(view, -at);
  glm::mat4 projection = upsideDown ? glm::ortho(-w, w, h, -h, -1.0f, 1.0f) : glm::ortho(-w, w, -h, h, -1.0f, 1.0f);
  projection[2][2] = 0;  // depth never clips: the sorting order decides what is in front
  return projection * view;
}

float Camera::Aspect() const {
  const glm::vec2 s = target ? glm::vec2(target->Size()) : glm::vec2(Display::kScreen);
  return s.x / s.y;
}

glm::vec2 Camera::WorldToScreen(const glm::vec3& world) const {
  const glm::vec4 clip = ViewProjection(Aspect()) * glm::vec4(world, 1);
  const glm::vec2 ndc(clip.x, clip.y);
  // Pixels are those of the virtual screen even when the camera has a target. No divide by w is
  // needed: it stays 1 in an orthographic view.
  return glm::vec2((ndc.x + 1) * 0.5f, (1 - ndc.y) * 0.5f) * glm::vec2(Display::kScreen);
}

glm::vec3 Camera::ScreenToWorld(glm::vec2 screen) const {
  const glm::vec2 unit = screen / glm::vec2(Display::kScreen);
  const glm::vec2 ndc(unit.x * 2 - 1, 1 - unit.y * 2);
  const glm::mat4 view = ViewProjection(Aspect());
  glm::mat4 flat = view;
  flat[2] = glm::vec4(0, 0, 1, 0);  // invertible even though depth is flattened
  const glm::vec4 world = glm::inverse(flat) * glm::vec4(ndc, 0, 1);
  return {world.x, world.y, GetNode().WorldPosition().z};
}

glm::vec3 Camera::ScreenToWorld(glm::vec2 screen, float distance) const {
  if (!depthTest) return ScreenToWorld(screen) + glm::vec3(0, 0, distance);
  const glm::vec2 unit = screen / glm::vec2(Display::kScreen);
  const glm::vec2 ndc(unit.x * 2 - 1, 1 - unit.y * 2);
  const float span = std::max(farClip - nearClip, 1e-3f);
  // The same depth mapping as in ViewProjection, including the smallest span; the two must change
  // together.
  const float z = 2 * (distance - nearClip) / span - 1;
  const glm::vec4 world = glm::inverse(ViewProjection(Aspect())) * glm::vec4(ndc, z, 1);
  return glm::vec3(world) / world.w;
}

void Camera::Describe(Fields& f) {
  f("size", size)("layers", layers)("clearColor", clearColor)("depth", depth);
  f("depthTest", depthTest)("nearClip", nearClip)("farClip", farClip);
}

}  // namespace velmo
