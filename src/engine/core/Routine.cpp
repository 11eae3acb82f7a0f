/*
 * Drives coroutines from timer callbacks. Starting a routine stores it as an entry and runs it to
 * its first wait; each wait gives the timers a callback holding the shared state and the coroutine
 * handle. The state outlives the coroutine frame, so a late callback finds it stopped and leaves
 * the handle alone. A frame is not destroyed while a resume of it is on the stack.
 */
#include "engine/core/Routine.h"

#include <algorithm>

#include "engine/core/Timers.h"

namespace velmo {
namespace {
Routines* current = nullptr;

// Marks the state as running for the length of a resume, so that a Stop from inside is deferred.
struct RunningScope {
  // A count, not a flag, because a resume can happen inside another resume of the same state.
  explicit RunningScope(RoutineState& s) : state(s) { ++state.running; }
  ~RunningScope() { --state.running; }
  RoutineState& state;
};
}  // namespace

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& promise = h.promise();
  // An awaited child passes control straight back to its parent. Only the root marks the shared
  // state finished; if a child did, the parent would be destroyed halfway.
  if (promise.continuation) return promise.continuation;
  if (promise.state) promise.state->finished = true;
  return std::noop_coroutine();
}

bool RoutineHandle::Running() const {
  const auto state = state_.lock();
  return state && !state->finished && state->MayRun();
}

void RoutineHandle::Stop() {
  const auto state = state_.lock();
  if (!state || state->stopped) return;
  state->stopped = true;
  // While it runs only the mark is set, and Resume destroys it once control returns.
  if (state->running == 0 && current) current->Destroy(state);
}

Routines::Routines(Timers& timers) : timers_(timers) { current = this; }

Routines::~Routines() {
  if (current == this) current = nullptr;
}

Routines& Routines::Current() {
  assert(current && "no routines are running");
  return *current;
}

RoutineHandle Routines::Start(Owner owner, Routine routine, RoutineOptions options) {
  if (!routine.handle_) return {};
  auto state = std::make_shared<RoutineState>(RoutineState{std::move(owner), options.stopOnDisable});
  // Taken before the move below empties `routine`.
  const auto handle = routine.handle_;
  handle.promise().state = state;
  entries_.push_back(std::make_unique<Entry>(Entry{state, std::move(routine)}));
  Resume(state, handle);
  if (state->finished) Destroy(state);
  return RoutineHandle(state);
}

void Routines::Resume(const std::shared_ptr<RoutineState>& state, std::coroutine_handle<> where) {
  // The state is tested before the handle: after Destroy the frame is freed, and where.done()
  // would read it.
  if (!state || !state->MayRun() || state->finished || where.done()) return;
  {
    const RunningScope scope(*state);
    where.resume();
  }
  if (current && state->running == 0 && (state->finished || state->stopped)) current->Destroy(state);
}

void Routines::Destroy(const std::shared_ptr<RoutineState>& state) {
  state->stopped = true;
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e && e->state == state; });
  if (it == entries_.end()) return;
  // Move the entry out first: unwinding may start or stop other routines.
  const std::unique_ptr<Entry> entry = std::move(*it);
  // The frame's locals are destroyed when `entry` goes out of scope, with the list already in
  // order.
  entries_.erase(it);
}

void Routines::Sweep() {
  // Collected first, since Destroy erases from entries_ and would break a loop over it.
  std::vector<std::shared_ptr<RoutineState>> ended;
  for (const auto& e : entries_)
    if (e->state->running == 0 && (e->state->finished || !e->state->MayRun())) ended.push_back(e->state);
  for (const auto& s : ended) Destroy(s);
}

void Seconds::await_suspend(Routine::Handle h) const {
  auto state = h.promise().state;
  Routines::Current().GetTimers().After(
      Owner(state->owner), seconds, [state, h] { Routines::Resume(state, h); }, realTime);
}

void NextFrame::await_suspend(Routine::Handle h) const {
  auto state = h.promise().state;
  Routines::Current().GetTimers().NextFrame(Owner(state->owner), [state, h] { Routines::Resume(state, h); });
}

namespace {
// Asks again each frame until the predicate holds; copies itself forward, so nothing keeps it alive but the timer.
struct Poll {
  std::shared_ptr<RoutineState> state;
  std::coroutine_handle<> where;
  std::function<bool()> predicate;
  Timers* timers;
  void operator()() const {
    // Tested before the predicate, which may refer to locals of a routine already destroyed.
    if (!state->MayRun()) return;
    if (predicate())
      Routines::Resume(state, where);
    else
      timers->NextFrame(Owner(state->owner), *this);
  }
};
}  // namespace

void WaitUntil::await_suspend(Routine::Handle h) const {
  auto& timers = Routines::Current().GetTimers();
  const Poll poll{h.promise().state, h, predicate, &timers};
  // await_ready has just tested the predicate, so the next check waits a frame.
  timers.NextFrame(Owner(poll.state->owner), poll);
}

}  // namespace velmo
