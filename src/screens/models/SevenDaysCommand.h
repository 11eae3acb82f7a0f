#pragma once
#include "framework/core/Singleton.h"

namespace velmo::AppendSystem::_7Days {

// When the sign-in panel opens by itself: at most once a calendar day, from the hub on any day but the first,
// and on the first day when the player leaves the decoration at the configured care level.
class SevenDaysCommand : public Brisk::Singleton<SevenDaysCommand> {
 public:
  // Leaving the decoration.
  void FirstLevelSevenDayOpen();
  // Entering the hub.
  void OpenSevenDaysPanel();
};

}  // namespace velmo::AppendSystem::_7Days
