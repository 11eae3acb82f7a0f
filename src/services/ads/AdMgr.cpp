/*
 * Plays rewarded videos by placement, tracks the splash and banner state, and turns ad revenue
 * data into an attribution event. OnInit starts the platform and then Subscribe ties the ads
 * bridge's callbacks to this manager under one life token. An offer enters its placement,
 * ShowRewardVideo uses that entry up and stores the reward, and a later bridge callback hands it
 * out through DeliverReward. When the platform refuses, the placement is entered again and a wait
 * screen holds a retry, which runs only while that entry still stands. The analytics of these
 * steps are built by RewardPairs and sent through Dot.
 */
#include "services/ads/AdMgr.h"

#include <fmt/format.h>
#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "framework/config/AppConst.h"
#include "framework/config/ConfigMgr.h"
#include "framework/data/TypedPrefs.h"
#include "framework/data/UserData.h"
#include "framework/events/EventMgr.h"
#include "framework/util/UtilLog.h"
#include "services/ServiceContext.h"
#include "services/ads/RewardAdLoadUI.h"
#include "services/device/PluginMgr.h"
#include "services/sdk/AdsManager.h"
#include "services/sdk/SDKManager.h"

namespace velmo::Logic::Global {

using NimboSDK::AdsManager;
using NimboSDK::SDKManager;
using services::PlayPlace;
using services::ServiceContext;

// The table is indexed by the enum's value, so both must keep the same order: win is 2 and
// names[2] is "win". A value outside the table, a negative one included, gives an empty name.
std::string_view NameOf(ERewardPosition position) {
  static constexpr std::string_view names[] = {
      "role",  "mini",   "win",     "change",    "pop",       "pop2",       "sale",     "box",       "star",
      "enegy", "skip",   "dog",     "dogbutton", "tipsjam",   "dailybonus", "unlock",   "shuangbei", "gift",
      "juese", "starup", "lcstart", "tili",      "dttiaoguo", "tstiaoguo",  "zhuangxiu"};
  const auto i = static_cast<std::size_t>(position);
  return i < std::size(names) ? names[i] : "";
}

std::string_view NameOf(EInterstitial placement) {
  switch (placement) {
    case EInterstitial::juese: return "juese";
    case EInterstitial::youxi: return "youxi";
    case EInterstitial::zhuangxiu: return "zhuangxiu";
    case EInterstitial::xiangce: return "xiangce";
  }
  return "";
}

namespace {

const ConfigModel& Config() { return ConfigMgr::Ins().ConfigModel; }

// Decides which of two bridge events pays out the reward; see the handlers in Subscribe.
bool GoogleOutsideEditor() { return AppConst::IsGoogleAndroid() && !ServiceContext::Get().editor; }

// The pairs of one rewarded-ad event, at most five.
struct EventPairs {
  std::vector<std::pair<DotKey, DotValue>> list;
  void Add(DotKey k, DotValue v) { list.emplace_back(std::move(k), std::move(v)); }
  // Past the end this answers an empty pair, so Send can always read five; CreateArrayList later
  // drops pairs without a key.
  const std::pair<DotKey, DotValue>& At(std::size_t i) const {
    static const std::pair<DotKey, DotValue> none;
    return i < list.size() ? list[i] : none;
  }
};

// Adds nothing for a place of kind Other, which is also the result when no place function is set.
void AddPlace(EventPairs& p) {
  const auto& place = ServiceContext::Get().place;
  const PlayPlace where = place ? place() : PlayPlace{};
  if (where.kind == PlayPlace::Kind::Care) p.Add("role", where.roleIndex);
  if (where.kind == PlayPlace::Kind::MiniGame) {
    p.Add("number", where.miniGameId);
    p.Add("level", where.level);
  }
}

// position, the place, then K1 and K2 of the extra pairs (only K1 with an error code).
EventPairs RewardPairs(std::string_view position, const std::optional<DotParam>& param, const char* errorCode) {
  EventPairs p;
  p.Add("position", std::string(position));
  if (errorCode) p.Add("error_code", errorCode);
  AddPlace(p);
  const DotParam none;
  const DotParam& extra = param ? *param : none;
  p.Add(extra.key1, extra.value1);
  // With an error code K2 has to go to stay within five: position, error_code, number, level and
  // K1 already fill them in a mini game.
  if (!errorCode) p.Add(extra.key2, extra.value2);
  return p;
}

// Spreads the pairs into the flat key and value arguments the Dot calls take. The callers wrap
// those calls in lambdas because a function pointer would lose their default arguments.
template <class F>
void Send(F&& event, std::string_view action, const EventPairs& p) {
  event(action, p.At(0).first, p.At(0).second, p.At(1).first, p.At(1).second, p.At(2).first, p.At(2).second,
        p.At(3).first, p.At(3).second, p.At(4).first, p.At(4).second);
}

void Task(std::string_view action, const EventPairs& p) {
  Send([](auto&&... a) { Dot::Task(a..., true); }, action, p);
}
void Click(std::string_view action, const EventPairs& p) {
  Send([](auto&&... a) { Dot::Click(a...); }, action, p);
}
void Show(std::string_view action, const EventPairs& p) {
  Send([](auto&&... a) { Dot::Show(a...); }, action, p);
}

}  // namespace

// When this is false, ShowRewardVideo grants the reward at once without a video or any analytics.
bool AdMgr::IsShowReward() const { return Config().showReward == 1 && !UserData::AgeRestrictedUser(); }

void AdMgr::Reset() {
  SplashAdIsWaitTimeOut = IsOpenedSplashAd = IsFinishSplashAd = BannerIsShowing = false;
  _eInterstitial = EInterstitial::juese;
  _eInterstitialName.clear();
  _onGetReward = nullptr;
  _curRewardLocation.clear();
  // Marking the token dead is what silences handlers already added to the bridge; dropping the
  // pointer alone would not set that flag.
  if (subscription_) subscription_->alive = false;
  subscription_.reset();
}

void AdMgr::OnInit() {
  if (AppConst::IsAndroid() || AppConst::IsGoogleAndroid()) SDKManager::Init();
  const ConfigModel& config = Config();
  // Attribution starts by default. On Google Android it is held back while IsGuiYinHouZhi is set
  // and not yet finished; on other Android builds it starts only for a channel in the configured
  // list, so an empty list means no start.
  bool attribution = true;
  if (AppConst::IsGoogleAndroid()) {
    attribution = !config.IsGuiYinHouZhi || UserData::IsFinishedGuiYinHouZhi();
  } else if (AppConst::IsAndroid()) {
    const auto& channels = config.allOpenInitAttributionChannels;
    attribution =
        std::find(channels.begin(), channels.end(), NimboSDK::ToolsManager::GetChannelName()) != channels.end();
  }
  if (attribution) SDKManager::InitAttribution();
  Subscribe();
  // The desktop's renderer has no ASTC textures.
  DaDianMgr::SetUserProperty("astc", -1, false);
  DaDianMgr::SetUserProperty("GraphicsDeviceType", "OpenGLES3", true);
}

void AdMgr::Subscribe() {
  AdsManager* ads = AdsManager::instance.Get();
  // Without the bridge nothing is subscribed, so no reward could be delivered later: the bridge
  // object has to exist before OnInit.
  if (!ads) return;
  // The earlier token ends first, so subscribing again does not leave two live sets of handlers.
  if (subscription_) subscription_->alive = false;
  subscription_ = std::make_shared<Life>();
  const Owner owner(subscription_);
  // Makes a handler that only logs. It keeps the bare pointer, so it must be given string
  // literals.
  const auto line = [](const char* text) { return [text] { Util::Log(text); }; };

  ads->onInitAdsSucceed.Add(owner, [this] {
    Util::Log("onInitAdsSucceed!!!");
    ShowBanner();
    if (AppConst::IsAndroid() && !SplashAdIsWaitTimeOut)
      if (auto* bridge = AdsManager::instance.Get()) bridge->LoadSplash(true);
  });
  ads->onSplashLoaded.Add(owner, [this] {
    Util::Log("onSplashLoaded");
    // A splash that loads after the start-up wait has timed out is not shown.
    if (SplashAdIsWaitTimeOut) return;
    if (auto* bridge = AdsManager::instance.Get()) bridge->ShowSplash();
    IsOpenedSplashAd = true;
    Util::Log("成功展示开屏广告");
  });
  ads->onSplashImpression.Add(owner, [this] {
    Util::Log("onSplashImpression!!!");
    IsFinishSplashAd = true;
  });
  // A splash that fails once shown will report no impression: the start-up wait ends here instead.
  ads->onSplashLoadedFailed.Add(owner, [this] {
    Util::Log("onSplashLoadedFailed");
    if (IsOpenedSplashAd) IsFinishSplashAd = true;
  });
  // Only one of this event and onUserRewarded pays on a given platform: onUserRewarded on Google
  // Android outside the editor, onRewardComplete elsewhere.
  ads->onRewardComplete.Add(owner, [this] {
    if (!GoogleOutsideEditor()) DeliverReward();
  });
  ads->onUserRewarded.Add(owner, [this] {
    if (GoogleOutsideEditor()) DeliverReward();
  });
  ads->onRewardInterrupt.Add(owner, [] {
    Util::Log("onRewardInterrupt!!!");
    EventMgr::Notify(E::OnExitRewardAd);
  });
  ads->onImpressionDataCallback.Add(owner, [](const std::string& data) { OnImpressionDataCallback(data); });
  ads->onBannerImpression.Add(owner, [this] {
    BannerIsShowing = true;
    Util::Log("banner展示成功");
    DaDianMgr::ShowEvent("banner", "banner", "click");
  });
  ads->onBannerLoadedFailed.Add(owner, [this] {
    BannerIsShowing = false;
    Util::Log("Banner加载失败");
  });
  ads->onInterstitialOpen.Add(owner, [this] {
    Dot::LogEvent("interstitial_open", "position", _eInterstitialName);
    Util::Log("Interstitial 打开");
  });
  ads->onInterstitialClose.Add(owner, [this] {
    Dot::LogEvent("interstitial_impression", "position", _eInterstitialName);
    Util::Log("Interstitial 关闭");
  });
  ads->onInterstitialLoadedFailed.Add(owner, line("Interstitial载入失败"));
  ads->onRewardOpen.Add(owner, line("onRewardOpen"));
  ads->onRewardLoaded.Add(owner, line("onRewardLoaded"));
  ads->onRewardLoadFialed.Add(owner, line("onRewardLoadFailed!!!"));
  ads->onInterstitialLoaded.Add(owner, line("Interstitial载入成功"));
  ads->onBannerClick.Add(owner, line("Banner点击"));
  ads->onNativeLoaded.Add(owner, line("Native加载成功"));
  ads->onNativeLoadedFailed.Add(owner, line("Native加载失败"));
  ads->onNativeOpen.Add(owner, line("Native打开"));
  ads->onNativeClick.Add(owner, line("Native点击"));
  ads->onNativeClose.Add(owner, line("Native关闭"));
}

void AdMgr::ShowRewardVideo(ERewardPosition rewardPosition, std::function<void()> onGetReward,
                            std::optional<DotParam> dotParam) {
  if (!IsShowReward()) {
    if (onGetReward) onGetReward();
    return;
  }
  const std::string position(NameOf(rewardPosition));

  // Until this key is stored, the request goes through the permission question first and starts
  // over from the top with the same arguments. Without the plugin object the video is tried
  // directly.
  if (!TypedPrefs::Store().HasKey("RequestDeviceInfoPermission"))
    if (auto* plugin = Core::Mgr::TimerMgr::PluginMgr::Ins()) {
      plugin->RequestDeviceInfoPermission(
          [this, rewardPosition, onGetReward, dotParam] { ShowRewardVideo(rewardPosition, onGetReward, dotParam); });
      return;
    }

  // Stored before the platform is called, so a completion raised during that call already finds
  // it. It replaces any reward still pending. The reward runs before its event, whose place is
  // read at delivery and not at the request.
  _onGetReward = [onGetReward, position, dotParam] {
    if (onGetReward) onGetReward();
    Show("reward_impression", RewardPairs(position, dotParam, nullptr));
  };

  // Using the offer removes its entry, so closing the screen afterwards does not report it as left
  // unused. A missing entry is only logged and the video still plays.
  const auto entered = std::find(_curRewardLocation.begin(), _curRewardLocation.end(), position);
  if (entered != _curRewardLocation.end())
    _curRewardLocation.erase(entered);
  else if (Util::LogEnabled())
    log::Warn("错误！当前激励位没有进行Location登记！！！");

  Click("reward_trigger", RewardPairs(position, dotParam, nullptr));
  AdsManager* ads = AdsManager::instance.Get();
  // Only the answer 1 counts as opened; a missing bridge takes the same path as a refusal.
  const int answer = ads ? ads->ShowRewardVideo(position) : 3198;
  if (answer == 1) {
    Show("reward_open", RewardPairs(position, dotParam, nullptr));
    return;
  }
  Task("reward_error", RewardPairs(position, dotParam, "302"));
  // The entry was removed above, so this adds it back and reports the location again. The retry
  // depends on it: OnExitRewardLocation removes it when the offer is closed, and that cancels the
  // retry.
  OnEnterRewardLocation(rewardPosition);
  auto retry = [this, rewardPosition, onGetReward, dotParam] {
    // The offer was left while waiting (its screen closed): nothing is left to reward.
    if (!IsLocationEntered(rewardPosition)) {
      Util::Log("激励重试已取消: {}", NameOf(rewardPosition));
      return;
    }
    ShowRewardVideo(rewardPosition, onGetReward, dotParam);
  };
  // The game's own wait screen takes precedence when start-up has set one.
  if (const auto& open = ServiceContext::Get().openRewardWait)
    open(std::move(retry));
  else
    RewardAdLoadUI::Open(std::move(retry));
}

void AdMgr::DeliverReward() {
  // Taken out before it runs: a second completion, or one raised by the reward itself, finds nothing.
  auto reward = std::move(_onGetReward);
  // A moved-from std::function is not guaranteed to be empty, so it is cleared explicitly.
  _onGetReward = nullptr;
  if (reward) reward();
}

bool AdMgr::IsLocationEntered(ERewardPosition position) const {
  return std::find(_curRewardLocation.begin(), _curRewardLocation.end(), NameOf(position)) != _curRewardLocation.end();
}

void AdMgr::OnEnterRewardLocation(ERewardPosition position, const std::optional<DotParam>&) {
  // Entering twice keeps one entry and sends one event, so a single exit or a single video is
  // enough to clear it.
  if (IsLocationEntered(position)) return;
  EventPairs p;
  p.Add("position", std::string(NameOf(position)));
  AddPlace(p);
  Task("reward_location", p);
  _curRewardLocation.emplace_back(NameOf(position));
}

void AdMgr::OnExitRewardLocation(ERewardPosition position, const std::optional<DotParam>& param) {
  const auto it = std::find(_curRewardLocation.begin(), _curRewardLocation.end(), NameOf(position));
  // A placement that was never entered, or whose offer was already used by a video, reports
  // nothing here.
  if (it == _curRewardLocation.end()) return;
  _curRewardLocation.erase(it);
  Task("reward_error", RewardPairs(NameOf(position), param, "505"));
}

void AdMgr::ShowInterstitial(EInterstitial eInterstitial, std::function<void()>, std::function<void()>,
                             std::function<void()>, std::function<void()>, float) {
  _eInterstitial = eInterstitial;
  // Kept as a member because the open and close handlers in Subscribe report the position from it.
  _eInterstitialName = std::string(NameOf(eInterstitial));
  Dot::LogEvent("intersitial_location", "error_code", "502", "position", _eInterstitialName);
}

Routine AdMgr::IEShowBanner() {
  co_await Seconds(2.5);
  ShowBanner();
}

// Banners are off (`IsShowBanner` is false): nothing is asked of the platform.
void AdMgr::ShowBanner() {}

void AdMgr::HideBanner() {
  Util::Log("HideBanner");
  if (auto* ads = AdsManager::instance.Get()) ads->HideBanenr();
  // Cleared even without a bridge, so the flag does not depend on a callback.
  BannerIsShowing = false;
}

void AdMgr::OnImpressionDataCallback(const std::string& data) {
  if (!AppConst::IsGoogleAndroid() && !AppConst::IsHaiWaiIOS()) return;
  const auto json = ParseJson(data);
  // Reads a field as text whether it came quoted or bare: "12.5" and 12.5 give the same result. A
  // missing key, null, an object or an array gives no value.
  const auto text = [&](const char* key) -> std::optional<std::string> {
    if (!json.is_object() || !json.contains(key)) return std::nullopt;
    const auto& v = json[key];
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number() || v.is_boolean()) return v.dump();
    return std::nullopt;
  };
  const auto adtype = text("adtype");
  if (!adtype) {
    log::Error("impression data without an ad type was dropped");
    return;
  }
  if (*adtype != "reward") return;
  const auto ecpmText = text("ecpm");
  float ecpm = 0;
  // from_chars takes no leading space or plus sign and stops at the first character that does not
  // fit, so "3.5x" reads as 3.5. The isfinite test rejects "inf" and "nan", which it would
  // otherwise accept.
  const bool read = ecpmText &&
                    std::from_chars(ecpmText->data(), ecpmText->data() + ecpmText->size(), ecpm).ec == std::errc() &&
                    std::isfinite(ecpm);
  if (!read) {
    log::Error("impression data whose eCPM is not a number was dropped");
    return;
  }
  std::vector<float> values = UserData::ECPMValues();
  // Values are stored before the checks below, so the history grows even when no event can be sent
  // yet.
  values.push_back(ecpm);
  UserData::ECPMValues(values);

  const ConfigModel& config = Config();
  const int count = config.ecpm_count;
  // A count of zero or less would break the division below, and a shorter history has no full
  // window to average.
  if (count <= 0 || values.size() < static_cast<std::size_t>(count)) return;
  double sum = 0;
  // Sums the newest values only: with a count of 3 and the values 1, 2, 6, 7 it adds 2 + 6 + 7 =
  // 15, an average of 5.
  for (std::size_t i = values.size() - count; i < values.size(); ++i) sum += values[i];
  const double average = sum / count;
  Preferences& store = TypedPrefs::Store();
  // The average must be strictly above the limit, so 5 against a limit of 5 sends nothing. The
  // stored key keeps the event to one per set of preferences.
  if (average <= config.ecpm_value || store.HasKey("EcpmDaDian")) return;
  const DateTime first = UserData::FirstLoginTime();
  if (first == DateTime::MinValue()) return;
  Calendar& calendar = Engine::Get().calendar;
  // Counts only within 24 hours of the first login; exactly 86400 seconds still passes. The offset
  // turns the stored local time into Unix time so that both sides can be subtracted.
  if (calendar.UnixSeconds() - first.ToUnix(calendar.UtcOffsetSeconds()) > 24 * 3600) return;
  store.SetInt("EcpmDaDian", 1);
  // The name carries both settings, so changing either one in the configuration changes the event:
  // a count of 3 gives a name starting with "reward_3_ecpm_".
  const std::string name = fmt::format("reward_{}_ecpm_{}", count, config.ecpm_value);
  NimboSDK::AttributionManager::LogAppFlyerEvent(name);
  Util::Log("记录AF打点:{}", name);
}

}  // namespace velmo::Logic::Global
