/*
 * Keeps one ordered handler list for each event number and walks it synchronously in Notify.
 * EventExtension registers on the same bus and also leaves the owner a hook that unregisters the
 * handler, so the owner's end goes through the same UnRegHandler a caller would use.
 */
#include "framework/events/EventMgr.h"

#include <algorithm>

#include "framework/lifetime/ObservableLife.h"
#include "framework/module/BaseModule.h"

namespace velmo {

std::unordered_map<EventId, std::vector<EventHandler>>& EventMgr::AllNotifyActions() {
  // Built on the first call, so registration works even during static initialisation.
  static std::unordered_map<EventId, std::vector<EventHandler>> actions;
  return actions;
}

void EventMgr::RegHandler(EventId id, EventHandler handler) {
  auto& list = AllNotifyActions()[id];
  if (std::find(list.begin(), list.end(), handler) == list.end()) list.push_back(std::move(handler));
}

void EventMgr::UnRegHandler(EventId id, const EventHandler& handler) {
  const auto it = AllNotifyActions().find(id);
  if (it == AllNotifyActions().end()) return;
  auto& list = it->second;
  if (const auto found = std::find(list.begin(), list.end(), handler); found != list.end()) list.erase(found);
}

void EventMgr::UnRegHandler(EventId id) { AllNotifyActions().erase(id); }

void EventMgr::Notify(EventId id, const ArgTuple* payload) {
  const auto it = AllNotifyActions().find(id);
  if (it == AllNotifyActions().end()) return;
  for (std::size_t i = 0; i < it->second.size(); ++i) {
    const EventHandler handler = it->second[i];  // a copy: the list may change while it runs
    handler(payload);
  }
}

void EventMgr::Reset() { AllNotifyActions().clear(); }

void EventExtension::RegHandler(Component& component, EventId id, EventHandler handler, Component* bindObj) {
  // A bindObj that is dead or being destroyed is passed over, and the registering component
  // becomes the owner.
  Component* owner = bindObj && bindObj->Alive() && !bindObj->Destroying() ? bindObj : &component;
  EventMgr::RegHandler(id, handler);
  if (!owner->Alive() || owner->Destroying()) return;
  ObservableLife::Of(owner->GetNode()).destroyHooks.push_back([id, handler] { EventMgr::UnRegHandler(id, handler); });
}

void EventExtension::RegHandler(BaseModule& module, EventId id, EventHandler handler, BaseModule* bindObj) {
  EventMgr::RegHandler(id, handler);
  BaseModule& owner = bindObj ? *bindObj : module;
  // The bus keeps one entry for equal handlers, so if two modules registered the same one, the
  // first to unload removes it for both.
  owner._OnUnload.push_back([id, handler] { EventMgr::UnRegHandler(id, handler); });
}

}  // namespace velmo
