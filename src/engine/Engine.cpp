#include "engine/Engine.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace velmo {
namespace {
Engine* instance = nullptr;

std::unique_ptr<Clock> OrWallClock(std::unique_ptr<Clock> clock) {
  return clock ? std::move(clock) : std::make_unique<RealClock>();
}
std::unique_ptr<Calendar> OrSystemCalendar(std::unique_ptr<Calendar> calendar) {
  return calendar ? std::move(calendar) : std::make_unique<SystemCalendar>();
}
}  // namespace

Engine::Engine(Options options)
    : clock(*(ownedClock_ = OrWallClock(std::move(options.clock)))),
      calendar(*(ownedCalendar_ = OrSystemCalendar(std::move(options.calendar)))),
      random(options.seed),
      maxDelta_(options.maxDelta),
      lastClock_(clock.Now()) {
  assert(!instance && "one engine at a time");
  instance = this;
#if defined(__GLIBC__)
  // Decoded pictures and read-back captures are megabytes each and short-lived. With the allocator's moving
  // threshold they come, after the first is freed, from heaps that keep the memory: a fixed one maps each and
  // gives it back when freed.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

Engine::~Engine() {
  // Subsystems first, newest first, then the scene with its routines.
  while (!order_.empty()) order_.pop_back();
  byRecord_.clear();
  services_.clear();
  world.ClearScene();
  for (auto& root : world.Roots()) root->Destroy();
  world.FlushDestroyed([&] { routines.Sweep(); });
  instance = nullptr;
}

Engine& Engine::Get() {
  assert(instance && "no engine");
  return *instance;
}

bool Engine::Exists() { return instance != nullptr; }

void Engine::OnPhase(Phase phase, Owner owner, std::function<void()> fn) {
  hooks_[static_cast<int>(phase)].push_back({std::move(owner), std::move(fn)});
}

void Engine::Run(Phase phase) {
  auto& list = hooks_[static_cast<int>(phase)];
  std::erase_if(list, [](const Hook& h) { return !h.owner.Alive(); });
  const auto snapshot = list;
  for (const auto& h : snapshot)
    if (h.owner.Alive()) h.fn();
}

void Engine::Frame() {
  const double now = clock.Now();
  const double real = std::min(now - lastClock_, maxDelta_);
  lastClock_ = now;
  ++time.frame;
  time.realDelta = real;
  time.realNow += real;
  time.delta = time.paused ? 0 : real * time.scale;
  time.now += time.delta;

  Run(Phase::Input);
  Run(Phase::ScreenEvents);
  Run(Phase::Loads);
  Run(Phase::Platform);
  while (time.fixedNow + time.fixedStep <= time.now) {
    time.fixedNow += time.fixedStep;
    world.FixedStep(static_cast<float>(time.fixedStep));
    Run(Phase::Fixed);
  }
  world.Update(static_cast<float>(time.delta));
  Run(Phase::Update);
  timers.Run();
  Run(Phase::Timers);
  Run(Phase::Tweens);
  Run(Phase::Rigs);
  world.LateUpdate(static_cast<float>(time.delta));
  Run(Phase::LateUpdate);
  world.FlushDestroyed([&] { routines.Sweep(); });
  Run(Phase::Destroy);
  Run(Phase::Save);
  if (drawing) Run(Phase::Draw);
}

}  // namespace velmo
