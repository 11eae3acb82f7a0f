#pragma once
#include <functional>
#include <map>

#include "engine/core/Routine.h"

namespace velmo {

class Component;
class BaseModule;

// Timers by id: a callback after a delay, then again each interval, `doTimes` times (-1: until ended). Each runs
// as a routine of the whole run and counts frame times, so calls land on frames, never inside StartTimer.
class TimerMgr {
 public:
  static int StartTimer(std::function<void()> callBack, float delay, int doTimes, float repeatInterval);
  static void EndTimer(int timerId);
  static bool IsRunning(int timerId);
  // Ends every timer and starts the ids again (between tests).
  static void Reset();

 private:
  static Routine Run(int id, std::function<void()> callBack, float delay, int doTimes, float repeatInterval);
  static std::map<int, RoutineHandle>& Running();
  static int timerId_;
};

// Timers that end when their owner's object is disabled or destroyed.
struct TimerExtension {
  static int StartTimer(Component* bindObj, std::function<void()> callBack, float delay, int doTimes,
                        float repeatInterval);
  // Ends when `bindModule` (else `baseModule`) unloads.
  static int StartTimer(BaseModule* baseModule, std::function<void()> callBack, float delay, int doTimes,
                        float repeatInterval, BaseModule* bindModule = nullptr);
};

}  // namespace velmo
