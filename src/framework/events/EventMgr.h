#pragma once
#include <array>
#include <cstring>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/events/ArgTuple.h"
#include "framework/events/EventIds.h"

namespace velmo {

class Component;

// A callable for the bus, with an identity: two handlers are equal when they call the same operation on the
// same object, which decides duplicates and removal.
class EventHandler {
 public:
  using Fn = std::function<void(const ArgTuple*)>;

  template <class T>
  static EventHandler Of(T* target, void (T::*method)(const ArgTuple*)) {
    EventHandler h;
    h.target_ = target;
    static_assert(sizeof(method) <= sizeof(h.op_));
    std::memcpy(h.op_.data(), &method, sizeof(method));
    h.fn_ = [target, method](const ArgTuple* a) { (target->*method)(a); };
    return h;
  }
  // Any callable; `key` names the operation, so that the same key on the same target is the same handler.
  static EventHandler Bind(const void* target, std::string_view key, Fn fn) {
    EventHandler h;
    h.target_ = target;
    h.key_ = std::hash<std::string_view>{}(key);
    h.fn_ = std::move(fn);
    return h;
  }

  bool operator==(const EventHandler& o) const { return target_ == o.target_ && op_ == o.op_ && key_ == o.key_; }
  void operator()(const ArgTuple* payload) const { fn_(payload); }

 private:
  const void* target_ = nullptr;
  std::array<char, 16> op_{};
  std::size_t key_ = 0;
  Fn fn_;
};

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
};

}  // namespace velmo
