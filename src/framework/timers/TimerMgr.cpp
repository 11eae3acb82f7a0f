/*
 * Runs delayed and repeated callbacks as engine routines, tracked by id in one map. The map entry
 * is the sign of life: EndTimer removes it, and Run looks for it after each callback to learn
 * whether to go on. TimerExtension starts the same timers and adds hooks that end them with their
 * owner.
 */
#include "framework/timers/TimerMgr.h"

#include "engine/Engine.h"
#include "framework/lifetime/ObservableLife.h"
#include "framework/module/BaseModule.h"

namespace velmo {

int TimerMgr::timerId_ = 0;

std::map<int, RoutineHandle>& TimerMgr::Running() {
  static std::map<int, RoutineHandle> running;
  return running;
}

int TimerMgr::StartTimer(std::function<void()> callBack, float delay, int doTimes, float repeatInterval) {
  const int id = ++timerId_;
  // Stored before the routine starts, so that it can end itself; its first step only starts the delay.
  Running()[id] = {};
  Running()[id] =
      Engine::Get().routines.Start(Owner::Run(), Run(id, std::move(callBack), delay, doTimes, repeatInterval));
  return id;
}

Routine TimerMgr::Run(int id, std::function<void()> callBack, float delay, int doTimes, float repeatInterval) {
  // Starts full, so the first call comes right after the delay. Delay 1, interval 0.5 and 3 times
  // give calls at about 1, 1.5 and 2 seconds.
  float timeTick = repeatInterval;
  int finishCount = 0;
  const bool isLoop = doTimes == -1;
  co_await Seconds(delay);
  for (;;) {
    // Checked before calling, so 0 times ends without a call, as does a negative count other than
    // -1.
    if (!isLoop && finishCount >= doTimes) {
      Running().erase(id);
      co_return;
    }
    if (timeTick >= repeatInterval - 1e-5f) {  // summed frame times drift below round numbers
      // The overshoot is dropped and a pass makes one call at most, so an interval of 0 means once
      // per frame.
      timeTick = 0;
      if (!isLoop) ++finishCount;
      if (callBack) callBack();
      if (!Running().contains(id)) co_return;  // the callback ended its own timer
    }
    timeTick += static_cast<float>(Engine::Get().time.delta);
    co_await NextFrame();
  }
}

void TimerMgr::EndTimer(int timerId) {
  const auto it = Running().find(timerId);
  if (it == Running().end()) return;
  // Copied out first, because erasing the entry destroys the map's handle.
  RoutineHandle handle = it->second;
  Running().erase(it);
  handle.Stop();
}

bool TimerMgr::IsRunning(int timerId) { return Running().contains(timerId); }

// Takes the first entry anew each round, since EndTimer erases from the map and would invalidate a
// running iterator.
void TimerMgr::Reset() {
  while (!Running().empty()) EndTimer(Running().begin()->first);
  timerId_ = 0;
}

int TimerExtension::StartTimer(Component* bindObj, std::function<void()> callBack, float delay, int doTimes,
                               float repeatInterval) {
  const int id = TimerMgr::StartTimer(std::move(callBack), delay, doTimes, repeatInterval);
  // Without a live owner the timer still starts, and then ends only by its count, EndTimer or
  // Reset.
  if (bindObj && bindObj->Alive() && !bindObj->Destroying()) {
    auto& life = ObservableLife::Of(bindObj->GetNode());
    // Both hooks may run for one timer, or after it has finished; EndTimer then finds no entry and
    // returns.
    life.disableHooks.push_back([id] { TimerMgr::EndTimer(id); });
    life.destroyHooks.push_back([id] { TimerMgr::EndTimer(id); });
  }
  return id;
}

int TimerExtension::StartTimer(BaseModule* baseModule, std::function<void()> callBack, float delay, int doTimes,
                               float repeatInterval, BaseModule* bindModule) {
  const int id = TimerMgr::StartTimer(std::move(callBack), delay, doTimes, repeatInterval);
  if (BaseModule* owner = bindModule ? bindModule : baseModule)
    owner->_OnUnload.push_back([id] { TimerMgr::EndTimer(id); });
  return id;
}

}  // namespace velmo
