#include "engine/scene/Component.h"

#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace velmo {

bool Component::ActiveAndEnabled() const { return enabled_ && node_ && node_->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  RefreshLife();
}

void Component::RefreshLife() {
  const bool live = ActiveAndEnabled() && created_ && !destroying_;
  SetLifeActive(ActiveAndEnabled());
  if (live == live_) return;
  live_ = live;
  if (live)
    OnEnable();
  else
    OnDisable();
}

void Component::Destroy() {
  if (destroying_ || !node_) return;
  node_->world_->QueueDestroy(*this);
}

RoutineHandle Component::StartRoutine(Routine routine, RoutineOptions options) {
  return node_->GetWorld().GetRoutines().Start(*this, std::move(routine), options);
}

Timers::Id Component::After(double seconds, std::function<void()> fn) {
  return node_->GetWorld().GetTimers().After(*this, seconds, std::move(fn));
}

}  // namespace velmo
