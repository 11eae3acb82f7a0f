#pragma once
#include <glm/glm.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "framework/camera/GameCamera.h"

namespace velmo::test {

// The level's camera as a scene holds it: a node named "GameCamera" at `at`, seeing `size` units of height.
inline GameCamera& MakeGameCamera(World& world, float size = 10, glm::vec3 at = {0, 0, -5}) {
  Node& node = world.Create("GameCamera");
  node.SetPosition(at);
  node.Add<Camera>().size = size;
  return node.Add<GameCamera>();
}

}  // namespace velmo::test
