/*
 * Delivers events by text key, through a component reached by its static instance pointer, and
 * attaches pointer handlers to world objects. Listeners are kept per key in the order they were
 * added, and Dispatch skips those without a target. Removing a key's last listener drops its
 * entry, so an emptied key and an unknown one behave alike.
 */
#include "framework/kits/EventManagerCommon.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace velmo {

EventManagerCommon* EventManagerCommon::instance = nullptr;

void EventManagerCommon::OnCreated() {
  // The latest component created becomes the instance, and it starts without listeners.
  instance = this;
  eventKVList_.clear();
}

void EventManagerCommon::OnDestroyed() {
  if (instance == this) instance = nullptr;
}

void EventManagerCommon::AddEventListener(const std::string& eventKey, CommonEvent commonEvent) {
  eventKVList_[eventKey].push_back(std::move(commonEvent));
}

void EventManagerCommon::RemoveEventListener(const std::string& eventKey, const CommonEvent& commonEvent) {
  const auto it = eventKVList_.find(eventKey);
  if (it == eventKVList_.end()) return;
  auto& list = it->second;
  if (const auto found = std::find(list.begin(), list.end(), commonEvent); found != list.end()) list.erase(found);
  // Must come last: it destroys the vector that list refers to.
  if (list.empty()) eventKVList_.erase(it);
}

void EventManagerCommon::Dispatch(const std::string& eventKey, const std::vector<std::any>& param) {
  const auto it = eventKVList_.find(eventKey);
  if (it == eventKVList_.end()) return;
  // The copy keeps the walk valid when a listener changes the subscriptions; one added now waits
  // for the next dispatch.
  for (const auto& listener : std::vector(it->second))
    if (listener.Target()) listener(param);
}

void EventManagerCommon::AddStageEventTriggerFor3dObject(Node& colliderObject, PointerKind eventTriggerType,
                                                         std::function<void(const PointerEvent&)> action) {
  auto* trigger = colliderObject.Get<PointerEvents>();
  // Reuses the object's PointerEvents, so several calls gather their handlers on one component.
  if (!trigger) trigger = &colliderObject.Add<PointerEvents>();
  Signal<const PointerEvent&>* list = nullptr;
  switch (eventTriggerType) {
    case PointerKind::Press: list = &trigger->onPress; break;
    case PointerKind::Release: list = &trigger->onRelease; break;
    case PointerKind::Click: list = &trigger->onClick; break;
    case PointerKind::BeginDrag: list = &trigger->onBeginDrag; break;
    case PointerKind::Drag: list = &trigger->onDrag; break;
    case PointerKind::EndDrag: list = &trigger->onEndDrag; break;
    case PointerKind::Enter: list = &trigger->onEnter; break;
    case PointerKind::Exit: list = &trigger->onExit; break;
  }
  if (list) list->Add(*trigger, std::move(action));
}

VELMO_REGISTER(EventManagerCommon);

}  // namespace velmo
