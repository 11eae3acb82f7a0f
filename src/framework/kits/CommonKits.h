#pragma once
#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Registry.h"
#include "engine/ui/Pointer.h"
#include "framework/core/Delegate.h"

namespace velmo {

// Events by text key, with listeners bound to objects.
class EventManagerCommon : public Component {
 public:
  VELMO_COMPONENT("EventManagerCommon")
  using CommonEvent = Delegate<const std::vector<std::any>&>;
  static EventManagerCommon* instance;

  void AddEventListener(const std::string& eventKey, CommonEvent commonEvent);
  void RemoveEventListener(const std::string& eventKey, const CommonEvent& commonEvent);
  // Calls, in order, the key's listeners that are bound to an object.
  void Dispatch(const std::string& eventKey, const std::vector<std::any>& param);
  // Makes an object in the world answer one kind of pointer event, as screen widgets do.
  static void AddStageEventTriggerFor3dObject(Node& colliderObject, PointerKind eventTriggerType,
                                              std::function<void(const PointerEvent&)> action);

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  std::map<std::string, std::vector<CommonEvent>> eventKVList_;
};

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
