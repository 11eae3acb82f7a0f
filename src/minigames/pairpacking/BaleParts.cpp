/*
 * Holds the state of the heap's things, the box's places and the box animation, which LevelHolder
 * drives.
 */
#include "minigames/pairpacking/BaleParts.h"

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace velmo::Logic::LittleGame::BaleGame {

VELMO_REGISTER(BaleObj);
VELMO_REGISTER(Box);
VELMO_REGISTER(BoxAnimState);
VELMO_REGISTER(Level3Editor);

void BaleObj::Describe(Fields& f) { f("layerNumber", layerNumber)("isDraggable", isDraggable); }

void BaleObj::SetOrder(int order) {
  if (auto* sprite = GetNode().Get<SpriteRenderer>()) sprite->order = order;
}

void BaleObj::CurState(BaleObjState state) {
  if (state == curState_) return;
  curState_ = state;
  if (state == BaleObjState::Moving) SetOrder(999);
}

void BaleObj::OnInit() {
  Node& node = GetNode();
  SetOrder(layerNumber);
  glm::vec3 at = node.WorldPosition();
  at.y += 3;
  at.z = 0;
  node.SetWorldPosition(at);
  // The home position is the raised one, so later flights home end 3 units above where the asset
  // put the thing.
  onInitPosition = at;
  // Brings the turn into 0 to 360: -30 becomes 330, and 750 becomes 30.
  const float turn = std::fmod(std::fmod(node.WorldTurn(), 360.0f) + 360.0f, 360.0f);
  onInitRotation = {0, 0, turn};
  onInitScale = node.Scale();
  curState_ = BaleObjState::Idle;
  node.SetScale(glm::vec3(0));
}

void BoxAnimState::CurBoxPlayAnim(EBoxPlayAnim value) {
  if (value == curBoxPlayAnim_) return;
  curBoxPlayAnim_ = value;
  if (value == EBoxPlayAnim::PlayAnim) {
    isPlayAnim = true;
    return;
  }
  After(0.3, [this] {
    // Checked again after the wait, so an animation started within the 0.3 s keeps the box busy.
    if (curBoxPlayAnim_ == EBoxPlayAnim::Idea) isPlayAnim = false;
  });
}

void Level3Editor::Describe(Fields& f) { f("cameraSize", cameraSize); }

}  // namespace velmo::Logic::LittleGame::BaleGame
