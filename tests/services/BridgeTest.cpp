// The platform bridge's message entry, the ads bridge's flags, and the defaults without a platform.
#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "services/ServicesFixture.h"

namespace velmo {
namespace {

using BridgeTest = test::ServicesTest;

// Three messages carry a key: one cut short, one with a number where the text belongs and the key
// in a stray field, and one well formed. Only the last may reach the callback, and none may leave
// its key in the log or the journal.
TEST_F(BridgeTest, TheRewardKeyReachesNoLogAndNoJournalEvenInABrokenMessage) {
  test::LogCapture logs;
  std::vector<std::string> keys, events;
  bridge().onRewardSecretKeyCallback.Add(bridge(), [&](const std::string& k) { keys.push_back(k); });
  bridge().onRewardLoaded.Add(bridge(), [&] { events.push_back("loaded"); });

  // The two malformed messages are sent raw, because SendToBridge takes a method and its data as
  // separate strings and cannot express a broken envelope.
  test->Send("SDKManager", "CommCallback", R"({"m":"RewardSecretKeyCallback","d":"s3cr3t-1")");  // cut short
  test->Send("SDKManager", "CommCallback", R"({"m":"RewardSecretKeyCallback","d":7,"x":"s3cr3t-2"})");
  SendToBridge("RewardSecretKeyCallback", "s3cr3t-3");
  SendToBridge("Callback", "REWARD_LOADED");  // later messages are still handled
  SendToBridge("GetIDCallback", "x");
  SendToBridge("Callback", "reward_loaded");  // no such event: case matters
  Frames(2);

  EXPECT_EQ(keys, std::vector<std::string>{"s3cr3t-3"});
  EXPECT_EQ(events, std::vector<std::string>{"loaded"});
  EXPECT_TRUE(bridge().isRewardVideoSucceed);
  EXPECT_EQ(logs.Errors().size(), 2u);
  // The search is for the prefix the three keys share, so a key written only in part is caught
  // too.
  for (const auto& line : logs.Lines()) EXPECT_EQ(line.find("s3cr3t"), std::string::npos) << line;
  const std::string journal = Journal();
  EXPECT_EQ(journal.find("s3cr3t"), std::string::npos);
  // The key message is journalled with its method name alone, while the ordinary message below
  // keeps its data. This shows that the omission is particular to the key and that journalling
  // itself works.
  EXPECT_NE(journal.find(R"("method":"CommCallback","args":["RewardSecretKeyCallback"]})"), std::string::npos);
  EXPECT_NE(journal.find(R"("args":["Callback","REWARD_LOADED"])"), std::string::npos);
}

// The loaded flag survives a later failure message and is cleared by the attempt to show, even
// when the platform has nothing to show and the call returns 0.
TEST_F(BridgeTest, ShowingAVideoClearsItsFlagWhateverTheAnswer) {
  SendToBridge("Callback", "REWARD_LOADED");
  SendToBridge("Callback", "REWARD_FAILED");  // leaves the flag
  Frames(2);
  EXPECT_TRUE(bridge().isRewardVideoSucceed);
  test->video = platform::TestPlatform::Video::NothingToShow;
  EXPECT_EQ(bridge().ShowRewardVideo("gift"), 0);
  EXPECT_FALSE(bridge().isRewardVideoSucceed);
}

TEST_F(BridgeTest, TheToolsAnswerForTheDesktop) {
  EXPECT_EQ(NimboSDK::ToolsManager::GetVerName(), "1.4.2");
  EXPECT_EQ(AppConst::CurVersion(), "1.4.2");
  EXPECT_EQ(NimboSDK::ToolsManager::GetChannelName(), "velmo_store");
  EXPECT_EQ(NimboSDK::ToolsManager::ReadValueFromManifest("OTHER"), "");  // null answer
  EXPECT_FALSE(NimboSDK::FireBaseManager::AJO);
}

TEST_F(BridgeTest, EmptyABValuesAreAskedForAgain) {
  EXPECT_EQ(NimboSDK::SDKManager::GetABTest("ex"), "");
  EXPECT_EQ(NimboSDK::SDKManager::GetABTest("ex"), "");
  EXPECT_EQ(test->CallsOf("getAB").size(), 2u);  // not cached
}

// Text that is not a number and level 0 give no warning line, while level 1 does. Each round has
// its own capture, so a line from one level cannot count for another.
TEST_F(BridgeTest, SetLogLevelFiltersOnlyForTwoAndThree) {
  struct Case {
    const char* level;
    bool warned;
  };
  for (const Case c : {Case{"abc", false}, Case{"0", false}, Case{"1", true}}) {
    SCOPED_TRACE(c.level);
    test::LogCapture logs;
    SendToBridge("SetLogLevel", c.level);
    Frames(1);
    const auto lines = logs.Lines();
    const bool warned = std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
      return l.find("==StageLog filterLog level = 1") != std::string::npos;
    });
    EXPECT_EQ(warned, c.warned);
  }
  SendToBridge("SetLogLevel", "3");
  Frames(1);
  EXPECT_EQ(spdlog::get("velmo")->level(), spdlog::level::err);
  // The spdlog logger is looked up by name in a registry shared by the whole process. Left at err,
  // it would swallow the info and warning lines of tests that run later.
  spdlog::get("velmo")->set_level(spdlog::level::info);
}

class NoPlatformTest : public test::ServicesTest {
 protected:
  NoPlatformTest() : ServicesTest(platform::Kind::None) {}
};

// Without a platform, text queries give an empty string, checks give false, and the two show calls
// give their own fixed codes instead of the 0 seen when a platform has no video.
TEST_F(NoPlatformTest, EveryCallKeepsToItsDefault) {
  EXPECT_EQ(NimboSDK::ToolsManager::GetVerName(), "");
  EXPECT_EQ(NimboSDK::ToolsManager::GetChannelName(), "");
  EXPECT_FALSE(NimboSDK::ToolsManager::CheckClass("anything"));
  EXPECT_EQ(NimboSDK::SDKManager::GetABTest("ex"), "");
  EXPECT_EQ(NimboSDK::AnalyticsManager::GetDistinctId(), "");
  EXPECT_EQ(bridge().ShowRewardVideo("gift"), 3198);
  EXPECT_EQ(bridge().ShowInterstitial("juese"), 3298);
  bool granted = false;
  ads().OnInit();
  ads().ShowRewardVideo(Logic::Global::ERewardPosition::gift, [&] { granted = true; });
  // Time is played on so that a reward granted late would also be noticed, not just one granted
  // inside the call.
  Play(6);
  EXPECT_FALSE(granted);
  EXPECT_EQ(Journal(), "");  // nothing reached a platform
}

}  // namespace
}  // namespace velmo
