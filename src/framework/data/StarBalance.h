#pragma once
#include <functional>
#include <string_view>

namespace velmo {

// The player's stars, in the save: care levels, mini games, rewards and the decoration all earn or spend the
// same balance. A new save starts with 400.
class StarBalance {
 public:
  static constexpr int kStart = 400;
  static constexpr std::string_view kKey = "CurTotalStarCount";

  static int Get();
  // Stores max(value, 0) and announces it, also when it does not change.
  static void Set(int value);

  // What the star counters show: the balance less the stars already stored whose counting up is still to come
  // (see StarCountUp). Only the display waits; a quit in the meantime loses nothing.
  static int Shown();
  static void Hold(int stars);
  // Lets the counters show `stars` more of what they hold back, and announces it unless told not to.
  static void Release(int stars, bool announce = true);

  // Takes the stored balance as the user property "user_star" after every write; unset: nobody does.
  static inline std::function<void(std::string_view name, std::string_view value)> setUserProperty;

 private:
  static inline int held_ = 0;
};

}  // namespace velmo
