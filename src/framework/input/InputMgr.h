#pragma once
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Registry.h"

namespace velmo {

// Turns the finger into one-shot callbacks, an idle counter and the distance dragged since the press. The
// callbacks and the counter are shared, so one active instance serves the whole game.
class InputMgr : public Component {
 public:
  VELMO_COMPONENT("InputMgr")

  // Seconds without the finger down, going down or coming up.
  static inline float noActionDuration = 0;
  // Each subscription runs once, at the next press, frame held or release, and is then gone; one added while
  // they run is dropped with the rest.
  static inline std::vector<std::function<void()>> OnMouseBtnDown;
  static inline std::vector<std::function<void()>> OnMouseBtn;
  static inline std::vector<std::function<void()>> OnMouseBtnUp;

 protected:
  void Update(float dt) override;

 private:
  glm::vec3 _mouseDownPos{0};
};

}  // namespace velmo
