/*
 * Holds the state machine of one draggable thing. GameUpdate calls OnInit once to record the
 * resting turn and scale, then drives the thing through CurState. Right and Error are passing
 * states: each does its work and moves on by itself, to Finish or to Idle.
 */
#include "minigames/storystorage/item.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "framework/audio/AudioMgr.h"
#include "framework/events/EventMgr.h"
#include "minigames/storystorage/GameUpdate.h"

namespace velmo::Logic::LittleGame::DragDemo {

VELMO_REGISTER(item);

namespace {
constexpr double kTween = 0.3;
}  // namespace

void item::Describe(Fields& f) { f("isDraggable", isDraggable)("number", number)("layerNumber", layerNumber); }

void item::SetOrder(int order) {
  if (auto* sprite = GetNode().Get<SpriteRenderer>()) sprite->order = order;
}

void item::OnInit() {
  Node& node = GetNode();
  if (node.Layer() != GameUpdate::kItemLayer) node.SetLayer(GameUpdate::kItemLayer);
  SetOrder(layerNumber);
  onInitRotation = {0, 0, node.Turn()};
  onInitScale = node.Scale();
  // Assigned directly, so no tween starts here. The zero scale below must come after onInitScale
  // is stored, or the thing would have no size to grow back to.
  curState_ = ItemState::Idle;
  node.SetScale(glm::vec3(0));
}

void item::CurState(ItemState state) {
  if (state == curState_) return;
  curState_ = state;
  Node& node = GetNode();
  const GameUpdate* game = GameUpdate::Ins();
  const auto place = static_cast<std::size_t>(number);
  // Both lists must reach the number: with 3 positions and 2 rotations, number 2 is not known. A
  // negative number turns into a huge index and fails as well.
  const bool known = game && place < game->itemPositions.size() && place < game->itemRotation.size();
  switch (state) {
    case ItemState::Moving:
      SetOrder(999);
      if (known) RotateTo(node, game->itemRotation[place], kTween);
      ScaleTo(node, onInitScale + glm::vec3(0.1f), kTween);
      break;
    case ItemState::Right:
      AudioMgr::Ins().PlaySound("PackMaster_Right", EAudioSuffix::wav, 1);
      if (known) {
        MoveTo(node, game->itemPositions[place], kTween);
        RotateTo(node, game->itemRotation[place], kTween);
      }
      ScaleTo(node, onInitScale, kTween);
      SetOrder(layerNumber - 1);
      isDraggable = false;
      // Off kItemLayer, the thing is no longer found by a press.
      node.SetLayer(0);
      // curState_ is already Finish when this nested call raises WinCheck, which the win check
      // relies on.
      CurState(ItemState::Finish);
      break;
    case ItemState::Finish:
      isDraggable = false;
      EventMgr::Notify(EPackMaster::WinCheck);
      break;
    case ItemState::Error:
      AudioMgr::Ins().PlaySound("PackMaster_Error", EAudioSuffix::wav, 1);
      CurState(ItemState::Idle);
      break;
    // Restores turn and scale but not position, so a misplaced thing stays where it was dropped.
    case ItemState::Idle:
      isDraggable = true;
      RotateTo(node, onInitRotation, kTween);
      ScaleTo(node, onInitScale, kTween);
      break;
  }
}

}  // namespace velmo::Logic::LittleGame::DragDemo
