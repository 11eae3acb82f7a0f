// The lip-care level's rules on the girl's mouth: the mouth looks a tool clears, the scrub's and the ointment's
// blobs shown by her clips' events, the balm's jars in either order, and the lipstick step's offer of next.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "care/level03/Role3Controller.h"
#include "care/level03/Tools.h"
#include "caretools/paint/DrawableExt.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/RigFixture.h"
#include "framework/camera/GameCamera.h"
#include "framework/camera/GameCameraFixture.h"
#include "framework/events/EventMgr.h"
#include "framework/rig/RigExtension.h"
#include "framework/timers/TimerMgr.h"

namespace velmo {
namespace {

using Logic::Level3::Role3Controller;
using Logic::Level3::RoleLayer;
using Logic::Level3::HuLiTool::KouHongTool;
using Logic::Level3::HuLiTool::MoShaGaoTool;
using Logic::Level3::HuLiTool::PaoZhenGaoTool;
using Logic::Level3::HuLiTool::RunChunTool;

// The tests put a role, its layer of mouth looks and a small girl rig into the world, then call
// the tools' own entry points directly, in place of clip events, taps and card picks. Results are
// read back from the active flags of the layer's nodes, the slots of a jar rig, or a count of
// OnStepFinish events. The fixture fills the layer before a test makes a tool, and each tool gets
// its parts before its OnInit. Play moves the clock, so the timed checks depend on the clip
// lengths written in the rig texts.
const char* const kGirl = R"(
dog:
  parts:
    body: dog#body
  clips:
    0_daiji: {length: 1}
    3_moshagao: {length: 1}
    5_paozhenshangyao: {length: 1}
    7_kouhong: {length: 1}
)";

// The jars, each clip keying only its own jar's lid and dollop (the name "dog" is the fixture's).
const char* const kJars = R"(
dog:
  parts:
    jar-1-lid: dog#body
    jar-2-lid: dog#tail
    dish-balm-1: {sprite: dog#head, hidden: true}
    dish-balm-2: {sprite: dog#eyes-open, hidden: true}
  clips:
    animation_0: {length: 1, jar-1-lid: {alpha: {0: 1, 1: 0}}, dish-balm-1: {show: {0.5: on}}}
    animation_1: {length: 1, jar-2-lid: {alpha: {0: 1, 1: 0}}, dish-balm-2: {show: {0.5: on}}}
    animation_2: {length: 5}
)";

class LipCareTest : public test::RigTest {
 protected:
  // Timers and event handlers are static and shared between tests, so both are reset before
  // anything here can register with them. The role is given its layer and rig before its OnInit
  // runs.
  LipCareTest() {
    TimerMgr::Reset();
    EventMgr::Reset();
    test::MakeGameCamera(world());
    Node& roleNode = world().Create("Role");
    role = &roleNode.Add<Role3Controller>();
    layer = &roleNode.Add<RoleLayer>();
    role->roleLayer = Ref<RoleLayer>(*layer);
    girl = &Make(kGirl);
    role->mainRig = Ref<Rig>(*girl);
    role->OnInit();
    // The mouth looks start shown, so that hiding them is a visible change; the blobs further down
    // start hidden, so that their count begins at 0.
    for (auto* look :
         {&layer->zuiKouHongZuiWen, &layer->zuiSiPiPaoZhen, &layer->zuiYingSiPiPaoZhen, &layer->zuiPaoZhenZuiWen,
          &layer->zuiZuiWen, &layer->zuiChunGao, &layer->zuiRunChun, &layer->zuiKouHong})
      *look = Layer("Look", true);
    layer->otherKouHong = {Layer("Lipstick2", true), Layer("Lipstick3", true)};
    // Three blobs of each kind: the limit of 3 in the squeeze and dab tests is the length of these
    // lists.
    for (int i = 0; i < 3; ++i) layer->allMoShaGao.push_back(Layer("Scrub", false));
    for (int i = 0; i < 3; ++i) layer->allPaoZhenGao.push_back(Layer("Ointment", false));
    layer->moShaGaoQiPao = Layer("Foam", true);
    layer->zuiBuPosMark = Ref<Node>(world().Create("Mouth"));
    layer->mianBuCenter = Ref<Node>(world().Create("Face"));
    // The handler writes to a member of this fixture, so it must not outlive it; the EventMgr
    // reset in the destructor takes care of that.
    EventMgr::RegHandler(ToId(EStep::OnStepFinish),
                         EventHandler::Bind(this, "finish", [this](const ArgTuple*) { ++finished; }));
  }
  ~LipCareTest() override {
    RigExtension::ClearCacheSkin(*girl);
    EventMgr::Reset();
    TimerMgr::Reset();
  }
  Ref<SpriteRenderer> Layer(const char* name, bool shown) {
    Node& node = world().Create(name);
    node.SetActive(shown);
    return Ref<SpriteRenderer>(node.Add<SpriteRenderer>());
  }
  Ref<Node> Part(const char* name) { return Ref<Node>(world().Create(name)); }
  // Counts blobs by their node's own flag, whatever the state of a parent. Each reference is
  // followed without a check, so the list must hold live renderers.
  static int Shown(const std::vector<Ref<SpriteRenderer>>& blobs) {
    int n = 0;
    for (const auto& blob : blobs) n += blob->GetNode().ActiveSelf() ? 1 : 0;
    return n;
  }

  Rig* girl = nullptr;
  Role3Controller* role = nullptr;
  RoleLayer* layer = nullptr;
  int finished = 0;
};

TEST_F(LipCareTest, ResetHidesEveryMouthLookAndSkipsTheBalmOnceItIsGone) {
  // The balm's node is destroyed and a moment played before the reset, so ResetZuiBu meets a
  // reference whose target is gone and must step over it to reach the other looks.
  layer->zuiChunGao->GetNode().Destroy();
  Play(0.1);
  layer->ResetZuiBu();
  // Seven of the eight looks are read; zuiChunGao is left out because its node no longer exists.
  for (const auto* look : {&layer->zuiKouHongZuiWen, &layer->zuiSiPiPaoZhen, &layer->zuiYingSiPiPaoZhen,
                           &layer->zuiPaoZhenZuiWen, &layer->zuiZuiWen, &layer->zuiRunChun, &layer->zuiKouHong})
    EXPECT_FALSE((*look)->GetNode().ActiveSelf());
  for (const auto& lipstick : layer->otherKouHong) EXPECT_FALSE(lipstick->GetNode().ActiveSelf());
}

TEST_F(LipCareTest, OnlyTheFirstThreeSqueezeEventsShowBlobsInListOrder) {
  Node& toolNode = world().Create("MoShaGaoTool");
  auto& tool = toolNode.Add<MoShaGaoTool>();
  tool.objMoShaGao = Part("Tube");
  tool.objMianQian = Part("Swab");
  tool.objMaoJin = Part("Towel");
  tool.drawableExt = Ref<DrawableExt>(toolNode.Add<DrawableExt>());
  tool.OnInit();
  const struct {
    const char* event;
    // Only "ji" adds a blob: "hum" leaves 0 and "stop" leaves 1. The third "ji" reaches 3, and the
    // two after it change nothing.
    int blobs;
  } cases[] = {{"hum", 0}, {"ji", 1}, {"stop", 1}, {"ji", 2}, {"ji", 3}, {"ji", 3}, {"ji", 3}};
  for (const auto& c : cases) {
    tool.OnSqueeze(c.event);
    EXPECT_EQ(Shown(layer->allMoShaGao), c.blobs) << c.event;
    // The tool's own counter must stop at 3 with the blobs, rather than go on counting events.
    EXPECT_EQ(tool.blobs, c.blobs) << c.event;
  }
  EXPECT_TRUE(layer->allMoShaGao[0]->GetNode().ActiveSelf());
  Play(0.2);  // the captures after each blob find no capture camera and do no harm
}

TEST_F(LipCareTest, OintmentEventsBeyondTheBlobsShowNothing) {
  Node& toolNode = world().Create("PaoZhenGaoTool");
  auto& tool = toolNode.Add<PaoZhenGaoTool>();
  tool.objPaoZhenGao = Part("Tube");
  Rig& clock = Make(kGirl);
  tool.mainRig = Ref<Rig>(clock);
  tool.OnInit();
  // Six dabs against a list of three: a fourth blob would be index 3, past the end of
  // allPaoZhenGao, so the counter has to stop at the list's size.
  for (int i = 0; i < 6; ++i) tool.OnDab();
  EXPECT_EQ(tool.blobs, 3);
  EXPECT_EQ(Shown(layer->allPaoZhenGao), 3);
  Play(0.2);
}

TEST_F(LipCareTest, EachJarStaysOpenWithItsDollopInTheDishWhicheverIsTappedFirst) {
  // The fixture's balm look starts shown; this test replaces it with a hidden one.
  layer->zuiChunGao = Layer("Balm", false);
  for (const int first : {1, 2}) {
    const int second = 3 - first;
    Node& toolNode = world().Create("RunChunTool");
    auto& tool = toolNode.Add<RunChunTool>();
    // Each round gets a fresh jar rig, so the lids and dollops opened in one order cannot satisfy
    // the checks for the other.
    Rig& jars = Make(kJars);
    tool.mainRig = Ref<Rig>(jars);
    tool.clickArea1 = Part("Jar1");
    tool.clickArea2 = Part("Jar2");
    tool.objRunChunGao = Part("Applicator");
    tool.objMaoJin = Part("Towel");
    tool.drawableExtTuMo = Ref<DrawableExt>(toolNode.Add<DrawableExt>());
    tool.drawableExtCaChu = Ref<DrawableExt>(toolNode.Add<DrawableExt>());
    tool.OnInit();
    // A lid counts as open once its slot has no sprite. The clips only fade the lid's alpha to 0,
    // so this relies on a fully faded slot giving up its sprite.
    const auto open = [&](int jar) { return !jars.Slot(fmt::format("jar-{}-lid", jar))->GetSprite(); };
    const auto dollop = [&](int jar) { return jars.Slot(fmt::format("dish-balm-{}", jar))->GetSprite() != nullptr; };

    tool.OnJar(first);
    Play(0.5);
    tool.OnJar(second);  // lost while the first jar plays
    // Now 1.2 s after the first tap, the first clip (1 s) is over. Had the tap at 0.5 s started
    // the second jar's clip, that would be 0.7 s in and its dollop, keyed at 0.5 s, would already
    // show.
    Play(0.7);
    EXPECT_TRUE(open(first) && dollop(first)) << "jar " << first << " first";
    EXPECT_FALSE(open(second) || dollop(second)) << "jar " << first << " first";
    tool.OnJar(second);
    Play(1.2);
    // The second jar's clip keys neither of the first's: that one stays open, its dollop in the dish.
    for (const int jar : {1, 2}) EXPECT_TRUE(open(jar) && dollop(jar)) << "jar " << jar << ", " << first << " first";
    toolNode.Destroy();
    jars.GetNode().Destroy();
    Play(0.1);
  }
}

TEST_F(LipCareTest, NextIsOfferedAfterASecondUnlessALipstickIsPickedFirst) {
  for (const bool pick : {false, true}) {
    finished = 0;
    Node& toolNode = world().Create("KouHongTool");
    auto& tool = toolNode.Add<KouHongTool>();
    tool.drawableExt = Ref<DrawableExt>(toolNode.Add<DrawableExt>());
    auto card = std::make_shared<Sprite>();
    card->name = "card-3-kouhong-1";
    tool.ToolChangeIcons = {card};
    tool.objKouHong = {Part("Lipstick")};
    tool.OnInit();
    // The pick comes at 0.5 s, before the offer is due at 1 s, and the check at 1.5 s. Without a
    // pick exactly one event has arrived by then; with one, none.
    Play(0.5);
    if (pick) tool.OnCardSelected(card);
    Play(1);
    EXPECT_EQ(finished, pick ? 0 : 1) << (pick ? "picked at 0.5 s" : "no pick");
    toolNode.Destroy();
    Play(0.1);
  }
}

}  // namespace
}  // namespace velmo
