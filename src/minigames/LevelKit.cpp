/*
 * Shared helpers for mini game levels: opening the hint, loading and numbering a level, reading
 * the pointer in the world, dragging within the view, picking by layer and moving a box in. A
 * level's number travels in its node name, which LoadLevel writes and LevelIndexOf reads back.
 * ViewBounds yields limits in the form that DragBy needs. The helpers keep no state of their own,
 * so a drag's last pointer position belongs to the caller.
 */
#include "minigames/LevelKit.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/pick/Collider.h"
#include "engine/pick/Pick.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "framework/camera/GameCamera.h"
#include "framework/events/EventMgr.h"
#include "framework/module/BaseModule.h"
#include "framework/res/ResMgr.h"
#include "framework/screen/UIMgr.h"
#include "framework/util/UtilValues.h"

namespace velmo::Logic::PackMaster::LevelKit {

void OpenHintOnRequest(BaseModule& module) {
  EventExtension::RegHandler(module, MiniGameHint::OnClickHintBtn,
                             EventHandler::Bind(&module, "OnClickHintBtn", [](const ArgTuple* obj) {
                               UIMgr::Open("HintUI");
                               const auto* action = obj ? obj->Find<std::function<void()>>(0) : nullptr;
                               // The event may carry a function as its first argument; it runs
                               // after the hint screen has been opened.
                               if (action && *action) (*action)();
                             }));
}

void LoadLevel(Owner owner, const std::string& scene, int configLevel, int levelIndex,
               std::function<void(Node& root)> built) {
  // Both indices count from 0 but names count from 1: configLevel 4 loads "Level5.prefab".
  // levelIndex may differ and only names the node.
  const std::string address = scene + "/Level/Level" + std::to_string(configLevel + 1) + ".prefab";
  ResMgr::InstantiateAsync(
      address, nullptr,
      [address, levelIndex, built = std::move(built)](Node* root) {
        if (!root) {
          log::Error("level {} could not be built", address);
          return;
        }
        UIMgr::Close("LoadUI");
        root->SetName("Level" + std::to_string(levelIndex + 1));
        // Called last, when the root already has its name, so the callback can use LevelIndexOf.
        // It is not called when the prefab fails.
        built(*root);
      },
      [](float progress) { EventMgr::Notify(ELoadUI::OnUpdateProgress, ArgTuple(progress)); }, std::move(owner));
}

// Undoes the naming of LoadLevel: "Level12" leaves "12" and returns 11. Parsing stops at the first
// character that is not a digit, and a name without a leading number gives -1.
int LevelIndexOf(const Node& root) {
  std::string digits = root.Name();
  for (std::size_t at; (at = digits.find("Level")) != std::string::npos;) digits.erase(at, 5);
  int value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value - 1;
}

std::optional<glm::vec3> PointerWorld() {
  const Pointer& pointer = Input::Get().GetPointer();
  GameCamera* camera = GameCamera::Ins();
  if (!pointer.HasPosition() || !camera || !camera->gameCamera) return std::nullopt;
  const glm::vec3 world = camera->gameCamera->ScreenToWorld(pointer.position);
  return glm::vec3(world.x, world.y, 0);
}

void ViewBounds(glm::vec2 margin, float top, glm::vec2& lo, glm::vec2& hi) {
  const GameCamera* camera = GameCamera::Ins();
  if (!camera) {
    lo = hi = glm::vec2(0);
    return;
  }
  lo = glm::vec2(camera->CurLeftBorder(), camera->CurDownBorder()) + margin;
  hi = glm::vec2(camera->CurRightBorder(), camera->CurUpBorder()) - margin - glm::vec2(0, top);
  // Margins wider than the view would cross the limits. With borders -5 and 5 and a margin of 6,
  // lo is 1 and hi is -1, so both become the middle, 0. This keeps lo <= hi, which std::clamp
  // requires.
  for (int axis : {0, 1})
    if (lo[axis] > hi[axis]) lo[axis] = hi[axis] = (lo[axis] + hi[axis]) / 2;
}

void DragBy(Node& node, glm::vec3& preMousePos, glm::vec2 lo, glm::vec2 hi) {
  const auto at = PointerWorld();
  if (!at) return;
  glm::vec3 p = node.WorldPosition();
  // A zero preMousePos means the drag has no earlier point: the first call only records the
  // pointer and clamps the node. Callers reset it to zero before a new drag.
  if (preMousePos != glm::vec3(0)) {
    p.x += at->x - preMousePos.x;
    p.y += at->y - preMousePos.y;
  }
  preMousePos = *at;
  p.x = std::clamp(p.x, lo.x, hi.x);
  p.y = std::clamp(p.y, lo.y, hi.y);
  node.SetWorldPosition(p);
}

Collider* TopOnLayer(const World& world, glm::vec2 at, int layer) {
  // Returns the first match in the order CollidersAt gives; colliders on other layers do not block
  // it.
  for (Collider* c : CollidersAt(world, at))
    if (c->GetNode().Layer() == layer) return c;
  return nullptr;
}

glm::vec2 WorldSize(const SpriteRenderer& sprite) {
  const glm::vec3 scale = sprite.GetNode().WorldScale();
  // A mirrored node has a negative scale, so the absolute value keeps the size positive.
  return glm::abs(sprite.Size() * glm::vec2(scale));
}

void MoveIn(Node& root, Node& box, glm::vec3 offset, const std::vector<std::pair<Node*, glm::vec3>>& things,
            std::function<void()> arrived) {
  // The box must already stand at its final place: it is shifted by offset and travels back in 0.5
  // seconds.
  const glm::vec3 rest = box.WorldPosition();
  box.SetWorldPosition(rest + offset);
  std::vector<std::pair<Ref<Node>, glm::vec3>> grown;
  for (const auto& [node, scale] : things) grown.emplace_back(node, scale);
  Ref<Node> keep(&root);
  MoveTo(box, rest, 0.5).OwnedBy(root).OnComplete(root, [keep, grown, arrived] {
    // The things grow after random delays of up to 0.6 seconds, and arrived is called without
    // waiting for them. Nodes destroyed during the move are skipped.
    for (const auto& [node, scale] : grown)
      if (node) ScaleTo(*node, scale, 0.1).SetDelay(Util::Random(0.0f, 0.6f)).OwnedBy(*keep);
    if (arrived) arrived();
  });
}

}  // namespace velmo::Logic::PackMaster::LevelKit
