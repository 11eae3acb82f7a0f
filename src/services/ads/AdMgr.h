#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Life.h"
#include "engine/core/Routine.h"
#include "framework/core/Singleton.h"
#include "services/analytics/DaDianMgr.h"

namespace velmo::Logic::Global {

// The rewarded placements of the whole game; a placement's name is its analytics position.
enum class ERewardPosition {
  role = 0,
  mini,
  win,
  change,
  pop,
  pop2,
  sale,
  box,
  star,
  enegy,
  skip,
  dog,
  dogbutton,
  tipsjam,
  dailybonus,
  unlock,
  shuangbei,
  gift,
  juese,
  starup,
  lcstart,
  tili,
  dttiaoguo,
  tstiaoguo,
  zhuangxiu,
};
std::string_view NameOf(ERewardPosition position);

enum class EInterstitial { juese = 0, youxi, zhuangxiu, xiangce };
std::string_view NameOf(EInterstitial placement);

// The game's one ad manager: starts the platform's ads, follows the splash at start-up, runs rewarded videos
// by placement with their analytics, and answers banner and interstitial requests (neither ever shows).
class AdMgr : public Object, public Singleton<AdMgr> {
 public:
  bool SplashAdIsWaitTimeOut = false;
  bool IsOpenedSplashAd = false;
  bool IsFinishSplashAd = false;
  bool BannerIsShowing = false;

  // Start-up, once: the platform's start, attribution, the ads bridge's callbacks, two user properties.
  void OnInit();

  // Plays a rewarded video for `rewardPosition`; `onGetReward` runs once, when the video has been watched.
  void ShowRewardVideo(ERewardPosition rewardPosition, std::function<void()> onGetReward = {},
                       std::optional<DotParam> dotParam = std::nullopt);
  // An offer for the placement is on screen, or is no longer.
  void OnEnterRewardLocation(ERewardPosition position, const std::optional<DotParam>& param = std::nullopt);
  void OnExitRewardLocation(ERewardPosition position, const std::optional<DotParam>& param = std::nullopt);
  bool IsShowReward() const;

  // Records the request's analytics only: interstitials never show, and no callback runs.
  void ShowInterstitial(EInterstitial eInterstitial, std::function<void()> loadFailCb = {},
                        std::function<void()> openBeforeCallback = {}, std::function<void()> openCb = {},
                        std::function<void()> closeCb = {}, float time = -1);
  bool IsShowBanner() const { return false; }
  Routine IEShowBanner();
  void ShowBanner();
  void HideBanner();

  static void OnImpressionDataCallback(const std::string& data);

  // Whether a placement's offer is entered and not used yet.
  bool IsLocationEntered(ERewardPosition position) const;
  bool HasPendingReward() const { return static_cast<bool>(_onGetReward); }
  // Back to the state of a fresh start (between tests).
  void Reset();

 private:
  friend class Singleton<AdMgr>;
  AdMgr() = default;
  void DeliverReward();
  void Subscribe();

  EInterstitial _eInterstitial = EInterstitial::juese;
  std::string _eInterstitialName;
  std::function<void()> _onGetReward;
  std::vector<std::string> _curRewardLocation;
  std::shared_ptr<Life> subscription_;  // ends the bridge subscriptions when reset
};

}  // namespace velmo::Logic::Global
