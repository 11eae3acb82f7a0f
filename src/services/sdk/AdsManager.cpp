/*
 * Connects the game with the platform's ad SDK object in both directions. Requests go out as named
 * method calls on AJO, which Set has to fill in from SDKManager first. Answers come back as text:
 * Callback turns event names into flags and signals, and the other receivers pass payloads such as
 * impression or attribution data to signals of their own. The interstitial and reward flags link
 * the two directions, being lowered when a show is requested and raised by the matching loaded
 * event.
 */
#include "services/sdk/AdsManager.h"

#include <utility>

#include "engine/core/Log.h"

namespace velmo::NimboSDK {

// The first manager created becomes the shared instance; another one created while it is set does
// not replace it.
void AdsManager::OnCreated() {
  if (!instance) instance = Ref<AdsManager>(this);
}

void AdsManager::Set() {
  SDKFunc::Log("设置广告");
  AJO = SDKManager::SDK_Ads;
}

void AdsManager::LoadSplash(bool isFullScreen) { AJO.Call("loadSplash", {isFullScreen}); }
void AdsManager::ShowSplash() { AJO.Call("showSplash"); }
void AdsManager::ShowBanner(bool isTop) { AJO.Call("showBanner", {isTop}); }
void AdsManager::HideBanenr() { AJO.Call("hideBanner"); }

// The flag is lowered before AJO is tested, so it reads false until INTERSTITIAL_LOADED arrives
// again, even when no call could be made. Without an SDK object the result is 3298, otherwise the
// number the platform returns.
int AdsManager::ShowInterstitial(const std::string& scenes) {
  isInterstitialSucceed = false;
  if (!AJO) return 3298;
  return platform::AsInt(AJO.Call("showInterstitial", {scenes}));
}

// Follows the same order as ShowInterstitial: REWARD_LOADED raises the flag again, and 3198 is the
// result when AJO is empty.
int AdsManager::ShowRewardVideo(const std::string& scenes) {
  isRewardVideoSucceed = false;
  if (!AJO) return 3198;
  return platform::AsInt(AJO.Call("showRewardVideo", {scenes}));
}

void AdsManager::LoadInterstitial() { AJO.Call("loadInterstitial"); }
void AdsManager::LoadRewardVideo() { AJO.Call("loadRewardVideo"); }
void AdsManager::AgreeCOPPA(bool agree) { AJO.Call("agreeCOPPA", {agree}); }
void AdsManager::LoadNative(const std::string& a, const std::string& b) { AJO.Call("loadNativeAd", {a, b}); }
void AdsManager::ShowNative(const std::string& a, const std::string& b) { AJO.Call("showNativeAd", {a, b}); }
bool AdsManager::IsAvailableNative() { return platform::AsBool(AJO.Call("hasNative")); }
void AdsManager::HideNative() { AJO.Call("hideNative"); }
void AdsManager::SetWXOpenId(const std::string& id) { AJO.Call("setWXOpenId", {id}); }
void AdsManager::RequestAdPermission() { AJO.Call("requestAdPermission"); }
// The text returned is the platform's answer to getRealCountry.
std::string AdsManager::GetIPAddress() { return SDKFunc::ObjToStr(AJO.Call("getRealCountry")); }

// The message has to equal a table name exactly, including case; a name that is not listed goes to
// the log and has no other effect. "REWARD_LOADED", for example, sets isRewardVideoSucceed to true
// and then fires onRewardLoaded.
void AdsManager::Callback(const std::string& message) {
  SDKFunc::Log("Callback:" + message);
  // flag is null for events that change no state, and value is then unused. callback must be set
  // in each row, because it is called without a test.
  struct Entry {
    std::string_view name;
    bool AdsManager::* flag;
    bool value;
    Signal<> AdsManager::* callback;
  };
  // The two INIT events write opposite values to one flag. INTERSTITIAL_FAILED and REWARD_FAILED
  // leave their flags as they stand. REWARD_CLOSE fires onRewardInterrupt, which is separate from
  // onRewardComplete and onUserRewarded.
  static const Entry table[] = {
      {"INIT_SUCCEED", &AdsManager::isInitAdsSucceed, true, &AdsManager::onInitAdsSucceed},
      {"INIT_FAIL", &AdsManager::isInitAdsSucceed, false, &AdsManager::onInitAdsFailed},
      {"SPLASH_REQUEST", nullptr, false, &AdsManager::onSplashRequest},
      {"SPLASH_LOADED", nullptr, false, &AdsManager::onSplashLoaded},
      {"SPLASH_FAILED", nullptr, false, &AdsManager::onSplashLoadedFailed},
      {"SPLASH_IMPRESSION", nullptr, false, &AdsManager::onSplashImpression},
      {"BANNER_IMPRESSION", nullptr, false, &AdsManager::onBannerImpression},
      {"BANNER_CLICK", nullptr, false, &AdsManager::onBannerClick},
      {"BANNER_FAILED", nullptr, false, &AdsManager::onBannerLoadedFailed},
      {"INTERSTITIAL_REQUESTING", nullptr, false, &AdsManager::onInterstitialRequest},
      {"INTERSTITIAL_LOADED", &AdsManager::isInterstitialSucceed, true, &AdsManager::onInterstitialLoaded},
      {"INTERSTITIAL_FAILED", nullptr, false, &AdsManager::onInterstitialLoadedFailed},
      {"INTERSTITIAL_OPEN", nullptr, false, &AdsManager::onInterstitialOpen},
      {"INTERSTITIAL_CLICK", nullptr, false, &AdsManager::onInterstitialClick},
      {"INTERSTITIAL_CLOSE", nullptr, false, &AdsManager::onInterstitialClose},
      {"INTERSTITIAL_PLAY_ERROR", nullptr, false, &AdsManager::onInterstitialPlayError},
      {"INTERSPAGE_LOADED", nullptr, false, &AdsManager::onIntersPageLoaded},
      {"INTERSPAGE_FAILED", nullptr, false, &AdsManager::onIntersPageLoadedFailed},
      {"INTERSPAGE_OPEN", nullptr, false, &AdsManager::onIntersPageOpen},
      {"INTERSPAGE_CLOSE", nullptr, false, &AdsManager::onIntersPageClose},
      {"INTERSPAGE_CLICK", nullptr, false, &AdsManager::onIntersPageClick},
      {"REWARD_REQUESTING", nullptr, false, &AdsManager::onRewardRequest},
      {"REWARD_LOADED", &AdsManager::isRewardVideoSucceed, true, &AdsManager::onRewardLoaded},
      {"REWARD_FAILED", nullptr, false, &AdsManager::onRewardLoadFialed},
      {"REWARD_OPEN", nullptr, false, &AdsManager::onRewardOpen},
      {"REWARD_CLICK", nullptr, false, &AdsManager::onRewardClick},
      {"REWARD_PLAY_ERROR", nullptr, false, &AdsManager::onRewardPlayError},
      {"REWARD_CLOSE", nullptr, false, &AdsManager::onRewardInterrupt},
      {"REWARD_COMPLETE", nullptr, false, &AdsManager::onRewardComplete},
      {"USER_REWARD", nullptr, false, &AdsManager::onUserRewarded},
      {"NATIVE_LOADED", nullptr, false, &AdsManager::onNativeLoaded},
      {"NATIVE_FAILED", nullptr, false, &AdsManager::onNativeLoadedFailed},
      {"NATIVE_OPEN", nullptr, false, &AdsManager::onNativeOpen},
      {"NATIVE_CLICK", nullptr, false, &AdsManager::onNativeClick},
      {"NATIVE_CLOSE", nullptr, false, &AdsManager::onNativeClose},
  };
  for (const Entry& e : table)
    if (e.name == message) {
      // The flag changes before the signal fires, so a listener that reads it sees the new state.
      if (e.flag) this->*e.flag = e.value;
      (this->*e.callback)();
      return;
    }
}

void AdsManager::ImpressionCallback(const std::string& data) {
  SDKFunc::Log("用户级别的数据返回" + data);
  onImpressionDataCallback(data);
}

// The record goes out as received, without the parsing that AttributionDataCallback may do.
void AdsManager::ReyunAttributionCallback(const std::string& attribution) {
  SDKFunc::Log("热云归因数据返回" + attribution);
  onReyunAttributionCallback(attribution);
}

void AdsManager::AfUaMessageCallback(const std::string& afUaMessage) {
  SDKFunc::Log("AfUaMessageCallback" + afUaMessage);
  onAfUaMessageCallback(afUaMessage);
}

void AdsManager::AfIPMessageCallback(const std::string& afIPMessage) {
  SDKFunc::Log("AfIPMessageCallback" + afIPMessage);
  onAfIPMessageCallback(afIPMessage);
}

void AdsManager::RewardSecretKeyCallback(const std::string& secretKey) {
  SDKFunc::Log("激励密钥返回");  // never the key
  onRewardSecretKeyCallback(secretKey);
}

// Despite its prefix this is the receiving method; the signal it fires is onTransIdCallback.
void AdsManager::onTransIdDataCallback(const std::string& data) {
  SDKFunc::Log("TransId==" + data);
  onTransIdCallback(data);
}

void AdsManager::AttributionDataCallback(const std::string& attribution) {
  SDKFunc::Log("归因数据返回" + attribution);
  // "att_network" anywhere in the text picks the path: with it the record is read into
  // AttributionData, without it the raw string goes to onAttributionObjectCallback. One call fires
  // at most one of the two signals.
  if (attribution.find("att_network") == std::string::npos) {
    SDKFunc::Log("归因数据返回" + attribution);
    onAttributionObjectCallback(attribution);
    return;
  }
  const auto data = AttributionData::Read(attribution);
  // A record that cannot be read fires neither signal, so onAttributionDataCallback listeners are
  // called only with a record that was read.
  if (!data) {
    velmo::log::Error("SDK:an attribution record that is not JSON was dropped");
    return;
  }
  onAttributionDataCallback(*data);
}

}  // namespace velmo::NimboSDK
