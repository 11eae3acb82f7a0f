/*
 * Sets up a packing level under its root and announces the win. OnInit gathers the things and the
 * colliders they may touch, runs each thing's own OnInit, registers for the win check and the
 * reset, and moves the level in. Each WinCheck event then goes through the things, and a reset
 * destroys the root.
 */
#include "minigames/packing/LevelHolder.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/camera/GameCamera.h"
#include "framework/events/EventMgr.h"
#include "minigames/LevelKit.h"
#include "minigames/packing/StorageObj.h"

namespace velmo::Logic::PackMaster {

VELMO_REGISTER(LevelEditor);
VELMO_REGISTER(LevelHolder);

void LevelEditor::Describe(Fields& f) { f("cameraSize", cameraSize)("boxIndex", boxIndex); }

int LevelHolder::CurLevelIndex() const { return LevelKit::LevelIndexOf(GetNode()); }

void LevelHolder::OnInit() {
  std::vector<StorageObj*> things;
  GetNode().GetAllInChildren(things);
  allZaWu.assign(things.begin(), things.end());
  solids_.clear();
  std::vector<Collider*> colliders;
  GetNode().GetAllInChildren(colliders);
  for (Collider* c : colliders)
    if (c->GetNode().Name() == "Box" || c->GetNode().Name() == "BoxBorder" || c->GetNode().tag == "StorageObj")
      solids_.emplace_back(c);
  // solids_ is complete by now, so a thing can already use Solids() in its OnInit.
  for (StorageObj* thing : things) thing->OnInit();
  objBox = GetNode().Find("StorageBox");

  EventExtension::RegHandler(*this, EPackMaster::WinCheck,
                             EventHandler::Bind(this, "WinCheck", [this](const ArgTuple*) { WinCheck(); }));
  EventExtension::RegHandler(*this, EGameLife::OnGameReset,
                             EventHandler::Bind(this, "OnGameReset", [this](const ArgTuple*) { OnGameReset(); }));
  // The handlers are registered before this test, so a level without a box still answers a reset.
  if (!objBox) {
    log::Error("{}: the level has no StorageBox", GetNode().Name());
    return;
  }
  const GameCamera* camera = GameCamera::Ins();
  const float height = camera ? camera->CameraHeigh() : 0;
  std::vector<std::pair<Node*, glm::vec3>> grow;
  for (StorageObj* thing : things) grow.emplace_back(&thing->GetNode(), glm::vec3(1));
  // The offset is one and a half camera heights: a height of 20 gives 30, no camera gives 0.
  LevelKit::MoveIn(GetNode(), *objBox, {0, 1.5f * height, 0}, grow);
}

void LevelHolder::WinCheck() {
  for (const auto& thing : allZaWu)
    if (thing && thing->curState != StorageState::Finish) return;
  // Once the level is frozen nothing re-enters Finish, so this is only a guard against a second post.
  if (won_) return;
  // Set before the events go out, so a WinCheck posted by one of their handlers stops at the guard
  // above.
  won_ = true;
  EventMgr::Notify(EGameLife::OnGameWin);
  EventMgr::Notify(EPackMaster::OnChangeIsCanDrag, ArgTuple(false));
  log::Debug("游戏胜利");
}

void LevelHolder::OnGameReset() { GetNode().Destroy(); }

}  // namespace velmo::Logic::PackMaster
