#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "services/sdk/AnalyticsManager.h"

namespace velmo {

// A pair's key: null and empty are the same, and neither counts.
struct DotKey {
  std::string text;
  DotKey() = default;
  DotKey(std::nullptr_t) {}                      // NOLINT
  DotKey(const char* k) : text(k ? k : "") {}    // NOLINT
  DotKey(std::string k) : text(std::move(k)) {}  // NOLINT
  DotKey(std::string_view k) : text(k) {}        // NOLINT
};

// A pair's value: a 32-bit integer, a flag or a text, or null, which does not count (an empty text does).
struct DotValue {
  std::variant<std::monostate, std::int32_t, bool, std::string> v;
  DotValue() = default;
  DotValue(std::nullptr_t) {}         // NOLINT
  DotValue(std::int32_t i) : v(i) {}  // NOLINT
  DotValue(bool b) : v(b) {}          // NOLINT
  DotValue(const char* s) {
    if (s) v = std::string(s);
  }  // NOLINT
  DotValue(std::string s) : v(std::move(s)) {}         // NOLINT
  DotValue(std::string_view s) : v(std::string(s)) {}  // NOLINT
  bool IsNull() const { return std::holds_alternative<std::monostate>(v); }
  std::string ToString() const;
};

// Up to three extra pairs that a caller hands to a rewarded request.
struct DotParam {
  DotKey key1;
  DotValue value1;
  DotKey key2;
  DotValue value2;
  DotKey key3;
  DotValue value3;
  DotParam() = default;
  DotParam(DotKey k1, DotValue v1 = {}, DotKey k2 = {}, DotValue v2 = {}, DotKey k3 = {}, DotValue v3 = {})
      : key1(std::move(k1)),
        value1(std::move(v1)),
        key2(std::move(k2)),
        value2(std::move(v2)),
        key3(std::move(k3)),
        value3(std::move(v3)) {}
};

// The analytics facade: events with page and container, user properties and the start-up events. Pairs with
// an empty key or a null value are dropped; the rest go, in call order, as one object in a one-element array.
class DaDianMgr {
 public:
  static void ShowEvent(std::string_view page, std::string_view container, std::string_view action, DotKey key1 = {},
                        DotValue value1 = {}, DotKey key2 = {}, DotValue value2 = {}, DotKey key3 = {},
                        DotValue value3 = {}, DotKey key4 = {}, DotValue value4 = {}, DotKey key5 = {},
                        DotValue value5 = {});
  static void ClickEvent(std::string_view page, std::string_view container, std::string_view action, DotKey key1 = {},
                         DotValue value1 = {}, DotKey key2 = {}, DotValue value2 = {}, DotKey key3 = {},
                         DotValue value3 = {}, DotKey key4 = {}, DotValue value4 = {}, DotKey key5 = {},
                         DotValue value5 = {});
  static void TaskEvent(std::string_view page, std::string_view container, std::string_view action, DotKey key1 = {},
                        DotValue value1 = {}, DotKey key2 = {}, DotValue value2 = {}, DotKey key3 = {},
                        DotValue value3 = {}, DotKey key4 = {}, DotValue value4 = {}, DotKey key5 = {},
                        DotValue value5 = {}, bool status = true);
  static void PageViewBeginEvent(std::string_view page, DotKey key1 = {}, DotValue value1 = {}, DotKey key2 = {},
                                 DotValue value2 = {}, DotKey key3 = {}, DotValue value3 = {}, DotKey key4 = {},
                                 DotValue value4 = {}, DotKey key5 = {}, DotValue value5 = {});
  static void PageViewEndEvent(std::string_view page, DotKey key1 = {}, DotValue value1 = {}, DotKey key2 = {},
                               DotValue value2 = {}, DotKey key3 = {}, DotValue value3 = {}, DotKey key4 = {},
                               DotValue value4 = {}, DotKey key5 = {}, DotValue value5 = {});
  static void SetUserProperty(std::string_view key, DotValue value, bool isOnce);
  // The pairs that count, as a one-element list; null when none does.
  static NimboSDK::ArrayList CreateArrayList(const DotKey& key1 = {}, const DotValue& value1 = {},
                                             const DotKey& key2 = {}, const DotValue& value2 = {},
                                             const DotKey& key3 = {}, const DotValue& value3 = {},
                                             const DotKey& key4 = {}, const DotValue& value4 = {},
                                             const DotKey& key5 = {}, const DotValue& value5 = {});
  // Start-up: "user_game", and "retain_user" on the day after the first start.
  static void OnInit();
};

// Page-less shortcuts of the facade.
class Dot {
 public:
  static void Click(std::string_view action, DotKey key1 = {}, DotValue value1 = {}, DotKey key2 = {},
                    DotValue value2 = {}, DotKey key3 = {}, DotValue value3 = {}, DotKey key4 = {},
                    DotValue value4 = {}, DotKey key5 = {}, DotValue value5 = {});
  static void Show(std::string_view action, DotKey key1 = {}, DotValue value1 = {}, DotKey key2 = {},
                   DotValue value2 = {}, DotKey key3 = {}, DotValue value3 = {}, DotKey key4 = {}, DotValue value4 = {},
                   DotKey key5 = {}, DotValue value5 = {});
  // The status shows only in the log line.
  static void Task(std::string_view action, DotKey key1 = {}, DotValue value1 = {}, DotKey key2 = {},
                   DotValue value2 = {}, DotKey key3 = {}, DotValue value3 = {}, DotKey key4 = {}, DotValue value4 = {},
                   DotKey key5 = {}, DotValue value5 = {}, bool status = true);
  // A show event with empty page and container.
  static void LogEvent(std::string_view action, DotKey key1 = {}, DotValue value1 = {}, DotKey key2 = {},
                       DotValue value2 = {});
};

}  // namespace velmo
