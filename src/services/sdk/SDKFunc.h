#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "framework/data/PrefsFormat.h"
#include "platform/Platform.h"

namespace velmo::NimboSDK {

// A class of the platform once bound: empty before (or when the platform lacks it), and then the way to its
// methods. Calls on an empty one answer null.
class PlatformObject {
 public:
  PlatformObject() = default;
  // The area's class, when the platform in use has it.
  static PlatformObject Bind(platform::Area area);

  explicit operator bool() const { return area_.has_value(); }
  platform::Value Call(std::string_view method, const platform::Args& args = {}) const;

 private:
  std::optional<platform::Area> area_;
};

// The bridge's own log lines and conversions.
struct SDKFunc {
  // "SDK:" + text, in every build.
  static void Log(std::string_view log);
  static void LogError(std::string_view log);
  static std::string ObjToStr(const platform::Value& obj);
  // 0 for null and for what does not read as a 32-bit integer.
  static std::int32_t ObjToInt32(const platform::Value& obj);
  // The smallest date for null and for what does not read as a date.
  static DateTime ObjToDateTime(const platform::Value& obj);
};

}  // namespace velmo::NimboSDK
