#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "services/sdk/SDKFunc.h"

namespace velmo::NimboSDK {

// An event's pairs as the facade packs them: null for none, else a JSON array.
using ArrayList = nlohmann::ordered_json;

// The analytics area of the bridge. A list that is null or empty goes as the empty text, else as compact JSON.
struct AnalyticsManager {
  static inline PlatformObject AJO;
  static void Set();

  static void LogClickEvent(std::string_view action, const ArrayList& args);
  static void LogShowEvent(std::string_view action, const ArrayList& args);
  static void LogTaskEvent(std::string_view action, const ArrayList& args);
  static void LogClickEventWithPage(std::string_view page, std::string_view container, std::string_view action,
                                    const ArrayList& args);
  static void LogShowEventWithPage(std::string_view page, std::string_view container, std::string_view action,
                                   const ArrayList& args);
  static void LogTaskEventWithPageNew(std::string_view page, std::string_view container, std::string_view action,
                                      bool status, const ArrayList& args);
  static void LogPageViewBeginEventWithPage(std::string_view page, const ArrayList& args);
  static void LogPageViewEndEventWithPage(std::string_view page, const ArrayList& args);
  static void LogPageViewBeginEvent(std::string_view action, const ArrayList& args);
  static void LogPageViewEndEvent(std::string_view action, const ArrayList& args);
  static void SetUserProperty(std::string_view userProperty, bool once);
  static void AddUserProperty(std::string_view userPropertyJson);
  // Empties `dict` after sending it.
  static void SetThinkTrackEvent(std::string_view eventName, std::map<std::string, std::string>* dict);
  static std::string GetDistinctId();
  static std::string getThinkDataDistinctId() { return GetDistinctId(); }

  static std::string Payload(const ArrayList& args);
};

}  // namespace velmo::NimboSDK
