/*
 * Runs one drag-and-drop level from its root node. OnInit collects the things, finds the box and
 * starts the move-in; the callback at its end fills zaWuList and makes the numbered places. Update
 * then turns presses and releases into state changes on the picked thing. A thing that reaches
 * Finish raises WinCheck through EventMgr, and the handler registered in OnInit answers with
 * OnGameWin once no thing is left unfinished.
 */
#include "minigames/storystorage/GameUpdate.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/pick/Collider.h"
#include "engine/pick/Pick.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "framework/camera/GameCamera.h"
#include "framework/events/EventMgr.h"
#include "framework/util/UtilScreen.h"
#include "minigames/LevelKit.h"
#include "minigames/storystorage/item.h"

namespace velmo::Logic::LittleGame::DragDemo {

VELMO_REGISTER(Level2Editor);
VELMO_REGISTER(BoxColliderJudge);
VELMO_REGISTER(GameUpdate);

namespace LevelKit = PackMaster::LevelKit;

namespace {

// The last node of that name below `root` (itself included), depth first.
Node* LastNamed(Node& root, const std::string& name) {
  // A later or deeper match overwrites an earlier one: of two siblings with the name the second
  // wins, and a match below it wins over it. The result is null when nothing matches.
  Node* found = root.Name() == name ? &root : nullptr;
  for (const auto& child : root.Children())
    if (Node* below = LastNamed(*child, name)) found = below;
  return found;
}

}  // namespace

void Level2Editor::Describe(Fields& f) { f("cameraSize", cameraSize); }

void GameUpdate::Describe(Fields& f) {
  f("itemPositions", itemPositions)("itemRotation", itemRotation)("boxNumber", boxNumber);
}

int GameUpdate::CurLevelIndex() const { return LevelKit::LevelIndexOf(GetNode()); }

void GameUpdate::OnInit() {
  Node& root = GetNode();
  // An empty boxNumber is filled from the second child's name, after its first underscore:
  // "Level_3" gives "3" and "Level_3_b" gives "3_b".
  if (boxNumber.empty() && root.ChildCount() > 1) {
    const std::string& second = root.Child(1).Name();
    if (const auto cut = second.find('_'); cut != std::string::npos) boxNumber = second.substr(cut + 1);
  }
  std::vector<item*> things;
  root.GetAllInChildren(things);
  allZaWu.assign(things.begin(), things.end());
  // Has to run before the scales are gathered below: item::OnInit stores the scale in onInitScale
  // and then shrinks the node to zero.
  for (item* thing : things) thing->OnInit();
  objBox = LastNamed(root, "StorageBox_" + boxNumber);
  // Registered before the box is checked, so a level without a box still answers a reset by
  // destroying its root.
  EventExtension::RegHandler(*this, EPackMaster::WinCheck,
                             EventHandler::Bind(this, "WinCheck", [this](const ArgTuple*) { WinCheck(); }));
  EventExtension::RegHandler(*this, EGameLife::OnGameReset,
                             EventHandler::Bind(this, "OnGameReset", [this](const ArgTuple*) { GetNode().Destroy(); }));
  if (!objBox) {
    log::Error("注意！未找到箱子！！！");
    return;
  }
  const GameCamera* camera = GameCamera::Ins();
  std::vector<std::pair<Node*, glm::vec3>> grow;
  for (item* thing : things) grow.emplace_back(&thing->GetNode(), thing->onInitScale);
  LevelKit::MoveIn(root, *objBox, {0, 1.5f * (camera ? camera->CameraHeigh() : 0), 0}, grow, [this] {
    zaWuList.clear();
    for (const auto& thing : allZaWu)
      if (thing) zaWuList.emplace_back(&thing->GetNode());
    MakePlaces();
  });
}

void GameUpdate::MakePlaces() {
  for (std::size_t i = 0; i < itemPositions.size(); ++i) {
    Node& place = GetNode().AddChild("Place");
    place.SetWorldPosition(itemPositions[i]);
    place.SetWorldTurn(i < itemRotation.size() ? itemRotation[i].z : 0);
    auto& box = place.Add<BoxCollider>();
    // zaWuList is filled from allZaWu, so an index inside the first is inside the second too. The
    // stored onInitScale sizes the collider because tweens change the node's own scale.
    if (i < zaWuList.size() && zaWuList[i])
      if (const auto* sprite = zaWuList[i]->Get<SpriteRenderer>()) {
        const glm::vec3 scale = allZaWu[i] ? allZaWu[i]->onInitScale : glm::vec3(1);
        box.size = sprite->Size() * glm::vec2(scale);
      }
    place.Add<BoxColliderJudge>().number = static_cast<int>(i);
    place.SetLayer(kPlaceLayer);
  }
}

void GameUpdate::Update(float) {
  const Pointer& pointer = Input::Get().GetPointer();
  // One finger: a second one on the screen pauses the drag (the finger here is always one).
  if (isDrag && gameobj && pointer.down) {
    glm::vec2 lo, hi;
    LevelKit::ViewBounds(glm::vec2(0), 0, lo, hi);
    LevelKit::DragBy(*gameobj, preMousePos, lo, hi);
  }
  // Sits between the drag step and the release step: a new pick starts to follow the finger on the
  // next update, while a press and release reported together are still judged below.
  if (pointer.pressed && !isDrag) {
    const auto at = LevelKit::PointerWorld();
    Collider* hit = at ? LevelKit::TopOnLayer(GetNode().GetWorld(), glm::vec2(*at), kItemLayer) : nullptr;
    item* picked = hit ? hit->GetNode().Get<item>() : nullptr;
    if (picked && !Util::IsPointerOverUIObject()) {
      ++pickUpTimes;
      gameobj = &picked->GetNode();
      if (gameObject && gameObject.Get() != gameobj.Get())
        if (auto* moving = gameObject->Get<item>(); moving && moving->CurState() == ItemState::Moving)
          moving->CurState(ItemState::Idle);
      if (picked->isDraggable) {
        gameObject = gameobj;
        picked->CurState(ItemState::Moving);
        isDrag = true;
      }
    }
  }
  if (pointer.released) {
    isDrag = false;
    preMousePos = glm::vec3(0);
    if (!gameobj) return;
    auto* thing = gameobj->Get<item>();
    // The place is looked up under the thing's own position, not under the pointer.
    Collider* place = LevelKit::TopOnLayer(GetNode().GetWorld(), glm::vec2(gameobj->WorldPosition()), kPlaceLayer);
    const auto* judge = place ? place->GetNode().Get<BoxColliderJudge>() : nullptr;
    if (thing && judge && judge->number == thing->number) {
      thing->CurState(ItemState::Right);
    } else if (thing && thing->CurState() != ItemState::Finish) {
      thing->CurState(ItemState::Error);
      // Has to follow the state change, as it replaces the 999 of the drag. pickUpTimes starts at
      // 6 and grows with each pick, so a misplaced first pick gets 7 and a later one a higher
      // order.
      thing->SetOrder(pickUpTimes);
    }
    gameobj = {};
  }
}

// The first thing not in Finish ends the check; things that no longer exist are skipped and do not
// block the win.
void GameUpdate::WinCheck() {
  for (const auto& thing : allZaWu)
    if (thing && thing->CurState() != ItemState::Finish) return;
  EventMgr::Notify(EGameLife::OnGameWin);
  log::Debug("游戏胜利");
}

}  // namespace velmo::Logic::LittleGame::DragDemo
