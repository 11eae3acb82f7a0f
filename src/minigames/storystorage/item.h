#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace velmo::Logic::LittleGame::DragDemo {

enum class ItemState : std::int32_t { Finish = 0, Moving = 1, Right = 2, Idle = 3, Error = 4 };

// One thing of a storage-story level, with the number of its place.
class item : public Component {
 public:
  VELMO_COMPONENT("Logic::LittleGame::DragDemo::item")

  bool isDraggable = true;
  int number = 0;
  int layerNumber = 0;
  glm::vec3 onInitRotation{0};
  glm::vec3 onInitScale{1};

  ItemState CurState() const { return curState_; }
  // Entering a state moves, turns and scales the thing and plays its sound; the same state again does nothing.
  void CurState(ItemState state);
  void OnInit();
  void SetOrder(int order);
  void Describe(Fields& f) override;

 private:
  ItemState curState_ = ItemState::Idle;
};

}  // namespace velmo::Logic::LittleGame::DragDemo
