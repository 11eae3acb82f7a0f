/*
 * Turns three progress counters into attribution events. A setter on the model stores its value
 * and announces the property by name; the controller's handler for that name reads the value back
 * from the model and sends an event if the configuration lists exactly that number. Model and
 * controller meet through the property names alone, so the strings in the setters and in the
 * subscriptions must match.
 */
#include "services/attribution/AppFlyerEvent.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/storage/Preferences.h"
#include "framework/startup/FrameworkHooks.h"
#include "framework/util/UtilLog.h"
#include "services/sdk/SDKManager.h"

namespace velmo::Logic::Global {

namespace {
std::unique_ptr<AppFlyerEventModel>& Slot() {
  static std::unique_ptr<AppFlyerEventModel> model;
  return model;
}

// The match is exact: with 3, 5 and 10 listed, a count of 5 sends the name ending in 5, while a
// jump from 4 to 6 sends nothing. Setting 5 again sends it again, as no record of sent events is
// kept here.
void SendIfListed(const std::vector<int>& list, int value, const char* format) {
  if (std::ranges::find(list, value) == list.end()) return;
  const std::string name = fmt::format(fmt::runtime(format), value);
  NimboSDK::AttributionManager::LogAppFlyerEvent(name);
  Util::Log(name);
}
}  // namespace

// The signal is declared before observer_, so it already exists when the observer is handed this
// object.
AppFlyerEventModel::AppFlyerEventModel()
    : observer_(std::make_unique<Brisk::PropertyObserver<AppFlyerEventModel>>(this)) {}

AppFlyerEventModel& AppFlyerEventModel::Ins() {
  // The constructor is private, so std::make_unique could not reach it.
  if (!Slot()) Slot().reset(new AppFlyerEventModel());
  return *Slot();
}

void AppFlyerEventModel::Reset() { Slot().reset(); }

int AppFlyerEventModel::CompleteLevel() const {
  return Engine::Get().Service<Preferences>().GetInt("CompleteLevel", 0);
}
void AppFlyerEventModel::CompleteLevel(int value) {
  // Stored before the announcement, because the handler reads the counter back through the getter.
  Engine::Get().Service<Preferences>().SetInt("CompleteLevel", value);
  propertyChanged("CompleteLevel");
}
void AppFlyerEventModel::FurnishNumber(int value) {
  furnishNumber_ = value;
  propertyChanged("FurnishNumber");
}
void AppFlyerEventModel::UnlockRoom(int value) {
  unlockRoom_ = value;
  propertyChanged("UnlockRoom");
}

void AppFlyerEventController::OnStart() {
  auto& observer = AppFlyerEventModel::Ins().Observer();
  using C = AppFlyerEventController;
  observer.Subscribe("CompleteLevel", Delegate<AppFlyerEventModel&>::Of(this, &C::AppFlyerEvent_CompleteLevel));
  observer.Subscribe("FurnishNumber", Delegate<AppFlyerEventModel&>::Of(this, &C::AppFlyerEvent_FurnishNumber));
  observer.Subscribe("UnlockRoom", Delegate<AppFlyerEventModel&>::Of(this, &C::AppFlyerEvent_UnlockRoom));
}

void AppFlyerEventController::OnDestroyed() {
  // Looks at the slot itself, because Ins() would build a fresh model during teardown just to
  // unsubscribe from it.
  if (!Slot()) return;
  auto& observer = Slot()->Observer();
  using C = AppFlyerEventController;
  observer.Unsubscribe("CompleteLevel", Delegate<AppFlyerEventModel&>::Of(this, &C::AppFlyerEvent_CompleteLevel));
  observer.Unsubscribe("FurnishNumber", Delegate<AppFlyerEventModel&>::Of(this, &C::AppFlyerEvent_FurnishNumber));
  observer.Unsubscribe("UnlockRoom", Delegate<AppFlyerEventModel&>::Of(this, &C::AppFlyerEvent_UnlockRoom));
}

void AppFlyerEventController::AppFlyerEvent_CompleteLevel(AppFlyerEventModel& model) {
  SendIfListed(Hooks().config().CompleteLevels, model.CompleteLevel(), "complete_level_{0}");
}
void AppFlyerEventController::AppFlyerEvent_FurnishNumber(AppFlyerEventModel& model) {
  SendIfListed(Hooks().config().FurnishNumbers, model.FurnishNumber(), "furnish_num_{0}");
}
void AppFlyerEventController::AppFlyerEvent_UnlockRoom(AppFlyerEventModel& model) {
  SendIfListed(Hooks().config().UnlockRooms, model.UnlockRoom(), "unlock_room_{0}");
}

VELMO_REGISTER(AppFlyerEventController);

}  // namespace velmo::Logic::Global
