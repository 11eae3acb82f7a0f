#pragma once
#include "engine/core/Signal.h"
#include "engine/ui/Pointer.h"

namespace velmo {

class RectTransform;

// Its rectangle is a window onto `content`, a child that the finger drags. Released, the content glides on and
// slows down; pulled past an edge it stretches and springs back. Clips what it holds (it adds a RectClip). Give
// its node a widget that catches the finger (an Image without a sprite is invisible) so empty space drags too.
class ScrollView : public Component, public PointerHandler {
 public:
  VELMO_COMPONENT("ScrollView")
  Ref<RectTransform> content;
  bool horizontal = false;
  bool vertical = true;
  bool elastic = true;  // off: the content stops hard at the edges
  bool inertia = true;
  float elasticity = 0.1f;          // seconds to spring back
  float decelerationRate = 0.135f;  // of the speed kept after a second
  Signal<> onScroll;

  glm::vec2 Velocity() const { return velocity_; }
  bool Dragging() const { return dragging_; }
  void StopMovement() { velocity_ = glm::vec2(0); }
  // Glides on at `v` (content units a second) once the finger is off.
  void SetVelocity(glm::vec2 v) { velocity_ = v; }
  // How far the content must move to lie within the edges (0 when it does).
  glm::vec2 Overshoot() const;

  unsigned Handles() const override;
  void OnPointer(const PointerEvent& event) override;
  void Describe(Fields& f) override;

 protected:
  void OnCreated() override;
  void Update(float dt) override;
  void OnDisable() override;

 private:
  glm::vec2 OffsetFor(glm::vec2 move) const;
  void MoveTo(glm::vec2 position);
  bool dragging_ = false;
  glm::vec2 velocity_{0};
  glm::vec2 pointerStart_{0}, contentStart_{0}, previous_{0};
};

}  // namespace velmo
