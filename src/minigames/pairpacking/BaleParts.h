#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace velmo::Logic::LittleGame::BaleGame {

enum class BaleObjState : std::int32_t { Placed = 0, Moving = 1, Finish = 2, Idle = 3 };
enum class BoxState : std::int32_t { CanPlace = 0, NotCanPlace = 1 };
enum class EBoxPlayAnim : std::int32_t { PlayAnim = 0, Idea = 1 };

// One thing of the heap; its pair carries the same name.
class BaleObj : public Component {
 public:
  VELMO_COMPONENT("Logic::LittleGame::BaleGame::BaleObj")
  int layerNumber = 0;
  bool isDraggable = true;
  glm::vec3 onInitPosition{0}, onInitRotation{0}, onInitScale{1};

  BaleObjState CurState() const { return curState_; }
  // Entering Moving lifts the thing above everything.
  void CurState(BaleObjState state);
  void SetOrder(int order);
  void OnInit();
  void Describe(Fields& f) override;

 private:
  BaleObjState curState_ = BaleObjState::Idle;
};

// One of the box's two places.
class Box : public Component {
 public:
  VELMO_COMPONENT("Logic::LittleGame::BaleGame::Box")
  BoxState curState = BoxState::NotCanPlace;
  Ref<Node> inBoxObj;
};

// Whether the box is busy with an animation other than its idle pose.
class BoxAnimState : public Component {
 public:
  VELMO_COMPONENT("Logic::LittleGame::BaleGame::BoxAnimState")
  bool isPlayAnim = false;
  EBoxPlayAnim CurBoxPlayAnim() const { return curBoxPlayAnim_; }
  // PlayAnim marks it busy at once; Idea frees it 0.3 s later, unless the box is gone by then.
  void CurBoxPlayAnim(EBoxPlayAnim value);

 private:
  EBoxPlayAnim curBoxPlayAnim_ = EBoxPlayAnim::Idea;
};

// What a pair-packing level asset says about itself: the camera size it is framed for.
class Level3Editor : public Component {
 public:
  VELMO_COMPONENT("Logic::LittleGame::BaleGame::Level3Editor")
  int cameraSize = 20;
  void Describe(Fields& f) override;
};

}  // namespace velmo::Logic::LittleGame::BaleGame
