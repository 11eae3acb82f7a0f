#include "engine/input/Input.h"

namespace velmo {

void Input::Press(glm::vec2 at) { queue_.push_back({Change::Press, at}); }

void Input::Move(glm::vec2 to) {
  // Moves between other changes are kept; a run of moves collapses into its last.
  if (!queue_.empty() && queue_.back().kind == Change::Move)
    queue_.back().at = to;
  else
    queue_.push_back({Change::Move, to});
}

void Input::Release() { queue_.push_back({Change::Release, {}}); }

void Input::BeginFrame() {
  typed_ = std::exchange(pendingTyped_, {});
  pointer_.pressed = pointer_.released = false;
  pointer_.delta = {0, 0};
  // At most one press or release a frame; moves before it are applied with it.
  while (!queue_.empty()) {
    const Change c = queue_.front();
    if (c.kind == Change::Move) {
      queue_.erase(queue_.begin());
      if (pointer_.down) {
        pointer_.delta += c.at - pointer_.position;
        pointer_.position = c.at;
      }
      continue;
    }
    if (c.kind == Change::Press && !pointer_.down) {
      queue_.erase(queue_.begin());
      pointer_.down = pointer_.pressed = true;
      pointer_.position = c.at;
      break;
    }
    if (c.kind == Change::Release) {
      queue_.erase(queue_.begin());
      if (pointer_.down) {
        pointer_.down = false;
        pointer_.released = true;
        break;
      }
      continue;
    }
    queue_.erase(queue_.begin());  // a press while already down
  }
}

}  // namespace velmo
