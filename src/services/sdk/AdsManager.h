/*
 * Carries ad requests from the game to the platform and hands the platform's answers to listeners
 * through signals. Incoming messages arrive at SDKManager::CommCallback, which finds this
 * component through `instance` and passes the payload to the matching method here. The platform
 * handle and `instance` are static and so shared by the whole process, while the flags and signals
 * belong to the component. SDKManager::OnCreated binds the platform's classes before it calls Set.
 */
#pragma once
#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "services/sdk/SDKFunc.h"
#include "services/sdk/SDKManager.h"

namespace velmo::NimboSDK {

// The ads area of the bridge: requests go to the platform's ads class, and the platform's ad event names come
// back as callbacks and three flags. The ad manager decides what to show.
class AdsManager : public Component {
 public:
  VELMO_COMPONENT("NimboSDK::AdsManager")

  static inline Ref<AdsManager> instance;
  // Emptied by SDKManager::Reset; a call on it while it is empty answers null.
  static inline PlatformObject AJO;
  // Static, so SDKManager::OnCreated can call it whether or not an AdsManager exists yet.
  static void Set();

  bool isInitAdsSucceed = false;
  bool isInterstitialSucceed = false;
  bool isRewardVideoSucceed = false;

  Signal<> onInitAdsSucceed, onInitAdsFailed, onSplashRequest, onSplashLoaded, onSplashLoadedFailed, onSplashImpression,
      onBannerImpression, onBannerClick, onBannerLoadedFailed, onInterstitialRequest, onInterstitialLoaded,
      onInterstitialLoadedFailed, onInterstitialOpen, onInterstitialClick, onInterstitialClose, onInterstitialPlayError,
      onIntersPageLoaded, onIntersPageLoadedFailed, onIntersPageOpen, onIntersPageClose, onIntersPageClick,
      onRewardRequest, onRewardLoaded, onRewardLoadFialed, onRewardOpen, onRewardClick, onRewardPlayError,
      onRewardInterrupt, onRewardComplete, onUserRewarded, onNativeLoaded, onNativeLoadedFailed, onNativeOpen,
      onNativeClick, onNativeClose;
  // The text is handed over by reference, so a listener that needs it later has to copy it.
  Signal<const std::string&> onImpressionDataCallback, onReyunAttributionCallback, onAfUaMessageCallback,
      onAfIPMessageCallback, onRewardSecretKeyCallback, onAttributionObjectCallback, onTransIdCallback,
      onGetAdvertismentID, onAnalyticsCallback, onAbnormalUserCallback;
  Signal<const AttributionData&> onAttributionDataCallback;

  // ---- requests
  void LoadSplash(bool isFullScreen);
  void ShowSplash();
  void ShowBanner(bool isTop);
  void HideBanenr();
  // The platform's answer; 3298 without the ads class.
  int ShowInterstitial(const std::string& scenes);
  // 1 when the video shows, anything else when not; 3198 without the ads class.
  int ShowRewardVideo(const std::string& scenes);
  // This and the next two read the stored flag without asking the platform, so the answer is as
  // recent as the flag's last change.
  bool IsAdsInitSucceed() const { return isInitAdsSucceed; }
  bool IsAvailableInterstitial() const { return isInterstitialSucceed; }
  // The argument is ignored: the answer is the same whatever text is passed.
  bool IsAvailableRewardVideo(const std::string&) const { return isRewardVideoSucceed; }
  void LoadInterstitial();
  void LoadRewardVideo();
  void AgreeCOPPA(bool agree);
  void LoadNative(const std::string& a, const std::string& b);
  void ShowNative(const std::string& a, const std::string& b);
  bool IsAvailableNative();
  void HideNative();
  void SetWXOpenId(const std::string& id);
  void RequestAdPermission();
  std::string GetIPAddress();

  // ---- messages of the platform
  void Callback(const std::string& message);
  void ImpressionCallback(const std::string& data);
  void ReyunAttributionCallback(const std::string& attribution);
  void AfUaMessageCallback(const std::string& afUaMessage);
  void AfIPMessageCallback(const std::string& afIPMessage);
  void RewardSecretKeyCallback(const std::string& secretKey);
  void onTransIdDataCallback(const std::string& data);
  // CommCallback calls this for the message named AttributionObject.
  void AttributionDataCallback(const std::string& attribution);
  // CommCallback ignores the platform message of the same name, so this runs on a direct call.
  void GetIDCallback(const std::string& id) { onGetAdvertismentID(id); }
  void AnalyticsCallback(const std::string& network) { onAnalyticsCallback(network); }
  void AbnormalUserCallback(const std::string& jsonStr) { onAbnormalUserCallback(jsonStr); }

 protected:
  void OnCreated() override;
};

}  // namespace velmo::NimboSDK
