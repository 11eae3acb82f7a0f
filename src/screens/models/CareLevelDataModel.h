#pragma once
#include <vector>

#include "screens/home/HomePageUI.h"

namespace velmo::Logic::Global::UI {

// The care levels in play order and which positions of that order are unlocked. A position is a zero-based index
// into `allLevelParam`; position 0 is always unlocked. Unlocks are read from and written to the save each time.
class HomePageUI::CareLevelDataModel {
 public:
  static inline std::vector<LevelParam> allLevelParam;

  // Orders the eleven care levels by the configured order; ids outside 1 to 11 are logged and left out.
  static void OnInit();
  static const std::vector<int>& LevelOrder();

  static bool GetLevelUnlockState(int levelIndex);
  // Unlocks the position once and counts it; an unlocked position changes nothing.
  static void SetLevelUnlock(int levelIndex);
  static int TotalUnlockLevelNum();
  static void TotalUnlockLevelNum(int value);
  // Unlocks the position after the care level being played; nothing outside a care level.
  static void UnlockNextLevel();
};

}  // namespace velmo::Logic::Global::UI
