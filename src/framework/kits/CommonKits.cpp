/*
 * Holds two scene components reached through static instance pointers: one sends events by text
 * key to bound listeners, the other ticks timers each frame. A timer is set up by Init, puts
 * itself on the manager's list in Start and is then driven by Tick until its call count is used up
 * or Stop takes it off. The list holds plain pointers, so a timer made outside CreateTimer must be
 * stopped before it is destroyed.
 */
#include "framework/kits/CommonKits.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Node.h"

namespace velmo {

EventManagerCommon* EventManagerCommon::instance = nullptr;
TimerManager* TimerManager::instance = nullptr;

void EventManagerCommon::OnCreated() {
  instance = this;
  eventKVList_.clear();
}

void EventManagerCommon::OnDestroyed() {
  // A newer component may already have taken over the pointer; destroying the old one must not
  // clear it.
  if (instance == this) instance = nullptr;
}

void EventManagerCommon::AddEventListener(const std::string& eventKey, CommonEvent commonEvent) {
  eventKVList_[eventKey].push_back(std::move(commonEvent));
}

void EventManagerCommon::RemoveEventListener(const std::string& eventKey, const CommonEvent& commonEvent) {
  const auto it = eventKVList_.find(eventKey);
  if (it == eventKVList_.end()) return;
  auto& list = it->second;
  // Removes only the first match, so a listener added twice needs two removals.
  if (const auto found = std::find(list.begin(), list.end(), commonEvent); found != list.end()) list.erase(found);
  if (list.empty()) eventKVList_.erase(it);
}

void EventManagerCommon::Dispatch(const std::string& eventKey, const std::vector<std::any>& param) {
  const auto it = eventKVList_.find(eventKey);
  if (it == eventKVList_.end()) return;
  // A listener may add or remove others, or even cause the key's entry to be erased, so the loop
  // runs over a copy.
  for (const auto& listener : std::vector(it->second))
    if (listener.Target()) listener(param);
}

void EventManagerCommon::AddStageEventTriggerFor3dObject(Node& colliderObject, PointerKind eventTriggerType,
                                                         std::function<void(const PointerEvent&)> action) {
  auto* trigger = colliderObject.Get<PointerEvents>();
  if (!trigger) trigger = &colliderObject.Add<PointerEvents>();
  // Stays null for a kind outside the cases, and the action is then dropped.
  Signal<const PointerEvent&>* list = nullptr;
  switch (eventTriggerType) {
    case PointerKind::Press: list = &trigger->onPress; break;
    case PointerKind::Release: list = &trigger->onRelease; break;
    case PointerKind::Click: list = &trigger->onClick; break;
    case PointerKind::BeginDrag: list = &trigger->onBeginDrag; break;
    case PointerKind::Drag: list = &trigger->onDrag; break;
    case PointerKind::EndDrag: list = &trigger->onEndDrag; break;
    case PointerKind::Enter: list = &trigger->onEnter; break;
    case PointerKind::Exit: list = &trigger->onExit; break;
  }
  if (list) list->Add(*trigger, std::move(action));
}

Timer& Timer::Init(float delayTime, float interval, int loopTimes, std::function<void(int)> onUpdate) {
  delayTime_ = delayTime;
  interval_ = interval;
  loopTimes_ = loopTimes;
  onUpdate_ = std::move(onUpdate);
  isRuning_ = isStart_ = isStop_ = false;
  return *this;
}

void Timer::Start() {
  // Stop leaves isStart_ set, so a finished timer starts again only after another Init.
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
    if (now <= nextTriggerTime_ + delayTime_) return true;
    isRuning_ = true;
  }
  if (now > nextTriggerTime_) {
    // Steps from the due time, not from now. Started at 10 with delay 3 and interval 1, it first
    // fires just after 13, works off the due times 10, 11, 12 and 13 on successive frames, then
    // fires once a second.
    nextTriggerTime_ += interval_;
    if (onUpdate_) onUpdate_(currentLoopTimes_ + 1);
    if (loopTimes_ >= 0 && ++currentLoopTimes_ >= loopTimes_) {
      Stop();
      return false;
    }
  }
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
  // Held by unique_ptr, so the returned address survives growth of the vector.
  made_.push_back(std::make_unique<Timer>());
  Timer* t = made_.back().get();
  t->Init(delayTime, interval, loopTimes, std::move(onUpdate)).Start();
  return t;
}

void TimerManager::Dispose() { timerList_.clear(); }

void TimerManager::Update(float) {
  const double now = Engine::Get().time.now;
  // A timer that unregisters during its own update ends this frame's walk.
  for (std::size_t i = 0; i < timerList_.size(); ++i)
    if (!timerList_[i]->Tick(now)) break;
}

VELMO_REGISTER(EventManagerCommon);
VELMO_REGISTER(TimerManager);

}  // namespace velmo
