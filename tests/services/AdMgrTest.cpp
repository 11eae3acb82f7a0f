// Rewarded videos by placement: granted once, or not at all, with the placement's analytics in pairs.
#include <gtest/gtest.h>

#include "framework/data/UserData.h"
#include "services/ServicesFixture.h"
#include "services/ads/RewardAdLoadUI.h"
#include "services/analytics/DaDianMgr.h"

namespace velmo {
namespace {

using Logic::Global::ERewardPosition;
using Logic::Global::RewardAdLoadUI;
using V = std::vector<std::string>;
using Video = platform::TestPlatform::Video;

class AdMgrTest : public test::ServicesTest {
 protected:
  // The permission flag is set so that requests go straight to the video. Start-up's own calls are
  // run out and cleared, so each test sees only what it causes.
  AdMgrTest() {
    prefs->SetInt("RequestDeviceInfoPermission", 1);  // asked before
    ads().OnInit();
    Frames(2);  // start-up's messages
    ClearCalls();
  }
  // Only the rewarded-ad events, action and payload.
  V RewardEvents() const {
    V out;
    for (const auto& line : Analytics())
      if (line.find("reward_") != std::string::npos) out.push_back(line);
    return out;
  }
  int granted = 0;
  // The callback counts on the fixture, so a reward given twice shows as 2 and not merely as
  // given.
  std::function<void()> Grant() {
    return [this] { ++granted; };
  }
};

TEST_F(AdMgrTest, AVideoGrantsOnceOnlyWhenWatched) {
  struct Case {
    Video video;
    int granted;
    V events;
  };
  // A video closed early has opened but records no impression and pays nothing. One that can't be
  // shown records an error, and then the offer is entered as the wait for a video begins.
  const Case cases[] = {
      {Video::Grant,
       1,
       {R"(logClickEvent | reward_trigger | [{"position":"gift"}])",
        R"(logShowEvent | reward_open | [{"position":"gift"}])",
        R"(logShowEvent | reward_impression | [{"position":"gift"}])"}},
      {Video::CloseEarly,
       0,
       {R"(logClickEvent | reward_trigger | [{"position":"gift"}])",
        R"(logShowEvent | reward_open | [{"position":"gift"}])"}},
      {Video::NothingToShow,
       0,
       {R"(logClickEvent | reward_trigger | [{"position":"gift"}])",
        R"(logTaskEvent | reward_error | [{"position":"gift","error_code":"302"}])",
        R"(logTaskEvent | reward_location | [{"position":"gift"}])"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.video));
    // Starts each case without the entered offers or pending reward of the one before, which would
    // change its events.
    ads().Reset();
    ads().OnInit();
    ClearCalls();
    granted = 0;
    test->video = c.video;
    ads().ShowRewardVideo(ERewardPosition::gift, Grant());
    // The reward arrives in a later frame, so callers can't count on it when `ShowRewardVideo`
    // returns.
    EXPECT_EQ(granted, 0);  // never inside the request
    Frames(4);
    if (c.video == Video::Grant) {
      SendToBridge("Callback", "REWARD_COMPLETE");  // a second completion finds nothing pending
      Frames(2);
    }
    EXPECT_EQ(granted, c.granted);
    EXPECT_EQ(RewardEvents(), c.events);
    EXPECT_FALSE(engine().time.paused);
    // A refused video leaves the waiting screen open, and it has to go before the case ends.
    if (auto* wait = RewardAdLoadUI::Current()) wait->Close();
    Frames(1);
  }
}

// The first reward must be let go before its callback runs. Clearing it afterwards would wipe the
// one the callback has just set for `pop2`, and the count would stop at 1. Eight frames give both
// videos time to finish.
TEST_F(AdMgrTest, ARewardThatAsksForTheNextVideoKeepsThatOnesReward) {
  ads().ShowRewardVideo(ERewardPosition::gift, [this] {
    ++granted;
    ads().ShowRewardVideo(ERewardPosition::pop2, Grant());
  });
  Frames(8);
  EXPECT_EQ(granted, 2);
  EXPECT_FALSE(ads().HasPendingReward());
}

// With rewards off the callback runs inside the call itself, unlike the usual path, and no event
// of any kind is sent.
TEST_F(AdMgrTest, RewardsOffGrantAtOnceWithoutAnalytics) {
  config().showReward = 0;
  ads().ShowRewardVideo(ERewardPosition::gift, Grant());
  EXPECT_EQ(granted, 1);
  EXPECT_TRUE(Analytics().empty());
}

TEST_F(AdMgrTest, OnChannelsThatRewardOnTheUserMessageCompletionAloneGrantsNothing) {
  AppConst::ChannelMacro = "GoogleAndroid";
  ads().ShowRewardVideo(ERewardPosition::gift, Grant());
  Frames(4);  // the test platform sends both; only one of them counts
  EXPECT_EQ(granted, 1);
  // The completion sent by hand comes ahead of the platform's user message. The count stays at 1
  // after it and reaches 2 only when that message arrives.
  ads().ShowRewardVideo(ERewardPosition::gift, Grant());
  SendToBridge("Callback", "REWARD_COMPLETE");
  Frames(1);
  EXPECT_EQ(granted, 1);
  Frames(3);
  EXPECT_EQ(granted, 2);
}

TEST_F(AdMgrTest, OffersAreEnteredAndLeftInPairs) {
  // How many pairs are sent depends on the event: the video's events carry the first two, the 505
  // error only the first, and the location none. The third pair is in no event.
  const DotParam param("id", 7, "kind", "bed", "third", 3);
  ads().OnEnterRewardLocation(ERewardPosition::gift, param);
  ads().OnEnterRewardLocation(ERewardPosition::gift, param);  // once only
  ads().OnExitRewardLocation(ERewardPosition::gift, param);   // untaken
  ads().OnExitRewardLocation(ERewardPosition::gift, param);   // already left
  // Entered without the pairs; they come with the video request, and its events carry them.
  ads().OnEnterRewardLocation(ERewardPosition::zhuangxiu);
  ads().ShowRewardVideo(ERewardPosition::zhuangxiu, Grant(), param);
  ads().OnExitRewardLocation(ERewardPosition::zhuangxiu);  // taken: nothing
  Frames(4);
  // Four calls for `gift` give two lines, as the repeated enter and the repeated exit are ignored.
  // The taken offer has no 505 line, since its exit found it used.
  EXPECT_EQ(RewardEvents(), (V{
                                R"(logTaskEvent | reward_location | [{"position":"gift"}])",
                                R"(logTaskEvent | reward_error | [{"position":"gift","error_code":"505","id":7}])",
                                R"(logTaskEvent | reward_location | [{"position":"zhuangxiu"}])",
                                R"(logClickEvent | reward_trigger | [{"position":"zhuangxiu","id":7,"kind":"bed"}])",
                                R"(logShowEvent | reward_open | [{"position":"zhuangxiu","id":7,"kind":"bed"}])",
                                R"(logShowEvent | reward_impression | [{"position":"zhuangxiu","id":7,"kind":"bed"}])",
                            }));
  EXPECT_EQ(granted, 1);
}

TEST_F(AdMgrTest, TheModuleInUseAddsItsPairsBeforeTheCallers) {
  using Kind = services::PlayPlace::Kind;
  // In a mini game the last two values are sent as `number` 4 and `level` 12, and -999 is not
  // sent. In care the second value is sent as `role`.
  services::ServiceContext::Get().place = [] { return services::PlayPlace{Kind::MiniGame, -999, 4, 12}; };
  const DotParam param("a", 1);
  test->video = Video::NothingToShow;
  ads().ShowRewardVideo(ERewardPosition::mini, {}, param);
  // The place is asked for again at each event, so this change affects only the offer entered
  // next.
  services::ServiceContext::Get().place = [] { return services::PlayPlace{Kind::Care, 2}; };
  ads().OnEnterRewardLocation(ERewardPosition::juese);
  EXPECT_EQ(RewardEvents(),
            (V{
                R"(logClickEvent | reward_trigger | [{"position":"mini","number":4,"level":12,"a":1}])",
                R"(logTaskEvent | reward_error | [{"position":"mini","error_code":"302","number":4,"level":12,"a":1}])",
                R"(logTaskEvent | reward_location | [{"position":"mini","number":4,"level":12}])",
                R"(logTaskEvent | reward_location | [{"position":"juese","role":2}])",
            }));
}

TEST_F(AdMgrTest, ARefusedVideoIsRetriedOnceOneLoads) {
  test->video = Video::NothingToShow;
  // Without a loaded video the wait has nothing to retry until the `REWARD_LOADED` message comes.
  bridge().isRewardVideoSucceed = false;
  ads().ShowRewardVideo(ERewardPosition::gift, Grant());
  ASSERT_NE(RewardAdLoadUI::Current(), nullptr);
  EXPECT_TRUE(ads().IsLocationEntered(ERewardPosition::gift));
  test->video = Video::Grant;
  Play(1.2);
  SendToBridge("Callback", "REWARD_LOADED");
  // The message comes at about 1.2 s, and nothing is asked for by 1.4 s. The second request is
  // there by 1.6 s, so the wait acts on its next poll and not on the message.
  Play(0.2);
  EXPECT_EQ(test->CallsOf("showRewardVideo").size(), 1u);  // waits for the next poll
  Play(0.2);
  EXPECT_EQ(test->CallsOf("showRewardVideo").size(), 2u);
  Frames(4);
  EXPECT_EQ(granted, 1);
  EXPECT_EQ(RewardAdLoadUI::Current(), nullptr);
}

TEST_F(AdMgrTest, ARetryWhoseOfferWasLeftIsDropped) {
  test->video = Video::NothingToShow;
  ads().ShowRewardVideo(ERewardPosition::gift, Grant());
  ads().OnExitRewardLocation(ERewardPosition::gift);  // its screen closed meanwhile
  // The platform would now grant, so a retry that got through would show both as a second call and
  // as a reward.
  test->video = Video::Grant;
  SendToBridge("Callback", "REWARD_LOADED");
  Play(1);
  EXPECT_EQ(test->CallsOf("showRewardVideo").size(), 1u);
  EXPECT_EQ(granted, 0);
}

TEST_F(AdMgrTest, TheWaitGivesUpAfterFiveSecondsAndReopeningStartsItAfresh) {
  bridge().isRewardVideoSucceed = false;
  int retries = 0;
  RewardAdLoadUI::Open([&] { ++retries; });
  Play(3);
  // Reopening gives back the same screen with its time and callback replaced. After 4.5 s of the
  // new five the progress is 0.9; without the restart it would have ended two seconds after this
  // line. Giving up runs neither callback.
  RewardAdLoadUI& screen = RewardAdLoadUI::Open([&] { retries += 10; });  // one wait, started over
  Play(4.5);
  EXPECT_EQ(RewardAdLoadUI::Current(), &screen);
  EXPECT_NEAR(screen.Progress(), 0.9f, 0.02f);
  Play(0.6);
  EXPECT_EQ(RewardAdLoadUI::Current(), nullptr);
  EXPECT_EQ(retries, 0);
  RewardAdLoadUI::Open([&] { ++retries; });
  // The two callbacks add different amounts, so the sum tells which ran: 10 is the last one once,
  // 11 would be both and 20 the last one twice.
  RewardAdLoadUI::Open([&] { retries += 10; });
  SendToBridge("Callback", "REWARD_LOADED");
  Play(1);
  EXPECT_EQ(retries, 10);  // the last retry, once
}

TEST_F(AdMgrTest, TheFirstRequestAsksForThePermissionFirst) {
  prefs->DeleteKey("RequestDeviceInfoPermission");
  ads().ShowRewardVideo(ERewardPosition::gift, Grant());
  // The key is written when the question is put, not when it is answered, so asking happens once.
  // The video itself waits for the answer.
  EXPECT_TRUE(prefs->HasKey("RequestDeviceInfoPermission"));  // before the answer
  EXPECT_EQ(test->CallsOf("RequestPhonePermissions").size(), 1u);
  EXPECT_TRUE(test->CallsOf("showRewardVideo").empty());
  Frames(1);  // the answer
  EXPECT_EQ(test->CallsOf("showRewardVideo").size(), 1u);
  Frames(4);
  EXPECT_EQ(granted, 1);
  ads().ShowRewardVideo(ERewardPosition::gift, Grant());
  EXPECT_EQ(test->CallsOf("RequestPhonePermissions").size(), 1u);
}

TEST_F(AdMgrTest, ASplashThatFailsOnceShownEndsTheWait) {
  // Set by hand in place of a splash that has opened; its failure must still set
  // `IsFinishSplashAd`.
  ads().IsOpenedSplashAd = true;
  SendToBridge("Callback", "SPLASH_FAILED");
  Frames(1);
  EXPECT_TRUE(ads().IsFinishSplashAd);
}

TEST_F(AdMgrTest, InterstitialsOnlyRecordTheirRequest) {
  ads().ShowInterstitial(Logic::Global::EInterstitial::zhuangxiu, [this] { ++granted; });
  Frames(2);
  // Compares everything sent, not just the reward events, so the request must leave exactly this
  // one record. The callback isn't run and the platform isn't asked for an advert.
  EXPECT_EQ(Analytics(),
            V{R"(logShowEventWithPage |  |  | intersitial_location | [{"error_code":"502","position":"zhuangxiu"}])"});
  EXPECT_TRUE(test->CallsOf("showInterstitial").empty());
  EXPECT_EQ(granted, 0);
}

class EcpmTest : public test::ServicesTest {
 protected:
  // Runs as the `GoogleAndroid` channel, with the first login put one hour before the engine's own
  // clock.
  EcpmTest() : ServicesTest(platform::Kind::Test, "GoogleAndroid") {
    Calendar& cal = engine().calendar;
    UserData::FirstLoginTime(DateTime::FromUnix(cal.UnixSeconds() - 3600, cal.UtcOffsetSeconds()));
  }
  // The value goes into the JSON as written, so 150 is sent as a number and a text with its own
  // quotes as a string. The doubled braces are how fmt writes single ones.
  void Impression(const char* ecpm) {
    Logic::Global::AdMgr::OnImpressionDataCallback(fmt::format(R"({{"adtype":"reward","ecpm":{}}})", ecpm));
  }
  std::size_t Milestones() const { return test->CallsOf("logAppFlyerEvent").size(); }
};

TEST_F(EcpmTest, TheMilestoneFiresOnceWhenTheLatestAverageIsHigh) {
  prefs->SetString("ECPMValues", "not a list");  // read as empty
  Impression("150");
  // Two values average 120.25 but fire nothing; the third brings the average to about 146.8 and
  // fires. A number sent as a string counts like any other.
  Impression("\"90.5\"");
  EXPECT_EQ(Milestones(), 0u);
  Impression("200");
  ASSERT_EQ(Milestones(), 1u);
  EXPECT_EQ(platform::AsString(test->CallsOf("logAppFlyerEvent")[0][0]), "reward_3_ecpm_100");
  // The latest three now average about 196.8, high enough again, but the milestone has already
  // been sent. The value is still stored.
  Impression("300");
  EXPECT_EQ(Milestones(), 1u);
  EXPECT_EQ(UserData::ECPMValues(), (std::vector<float>{150, 90.5f, 200, 300}));
}

TEST_F(EcpmTest, ACountOfZeroOrLessSkipsTheMilestone) {
  // A count of zero or less turns off only the milestone: both impressions of 500 are stored,
  // which makes the two values counted at the end.
  for (const int count : {0, -2}) {
    config().ecpm_count = count;
    Impression("500");
  }
  EXPECT_EQ(Milestones(), 0u);
  Impression("\"abc\"");  // dropped, nothing stored
  EXPECT_EQ(UserData::ECPMValues().size(), 2u);
}

}  // namespace
}  // namespace velmo
