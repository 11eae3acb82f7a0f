// The attribution channel that decides the identity check on the iOS build, and the progress milestones.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/ClosedPort.h"
#include "framework/startup/FrameworkHooks.h"
#include "services/ScreensFixture.h"
#include "services/attribution/AppFlyerEvent.h"
#include "services/attribution/AttributionChannelMgr.h"
#include "services/promo/ADInsideConfigMgr.h"

namespace velmo {
namespace {

using namespace Logic::Global;
constexpr const char* kPath = "/olap/dts/open/checkAf";

// The iOS platform is chosen in the constructor because the fixture base takes it there. The
// attribution host starts as the loopback server, and a test can move it later with Use.
class AttributionTest : public test::ServiceScreensTest {
 protected:
  AttributionTest() : ServiceScreensTest("iOS") { Use(server.Base()); }
  // Replaces the whole settings object, so channel and store id are filled in again each time. The
  // store id comes back as "storid" in the request body checked below.
  void Use(const std::string& host) {
    Settings settings;
    settings.channel = "iOS";
    settings.servers.attribution = host;
    settings.storeId = "1234567890";
    AppConst::UseSettings(settings);
  }
  // One start's answer, or nothing while it is still out.
  std::optional<bool> Ask() {
    // The callback writes into this local through a reference, so the node running the routine is
    // destroyed and one more frame passes before the function returns. The optional keeps
    // "answered false" apart from "no answer yet".
    std::optional<bool> answer;
    Node& node = world().Create("Asker");
    engine().routines.Start(node, AttributionChannelMgr::GetIsShowAntiAddiction([&](bool v) { answer = v; }));
    Until([&] { return answer.has_value(); }, 10);
    node.Destroy();
    Frames(1);
    return answer;
  }
};

// A 503 reply, a 200 reply that is not JSON and a refused connection all end the same way: "other"
// is stored as the channel, and its table entry, true, is the answer.
TEST_F(AttributionTest, AFailedRequestCachesOtherAndIsNotRepeated) {
  config().AttributionChannelAntiAddictionControls = {{"other", true}, {"meta", false}};
  for (const auto& [what, reply] : std::vector<std::pair<std::string, test::LoopbackServer::Reply>>{
           {"server error", {503, "down"}}, {"not JSON", {200, "<html>"}}}) {
    SCOPED_TRACE(what);
    // An empty stored channel makes the next Ask send a request. Without this, the "other" kept
    // from the previous round would answer at once and the new reply would never be used.
    AttributionChannelMgr::HistoryAttributionChannel("");
    server.Serve(kPath, reply);
    // The server's count runs on across the rounds, so the check compares with a starting value:
    // two asks may add only one request.
    const std::size_t before = server.Count(kPath);
    EXPECT_EQ(Ask(), true);
    EXPECT_EQ(AttributionChannelMgr::HistoryAttributionChannel(), "other");
    EXPECT_EQ(Ask(), true);
    EXPECT_EQ(server.Count(kPath), before + 1);
  }
  Use(test::ClosedBase());
  AttributionChannelMgr::HistoryAttributionChannel("");
  EXPECT_EQ(Ask(), true);
  EXPECT_EQ(AttributionChannelMgr::HistoryAttributionChannel(), "other");
}

TEST_F(AttributionTest, TheChannelComesFromTheAnswerAndTheTableDecides) {
  // The two entries have opposite values, so false can only come from "meta" and true only from
  // "other".
  config().AttributionChannelAntiAddictionControls = {{"other", true}, {"meta", false}};
  server.Serve(kPath, {200, R"({"code":0,"records":{"af":"meta"}})"});
  EXPECT_EQ(Ask(), false);
  EXPECT_EQ(AttributionChannelMgr::HistoryAttributionChannel(), "meta");
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].contentType, "application/json;charset=utf-8");
  EXPECT_EQ(requests[0].body, R"({"idfa":"","md5_idfa":"","af_ua":"","storid":"1234567890"})");
  EXPECT_EQ(Ask(), false);  // cached: no second request
  EXPECT_EQ(server.Count(kPath), 1u);

  // Records without a channel cache nothing, so the next start asks again; "other" answers meanwhile.
  AttributionChannelMgr::HistoryAttributionChannel("");
  server.Serve(kPath, {200, R"({"records":{}})"});
  EXPECT_EQ(Ask(), true);
  EXPECT_EQ(AttributionChannelMgr::HistoryAttributionChannel(), "");
  EXPECT_EQ(Ask(), true);
  // One request from the first answer and one for each of the two asks since the channel was
  // cleared make three.
  EXPECT_EQ(server.Count(kPath), 3u);
}

// The stored "tiktok" is not in the table and there is no "other" entry to fall back on, so the
// answer is false. As a channel is already stored, no request goes out.
TEST_F(AttributionTest, ATableWithoutOtherStillAnswers) {
  config().AttributionChannelAntiAddictionControls = {{"meta", true}};
  AttributionChannelMgr::HistoryAttributionChannel("tiktok");
  EXPECT_EQ(Ask(), false);
  EXPECT_EQ(server.Count(kPath), 0u);
}

using MilestoneTest = test::ServicesTest;

// The controller turns model changes into events, but only for values listed in the configuration.
// The first half runs with empty lists, the second with lists set before a new model and
// controller are made.
TEST_F(MilestoneTest, ListedCounterValuesAreSentOnce) {
  AppFlyerEventModel::Reset();
  Node& node = world().Create("Milestones");
  node.Add<AppFlyerEventController>();
  Frames(1);
  auto& model = AppFlyerEventModel::Ins();
  const auto sent = [this] {
    std::vector<std::string> names;
    for (const auto& c : test->CallsOf("logAppFlyerEvent")) names.push_back(std::get<std::string>(c.at(0)));
    return names;
  };
  for (int i = 0; i < 4; ++i) model.CompleteLevel(model.CompleteLevel() + 1);
  model.UnlockRoom(model.UnlockRoom() + 1);
  EXPECT_TRUE(sent().empty());  // empty lists send nothing

  config().CompleteLevels = {3};
  config().UnlockRooms = {2};
  config().FurnishNumbers = {1, 2};
  // The level counter is kept in preferences and the first half moved it on by four. Starting
  // again at 0 lets the four steps below pass through 1, 2, 3 and 4, so the listed 3 is met once.
  prefs->SetInt("CompleteLevel", 0);
  AppFlyerEventModel::Reset();
  node.Destroy();
  Frames(1);
  world().Create("Milestones").Add<AppFlyerEventController>();
  Frames(1);
  auto& fresh = AppFlyerEventModel::Ins();
  for (int i = 0; i < 4; ++i) fresh.CompleteLevel(fresh.CompleteLevel() + 1);
  fresh.UnlockRoom(fresh.UnlockRoom() + 1);
  fresh.UnlockRoom(fresh.UnlockRoom() + 1);
  // The furnish counter only gets to 1, so the listed 2 is never sent.
  fresh.FurnishNumber(fresh.FurnishNumber() + 1);
  fresh.FurnishNumber(fresh.FurnishNumber());  // the same value announced again is sent again
  EXPECT_EQ(sent(), (std::vector<std::string>{"complete_level_3", "unlock_room_2", "furnish_num_1", "furnish_num_1"}));
  EXPECT_EQ(prefs->GetInt("CompleteLevel"), 4);
}

// The start objects serve every scene: a level's or the decoration's load must not take them away.
TEST_F(MilestoneTest, TheStartObjectsOutliveEveryScene) {
  AppFlyerEventModel::Reset();
  services::BuildStartObjects();
  Frames(1);
  for (int scene = 0; scene < 2; ++scene) {
    // Two rounds, because an object could survive the first clearing and still be lost in the
    // next.
    world().ClearScene();
    Frames(2);
  }
  ASSERT_NE(ADInsideUI_UI::ADInsideConfigMgr::Instance(), nullptr);
  EXPECT_TRUE(ADInsideUI_UI::ADInsideConfigMgr::Instance()->btnJumpCallBack);
  config().CompleteLevels = {1};
  // The hook must still reach a living controller after the scenes are gone. With 1 as the listed
  // level, the first completed level gives exactly one event.
  Hooks().completeLevelMilestone();
  const auto sent = test->CallsOf("logAppFlyerEvent");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(std::get<std::string>(sent[0].at(0)), "complete_level_1");
}

}  // namespace
}  // namespace velmo
