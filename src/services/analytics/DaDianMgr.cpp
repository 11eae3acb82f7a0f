/*
 * Turns analytics calls into a log line and a call to AnalyticsManager. The event methods gather
 * their five key and value arguments into a Pairs through one macro, log them as text and pass
 * them on as a JSON list from CreateArrayList. DaDianMgr's events name a page, and most of them a
 * container too, while Dot's short forms send only an action; Dot::LogEvent is the exception and
 * goes through ShowEvent. User properties take their own path as a single JSON object.
 */
#include "services/analytics/DaDianMgr.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "framework/data/UserData.h"
#include "framework/util/UtilLog.h"

namespace velmo {

using NimboSDK::AnalyticsManager;
using NimboSDK::ArrayList;

// Used for the log text only. Booleans are written "True" and "False", and an empty value gives an
// empty text; the list sent to the platform keeps the real types instead.
std::string DotValue::ToString() const {
  if (const auto* i = std::get_if<std::int32_t>(&v)) return std::to_string(*i);
  if (const auto* b = std::get_if<bool>(&v)) return *b ? "True" : "False";
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  return "";
}

namespace {

// Holds pointers to the caller's arguments and owns nothing, so it must not outlive the call that
// made it.
struct Pairs {
  const DotKey *k1, *k2, *k3, *k4, *k5;
  const DotValue *v1, *v2, *v3, *v4, *v5;
  // "{0}:{1}|{2}:{3}|..." of the ten arguments, absent ones empty.
  std::string Text() const {
    return fmt::format("{}:{}|{}:{}|{}:{}|{}:{}|{}:{}", k1->text, v1->ToString(), k2->text, v2->ToString(), k3->text,
                       v3->ToString(), k4->text, v4->ToString(), k5->text, v5->ToString());
  }
  ArrayList List() const { return DaDianMgr::CreateArrayList(*k1, *v1, *k2, *v2, *k3, *v3, *k4, *v4, *k5, *v5); }
};

void DevLog(std::string_view prefix, std::string_view head, const Pairs& p) {
  Util::Log("{}{}|{}", prefix, head, p.Text());
}

constexpr std::string_view kShow = "打点 ：  <Color=#0026FF>ShowEvent</Color>***";
constexpr std::string_view kClick = "打点 ：  <Color=#A100FF>ClickEvent</Color>***";
constexpr std::string_view kTask = "打点 ：  <Color=#FFFF00>TaskEvent</Color>***";

}  // namespace

ArrayList DaDianMgr::CreateArrayList(const DotKey& key1, const DotValue& value1, const DotKey& key2,
                                     const DotValue& value2, const DotKey& key3, const DotValue& value3,
                                     const DotKey& key4, const DotValue& value4, const DotKey& key5,
                                     const DotValue& value5) {
  // The ordered object keeps the keys in argument order. A key given twice keeps its first
  // position but takes the later value.
  nlohmann::ordered_json map = nlohmann::ordered_json::object();
  for (auto [k, v] : {std::pair{&key1, &value1}, std::pair{&key2, &value2}, std::pair{&key3, &value3},
                      std::pair{&key4, &value4}, std::pair{&key5, &value5}}) {
    // A pair needs both a key and a value; this is how callers can pass fewer than five pairs, or
    // leave gaps between them.
    if (k->text.empty() || v->IsNull()) continue;
    std::visit(
        [&](const auto& x) {
          // The empty alternative has no JSON form here. It was skipped above, but visit still has
          // to compile for it.
          if constexpr (!std::is_same_v<std::decay_t<decltype(x)>, std::monostate>) map[k->text] = x;
        },
        v->v);
  }
  // With no pairs left the result is null, not an empty list. Otherwise it is an array holding one
  // object: position "win" and level 3 give [{"position":"win","level":3}].
  if (map.empty()) return nullptr;
  return ArrayList::array({std::move(map)});
}

// Takes the addresses of parameters by name, so a method using it must call them key1 to key5 and
// value1 to value5.
#define VELMO_PAIRS \
  Pairs { &key1, &key2, &key3, &key4, &key5, &value1, &value2, &value3, &value4, &value5 }

void DaDianMgr::ShowEvent(std::string_view page, std::string_view container, std::string_view action, DotKey key1,
                          DotValue value1, DotKey key2, DotValue value2, DotKey key3, DotValue value3, DotKey key4,
                          DotValue value4, DotKey key5, DotValue value5) {
  const Pairs p = VELMO_PAIRS;
  DevLog(kShow, fmt::format("{}|{}|{}", page, container, action), p);
  AnalyticsManager::LogShowEventWithPage(page, container, action, p.List());
}

void DaDianMgr::ClickEvent(std::string_view page, std::string_view container, std::string_view action, DotKey key1,
                           DotValue value1, DotKey key2, DotValue value2, DotKey key3, DotValue value3, DotKey key4,
                           DotValue value4, DotKey key5, DotValue value5) {
  const Pairs p = VELMO_PAIRS;
  DevLog(kClick, fmt::format("{}|{}|{}", page, container, action), p);
  AnalyticsManager::LogClickEventWithPage(page, container, action, p.List());
}

void DaDianMgr::TaskEvent(std::string_view page, std::string_view container, std::string_view action, DotKey key1,
                          DotValue value1, DotKey key2, DotValue value2, DotKey key3, DotValue value3, DotKey key4,
                          DotValue value4, DotKey key5, DotValue value5, bool status) {
  const Pairs p = VELMO_PAIRS;
  DevLog(kTask, fmt::format("{}|{}|{}|{}", page, container, action, status), p);
  // The status travels as its own argument and not among the pairs.
  AnalyticsManager::LogTaskEventWithPageNew(page, container, action, status, p.List());
}

void DaDianMgr::PageViewBeginEvent(std::string_view page, DotKey key1, DotValue value1, DotKey key2, DotValue value2,
                                   DotKey key3, DotValue value3, DotKey key4, DotValue value4, DotKey key5,
                                   DotValue value5) {
  const Pairs p = VELMO_PAIRS;
  DevLog("PageViewBegin***", page, p);
  AnalyticsManager::LogPageViewBeginEventWithPage(page, p.List());
}

void DaDianMgr::PageViewEndEvent(std::string_view page, DotKey key1, DotValue value1, DotKey key2, DotValue value2,
                                 DotKey key3, DotValue value3, DotKey key4, DotValue value4, DotKey key5,
                                 DotValue value5) {
  const Pairs p = VELMO_PAIRS;
  DevLog("PageViewEnd***", page, p);
  AnalyticsManager::LogPageViewEndEventWithPage(page, p.List());
}

// Sends one property as an object with a single key, such as {"astc":-1}. An empty value is sent
// as null here, whereas CreateArrayList leaves such a pair out.
void DaDianMgr::SetUserProperty(std::string_view key, DotValue value, bool isOnce) {
  nlohmann::ordered_json one = nlohmann::ordered_json::object();
  std::visit(
      [&](const auto& x) {
        if constexpr (std::is_same_v<std::decay_t<decltype(x)>, std::monostate>)
          one[std::string(key)] = nullptr;
        else
          one[std::string(key)] = x;
      },
      value.v);
  // The replace handler swaps invalid UTF-8 for a replacement character; the default one would
  // throw out of an analytics call.
  const std::string json = one.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  AnalyticsManager::SetUserProperty(json, isOnce);
  Util::Log("<Color=#1FFF00>SetUserProperty</Color>***|{}", json);
}

void DaDianMgr::OnInit() {
  // Sent at every call, before the checks below can return: 0 when IsEnterMiniGame is true,
  // otherwise 1.
  SetUserProperty("user_game", UserData::IsEnterMiniGame() ? 0 : 1, false);
  const DateTime first = UserData::FirstLoginTime();
  // Without a recorded first login there is nothing to measure from, and without an engine there
  // is no calendar to read.
  if (first == DateTime::MinValue() || !Engine::Exists()) return;
  Calendar& calendar = Engine::Get().calendar;
  const int offset = calendar.UtcOffsetSeconds();
  const std::int64_t seconds = calendar.UnixSeconds() - first.ToUnix(offset);
  // Whole division picks the second 24 hours after the first login, not the next calendar day:
  // 90000 seconds gives 1 and sends the event, while 80000 gives 0 and 172800 gives 2.
  if (seconds >= 0 && seconds / 86400 == 1) Dot::Task("retain_user");
}

void Dot::Click(std::string_view action, DotKey key1, DotValue value1, DotKey key2, DotValue value2, DotKey key3,
                DotValue value3, DotKey key4, DotValue value4, DotKey key5, DotValue value5) {
  const Pairs p = VELMO_PAIRS;
  DevLog(kClick, action, p);
  AnalyticsManager::LogClickEvent(action, p.List());
}

void Dot::Show(std::string_view action, DotKey key1, DotValue value1, DotKey key2, DotValue value2, DotKey key3,
               DotValue value3, DotKey key4, DotValue value4, DotKey key5, DotValue value5) {
  const Pairs p = VELMO_PAIRS;
  DevLog(kShow, action, p);
  AnalyticsManager::LogShowEvent(action, p.List());
}

void Dot::Task(std::string_view action, DotKey key1, DotValue value1, DotKey key2, DotValue value2, DotKey key3,
               DotValue value3, DotKey key4, DotValue value4, DotKey key5, DotValue value5, bool status) {
  const Pairs p = VELMO_PAIRS;
  DevLog(kTask, fmt::format("{}|{}", action, status), p);
  AnalyticsManager::LogTaskEvent(action, p.List());
}

// Goes out as a show event with an empty page and container; the three unused pairs stay at their
// defaults and are dropped from the list.
void Dot::LogEvent(std::string_view action, DotKey key1, DotValue value1, DotKey key2, DotValue value2) {
  DaDianMgr::ShowEvent("", "", action, std::move(key1), std::move(value1), std::move(key2), std::move(value2));
}

#undef VELMO_PAIRS

}  // namespace velmo
