#pragma once
#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Life.h"
#include "engine/core/Routine.h"
#include "engine/core/Timers.h"

namespace velmo {

class Node;
class Fields;

namespace component_class {
// A small number for each concrete component class, handed out when the first one is attached. Thread-safe.
std::uint32_t NumberOf(const std::type_info& type);
std::uint32_t Count();
}  // namespace component_class

// Behaviour attached to a node. Hooks run in this order: created (inside instantiation, before its callback),
// enabled, start (before the first active frame), then each frame fixed step, update and late update;
// disabled when it or its node goes inactive; destroyed at the end of the frame it was destroyed in.
class Component : public Object {
 public:
  ~Component() override = default;

  Node& GetNode() const { return *node_; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool ActiveAndEnabled() const;
  // Ends at the end of this frame; asking twice is harmless.
  void Destroy();
  bool Destroying() const { return destroying_; }

  // The fields a layout may set; the same list serves loading, cloning and checking.
  virtual void Describe(Fields&) {}
  // Registry name (the qualified class name below velmo::), for layouts and cloning.
  virtual const char* TypeName() const { return "Component"; }

  // This component as a T, or null. The scene asks this all the time, and dynamic_cast answers it by comparing
  // type names as text, so each T remembers its answer per class number. Main thread, like the rest of the scene.
  template <class T>
  T* As() {
    if constexpr (std::is_base_of_v<T, Component>) {
      return this;
    } else {
      if (class_ == 0) return dynamic_cast<T*>(this);  // not attached yet
      static std::vector<std::int8_t> answers;         // by class number: -1 not asked yet, 0 no, 1 yes
      if (class_ >= answers.size()) answers.resize(component_class::Count() + 1, -1);
      std::int8_t& answer = answers[class_];
      if (answer < 0) answer = dynamic_cast<T*>(this) ? 1 : 0;
      if (!answer) return nullptr;
      if constexpr (std::is_base_of_v<Component, T>)
        return static_cast<T*>(this);
      else
        return dynamic_cast<T*>(this);  // an interface beside Component: its place in the object varies
    }
  }
  template <class T>
  const T* As() const {
    return const_cast<Component*>(this)->As<T>();
  }

  // Owned by this component, so they end with it.
  RoutineHandle StartRoutine(Routine routine, RoutineOptions options = {});
  Timers::Id After(double seconds, std::function<void()> fn);

 protected:
  virtual void OnCreated() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void Update(float /*dt*/) {}
  virtual void LateUpdate(float /*dt*/) {}
  virtual void FixedStep(float /*dt*/) {}
  virtual void OnDisable() {}
  virtual void OnDestroyed() {}

 private:
  friend class Node;
  friend class World;
  void RefreshLife();

  Node* node_ = nullptr;
  std::uint32_t class_ = 0;  // component_class number, from attaching on; 0 before
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable has run and OnDisable has not
  bool destroying_ = false;
};

}  // namespace velmo
