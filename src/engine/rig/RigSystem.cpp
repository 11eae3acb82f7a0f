/*
 * Keeps a list of step callbacks for an engine and runs it in the Rigs phase, first dropping
 * entries whose component is gone.
 */
#include "engine/rig/RigSystem.h"

#include "engine/Engine.h"

namespace velmo {

RigSystem::RigSystem(Engine& engine) : engine_(engine) {
  engine.OnPhase(Phase::Rigs, *this, [this] { Run(); });
}

RigSystem& RigSystem::Of(Engine& engine) {
  if (auto* found = engine.Find<RigSystem>()) return *found;
  return engine.Provide<RigSystem>(engine);
}

void RigSystem::Join(Component& component, std::function<void(float)> step) {
  entries_.push_back({Ref<Component>(component), std::move(step)});
}

void RigSystem::Run() {
  std::erase_if(entries_, [](const Entry& e) { return !e.component; });
  const float dt = static_cast<float>(engine_.time.delta);
  // Those that join while this runs wait for the next frame.
  const auto count = entries_.size();
  for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
    // A copy, because a step may join another component, and the growing vector would then move
    // the function that is still running.
    const Entry entry = entries_[i];
    if (entry.component && entry.component->ActiveAndEnabled()) entry.step(dt);
  }
}

}  // namespace velmo
