#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "framework/core/Observers.h"

namespace velmo::Logic::Global {

// Progress counters the attribution service hears about. Each setter stores and then announces, also when the
// value did not change. Only the care-level count survives a restart.
class AppFlyerEventModel {
 public:
  static AppFlyerEventModel& Ins();
  // Back to a fresh launch (tests).
  static void Reset();

  Signal<const std::string&> propertyChanged;
  Brisk::PropertyObserver<AppFlyerEventModel>& Observer() { return *observer_; }

  int CompleteLevel() const;
  void CompleteLevel(int value);
  int FurnishNumber() const { return furnishNumber_; }
  void FurnishNumber(int value);
  int UnlockRoom() const { return unlockRoom_; }
  void UnlockRoom(int value);

 private:
  AppFlyerEventModel();
  std::unique_ptr<Brisk::PropertyObserver<AppFlyerEventModel>> observer_;
  int furnishNumber_ = 0;
  int unlockRoom_ = 1;
};

// On the start scene: sends "complete_level_N", "furnish_num_N" and "unlock_room_N" when a counter reaches a
// value the configuration lists.
class AppFlyerEventController : public Component {
 public:
  VELMO_COMPONENT("Logic::Global::AppFlyerEventController")
  void AppFlyerEvent_CompleteLevel(AppFlyerEventModel& model);
  void AppFlyerEvent_FurnishNumber(AppFlyerEventModel& model);
  void AppFlyerEvent_UnlockRoom(AppFlyerEventModel& model);

 protected:
  void OnStart() override;
  void OnDestroyed() override;
};

}  // namespace velmo::Logic::Global
