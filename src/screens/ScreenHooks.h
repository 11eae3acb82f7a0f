#pragma once
#include <functional>

namespace velmo::screens {

// What the screens need of parts beside or above them, which those parts (or the start-up) fill in. Unset, each
// answers as a build without that part would.
struct ScreenHooks {
  // The decorated room the home screen can show behind itself: `showHomeRoom` brings the chosen room and closes
  // the loading screen itself, `hideHomeRoom` puts it away. Unset, the home screen keeps its own background.
  static inline std::function<void()> showHomeRoom, hideHomeRoom;
  // The carpet level: how many mini-game carpets are clean, and entering carpet 1 as the mini game.
  static inline std::function<int()> cleanCarpets;
  static inline std::function<void()> enterFirstCarpet;
  // The age-rating rules apply to this install; their warning panel. Unset: they do not apply.
  static inline std::function<bool()> ageRulesApply;
  static inline std::function<void()> showAgeWarning;

  static void Reset() {
    showHomeRoom = hideHomeRoom = enterFirstCarpet = showAgeWarning = nullptr;
    cleanCarpets = nullptr;
    ageRulesApply = nullptr;
  }
};

}  // namespace velmo::screens
