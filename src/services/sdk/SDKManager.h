#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "services/sdk/SDKFunc.h"

namespace velmo::NimboSDK {

// One message of the platform: its name and its payload (a payload that is JSON itself travels as text).
struct StageCallBackData {
  std::string m;
  std::string d;
  // From a JSON object whose "m" and "d", where present, are texts; nothing for anything else.
  static std::optional<StageCallBackData> Read(std::string_view message);
};

// The message names the bridge knows, matched as text.
namespace MethodName {
inline constexpr std::string_view Callback = "Callback";
inline constexpr std::string_view ImpressionCallback = "ImpressionCallback";
inline constexpr std::string_view ReyunAttributionCallback = "ReyunAttributionCallback";
inline constexpr std::string_view ReyunIdCallback = "ReyunIdCallback";
inline constexpr std::string_view GetIDCallback = "GetIDCallback";
inline constexpr std::string_view RewardSecretKeyCallback = "RewardSecretKeyCallback";
inline constexpr std::string_view AttributionObject = "AttributionObject";
inline constexpr std::string_view SetLogLevel = "SetLogLevel";
inline constexpr std::string_view AfUaMessageCallback = "AfUaMessageCallback";
inline constexpr std::string_view AfIPMessageCallback = "AfIPMessageCallback";
inline constexpr std::string_view TransIdCallback = "TransIdCallback";
}  // namespace MethodName

// The attribution record some platforms send.
struct AttributionData {
  std::string att_network, att_campaign, att_adgroup, att_creative, att_tracker;
  static std::optional<AttributionData> Read(std::string_view json);
};

enum class MediaType { Picture = 0, Video = 1 };

// The bridge to the platform: binds its classes when it wakes, and takes the platform's messages at
// `CommCallback`. Lives on the start scene's bridge object, which is kept across scenes.
class SDKManager : public Component {
 public:
  VELMO_COMPONENT("NimboSDK::SDKManager")

  static inline Ref<SDKManager> instance;
  static inline PlatformObject StageActivity, SDK_Control, SDK_Ads, SDK_Attribution, SDK_Analytics, SDK_Tools;
  static inline std::map<std::string, std::string, std::less<>> ABCacheData;

  // Makes the bridge object (named as the platform addresses it), kept across scenes, with this and the ads
  // bridge on it. Start-up calls it once, before anything uses the platform.
  static Node& CreateBridgeObject();

  static void Init();
  static void InitAttribution();
  static void InitAnalytics();
  static void initAds();
  static void InitAds(bool isAutoLoaded);
  static std::string GetABTest(std::string_view eXName);
  static PlatformObject GetCurrentlyActivity();
  static PlatformObject GetContext();
  static void AppFlyerStart() {}
  static void InitNewAppFlyer(std::string_view, std::string_view) {}
  static void NewAppFlyerStart() {}

  // One message of the platform, as JSON text.
  static void CommCallback(const std::string& message);

  // Forgets the bound classes and the caches (between tests).
  static void Reset();

 protected:
  void OnCreated() override;

 private:
  static inline PlatformObject G_GetContext;
};

struct ToolsManager {
  static inline PlatformObject AJO;
  static void Set();
  static bool CheckClass(std::string_view className);
  static std::string GetVerName();
  static std::string GetChannelName();
  static std::string ReadValueFromManifest(std::string_view Manifestkey);
  static void SetLogLevel(const std::string& loglevel);
};

struct AttributionManager {
  static inline PlatformObject AJO;
  static void Set();
  static void InitAttribution();
  static void LogAppFlyerEvent(std::string_view eventName);
  static void LogAppFlyerEvent(std::string_view eventName, std::string_view eventValue);
};

struct FireBaseManager {
  static inline PlatformObject AJO;
  static void Set();
  static void LogFirebaseEvent(std::string_view eventName, std::string_view par);
  static void SetFirebaseUserProperty(std::string_view eventName, std::string_view eventValue);
  static void LogFirebaseRevenueEvent(double revenue, std::string_view networkName, std::string_view adType);
};

}  // namespace velmo::NimboSDK
