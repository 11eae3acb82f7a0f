#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace velmo {

// Each record lists its fields once, by their key in the configuration file, for reading and writing:
//     template <class V> void Visit(V& v) { v.Value("showInter", showInter); v.List("CompleteLevels", ...); }
// Value: a number, flag or text; Record: a nested record, filled in place; List: the file's items are appended
// to the built-in ones; Array: replaced whole; Map: the file's entries are added.

struct TestGroupInfo {
  int TestId = -1;  // no group
  float Ratio = 0;
  template <class V>
  void Visit(V& v) {
    v.Value("TestId", TestId);
    v.Value("Ratio", Ratio);
  }
};

struct TicketsData {
  int miniGameConsumeTicketsCount = 1;
  int rewardAddMiniGameTicketsTimesLimit = 2;
  int rewardAddMiniGameTicketsCount = 5;
  int miniGameTicketsCountMax = 5;
  int miniGameTicketsResumeRate = 180;
  int miniGameWinRewardStarCount = 100;
  int careGameRewardStartCount = 400;
  int rewardAddStarTimesLimit = 5;
  int rewardAddStarCount = 699;
  std::vector<int> starMultipleCount{2, 3, 5, 3, 2};
  int homeRewardAdAddStarTimesLimit = 3;
  int homeRewardAdAddStarCount = 800;
  int inGameRewardAddStarCount = 500;
  bool inGameRewardAddStarSwitch = false;
  int inGameRewardGiftDuration = 20;
  int inGameRewardGiftCountDown = 10;
  bool beforeUnlockRoleSwitch = true;
  bool isOpenWenJuan = false;

  template <class V>
  void Visit(V& v) {
    v.Value("miniGameConsumeTicketsCount", miniGameConsumeTicketsCount);
    v.Value("rewardAddMiniGameTicketsTimesLimit", rewardAddMiniGameTicketsTimesLimit);
    v.Value("rewardAddMiniGameTicketsCount", rewardAddMiniGameTicketsCount);
    v.Value("miniGameTicketsCountMax", miniGameTicketsCountMax);
    v.Value("miniGameTicketsResumeRate", miniGameTicketsResumeRate);
    v.Value("miniGameWinRewardStarCount", miniGameWinRewardStarCount);
    v.Value("careGameRewardStartCount", careGameRewardStartCount);
    v.Value("rewardAddStarTimesLimit", rewardAddStarTimesLimit);
    v.Value("rewardAddStarCount", rewardAddStarCount);
    v.List("starMultipleCount", starMultipleCount);
    v.Value("homeRewardAdAddStarTimesLimit", homeRewardAdAddStarTimesLimit);
    v.Value("homeRewardAdAddStarCount", homeRewardAdAddStarCount);
    v.Value("inGameRewardAddStarCount", inGameRewardAddStarCount);
    v.Value("inGameRewardAddStarSwitch", inGameRewardAddStarSwitch);
    v.Value("inGameRewardGiftDuration", inGameRewardGiftDuration);
    v.Value("inGameRewardGiftCountDown", inGameRewardGiftCountDown);
    v.Value("beforeUnlockRoleSwitch", beforeUnlockRoleSwitch);
    v.Value("isOpenWenJuan", isOpenWenJuan);
  }
};

struct ShangYe3_ZhuanPanStar {
  std::vector<int> pisa{50, 100, 200, 500, 300, 50, 1000};
  template <class V>
  void Visit(V& v) {
    v.List("pisa", pisa);
  }
};

struct ShangYe3 {
  bool qiPaoIsOpen = false;
  bool DaoJuGetIsOpen = false;
  bool huDongIsOpen = true;
  bool diTanMaiChuIsOpen = true;
  bool zhuanPanIsOpen = true;
  bool baoXiangIsOpen = true;
  int baoXiangNum = 9;
  std::vector<int> baoXiangGaiLv{5, 5, 20, 17, 17, 17, 17, 17, 100};
  std::vector<int> baoXiangStarNum{20, 30, 50, 20, 30, 50, 80, 80};
  int baoXiangOpenNum = 3;
  int baoXiangFreeOpenNum = 3;
  int daoJuGetSteps = 3;
  ShangYe3_ZhuanPanStar ZhuanPanStar;

  template <class V>
  void Visit(V& v) {
    v.Value("qiPaoIsOpen", qiPaoIsOpen);
    v.Value("DaoJuGetIsOpen", DaoJuGetIsOpen);
    v.Value("huDongIsOpen", huDongIsOpen);
    v.Value("diTanMaiChuIsOpen", diTanMaiChuIsOpen);
    v.Value("zhuanPanIsOpen", zhuanPanIsOpen);
    v.Value("baoXiangIsOpen", baoXiangIsOpen);
    v.Value("baoXiangNum", baoXiangNum);
    v.List("baoXiangGaiLv", baoXiangGaiLv);
    v.List("baoXiangStarNum", baoXiangStarNum);
    v.Value("baoXiangOpenNum", baoXiangOpenNum);
    v.Value("baoXiangFreeOpenNum", baoXiangFreeOpenNum);
    v.Value("daoJuGetSteps", daoJuGetSteps);
    v.Record("ZhuanPanStar", ZhuanPanStar);
  }
};

struct ShowInterstitialTime {
  int Level1ShowInterstitialTime = 30;
  int OtherLevelShowInterstitialTime = 30;
  template <class V>
  void Visit(V& v) {
    v.Value("Level1ShowInterstitialTime", Level1ShowInterstitialTime);
    v.Value("OtherLevelShowInterstitialTime", OtherLevelShowInterstitialTime);
  }
};

// The cross-promotion panel by position: 0 home, 1 care-level finish, 2 decoration, 3 in-game.
struct ADInside {
  std::vector<int> showInside{0, 0, 0, 0};
  std::vector<int> insidePosition{0, 1, 2, 3};
  std::vector<int> insideTime{0, 20, 20, 20};
  // Data file address per position; an empty entry means the first. Empty unless the settings give them.
  std::vector<std::string> jsonPath{"", "", "", ""};
  int insideDelay = 60;

  template <class V>
  void Visit(V& v) {
    v.Array("showInside", showInside);
    v.Array("insidePosition", insidePosition);
    v.Array("insideTime", insideTime);
    v.Array("jsonPath", jsonPath);
    v.Value("insideDelay", insideDelay);
  }
};

// The game's main configuration, read from "VelmoMainConfig.json"; what the file leaves out keeps these values.
struct ConfigModel {
  int showInter = 1;
  int showBanner = 1;
  int showReward = 1;
  int showComment = 0;
  int inReview = 0;
  std::string abTestName = "default_testgroup";
  std::vector<TestGroupInfo> allTestGroup;
  velmo::TicketsData TicketsData;
  ShangYe3 shangYe3;
  velmo::ShowInterstitialTime ShowInterstitialTime;
  std::vector<int> MiniGameOrder;
  std::vector<int> CareGameOrder;
  std::vector<int> CompleteLevels;
  std::vector<int> FurnishNumbers;
  std::vector<int> UnlockRooms;
  std::vector<std::vector<int>> MiniGameLevelOrder;
  bool popupAppReview = false;
  int SDSwitch = 1;
  velmo::ADInside ADInside;
  int ecpm_value = 100;
  int ecpm_count = 3;
  int splashAdWaitDuration = 5;
  bool showSplashAd = true;
  int FirstLevelSevenDayOpen = 0;
  std::map<std::string, bool> AttributionChannelAntiAddictionControls;
  std::vector<std::string> allOpenAntiAddictionChannels;
  bool IsGuiYinHouZhi = false;
  std::vector<std::string> allOpenInitAttributionChannels;

  // Completes a model once it has been read: built-in orders where the file gave none, holiday levels removed.
  void OnInit();

  template <class V>
  void Visit(V& v) {
    v.Value("showInter", showInter);
    v.Value("showBanner", showBanner);
    v.Value("showReward", showReward);
    v.Value("showComment", showComment);
    v.Value("inReview", inReview);
    v.Value("abTestName", abTestName);
    v.List("allTestGroup", allTestGroup);
    v.Record("TicketsData", TicketsData);
    v.Record("shangYe3", shangYe3);
    v.Record("ShowInterstitialTime", ShowInterstitialTime);
    v.List("MiniGameOrder", MiniGameOrder);
    v.List("CareGameOrder", CareGameOrder);
    v.List("CompleteLevels", CompleteLevels);
    v.List("FurnishNumbers", FurnishNumbers);
    v.List("UnlockRooms", UnlockRooms);
    v.List("MiniGameLevelOrder", MiniGameLevelOrder);
    v.Value("popupAppReview", popupAppReview);
    v.Value("SDSwitch", SDSwitch);
    v.Record("ADInside", ADInside);
    v.Value("ecpm_value", ecpm_value);
    v.Value("ecpm_count", ecpm_count);
    v.Value("splashAdWaitDuration", splashAdWaitDuration);
    v.Value("showSplashAd", showSplashAd);
    v.Value("FirstLevelSevenDayOpen", FirstLevelSevenDayOpen);
    v.Map("AttributionChannelAntiAddictionControls", AttributionChannelAntiAddictionControls);
    v.List("allOpenAntiAddictionChannels", allOpenAntiAddictionChannels);
    v.Value("IsGuiYinHouZhi", IsGuiYinHouZhi);
    v.List("allOpenInitAttributionChannels", allOpenInitAttributionChannels);
  }
};

// The star price of the tool card at each index of the tool strip. Built in code, never read from a file.
struct StarConsumption {
  std::vector<int> props;
  StarConsumption();
};

// Maps a configuration text onto `model` by the rules above. False, with a reason, when the text is not a JSON
// object or a value has the wrong type; `model` is then left as it was.
bool ReadConfigModel(std::string_view json, ConfigModel& model, std::string& error);
// The model as compact JSON in field order.
std::string WriteConfigModel(ConfigModel& model);

}  // namespace velmo
