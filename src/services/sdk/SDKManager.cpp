/*
 * Connects the game to the platform in both directions. When the bridge component wakes, it binds
 * the platform handles, lets each manager take its own, and registers for the platform's messages.
 * Outgoing calls then go through those handles, where an empty one answers null. Incoming JSON
 * arrives at CommCallback, which parses it, logs it and passes the payload to ToolsManager or to
 * the AdsManager instance. The handles, the instances and the A/B cache are static and outlive the
 * bridge node until Reset clears them.
 */
#include "services/sdk/SDKManager.h"

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "framework/config/AppConst.h"
#include "services/sdk/AdsManager.h"
#include "services/sdk/AnalyticsManager.h"

namespace velmo::NimboSDK {

using platform::Area;

std::optional<StageCallBackData> StageCallBackData::Read(std::string_view message) {
  const auto json = ParseJson(message);
  if (!json.is_object()) return std::nullopt;
  StageCallBackData data;
  for (auto [key, field] : {std::pair{"m", &data.m}, std::pair{"d", &data.d}}) {
    const auto it = json.find(key);
    if (it == json.end() || it->is_null()) continue;
    // A wrong type rejects the whole message, while a missing or null key leaves its field empty:
    // {"m":"SetLogLevel"} reads with an empty `d`, but {"m":"SetLogLevel","d":3} gives nothing.
    if (!it->is_string()) return std::nullopt;
    *field = it->get<std::string>();
  }
  return data;
}

std::optional<AttributionData> AttributionData::Read(std::string_view text) {
  const auto json = ParseJson(text);
  if (!json.is_object()) return std::nullopt;
  AttributionData data;
  for (auto [key, field] : {std::pair{"att_network", &data.att_network}, std::pair{"att_campaign", &data.att_campaign},
                            std::pair{"att_adgroup", &data.att_adgroup}, std::pair{"att_creative", &data.att_creative},
                            std::pair{"att_tracker", &data.att_tracker}}) {
    const auto it = json.find(key);
    // More lenient than StageCallBackData::Read: a field that is missing or not text stays empty
    // and the others are still read, so even {} gives a record.
    if (it != json.end() && it->is_string()) *field = it->get<std::string>();
  }
  return data;
}

// ---- the bridge object -------------------------------------------------------------------------------------

Node& SDKManager::CreateBridgeObject() {
  Engine& engine = Engine::Get();
  // The node carries the same name that OnCreated listens under.
  Node& node = engine.world.Create(std::string(platform::kBridgeObject));
  engine.world.KeepAcrossScenes(node);
  node.Add<SDKManager>();
  node.Add<AdsManager>();
  return node;
}

void SDKManager::OnCreated() {
  if (!instance) instance = Ref<SDKManager>(this);
  // A second SDKManager leaves the first one as the instance and stops here, so the handles are
  // not bound again and no second listener is registered.
  if (instance.Get() != this) return;
  StageActivity = PlatformObject::Bind(Area::Activity);
  SDK_Control = PlatformObject::Bind(Area::Control);
  SDK_Tools = PlatformObject::Bind(Area::Tools);
  SDK_Ads = PlatformObject::Bind(Area::Ads);
  SDK_Attribution = PlatformObject::Bind(Area::Attribution);
  SDK_Analytics = PlatformObject::Bind(Area::Analytics);
  // The managers take their handles from the statics above, so the binding comes first.
  // ToolsManager also has to precede FireBaseManager, which asks CheckClass whether its class
  // exists; with an empty tools handle the answer would be false.
  ToolsManager::Set();
  AnalyticsManager::Set();
  AdsManager::Set();
  AttributionManager::Set();
  FireBaseManager::Set();
  // Asks the platform when the source is called, not here.
  AppConst::versionSource = [] { return ToolsManager::GetVerName(); };
  if (auto* host = platform::PlatformHost::Find())
    host->Listen(std::string(platform::kBridgeObject), *this, [](std::string_view method, const std::string& text) {
      if (method == platform::kBridgeMethod) CommCallback(text);
    });
}

void SDKManager::Reset() {
  instance = nullptr;
  StageActivity = SDK_Control = SDK_Ads = SDK_Attribution = SDK_Analytics = SDK_Tools = G_GetContext = {};
  // The managers hold copies, so clearing SDK_Tools and the others does not empty theirs; each AJO
  // has to be cleared by itself.
  ToolsManager::AJO = AttributionManager::AJO = FireBaseManager::AJO = {};
  AnalyticsManager::AJO = {};
  AdsManager::AJO = {};
  AdsManager::instance = nullptr;
  ABCacheData.clear();
}

void SDKManager::Init() { SDK_Control.Call("init"); }
void SDKManager::InitAttribution() { SDK_Control.Call("initAttribution"); }
void SDKManager::InitAnalytics() { SDK_Control.Call("initAnalytics"); }
void SDKManager::initAds() { SDK_Control.Call("initAds"); }
// The same platform method as in initAds, here with the flag as its argument.
void SDKManager::InitAds(bool isAutoLoaded) { SDK_Control.Call("initAds", {isAutoLoaded}); }

std::string SDKManager::GetABTest(std::string_view eXName) {
  if (const auto it = ABCacheData.find(eXName); it != ABCacheData.end()) return it->second;
  const std::string value = SDK_Control ? SDKFunc::ObjToStr(SDK_Control.Call("getAB", {std::string(eXName)})) : "";
  // Empty and "noinit" answers are returned but not kept, so the next call asks the platform
  // again. Other values are answered from the cache until Reset, even if the platform's value
  // changes meanwhile.
  if (!value.empty() && value != "noinit") ABCacheData.emplace(std::string(eXName), value);
  return value;
}

PlatformObject SDKManager::GetCurrentlyActivity() { return StageActivity; }

PlatformObject SDKManager::GetContext() {
  // The desktop's activity is its own context; fetched once.
  if (!G_GetContext && StageActivity) G_GetContext = StageActivity;
  return G_GetContext;
}

void SDKManager::CommCallback(const std::string& message) {
  // Read first, so that the log can tell the reward key's message apart; what does not read is not shown at
  // all, as it may hold the key.
  const auto data = StageCallBackData::Read(message);
  if (!data) {
    velmo::log::Error("SDK:CommCallback dropped a message that is not a JSON message ({} bytes)", message.size());
    return;
  }
  auto* host = platform::PlatformHost::Find();
  // A view into `data`, which has to stay alive until the dispatch below is done.
  const std::string_view m = data->m;
  // For this message just the name is logged and noted, which keeps the key in `d` out of both.
  // Other messages are logged whole.
  if (m == MethodName::RewardSecretKeyCallback) {
    SDKFunc::Log(std::string("CommCallback") + data->m);
    if (host) host->Note("CommCallback", {data->m});
  } else {
    SDKFunc::Log("CommCallback" + message);
    if (host) host->Note("CommCallback", {data->m, data->d});
  }
  AdsManager* ads = AdsManager::instance.Get();
  const std::string& d = data->d;
  // Handled before the check for the ads component, so the log level can be set without one. The
  // messages below are dropped when there is none, after they have been logged.
  if (m == MethodName::SetLogLevel) return ToolsManager::SetLogLevel(d);
  if (!ads) return;
  if (m == MethodName::Callback)
    ads->Callback(d);
  else if (m == MethodName::ImpressionCallback)
    ads->ImpressionCallback(d);
  else if (m == MethodName::ReyunAttributionCallback)
    ads->ReyunAttributionCallback(d);
  else if (m == MethodName::RewardSecretKeyCallback)
    ads->RewardSecretKeyCallback(d);
  else if (m == MethodName::AttributionObject)
    ads->AttributionDataCallback(d);
  else if (m == MethodName::AfUaMessageCallback)
    ads->AfUaMessageCallback(d);
  else if (m == MethodName::AfIPMessageCallback)
    ads->AfIPMessageCallback(d);
  else if (m == MethodName::TransIdCallback)
    ads->onTransIdDataCallback(d);
  // ReyunIdCallback, GetIDCallback and anything else: nothing.
}

// ---- tools -------------------------------------------------------------------------------------------------

void ToolsManager::Set() {
  AJO = SDKManager::SDK_Tools;
  SDKFunc::Log("设置归因");
  AJO.Call("init");
}

bool ToolsManager::CheckClass(std::string_view className) {
  SDKFunc::Log(std::string("CheckClass") + std::string(className));
  // A missing tools class reads as "class not found", which makes FireBaseManager::Set leave
  // Firebase unbound.
  if (!AJO) return false;
  return platform::AsBool(AJO.Call("checkClass", {std::string(className)}));
}

std::string ToolsManager::GetVerName() { return SDKFunc::ObjToStr(AJO.Call("getVersionName")); }
std::string ToolsManager::GetChannelName() { return ReadValueFromManifest("CHANNEL_NAME"); }

std::string ToolsManager::ReadValueFromManifest(std::string_view Manifestkey) {
  return SDKFunc::ObjToStr(AJO.Call("readValueFromManifestToString", {std::string(Manifestkey)}));
}

void ToolsManager::SetLogLevel(const std::string& loglevel) {
  SDKFunc::Log("SetLogLevel" + loglevel);
  const int level = SDKFunc::ObjToInt32(loglevel);
  // ObjToInt32 gives 0 for text that is no number, so "abc", "0" and "-1" all change nothing.
  if (level <= 0) return;
  velmo::log::Warn("==StageLog filterLog level = {}", level);
  auto logger = spdlog::get("velmo");
  if (!logger) return;
  // 3 lets errors and above through, 2 warnings and above; 1, 4 and higher leave the threshold as
  // it was.
  if (level == 3) logger->set_level(spdlog::level::err);
  if (level == 2) logger->set_level(spdlog::level::warn);
}

// ---- attribution and Firebase ------------------------------------------------------------------------------

void AttributionManager::Set() {
  AJO = SDKManager::SDK_Attribution;
  SDKFunc::Log("设置归因");
}

// Goes through the control class, not through this struct's AJO.
void AttributionManager::InitAttribution() { SDKManager::InitAttribution(); }

void AttributionManager::LogAppFlyerEvent(std::string_view eventName) {
  if (eventName.empty()) return;
  AJO.Call("logAppFlyerEvent", {std::string(eventName)});
}

// Calls the same platform method as the overload above, told apart there by the number of
// arguments. An empty value is still sent; an empty name is not.
void AttributionManager::LogAppFlyerEvent(std::string_view eventName, std::string_view eventValue) {
  if (eventName.empty()) return;
  AJO.Call("logAppFlyerEvent", {std::string(eventName), std::string(eventValue)});
}

void FireBaseManager::Set() {
  SDKFunc::Log("set Firebase");
  // Emptied first, so that a repeated Set does not keep an old binding when the class is not found
  // this time.
  AJO = {};
  if (!ToolsManager::CheckClass("com.nimbo.firebase.FireBaseManager")) return;
  AJO = PlatformObject::Bind(Area::Firebase);
  if (!AJO) SDKFunc::Log("set Firebase error");
}

void FireBaseManager::LogFirebaseEvent(std::string_view eventName, std::string_view par) {
  // The line is written even when Firebase is not bound; the call below then does nothing.
  SDKFunc::Log(fmt::format("LogFirebaseEvent,eventName={},par={}", eventName, par));
  AJO.Call("logFirebaseEvent", {std::string(eventName), std::string(par)});
}

void FireBaseManager::SetFirebaseUserProperty(std::string_view eventName, std::string_view eventValue) {
  SDKFunc::Log(fmt::format("SetFirebaseUserProperty,eventName={},eventValue={}", eventName, eventValue));
  AJO.Call("setFirebaseUserProperty", {std::string(eventName), std::string(eventValue)});
}

void FireBaseManager::LogFirebaseRevenueEvent(double revenue, std::string_view networkName, std::string_view adType) {
  SDKFunc::Log(
      fmt::format("LogFirebaseRevenueEvent,revenue={},networkName={},adType={}", revenue, networkName, adType));
  // The revenue is passed as a number, not as the text formatted for the log.
  AJO.Call("logFirebaseRevenueEvent", {revenue, std::string(networkName), std::string(adType)});
}

}  // namespace velmo::NimboSDK
