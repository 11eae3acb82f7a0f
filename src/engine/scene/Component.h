#pragma once
#include <functional>

#include "engine/core/Life.h"
#include "engine/core/Routine.h"
#include "engine/core/Timers.h"

namespace velmo {

class Node;
class Fields;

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
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable has run and OnDisable has not
  bool destroying_ = false;
};

}  // namespace velmo
