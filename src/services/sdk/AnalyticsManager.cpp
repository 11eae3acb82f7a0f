/*
 * Turns analytics calls into calls on the platform's analytics class. Payload packs an event's
 * pairs into one text, S copies string views into owned strings, and the platform method is then
 * called by name through AJO. Set has to run after SDKManager has bound SDK_Analytics. Until then,
 * or when the platform lacks the class, AJO is empty and events are dropped, though the methods
 * that log still write their line.
 */
#include "services/sdk/AnalyticsManager.h"

#include <fmt/format.h>

#include "services/sdk/SDKManager.h"

namespace velmo::NimboSDK {

namespace {
std::string S(std::string_view v) { return std::string(v); }
}  // namespace

// Copies the handle, so binding SDK_Analytics again later has no effect here until Set runs once
// more.
void AnalyticsManager::Set() { AJO = SDKManager::SDK_Analytics; }

std::string AnalyticsManager::Payload(const ArrayList& args) {
  // Null, [] and {} all give the empty text, so the platform does not receive "null" or "[]".
  if (args.is_null() || args.empty()) return "";
  // Indent -1 keeps the JSON on one line. With its default error handler dump throws on invalid
  // UTF-8; `replace` writes U+FFFD instead, so a bad byte in an event does not raise an exception.
  return args.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void AnalyticsManager::LogClickEvent(std::string_view action, const ArrayList& args) {
  // Packed once, so the log line and the platform get the same text.
  const std::string payload = Payload(args);
  SDKFunc::Log(fmt::format("LogClickEvent {} {}", action, payload));
  AJO.Call("logClickEvent", {S(action), payload});
}

void AnalyticsManager::LogShowEvent(std::string_view action, const ArrayList& args) {
  const std::string payload = Payload(args);
  SDKFunc::Log(fmt::format("LogShowEvent {} {}", action, payload));
  AJO.Call("logShowEvent", {S(action), payload});
}

void AnalyticsManager::LogTaskEvent(std::string_view action, const ArrayList& args) {
  const std::string payload = Payload(args);
  SDKFunc::Log(fmt::format("LogTaskEvent {} {}", action, payload));
  AJO.Call("logTaskEvent", {S(action), payload});
}

void AnalyticsManager::LogClickEventWithPage(std::string_view page, std::string_view container, std::string_view action,
                                             const ArrayList& args) {
  const std::string payload = Payload(args);
  SDKFunc::Log(fmt::format("LogClickEventWithPage {} {} {} {}", page, container, action, payload));
  AJO.Call("logClickEventWithPage", {S(page), S(container), S(action), payload});
}

void AnalyticsManager::LogShowEventWithPage(std::string_view page, std::string_view container, std::string_view action,
                                            const ArrayList& args) {
  const std::string payload = Payload(args);
  SDKFunc::Log(fmt::format("LogShowEventWithPage {} {} {} {}", page, container, action, payload));
  AJO.Call("logShowEventWithPage", {S(page), S(container), S(action), payload});
}

void AnalyticsManager::LogTaskEventWithPageNew(std::string_view page, std::string_view container,
                                               std::string_view action, bool status, const ArrayList& args) {
  const std::string payload = Payload(args);
  SDKFunc::Log(fmt::format("LogTaskEventWithPage {} {} {} {} {}", page, container, action, status, payload));
  // The platform's method has no `New` in its name. The status goes as a bool between the action
  // and the payload, not as text.
  AJO.Call("logTaskEventWithPage", {S(page), S(container), S(action), status, payload});
}

void AnalyticsManager::LogPageViewBeginEventWithPage(std::string_view page, const ArrayList& args) {
  const std::string payload = Payload(args);
  SDKFunc::Log(fmt::format("LogPageViewBeginEventWithPage {} {}", page, payload));
  AJO.Call("logPageViewBeginEventWithPage", {S(page), payload});
}

void AnalyticsManager::LogPageViewEndEventWithPage(std::string_view page, const ArrayList& args) {
  const std::string payload = Payload(args);
  SDKFunc::Log(fmt::format("LogPageViewEndEventWithPage {} {}", page, payload));
  AJO.Call("logPageViewEndEventWithPage", {S(page), payload});
}

void AnalyticsManager::LogPageViewBeginEvent(std::string_view action, const ArrayList& args) {
  // Unlike the page variants, this and LogPageViewEndEvent write no log line.
  AJO.Call("logPageViewBeginEvent", {S(action), Payload(args)});
}

void AnalyticsManager::LogPageViewEndEvent(std::string_view action, const ArrayList& args) {
  AJO.Call("logPageViewEndEvent", {S(action), Payload(args)});
}

void AnalyticsManager::SetUserProperty(std::string_view userProperty, bool once) {
  SDKFunc::Log(fmt::format("SetUserProperty {} {}", userProperty, once));
  AJO.Call("setUserProperty", {S(userProperty), once});
}

void AnalyticsManager::AddUserProperty(std::string_view userPropertyJson) {
  AJO.Call("addUserProperty", {S(userPropertyJson)});
}

void AnalyticsManager::SetThinkTrackEvent(std::string_view eventName, std::map<std::string, std::string>* dict) {
  // Without a name nothing is sent and `dict` keeps its pairs.
  if (eventName.empty()) return;
  if (!dict || dict->empty()) {
    AJO.Call("logThinkingDataEventArgs", {S(eventName), std::string()});
    return;
  }
  // The pairs become an array with one object: b=2 and a=1 go as [{"a":"1","b":"2"}], in key order
  // because std::map is sorted.
  nlohmann::ordered_json one = nlohmann::ordered_json::array({nlohmann::ordered_json(*dict)});
  AJO.Call("logThinkingDataEventArgs", {S(eventName), Payload(one)});
  dict->clear();
}

std::string AnalyticsManager::GetDistinctId() {
  if (!AJO) return "";
  return SDKFunc::ObjToStr(AJO.Call("getDistinctId"));
}

}  // namespace velmo::NimboSDK
