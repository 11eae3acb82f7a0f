// The scalp care level's rules of play: a held clip advances only while the finger is down and plays on by itself
// from its release event; the transition calls back at full black, and not for a step that has gone; the shower
// and the dryer count their contact on the game clock, so the hair is wet after 2 s and dry after 3 s at 30 frames
// a second as at 60, however the presses are split.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "care/level11/Role11Controller.h"
#include "care/level11/Tools.h"
#include "engine/Engine.h"
#include "engine/assets/Doc.h"
#include "engine/pick/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/RigFixture.h"
#include "framework/FrameworkFixture.h"
#include "framework/camera/GameCamera.h"
#include "framework/camera/GameCameraFixture.h"
#include "framework/events/EventMgr.h"
#include "framework/rig/RigExtension.h"

namespace velmo {
namespace {

using Logic::Level11::Role11Controller;
using namespace Logic::Level11::HuLiTool;

// The hold of the level's tools, open to the test.
class HoldTool : public Role11BaseTool {
 public:
  VELMO_COMPONENT("Level11Test::HoldTool")
  using Role11BaseTool::PressPlayAnimation;
};

const char* const kFront = R"(
dog:
  parts:
    body: dog#body
    houtoufa: dog#tail
    houtoufa_shi: dog#head
    liuhai: dog#eyes-open
    liuhai_shi: dog#eyes-closed
  clips:
    comb: {length: 1, events: {0.5: audio}}
    3_biyan: {length: 1}
    4_zhengyan: {length: 1}
)";

class ScalpCareTest : public test::FrameworkTest {
 protected:
  ScalpCareTest() {
    camera = &test::MakeGameCamera(world(), 16);
    Node& roleNode = world().Create("Role");
    role = &roleNode.Add<Role11Controller>();
    Node& frontNode = world().Create("Front");
    frontNode.SetParent(&roleNode);
    front = &frontNode.Add<Rig>();
    const test::FakeSheet sheet = test::DogSheet();
    front->SetData(RigData::FromDoc("dog", Doc::ParseYaml(kFront, "front.rigs.yaml")["dog"], sheet.Resolvers()));
    role->spZhengMian = Ref<Rig>(*front);
    Node& black = world().Create("BlackBg");
    role->srBlackBg = Ref<SpriteRenderer>(black.Add<SpriteRenderer>());
    role->srBlackBg->color = glm::vec4(0, 0, 0, 0);
    Node& outline = world().Create("HeadOutline");
    outline.SetParent(&roleNode);
    Node& head = world().Create("TouBuOutline");
    head.SetParent(&outline);
    head.Add<BoxCollider>().size = {10, 8};
    role->objTouOutline = Ref<Node>(outline);
    role->OnInit();
    EventMgr::RegHandler(ToId(EStep::OnStepFinish),
                         EventHandler::Bind(this, "finish", [this](const ArgTuple*) { finished = true; }));
  }
  float Clock() { return static_cast<float>(engine().time.now); }
  float T() { return front->NormalisedTime(0); }

  GameCamera* camera = nullptr;
  Role11Controller* role = nullptr;
  Rig* front = nullptr;
  bool finished = false;
};

TEST_F(ScalpCareTest, AHeldClipAdvancesOnlyWhileTheFingerIsDownAndNeedsItToTheEndWithoutARelease) {
  HoldTool& tool = world().Create("Tool").Add<HoldTool>();
  bool ended = false;
  tool.StartRoutine([](HoldTool& t, Rig& rig, bool& done) -> Routine {
    co_await t.PressPlayAnimation(rig, "comb", "", nullptr);
    done = true;
  }(tool, *front, ended));
  Play(0.5);
  EXPECT_FLOAT_EQ(T(), 0);  // rests on its first frame
  input.Press({540, 960});
  Play(0.3);
  const float held = T();
  EXPECT_NEAR(held, 0.3f, 0.05f);
  input.Release();
  Play(0.5);
  EXPECT_NEAR(T(), held, 0.02f);  // frozen while the finger is up, the event passed or not
  input.Press({540, 960});
  Play(0.5);
  EXPECT_FALSE(ended);
  input.Release();
  Play(1);
  EXPECT_FALSE(ended);
  input.Press({100, 100});  // anywhere on the screen
  Play(0.4);
  EXPECT_TRUE(ended);
}

TEST_F(ScalpCareTest, AfterItsReleaseEventAHeldClipPlaysOnByItselfEvenIfPausedAsTheEventFires) {
  HoldTool& tool = world().Create("Tool").Add<HoldTool>();
  int released = 0;
  // Listens first, as a lift in the very frame of the event would: it pauses the clip.
  front->events.Add(*front, [this](const RigEvent& e) {
    if (e.name == "audio") front->Pause();
  });
  bool ended = false;
  tool.StartRoutine([](HoldTool& t, Rig& rig, bool& done, int& count) -> Routine {
    co_await t.PressPlayAnimation(rig, "comb", "audio", nullptr, {}, [&count] { ++count; });
    done = true;
  }(tool, *front, ended, released));
  input.Press({540, 960});
  Play(0.6);
  EXPECT_EQ(released, 1);
  input.Release();
  Play(0.7);
  EXPECT_TRUE(ended);
  EXPECT_EQ(released, 1);
}

TEST_F(ScalpCareTest, TheTransitionCallsBackAtFullBlackAndNotForAToolThatHasGone) {
  Node& owner = world().Create("Step");
  float alphaAtCall = -1, calledAt = -1;
  Latch black = role->PlayGuoChang(owner, [&] {
    alphaAtCall = role->srBlackBg->color.w;
    calledAt = Clock();
  });
  Play(0.5);
  EXPECT_FALSE(black.Done());
  EXPECT_GT(role->srBlackBg->color.w, 0.2f);
  Play(0.6);
  EXPECT_TRUE(black.Done());
  EXPECT_FLOAT_EQ(alphaAtCall, 1);
  EXPECT_NEAR(calledAt, 1, 0.02f);
  Play(1.1);
  EXPECT_FLOAT_EQ(role->srBlackBg->color.w, 0);  // clear again a second later

  Node& gone = world().Create("Left");
  bool called = false;
  Latch second = role->PlayGuoChang(gone, [&] { called = true; });
  Play(0.5);
  gone.Destroy();
  Play(0.7);
  EXPECT_FALSE(called);
  EXPECT_TRUE(second.Done());  // what waits on it resumes, and finds its step gone
}

class ContactTest : public ScalpCareTest, public ::testing::WithParamInterface<double> {
 protected:
  // Holds the finger down (the prop lies over the head) 0.8 s at a time, with a second up between, until the step
  // finishes; the seconds it was held.
  float HoldUntilFinished(double step) {
    float held = 0;
    for (int round = 0; round < 10 && !finished; ++round) {
      input.Press({540, 960});
      for (int i = 0; i < static_cast<int>(0.8 / step + 0.5) && !finished; ++i) {
        Frames(1, step);
        held += static_cast<float>(step);
      }
      input.Release();
      Frames(static_cast<int>(1 / step), step);  // nothing advances with the finger up
    }
    return held;
  }
};

TEST_P(ContactTest, TheHairIsWetAfterTwoSecondsOfShowerAndTheLaterWetSlotIsOneTickShort) {
  const double step = GetParam();
  Node& toolNode = world().Create("ChongShuiTool");
  auto& tool = toolNode.Add<ChongShuiTool>();
  Node& showerNode = world().Create("Shower");
  showerNode.SetParent(&toolNode);
  showerNode.Add<BoxCollider>().size = {1, 1};
  auto& shower = showerNode.Add<HuaSa>();
  tool.huaSa = Ref<HuaSa>(shower);
  shower.OnShuiChongTou = [&tool](float t) { tool.OnShuiChongTou(t); };
  shower.OnInit();
  const float held = HoldUntilFinished(step);
  ASSERT_TRUE(finished);
  // Each press starts the water a frame late, as the finger's press is read.
  EXPECT_NEAR(held, 2, 2 * step + 0.02);
  EXPECT_GE(role->HairAlpha(true, 0), 1);
  EXPECT_LT(role->HairAlpha(true, 1), 1);
  EXPECT_GT(role->HairAlpha(true, 1), 0.95f);
  EXPECT_FLOAT_EQ(role->HairAlpha(false, 0), 1);  // the dry hair closed, its alpha back for the dryer
  EXPECT_FALSE(role->objTouOutline->ActiveSelf());
}

TEST_P(ContactTest, TheHairIsDryAfterThreeSecondsOfDryerAndNothingMovesItWhileItIsNotReady) {
  const double step = GetParam();
  Node& toolNode = world().Create("ChuiGanTool");
  auto& tool = toolNode.Add<ChuiGanTool>();
  Node& dryerNode = world().Create("Dryer");
  dryerNode.SetParent(&toolNode);
  dryerNode.Add<BoxCollider>().size = {1, 1};
  auto& dryer = dryerNode.Add<ChuiFengJi>();
  tool.chuiFengJi = Ref<ChuiFengJi>(dryer);
  dryer.OnChuiTou.push_back([&tool](float t) { tool.OnChuiTou(t); });
  dryer.OnInit();
  dryer.SetInteractable(false);
  input.Press({540, 960});
  Play(0.5, step);
  input.Release();
  Frames(2, step);
  EXPECT_FLOAT_EQ(tool._chuiGanProgress, 0);
  EXPECT_FALSE(dryer.InWorking());
  dryer.SetInteractable(true);
  const float held = HoldUntilFinished(step);
  ASSERT_TRUE(finished);
  EXPECT_NEAR(held, 3, 2 * step + 0.02);
  EXPECT_FLOAT_EQ(role->HairAlpha(false, 0), 1);
  EXPECT_FLOAT_EQ(role->HairAlpha(true, 0), 0);
  EXPECT_LT(role->HairAlpha(false, 1), 1);  // the later dry slot keeps the tick before
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, ContactTest, ::testing::Values(1.0 / 30, 1.0 / 60));

}  // namespace
}  // namespace velmo
