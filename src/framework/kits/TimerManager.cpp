/*
 * Ticks timers once a frame against the engine clock. CreateTimer builds, sets up and starts one;
 * Start registers it with the manager and Stop removes it. Start needs an existing manager
 * instance and does nothing without one.
 */
#include "framework/kits/TimerManager.h"

#include <algorithm>

#include "engine/Engine.h"

namespace velmo {

TimerManager* TimerManager::instance = nullptr;

Timer& Timer::Init(float delayTime, float interval, int loopTimes, std::function<void(int)> onUpdate) {
  delayTime_ = delayTime;
  interval_ = interval;
  loopTimes_ = loopTimes;
  onUpdate_ = std::move(onUpdate);
  isRuning_ = isStart_ = isStop_ = false;
  return *this;
}

void Timer::Start() {
  if (isStart_ || !TimerManager::instance) return;
  TimerManager::instance->RegisterTimer(this);
  nextTriggerTime_ = Engine::Get().time.now;
  currentLoopTimes_ = 0;
  isStart_ = true;
}

void Timer::Stop() {
  if (isStop_) return;
  isRuning_ = false;
  isStop_ = true;
  if (TimerManager::instance) TimerManager::instance->RemoveTimer(this);
}

bool Timer::Tick(double now) {
  if (!isRuning_) {
    // Until the first call, nextTriggerTime_ is still the start time, so the delay is measured
    // from there.
    if (now <= nextTriggerTime_ + delayTime_) return true;
    isRuning_ = true;
  }
  if (now > nextTriggerTime_) {
    nextTriggerTime_ += interval_;
    if (onUpdate_) onUpdate_(currentLoopTimes_ + 1);
    // Only counted timers reach the increment; a negative loopTimes_ never ends here. With 3, the
    // third call makes the count 3 and stops the timer.
    if (loopTimes_ >= 0 && ++currentLoopTimes_ >= loopTimes_) {
      Stop();
      return false;
    }
  }
  // False when the callback itself called Stop, since the timer has then left the list being
  // walked.
  return !isStop_;
}

void TimerManager::OnCreated() {
  instance = this;
  timerList_.clear();
}

void TimerManager::OnDestroyed() {
  if (instance == this) instance = nullptr;
}

void TimerManager::RegisterTimer(Timer* timer) { timerList_.push_back(timer); }

void TimerManager::RemoveTimer(Timer* timer) { std::erase(timerList_, timer); }

Timer* TimerManager::CreateTimer(float delayTime, float interval, int loopTimes, std::function<void(int)> onUpdate) {
  made_.push_back(std::make_unique<Timer>());
  Timer* t = made_.back().get();
  t->Init(delayTime, interval, loopTimes, std::move(onUpdate)).Start();
  return t;
}

// Ends the ticking but keeps the timers in made_ allocated, so pointers from CreateTimer stay
// valid.
void TimerManager::Dispose() { timerList_.clear(); }

void TimerManager::Update(float) {
  const double now = Engine::Get().time.now;
  // A timer that unregisters during its own update ends this frame's walk.
  for (std::size_t i = 0; i < timerList_.size(); ++i)
    if (!timerList_[i]->Tick(now)) break;
}

VELMO_REGISTER(TimerManager);

}  // namespace velmo
