#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Life.h"

namespace velmo {
class BaseModule;
class Collider;
class Node;
class World;
class SpriteRenderer;
}  // namespace velmo

// What the level roots of the box games share: loading a level, reading its index back, the finger in the world,
// dragging by the finger within the view, and the box's arrival.
namespace velmo::Logic::PackMaster::LevelKit {

// The hint request opens the hint screen, then runs the action it carries. Nothing in the game sends it.
void OpenHintOnRequest(BaseModule& module);

// Builds "<scene>/Level/Level<configLevel + 1>.prefab" with the loading screen following, then closes that
// screen, names the root "Level<levelIndex + 1>" and hands it over. Nothing is handed over once `owner` is gone.
void LoadLevel(Owner owner, const std::string& scene, int configLevel, int levelIndex,
               std::function<void(Node& root)> built);
// The level index a root was named for: "Level12" is 11.
int LevelIndexOf(const Node& root);

// The finger on the game camera's plane (z 0) while it has a position.
std::optional<glm::vec3> PointerWorld();
// Moves `node` by the finger's change since the last drag frame (`preMousePos` zero: this is the first one),
// then keeps its centre within [lo, hi].
void DragBy(Node& node, glm::vec3& preMousePos, glm::vec2 lo, glm::vec2 hi);
// The view's rectangle, shrunk by `margin` on each side (and `top` more at the top); a rectangle too small to
// hold anything collapses to its middle.
void ViewBounds(glm::vec2 margin, float top, glm::vec2& lo, glm::vec2& hi);
// The topmost collider on a render layer at a world point, as a press finds what it picks.
Collider* TopOnLayer(const World& world, glm::vec2 at, int layer);
// The drawn size of a sprite renderer in the world.
glm::vec2 WorldSize(const SpriteRenderer& sprite);

// The box arrives from `offset` away in 0.5 s; then each of `things` grows from nothing to its scale in 0.1 s
// after its own random delay of up to 0.6 s, and `arrived` runs. All of it ends with `root`.
void MoveIn(Node& root, Node& box, glm::vec3 offset, const std::vector<std::pair<Node*, glm::vec3>>& things,
            std::function<void()> arrived = {});

}  // namespace velmo::Logic::PackMaster::LevelKit
