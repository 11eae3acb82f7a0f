/*
 * Runs states keyed by label and, on top of that, a host that can step back to a saved one. OnInit
 * builds a fresh machine and lets the subclass add its states; OnEnable then starts the entry
 * state, Update drives the current one and OnDisable stops it. A change goes stop, switch, start,
 * and the host reports it afterwards. Labels must be ordered for the map and printable by fmt for
 * the log.
 */
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <stack>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace velmo::FrameWork {

// States by label, each with start, update and stop actions; the first state added is the entry state.
template <class T>
class StateMachine {
 public:
  struct State {
    T label;
    std::function<void()> onStart;
    std::function<T()> onUpdate;
    std::function<void()> onStop;
  };

  void AddState(T label, std::function<void()> onStart, std::function<T()> onUpdate, std::function<void()> onEnd) {
    mStateDictionary[label] = State{label, std::move(onStart), std::move(onUpdate), std::move(onEnd)};
    if (!mCurrentState) {
      mCurrentState = label;
      mEnterState = label;
    }
  }
  void OnStart() {
    if (!mEnterState) return;
    // Starting goes back to the entry state, whichever state was current when the machine was
    // ended.
    mCurrentState = mEnterState;
    Run(Current().onStart);
  }
  void OnUpdate() {
    // The returned label is ignored; an update that wants another state has to call ChangeState.
    if (mCurrentState && Current().onUpdate) (void)Current().onUpdate();
  }
  void OnEnd() {
    if (mCurrentState) Run(Current().onStop);
  }
  void ChangeState(T newLabel) {
    // Checked before onStop, so an unknown label leaves the current state untouched. The current
    // label is accepted and runs its stop and start again.
    if (!mStateDictionary.contains(newLabel)) throw std::invalid_argument("no state for that label");
    if (mCurrentState) Run(Current().onStop);
    mPreState = mCurrentState;
    mCurrentState = newLabel;
    Run(Current().onStart);
  }
  std::optional<T> CurrentState() const { return mCurrentState; }
  void SetCurrentState(T label) { ChangeState(label); }
  std::optional<T> PreState() const { return mPreState; }
  bool IsRunning() const { return mCurrentState.has_value(); }

 private:
  State& Current() { return mStateDictionary.at(*mCurrentState); }
  static void Run(const std::function<void()>& f) {
    if (f) f();
  }
  std::map<T, State> mStateDictionary;
  std::optional<T> mCurrentState, mPreState, mEnterState;
};

// A state machine that can go back to the last state it saved. Subclasses add their states in initStates.
template <class T>
class StateSystem {
 public:
  virtual ~StateSystem() = default;
  virtual void OnInit() {
    mState = StateMachine<T>();
    mStateStack = {};
    initialize();
    initStates();
  }
  void OnEnable() { mState.OnStart(); }
  virtual void Update() { mState.OnUpdate(); }
  void OnDisable() { mState.OnEnd(); }

  void ChangeState(T state, bool saveState) {
    try {
      const auto current = mState.CurrentState();
      if (saveState && current) mStateStack.push(*current);
      log::Info("切换状态：{} -> {}", current ? fmt::to_string(*current) : "", fmt::to_string(state));
      mState.ChangeState(state);
      if (OnStateChanged) OnStateChanged(state);
    } catch (const std::exception& e) {
      log::Error("{}", e.what());
      // Passed on after logging, so the caller still has to handle it; a state's own action can be
      // the cause too.
      throw;
    }
  }
  std::optional<T> CurrentState() const { return mState.CurrentState(); }
  // Returns to the last saved state and forgets every earlier one.
  bool BackState() {
    if (mStateStack.empty()) return false;
    const T back = mStateStack.top();
    // With A then B saved, going back from C gives B and empties the stack; a second call returns
    // false.
    mStateStack = {};
    ChangeState(back, false);
    return true;
  }

  std::function<void(T)> OnStateChanged;

 protected:
  virtual void initialize() {}
  virtual void initStates() {}
  StateMachine<T> mState;
  std::stack<T> mStateStack;
};

}  // namespace velmo::FrameWork
