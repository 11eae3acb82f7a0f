#pragma once
#include <unordered_map>
#include <vector>

#include "framework/core/Delegate.h"
#include "framework/events/ArgTuple.h"
#include "framework/events/EventIds.h"

namespace velmo {

class Component;
class BaseModule;

// A handler of the bus: equal to another when it calls the same operation on the same object.
using EventHandler = Delegate<const ArgTuple*>;

// The process-wide event bus: handlers by event number, called in registration order inside Notify.
class EventMgr {
 public:
  // Appends `handler` unless an equal one is already registered for `id`.
  static void RegHandler(EventId id, EventHandler handler);
  // Removes the first handler equal to `handler`; nothing if there is none.
  static void UnRegHandler(EventId id, const EventHandler& handler);
  // Drops the id's whole list.
  static void UnRegHandler(EventId id);
  // Calls the id's handlers. The list is walked by position with its length read before every step: a handler
  // added during the walk is called in it, and one that moves into a freed position is skipped.
  static void Notify(EventId id, const ArgTuple* payload = nullptr);
  static void Notify(EventId id, const ArgTuple& payload) { Notify(id, &payload); }
  // Forgets every handler (between tests).
  static void Reset();

  template <EventEnum T>
  static void Notify(T member, const ArgTuple* payload = nullptr) {
    Notify(ToId(member), payload);
  }
  template <EventEnum T>
  static void Notify(T member, const ArgTuple& payload) {
    Notify(ToId(member), &payload);
  }

 private:
  static std::unordered_map<EventId, std::vector<EventHandler>>& AllNotifyActions();
};

// Registrations tied to an owner: the handler is dropped when the owner's object is destroyed (disabling it is
// not enough).
struct EventExtension {
  static void RegHandler(Component& component, EventId id, EventHandler handler, Component* bindObj = nullptr);
  template <EventEnum T>
  static void RegHandler(Component& component, T member, EventHandler handler, Component* bindObj = nullptr) {
    RegHandler(component, ToId(member), std::move(handler), bindObj);
  }
  // Bound to a module: dropped when `bindObj` (else the registering module) unloads.
  static void RegHandler(BaseModule& module, EventId id, EventHandler handler, BaseModule* bindObj = nullptr);
  template <EventEnum T>
  static void RegHandler(BaseModule& module, T member, EventHandler handler, BaseModule* bindObj = nullptr) {
    RegHandler(module, ToId(member), std::move(handler), bindObj);
  }
};

}  // namespace velmo
