/*
 * Builds one sequence in which the scaling and two single-axis moves run side by side, so that
 * height and sideways motion can have different eases.
 */
#include "screens/game/ScreenFlight.h"

#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"

namespace velmo::Logic::Global::UI {

Tween FlyTo(Owner owner, Node& star, Node* target, float scale, double duration) {
  Sequence flight(owner);
  flight.Append(ScaleTo(star, scale, duration).SetEase(Ease::Linear));
  if (target) {
    // Read once at the start: a target that moves later is not followed.
    const glm::vec3 to = target->WorldPosition();
    Ref<Node> moving = star;
    auto axis = [moving](int i) { return [moving, i] { return moving ? moving->WorldPosition()[i] : 0.0f; }; };
    auto setAxis = [moving](int i) {
      return [moving, i](float v) {
        if (!moving) return;
        // The position is read afresh so that this axis keeps what the other tween wrote.
        glm::vec3 at = moving->WorldPosition();
        at[i] = v;
        moving->SetWorldPosition(at);
      };
    };
    flight.Join(To(star, axis(1), setAxis(1), to.y, duration).SetEase(Ease::Linear));
    flight.Join(To(star, axis(0), setAxis(0), to.x, duration).SetEase(Ease::InBack));
  }
  return flight;
}

}  // namespace velmo::Logic::Global::UI
