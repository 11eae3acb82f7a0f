/*
 * Queues pointer changes as they arrive and turns them into one steady pointer state at each
 * frame's input phase. BeginFrame applies moves up to and including the next press or release and
 * leaves the rest for later frames. Typed text, erasures and back presses are handed over whole.
 */
#include "engine/input/Input.h"

#include "engine/Engine.h"

namespace velmo {

Input::Input(Engine& engine) {
  engine.OnPhase(Phase::Input, *this, [this] { BeginFrame(); });
}

Input& Input::Get() {
  Engine& engine = Engine::Get();
  if (auto* found = engine.Find<Input>()) return *found;
  return engine.Provide<Input>(engine);
}

void Input::Press(glm::vec2 at) {
  // A second press before a release (a second finger, a repeated event) is not a new touch.
  if (queuedDown_) return;
  // Follows the end of the queue, not pointer_.down, which may lag frames behind.
  queuedDown_ = true;
  queue_.push_back({Change::Press, at});
}

void Input::Move(glm::vec2 to) {
  if (!queuedDown_) return;  // a mouse moving while up has no position
  // Successive unread moves merge into the latest; the size test also keeps back() off an empty
  // queue.
  if (queue_.size() > head_ && queue_.back().kind == Change::Move)
    queue_.back().at = to;
  else
    queue_.push_back({Change::Move, to});
}

void Input::Release() {
  if (!queuedDown_) return;
  queuedDown_ = false;
  queue_.push_back({Change::Release, {}});
}

void Input::Type(std::string_view text) {
  pendingTyped_ += text;
  composing_.clear();
}

void Input::BeginFrame() {
  typed_ = std::exchange(pendingTyped_, {});
  erased_ = std::exchange(pendingErased_, 0);
  back_ = std::exchange(pendingBack_, false);
  pointer_.pressed = pointer_.released = false;
  pointer_.delta = {0, 0};
  while (head_ < queue_.size()) {
    const Change c = queue_[head_++];
    if (c.kind == Change::Move) {
      pointer_.delta += c.at - pointer_.position;
      pointer_.position = c.at;
      continue;
    }
    if (c.kind == Change::Press) {
      pointer_.down = pointer_.pressed = true;
      pointer_.position = c.at;
    } else {
      pointer_.down = false;
      pointer_.released = true;
    }
    // A press and release queued together thus show in two successive frames, so a quick tap is
    // seen.
    break;
  }
  if (head_ == queue_.size()) {
    queue_.clear();
    head_ = 0;
  }
}

}  // namespace velmo
