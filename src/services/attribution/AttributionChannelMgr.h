#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Routine.h"

namespace velmo::Logic::Global {

// On the iOS build: which attribution network brought the install, asked of the attribution server once and
// cached, and whether the identity check applies for it.
class AttributionChannelMgr {
 public:
  static constexpr const char* kPath = "/olap/dts/open/checkAf";
  static constexpr double kRequestSeconds = 5;

  static std::string HistoryAttributionChannel();
  static void HistoryAttributionChannel(const std::string& value);

  // Awaited by the identity check; `finishCb` hears whether the check applies.
  static Routine GetIsShowAntiAddiction(std::function<void(bool)> finishCb);
  // The table's entry for `channel`, else its "other" entry; nothing when it has neither.
  static std::optional<bool> Lookup(const std::map<std::string, bool>& table, const std::string& channel);
};

}  // namespace velmo::Logic::Global
