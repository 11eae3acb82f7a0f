#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Registry.h"

namespace velmo {

class TimerManager;

// A frame-driven timer counted from its start: calls that fell due during the delay are made up, one a frame.
class Timer {
 public:
  Timer& Init(float delayTime, float interval, int loopTimes, std::function<void(int)> onUpdate);
  void Start();
  void Stop();
  void Destroy() { Stop(); }
  bool IsRuning() const { return isRuning_; }
  // One frame; false when it unregistered itself.
  bool Tick(double now);

 private:
  bool isRuning_ = false, isStart_ = false, isStop_ = false;
  double nextTriggerTime_ = 0;
  int currentLoopTimes_ = 0;
  float delayTime_ = 0, interval_ = 0;
  int loopTimes_ = -1;
  std::function<void(int)> onUpdate_;
};

class TimerManager : public Component {
 public:
  VELMO_COMPONENT("TimerManager")
  static TimerManager* instance;

  void RegisterTimer(Timer* timer);
  void RemoveTimer(Timer* timer);
  Timer* CreateTimer(float delayTime, float interval, int loopTimes, std::function<void(int)> onUpdate);
  void Dispose();

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
  void Update(float) override;

 private:
  std::vector<Timer*> timerList_;
  std::vector<std::unique_ptr<Timer>> made_;
};

}  // namespace velmo
