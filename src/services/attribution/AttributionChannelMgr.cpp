/*
 * Decides whether the identity check applies to this install, from the channel that brought it. A
 * channel already held in the preferences is used as it is; otherwise the server is asked, and its
 * answer, or "other" after a failure, is stored first. Either way the channel is then read back
 * from the preferences and looked up in the configured table, and the callback hears the result.
 */
#include "services/attribution/AttributionChannelMgr.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "framework/config/AppConst.h"
#include "framework/startup/FrameworkHooks.h"
#include "framework/util/UtilLog.h"
#include "services/net/ServiceWeb.h"

namespace velmo::Logic::Global {

namespace {
constexpr const char* kKey = "HistoryAttributionChannel";

Routine Ask(std::function<void(bool)> finishCb) {
  // A copy, so the lookup after the wait uses the table as it was when the routine began.
  const auto table = Hooks().config().AttributionChannelAntiAddictionControls;
  if (AttributionChannelMgr::HistoryAttributionChannel().empty()) {
    nlohmann::ordered_json body = {{"idfa", ""}, {"md5_idfa", ""}, {"af_ua", ""}};
    body["storid"] = AppConst::GetSettings().storeId;
    Util::Log("GetAttributionRequest idfa:{} md5_idfa:{} af_ua:{}", "", "", "");
    const HttpResponse answer = co_await services::Web().Send(services::JsonPost(
        services::ServerAddress(AppConst::GetSettings().servers.attribution, AttributionChannelMgr::kPath), body.dump(),
        AttributionChannelMgr::kRequestSeconds));
    const auto json = answer.Ok() ? ParseJson(answer.body) : nlohmann::json();
    if (answer.Ok() && json.is_object()) {
      Util::Log("GetAttributionRequest success :{}", answer.body);
      std::string channel;
      // Presence and type are checked at each level, since get<std::string>() throws on a value
      // that is not a string. An answer without "af" leaves the channel empty, which counts as not
      // cached.
      if (const auto records = json.find("records"); records != json.end() && records->is_object())
        if (const auto af = records->find("af"); af != records->end() && af->is_string())
          channel = af->get<std::string>();
      AttributionChannelMgr::HistoryAttributionChannel(channel);
      Util::Log("attributionChannel:{}", channel);
    } else {
      // No answer, an error status or a body that is not JSON: a failed request.
      log::Error("_GetIsShowAntiAddiction fail  :{}",
                 answer.error.empty() ? std::to_string(answer.status) : answer.error);
      // Not empty, so a failure is cached too and later calls skip the request.
      AttributionChannelMgr::HistoryAttributionChannel("other");
    }
  }
  const auto show = AttributionChannelMgr::Lookup(table, AttributionChannelMgr::HistoryAttributionChannel());
  // A table without "other" would leave start-up without an answer: the check then does not apply.
  finishCb(show.value_or(false));
}
}  // namespace

std::string AttributionChannelMgr::HistoryAttributionChannel() {
  return Engine::Get().Service<Preferences>().GetString(kKey);
}

void AttributionChannelMgr::HistoryAttributionChannel(const std::string& value) {
  Engine::Get().Service<Preferences>().SetString(kKey, value);
}

// Not a coroutine itself, so the log line is written at the call. finishCb must hold a function,
// because Ask calls it without a test.
Routine AttributionChannelMgr::GetIsShowAntiAddiction(std::function<void(bool)> finishCb) {
  Util::Log("GetIsShowAntiAddiction Run");
  return Ask(std::move(finishCb));
}

// With the entries "a" true and "other" false, "a" gives true and "b" gives false. Without
// "other", "b" gives nothing, which keeps a missing entry apart from a false one.
std::optional<bool> AttributionChannelMgr::Lookup(const std::map<std::string, bool>& table,
                                                  const std::string& channel) {
  if (const auto it = table.find(channel); it != table.end()) return it->second;
  if (const auto it = table.find("other"); it != table.end()) return it->second;
  return std::nullopt;
}

}  // namespace velmo::Logic::Global
