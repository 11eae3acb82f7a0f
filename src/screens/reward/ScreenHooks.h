#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace velmo::Logic::Global::UI {

// What the reward screens ask of the mini games and the makeup game, which sit beside them: the running module
// answers once those are built. Unset, the hint counter is left alone and the makeup customer is unknown.
struct ScreenHooks {
  // The running mini game counts (true) or stops counting (false) the hints used in its level.
  static inline std::function<void(bool)> setConsumeHintCount;
  // The makeup customer being served.
  static inline std::function<std::string()> makeUpRoleName;

  static void Reset() {
    setConsumeHintCount = nullptr;
    makeUpRoleName = nullptr;
  }
};

// The text of a language key in the player's language.
std::string Localized(std::string_view id);
// A toast of that text.
void ToastText(std::string_view id);

// A number shown with its sign, as reward labels show gains.
inline std::string Plus(int amount) { return "+" + std::to_string(amount); }
// The whole number a reward label shows, its "+" signs left out; 0 when it shows none.
int ParseReward(std::string_view label);

}  // namespace velmo::Logic::Global::UI
