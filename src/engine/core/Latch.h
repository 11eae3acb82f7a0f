#pragma once
#include <coroutine>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"

namespace velmo {

// A one-way switch that routines can wait on: `co_await tool.MoveIn(...)`. Copies share one switch; opening it
// resumes every routine waiting on it (those that may still run), and later waits pass at once.
class Latch {
 public:
  Latch() : state_(std::make_shared<State>()) {}
  static Latch Opened() {
    Latch latch;
    latch.Open();
    return latch;
  }

  bool Done() const { return state_->done; }
  void Open() const {
    if (state_->done) return;
    state_->done = true;
    auto waiters = std::move(state_->waiters);
    state_->waiters.clear();
    for (auto& [routine, where] : waiters) Routines::Resume(routine, where);
  }

  bool await_ready() const noexcept { return state_->done; }
  void await_suspend(Routine::Handle h) { state_->waiters.emplace_back(h.promise().state, h); }
  void await_resume() const noexcept {}

 private:
  struct State {
    bool done = false;
    std::vector<std::pair<std::shared_ptr<RoutineState>, std::coroutine_handle<>>> waiters;
  };
  std::shared_ptr<State> state_;
};

}  // namespace velmo
