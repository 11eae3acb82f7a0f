// The foot-care level's rules: the oil cards' clips and shines, what the before view resets, the scab panel's
// buzz, and the brace fitting's hold that must not outlive a short fitting clip.
#include <gtest/gtest.h>

#include "care/level06/Role6Controller.h"
#include "care/level06/SiXueJiaTool.h"
#include "care/level06/Tools.h"
#include "engine/curl/PageCurl.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/RigFixture.h"
#include "engine/ui/RectTransform.h"
#include "framework/events/EventMgr.h"
#include "framework/input/VibrateTool.h"
#include "framework/rig/RigExtension.h"
#include "framework/timers/TimerMgr.h"

namespace velmo {
namespace {

using Logic::Level6::footController;
using Logic::Level6::Role6Controller;
using Logic::Level6::HuLiTool::JIaoZhengQianJiaTool;
using Logic::Level6::HuLiTool::OilFor;
using Logic::Level6::HuLiTool::TuHuJiaYouTool;

// The oil test calls OilFor on plain values; the others build a foot rig, a footController full of
// nodes and the role that owns both, then call the role's or a tool's methods directly. Play moves
// the clock past clip ends and timers, and the outcome is read from node flags, the clip on track
// 0, the pause state or the running timers. The fixture fills the layer and hands it to the role
// before the role's OnInit, and each tool is initialised before it is driven.
TEST(FootCareOilTest, EachCardBringsItsOwnClipsAndFiveOfTheTwentyShines) {
  struct Case {
    const char* card;
    const char* suffix;
    int firstShine;
  };
  for (const Case& c :
       {Case{"6_hjy_1", "", 0}, Case{"6_hjy_2", "_2", 5}, Case{"6_hjy_3", "_3", 10}, Case{"6_hjy_4", "_4", 15}}) {
    SCOPED_TRACE(c.card);
    std::array<std::string, 5> clips;
    // The leftover 99 shows that OilFor replaces the list: appending would give six entries
    // instead of five.
    std::vector<int> shines{99};
    ASSERT_TRUE(OilFor(c.card, clips, shines));
    ASSERT_EQ(shines.size(), 5u);
    // For example, 6_hjy_3 gives clips 10_hujiayou0_3 to 10_hujiayou4_3 and shines 10 to 14. The
    // first card's clips carry no suffix, and the last card ends at shine 19.
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(clips[static_cast<std::size_t>(k)], "10_hujiayou" + std::to_string(k) + c.suffix);
      EXPECT_EQ(shines[static_cast<std::size_t>(k)], c.firstShine + k);
    }
  }
  // Any other card changes nothing.
  for (const char* other : {"6_hjy_5", "6_hjy_10", "", "6_hjy"}) {
    // The name 6_hjy_10 begins with 6_hjy_1, so matching by prefix would wrongly give it the first
    // card's oil. The preset values show that a refused card leaves both outputs untouched.
    std::array<std::string, 5> clips{"a", "b", "c", "d", "e"};
    std::vector<int> shines{7};
    EXPECT_FALSE(OilFor(other, clips, shines)) << other;
    EXPECT_EQ(clips[0], "a");
    EXPECT_EQ(shines, std::vector<int>{7});
  }
}

// The fitting clip, 8_jiaozhengqianjia2, lasts 0.3 s here, less than the 0.5 s at which the hold
// comes. The test that needs the hold to take effect loads its own data with a longer clip.
const char* const kFoot = R"(
dog:
  parts:
    jiaojiao: foot#foot
    milatie: foot#wax
    jianhou_1: {sprite: foot#nail, hidden: true}
  clips:
    8_jiaozhengqianjia2: {length: 0.3}
    8_jiaozhengqianjia3_lichang: {length: 1}
    1_1shoulichang_1: {length: 1}
)";

class FootCareTest : public test::RigTest {
 protected:
  FootCareTest() {
    TimerMgr::Reset();
    // The sheet must know the three sprites before Make, since kFoot refers to them by name.
    sheet.sprites = {{"foot#foot", {0, 0}}, {"foot#wax", {0, 1}}, {"foot#nail", {0, 2}}};
    rig = &Make(kFoot);
    Node& roleNode = world().Create("Role");
    layer = &roleNode.Add<footController>();
    const auto sprite = [](Node& parent, const char* name) {
      Node& n = parent.AddChild(name);
      n.Add<SpriteRenderer>();
      return Ref<Node>(n);
    };
    layer->foot = Ref<SpriteRenderer>(*sprite(roleNode, "Foot")->Get<SpriteRenderer>());
    layer->hongZhong = Ref<SpriteRenderer>(*sprite(roleNode, "Red")->Get<SpriteRenderer>());
    layer->hanMao = sprite(roleNode, "Hair");
    layer->MianHua = sprite(roleNode, "Cotton");
    layer->jiaoZheng = sprite(roleNode, "Brace");
    layer->Shui = sprite(roleNode, "Water");
    for (int i = 0; i < 3; ++i) layer->shangKou.push_back(sprite(roleNode, "Wound"));
    for (int i = 0; i < 5; ++i) layer->zangZangZhiJia.push_back(sprite(roleNode, "Dirty"));
    for (int i = 0; i < 5; ++i) layer->jianHou.push_back(sprite(roleNode, "Cut"));
    for (int i = 0; i < 6; ++i) layer->jianDiaoZhiJia.push_back(sprite(roleNode, "Clipping"));
    // Twenty shines, five for each of the four oil cards, so the indices OilFor returns (0 to 19)
    // all fall within this list.
    for (int i = 0; i < 20; ++i) layer->liangLiangCen.push_back(sprite(roleNode, "Shine"));
    role = &roleNode.Add<Role6Controller>();
    role->mainRig = Ref<Rig>(*rig);
    role->footLayer = Ref<footController>(*layer);
    role->OnInit();
  }
  ~FootCareTest() override {
    RigExtension::ClearCacheSkin(*rig);
    RigExtension::ClearAllPmaCache();
    TimerMgr::Reset();
    // The gate is static, and the scab panel test puts a lambda in it; clearing it keeps that
    // answer out of later tests.
    VibrateTool::vibrateOn = nullptr;
  }

  Rig* rig = nullptr;
  footController* layer = nullptr;
  Role6Controller* role = nullptr;
};

TEST_F(FootCareTest, TheBeforeFootIsDirtyAgainButKeepsWhatTheResetLeavesAlone) {
  // The foot as the level leaves it.
  layer->hongZhong->color = glm::vec4(1, 1, 1, 0);
  layer->hongZhong->GetNode().SetActive(false);
  layer->hanMao->SetActive(false);
  for (auto& n : layer->shangKou) n->SetActive(false);
  for (auto& n : layer->zangZangZhiJia) {
    // The dirty nails are both faded and switched off, so the reset has to restore colour and
    // active flag alike; either one alone would fail the checks.
    n->Get<SpriteRenderer>()->color = glm::vec4(1, 1, 1, 0.2f);
    n->SetActive(false);
  }
  // These are the five shines of card 6_hjy_2. The check after the reset covers all twenty,
  // because any card's oil may have been the one used.
  for (int i : {5, 6, 7, 8, 9}) layer->liangLiangCen[static_cast<std::size_t>(i)]->SetActive(true);
  for (auto& n : layer->jianDiaoZhiJia) n->SetActive(false);
  layer->MianHua->SetActive(false);
  layer->jiaoZheng->SetActive(true);
  layer->Shui->SetActive(true);

  role->ResetFoot();

  EXPECT_TRUE(layer->hongZhong->GetNode().ActiveSelf());
  EXPECT_EQ(layer->hongZhong->color, glm::vec4(1));
  EXPECT_TRUE(layer->hanMao->ActiveSelf());
  for (auto& n : layer->shangKou) EXPECT_TRUE(n->ActiveSelf());
  for (auto& n : layer->zangZangZhiJia) {
    EXPECT_TRUE(n->ActiveSelf());
    EXPECT_EQ(n->Get<SpriteRenderer>()->color, glm::vec4(1));
  }
  for (auto& n : layer->liangLiangCen) EXPECT_FALSE(n->ActiveSelf());
  // Not reset: the clippings, the cotton, the brace and the water stay as they were.
  for (auto& n : layer->jianDiaoZhiJia) EXPECT_FALSE(n->ActiveSelf());
  EXPECT_FALSE(layer->MianHua->ActiveSelf());
  EXPECT_TRUE(layer->jiaoZheng->ActiveSelf());
  EXPECT_TRUE(layer->Shui->ActiveSelf());
}

TEST_F(FootCareTest, TheScabPanelStopsItsBuzzAsThePageStartsToTurn) {
  // The gate answers yes, so that the buzz can start when the page is grabbed.
  VibrateTool::vibrateOn = [] { return true; };
  Node& panel = world().Create("ScabPanel");
  auto& rect = panel.Add<RectTransform>();
  auto& scab = panel.Add<TestScene::Role4::SiXueJiaTool>();
  Node& page = panel.AddChild("Page");
  page.Add<RectTransform>();
  scab.pageCurl = Ref<PageCurl>(page.Add<PageCurl>());
  scab.changeDistance = {10, 560};
  scab.changeSize = {900, 520};
  scab.changeScale = {1.2f, 1.2f, 1};
  int started = 0, finished = 0;
  // The curl must be set before OnInit, since the test then calls the curl's callbacks itself
  // instead of turning a page. OnInit also moves, sizes and scales the panel from the three change
  // values.
  scab.OnInit([&] { ++started; }, [&] { ++finished; });
  EXPECT_EQ(rect.anchoredPosition, glm::vec2(10, 560));
  EXPECT_EQ(rect.sizeDelta, glm::vec2(900, 520));
  EXPECT_EQ(panel.Scale(), glm::vec3(1.2f, 1.2f, 1));

  PageCurl& curl = *scab.pageCurl;
  curl.onGrab();
  // Seeing the timer run first gives the later check its meaning: it stopped at the flip's start,
  // and was not simply never started.
  EXPECT_TRUE(TimerMgr::IsRunning(VibrateTool::CurTimerId()));
  curl.onFlipStart();
  EXPECT_EQ(started, 1);
  EXPECT_FALSE(TimerMgr::IsRunning(VibrateTool::CurTimerId()));
  // Hidden at once by the step, the page may never finish turning; when it does, the step's own end runs.
  curl.onFlipFinished();
  EXPECT_EQ(finished, 1);
}

TEST_F(FootCareTest, AFittingClipShorterThanTheHoldNeverLeavesTheClosingClipPaused) {
  Node& toolNode = world().Create("JIaoZhengQianJiaTool");
  auto& tool = toolNode.Add<JIaoZhengQianJiaTool>();
  // Hidden beforehand, so that the brace showing at the end can only come from the fitting.
  layer->jiaoZheng->SetActive(false);
  tool.OnInit();
  tool.BeginFitting();
  EXPECT_FALSE(layer->jianHou[0]->ActiveSelf());
  Play(0.4);
  // The fitting clip (0.3 s) is over and the closing one plays; the hold at 0.5 s finds nothing to hold.
  EXPECT_EQ(rig->Playing(0), "8_jiaozhengqianjia3_lichang");
  // Now at 0.7 s, past the hold at 0.5 s. The closing clip began at about 0.3 s, so a hold that
  // paused the rig without asking which clip is playing would have frozen it.
  Play(0.3);
  EXPECT_FALSE(rig->Paused());
  Play(0.6);
  EXPECT_TRUE(layer->jiaoZheng->ActiveSelf());
}

TEST_F(FootCareTest, TheFittingIsHeldUntilTheFirstPress) {
  // With a fitting clip of 2 s, the hold at 0.5 s falls inside it. The new data replaces the
  // fixture's before the tool is made.
  rig->SetData(Read(R"(
dog:
  parts:
    jiaojiao: foot#foot
  clips:
    8_jiaozhengqianjia2: {length: 2}
    8_jiaozhengqianjia3_lichang: {length: 1}
)"));
  Node& toolNode = world().Create("JIaoZhengQianJiaTool");
  auto& tool = toolNode.Add<JIaoZhengQianJiaTool>();
  layer->jiaoZheng->SetActive(false);
  tool.OnInit();
  tool.BeginFitting();
  Play(0.6);
  EXPECT_TRUE(rig->Paused());
  // 3.6 s have passed, more than both clips together (2 s and 1 s). Unheld, the fitting would have
  // given way to the closing clip long ago; a paused clip still counts as the one playing.
  Play(3);
  EXPECT_EQ(rig->Playing(0), "8_jiaozhengqianjia2");
  EXPECT_FALSE(layer->jiaoZheng->ActiveSelf());
}

TEST_F(FootCareTest, AfterNextTheOilToolTellsNothingMoreAndGoesWhenTheHandHasLeft) {
  int finished = 0;
  EventExtension::RegHandler(*role, EStep::OnStepFinish,
                             EventHandler::Bind(role, "finish", [&](const ArgTuple*) { ++finished; }));
  Node& toolNode = world().Create("TuHuJiaYouTool");
  // Held through a Ref because the tool goes away during the test: the Ref then tests false, where
  // a plain reference would dangle.
  Ref<TuHuJiaYouTool> tool(toolNode.Add<TuHuJiaYouTool>());
  tool->OnInit();
  Play(0.5);
  // Next before the tool's own second is up: the level ends without oil, and the tool's timer never fires.
  tool->OnStartNextStep(nullptr);
  EXPECT_EQ(rig->Playing(0), "1_1shoulichang_1");
  // The hand's leaving clip lasts 1 s and is 0.8 s in, so the tool is still there. It is also 1.3
  // s since OnInit, past the tool's own second, and no finish has been told.
  Play(0.8);
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(tool);
  // 1.2 s after next the leaving clip is over, and the tool goes with it.
  Play(0.4);
  EXPECT_FALSE(tool);
  Play(1);
  EXPECT_EQ(finished, 0);
}

}  // namespace
}  // namespace velmo
