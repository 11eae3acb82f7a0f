#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/pick/Collider.h"

namespace velmo {
class SpriteRenderer;
class ArgTuple;
}  // namespace velmo

namespace velmo::Logic::PackMaster {

enum class StorageState : std::int32_t { Finish = 0, Right = 1, Error = 2, Idle = 3 };

// One loose thing of a packing level: dragged by the finger, green over a free place in the box, red while it
// touches another thing or a wall, packed (Finish) when it rests in the box touching neither.
class StorageObj : public Component {
 public:
  VELMO_COMPONENT("Logic::PackMaster::StorageObj")

  bool is3DCollider = false;
  StorageState curState = StorageState::Idle;
  bool isStartDrag = false;
  glm::vec3 preMousePos{0};
  Ref<SpriteRenderer> srBody;
  Ref<PolygonCollider> collider2D;
  bool IsCanDrag = true;

  void OnInit();
  void Describe(Fields& f) override;

 protected:
  void Update(float dt) override;

 private:
  void OnLowerAllZaWuLayer(const ArgTuple* obj);
  void OnChangeIsCanDrag(const ArgTuple* obj);
  StorageState Evaluate() const;
  void SetState(StorageState state);
  bool Picked() const;
};

}  // namespace velmo::Logic::PackMaster
