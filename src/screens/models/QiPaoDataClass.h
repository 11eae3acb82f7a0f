#pragma once

namespace velmo {

// Tool-selection steps finished in a row, and whether one is under way.
class QiPaoDataClass {
 public:
  // 0: no tool-selection step is under way; 1: a tool strip was shown in a care level. Lost on restart.
  static inline int isSelectDifferentIcon = 0;

  static int curContinuousSelectionIncentive();
  static void curContinuousSelectionIncentive(int value);
};

}  // namespace velmo
