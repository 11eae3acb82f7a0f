/*
 * Turns each frame's pointer state into idle time, one-shot callbacks and a slip event. A press is
 * handled first, so the drag origin is set before that frame's distance is sent.
 */
#include "framework/input/InputMgr.h"

#include "engine/input/Input.h"
#include "framework/events/EventMgr.h"

namespace velmo {
namespace {
void RunOnce(std::vector<std::function<void()>>& list) {
  if (list.empty()) return;
  // Callbacks may subscribe again, so the loop walks a copy that cannot be reallocated under it.
  const auto callbacks = list;
  for (const auto& cb : callbacks)
    if (cb) cb();
  list.clear();
}
}  // namespace

void InputMgr::Update(float dt) {
  const Pointer& pointer = Input::Get().GetPointer();
  const glm::vec3 position(pointer.position, 0);
  if (!pointer.pressed && !pointer.released && !pointer.down)
    noActionDuration += dt;
  else
    noActionDuration = 0;
  if (pointer.pressed) {
    RunOnce(OnMouseBtnDown);
    _mouseDownPos = position;
  }
  if (pointer.released) RunOnce(OnMouseBtnUp);
  if (pointer.down) {
    RunOnce(OnMouseBtn);
    EventMgr::Notify(EInput::OnSlipScreen, ArgTuple(glm::vec3(position - _mouseDownPos)));
  }
}

VELMO_REGISTER(InputMgr);

}  // namespace velmo
