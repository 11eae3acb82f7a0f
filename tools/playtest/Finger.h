#pragma once
#include <glm/glm.hpp>

#include "engine/core/Routine.h"

namespace velmo {
class Input;
}

namespace velmo::playtest {

// The only way a walkthrough acts: one finger, pressing, moving and releasing at a human speed, in virtual
// screen pixels (1080x1920, y down). Every action is awaited, and each change reaches the game in its own frame.
class Finger {
 public:
  explicit Finger(Input& input) : input_(input) {}

  Routine Press(glm::vec2 at);
  // Glides to `to` over `seconds`, one step a frame.
  Routine MoveTo(glm::vec2 to, double seconds);
  Routine Release();
  // Press, a short human pause, release.
  Routine Tap(glm::vec2 at);
  Routine Drag(glm::vec2 from, glm::vec2 to, double seconds);
  // Rubs back and forth across `centre` for `seconds`, `radius` pixels each way.
  Routine Rub(glm::vec2 centre, glm::vec2 radius, double seconds);
  bool Down() const { return down_; }
  glm::vec2 Position() const { return at_; }

 private:
  Input& input_;
  bool down_ = false;
  glm::vec2 at_{0};
};

}  // namespace velmo::playtest
