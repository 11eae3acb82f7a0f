#pragma once
#include "framework/config/ConfigModel.h"

namespace velmo::Logic::Global::EconomySystem {

// Mini-game tickets: the balance in the save, its refill by time up to the maximum, and today's ticket grants
// for rewarded ads.
class EconomyDataModel {
 public:
  // Credits the time since the game was last left, then refills one ticket per interval while it runs.
  static void OnInit();

  // The balance; the configured maximum until first written. Writes store max(value, 0) and are announced
  // when the balance changes.
  static int MiniGameTicketsCount();
  static void MiniGameTicketsCount(int value);
  // Seconds until the next refilled ticket; in memory only. Announced when it changes.
  static int ResumeTicketsRemaindTime();
  static void ResumeTicketsRemaindTime(int value);
  // Today's ticket grants for rewarded ads that are left; a new day starts from the configured limit.
  static int RemaindAddMiniGameTicketsNum();
  static void RemaindAddMiniGameTicketsNum(int value);
  static const TicketsData& TicketsConfig();

  // Stores now as the time the game was left. Called when the game loses focus or quits, and after the time
  // away has been credited, so that no interval is credited twice.
  static void SaveQuitTime();

 private:
  static void OnRefillTick();
  static inline int _resumeTicketsRemaindTime = 0;
};

}  // namespace velmo::Logic::Global::EconomySystem
