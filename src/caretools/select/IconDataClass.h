#pragma once
#include <string>
#include <string_view>

namespace velmo {

// Which tool icons of each care level the player has unlocked, in the save: "ToolUnLockState_<scene>_<icon>".
struct IconDataClass {
  static std::string Key(std::string_view name);
  static bool GetToolIsUnLock(std::string_view name);
  static void SetToolUnlock(std::string_view name, bool flag);
};

}  // namespace velmo
