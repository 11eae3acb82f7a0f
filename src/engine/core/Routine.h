#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Life.h"

namespace velmo {

class Timers;

// What a routine and the routines it awaits share: who owns it and whether it may go on.
struct RoutineState {
  Owner owner;
  bool stopOnDisable = false;
  bool stopped = false;
  bool finished = false;
  int running = 0;  // inside resume: it cannot be destroyed now, only marked
  bool MayRun() const { return !stopped && owner.Alive() && (!stopOnDisable || owner.Active()); }
};

// The return type of a routine: `Routine Brush() { co_await Seconds(1); ... }`. Started with `Routines::Start`,
// or awaited by another routine, which then waits for it and shares its owner.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    std::shared_ptr<RoutineState> state;
    std::coroutine_handle<> continuation;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() const noexcept { std::terminate(); }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  bool Done() const { return !handle_ || handle_.done(); }

  // Awaited from another routine: runs as its child, at once, until its first wait.
  bool await_ready() const noexcept { return Done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept {
    handle_.promise().state = parent.promise().state;
    handle_.promise().continuation = parent;
    return handle_;
  }
  void await_resume() const noexcept {}

 private:
  friend class Routines;
  explicit Routine(Handle h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Lets a caller see or stop a started routine. Tests false once it has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
  bool Running() const;
  // Unwinds it at once, unless it is the routine now running, which ends at its next wait.
  void Stop();

 private:
  std::weak_ptr<RoutineState> state_;
};

struct RoutineOptions {
  bool stopOnDisable = false;
};

// Every started routine, each ended with its owner.
class Routines {
 public:
  explicit Routines(Timers& timers);
  ~Routines();

  // Runs `routine` until its first wait, inside this call.
  RoutineHandle Start(Owner owner, Routine routine, RoutineOptions options = {});
  // Ends routines whose owner is gone, was deactivated (when asked) or that were stopped.
  void Sweep();
  std::size_t Count() const { return entries_.size(); }

  Timers& GetTimers() { return timers_; }
  static Routines& Current();
  // Resumes a suspended routine if it may still run; the moment a callback would run.
  static void Resume(const std::shared_ptr<RoutineState>& state, std::coroutine_handle<> where);

 private:
  friend class RoutineHandle;
  struct Entry {
    std::shared_ptr<RoutineState> state;
    Routine root;
  };
  void Destroy(const std::shared_ptr<RoutineState>& state);

  Timers& timers_;
  std::vector<std::unique_ptr<Entry>> entries_;
};

// ---- Waits -------------------------------------------------------------------------------------------------

namespace detail {
// Base of the waits: gives access to the awaiting routine's state.
struct WaitBase {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Game seconds (scaled, paused with the game).
struct Seconds : detail::WaitBase {
  explicit Seconds(double s, bool real = false) : seconds(s), realTime(real) {}
  void await_suspend(Routine::Handle h) const;
  double seconds;
  bool realTime;
};

// Seconds of the wall clock, ignoring time scale and pause.
struct RealSeconds : Seconds {
  explicit RealSeconds(double s) : Seconds(s, true) {}
};

// The next frame's timer phase.
struct NextFrame : detail::WaitBase {
  void await_suspend(Routine::Handle h) const;
};

// Checks once a frame, in the timer phase.
struct WaitUntil : detail::WaitBase {
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  bool await_ready() const { return predicate(); }
  void await_suspend(Routine::Handle h) const;
  std::function<bool()> predicate;
};

// Wraps an operation that takes a completion callback. The routine resumes inside that callback, with its
// argument, if any. A callback that comes after the routine ended does nothing.
//     co_await Done([&](auto done) { rig->Play("shake", done); });
//     const int n = co_await Done<int>([&](auto done) { Ask(done); });
template <class T = void>
struct Done {
  using Callback = std::function<void(T)>;
  explicit Done(std::function<void(Callback)> s) : start(std::move(s)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) {
    auto state = h.promise().state;
    auto slot = result;
    auto fired = std::make_shared<bool>(false);
    start([state, slot, fired, h](T value) {
      if (*fired) return;
      *fired = true;
      *slot = std::move(value);
      Routines::Resume(state, h);
    });
  }
  T await_resume() { return std::move(**result); }
  std::function<void(Callback)> start;
  std::shared_ptr<std::optional<T>> result = std::make_shared<std::optional<T>>();
};

template <>
struct Done<void> {
  using Callback = std::function<void()>;
  explicit Done(std::function<void(Callback)> s) : start(std::move(s)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) {
    auto state = h.promise().state;
    auto fired = std::make_shared<bool>(false);
    start([state, fired, h] {
      if (*fired) return;
      *fired = true;
      Routines::Resume(state, h);
    });
  }
  void await_resume() const noexcept {}
  std::function<void(Callback)> start;
};

}  // namespace velmo
