#pragma once
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Life.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/core/Time.h"
#include "engine/core/Timers.h"
#include "engine/scene/World.h"

namespace velmo {

// The parts of a frame, in the order they run. Drawing can be skipped without changing play.
enum class Phase {
  Input,         // read the pointer and keys
  ScreenEvents,  // presses, drags, pointer enter and exit
  Loads,         // finished loads, in the order asked
  Platform,      // messages from the device
  Fixed,         // fixed steps (several or none a frame)
  Update,        // component updates
  Timers,        // timers and routines
  Tweens,
  Rigs,
  LateUpdate,
  Destroy,  // what was destroyed this frame ends
  Save,     // this frame's changes, one transaction
  Draw,
  Count
};

struct EngineOptions {
  std::unique_ptr<Clock> clock;        // default: the wall clock
  std::unique_ptr<Calendar> calendar;  // default: the system's
  std::uint64_t seed = 1;
  double maxDelta = 0.1;  // a long stall is played as this much time
};

// One run of the game: time, the scene, routines, timers, the random source and the subsystems, each of which
// hooks itself into a phase. Exactly one exists at a time.
class Engine {
  std::unique_ptr<Clock> ownedClock_;
  std::unique_ptr<Calendar> ownedCalendar_;

 public:
  using Options = EngineOptions;
  explicit Engine(Options options = {});
  ~Engine();
  static Engine& Get();
  static bool Exists();

  // One frame, reading the clock for its length.
  void Frame();
  // A subsystem's work in a phase. Runs in the order added, while its owner lives.
  void OnPhase(Phase phase, Owner owner, std::function<void()> fn);
  bool drawing = true;
  // The game gained (true) or lost (false) the player's attention; quitting counts as losing it.
  Signal<bool> focusChanged;

  Time time;
  Clock& clock;
  Calendar& calendar;
  Random random;
  Timers timers{time};
  Routines routines{timers};
  World world{routines, timers};

  // Subsystems by type, made once, ended in reverse order before the scene.
  template <class T, class... A>
  T& Provide(A&&... args) {
    auto made = std::make_shared<T>(std::forward<A>(args)...);
    services_[typeid(T)] = made;
    byRecord_.erase(&typeid(T));
    order_.push_back(made);
    return *made;
  }
  // Asked many times a frame (each screen rectangle's size asks for the UI), so by the address of the type's record
  // first: a type_index hashes the type's name. From the main thread, like the scene.
  template <class T>
  T* Find() const {
    const std::type_info* record = &typeid(T);
    if (const auto known = byRecord_.find(record); known != byRecord_.end()) return static_cast<T*>(known->second);
    const auto it = services_.find(typeid(T));
    if (it == services_.end()) return nullptr;
    byRecord_.emplace(record, it->second.get());
    return static_cast<T*>(it->second.get());
  }
  template <class T>
  T& Service() const {
    T* found = Find<T>();
    assert(found && "subsystem not provided");
    return *found;
  }

 private:
  void Run(Phase phase);

  double maxDelta_;
  double lastClock_;
  struct Hook {
    Owner owner;
    std::function<void()> fn;
  };
  std::vector<Hook> hooks_[static_cast<int>(Phase::Count)];
  std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
  mutable std::unordered_map<const std::type_info*, void*> byRecord_;  // what Find has found in services_
  std::vector<std::shared_ptr<void>> order_;
};

}  // namespace velmo
