/*
 * Numbers the component classes and decides when a component is live, which takes being enabled,
 * created, not destroying and on an active node. RefreshLife compares that with live_ and calls a
 * hook only on a change.
 */
#include "engine/scene/Component.h"

#include <mutex>
#include <unordered_map>

#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace velmo {
namespace component_class {
namespace {
std::mutex numbersLock;
// Keyed by the type's record, not by its name; were one class to have two records, it would just get two numbers.
std::unordered_map<const std::type_info*, std::uint32_t>& Numbers() {
  static std::unordered_map<const std::type_info*, std::uint32_t> numbers;
  return numbers;
}
}  // namespace

std::uint32_t NumberOf(const std::type_info& type) {
  const std::scoped_lock lock(numbersLock);
  auto& numbers = Numbers();
  // Numbers start at 1, since 0 means not attached; a known type keeps its number.
  return numbers.try_emplace(&type, static_cast<std::uint32_t>(numbers.size() + 1)).first->second;
}

std::uint32_t Count() {
  const std::scoped_lock lock(numbersLock);
  return static_cast<std::uint32_t>(Numbers().size());
}
}  // namespace component_class

bool Component::ActiveAndEnabled() const { return enabled_ && node_ && node_->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  RefreshLife();
}

void Component::RefreshLife() {
  const bool live = ActiveAndEnabled() && created_ && !destroying_;
  // Comes before the early return because it ignores created_ and destroying_, so it can change
  // while live does not.
  SetLifeActive(ActiveAndEnabled());
  if (live == live_) return;
  // Set before the hook, so an OnEnable that disables its own component gets the matching
  // OnDisable.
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
