/*
 * Routes calls to the platform host and turns its answers into plain C++ values. A PlatformObject
 * holds just the area it was bound to, and Call looks the host up again each time. The integer and
 * date conversions read the text that ObjToStr makes, and a null answer becomes an empty or
 * default value.
 */
#include "services/sdk/SDKFunc.h"

#include <fmt/format.h>
#include <charconv>

#include "engine/core/Log.h"

namespace velmo::NimboSDK {

PlatformObject PlatformObject::Bind(platform::Area area) {
  PlatformObject bound;
  // Decided at bind time: an object bound while there is no host stays empty even if a host
  // appears later.
  if (auto* host = platform::PlatformHost::Find(); host && host->Has(area)) bound.area_ = area;
  return bound;
}

platform::Value PlatformObject::Call(std::string_view method, const platform::Args& args) const {
  auto* host = platform::PlatformHost::Find();
  if (!area_ || !host) return {};
  return host->Call(*area_, method, args);
}

void SDKFunc::Log(std::string_view log) { velmo::log::Info("SDK:{}", log); }
void SDKFunc::LogError(std::string_view log) { velmo::log::Error("SDK:{}", log); }

std::string SDKFunc::ObjToStr(const platform::Value& obj) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>)
          return "";
        else if constexpr (std::is_same_v<T, std::string>)
          return v;
        else if constexpr (std::is_same_v<T, bool>)
          return v ? "True" : "False";
        else
          return fmt::format("{}", v);
      },
      obj);
}

std::int32_t SDKFunc::ObjToInt32(const platform::Value& obj) {
  if (std::holds_alternative<std::monostate>(obj)) return 0;
  std::string text = ObjToStr(obj);
  // Surrounding white space is allowed, as is a leading plus sign.
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return 0;
  text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
  if (text.starts_with('+')) text.erase(0, 1);
  std::int32_t value = 0;
  // from_chars takes neither leading blanks nor a plus, hence the trimming. The whole text must be
  // used up: " +42 " gives 42, "42abc" gives 0, and "2147483648" overflows and gives 0.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

DateTime SDKFunc::ObjToDateTime(const platform::Value& obj) {
  if (std::holds_alternative<std::monostate>(obj)) return DateTime::MinValue();
  return prefs_format::ParseDateTime(ObjToStr(obj)).value_or(DateTime::MinValue());
}

}  // namespace velmo::NimboSDK
