// The ear-care level's rules: which earring a hit stands for, the thread's turning, the feather's box, the end's
// reset, and the pull through a piercing hole, which only a new press drives and which completes once.
#include <gtest/gtest.h>

#include "care/level07/Level7Module.h"
#include "care/level07/Role7Controller.h"
#include "care/level07/Tools.h"
#include "engine/EngineFixture.h"
#include "engine/input/Input.h"
#include "engine/rig/Animator.h"
#include "engine/scene/Node.h"
#include "framework/timers/TimerMgr.h"

namespace velmo {
namespace {

using Logic::Level7::earController;
using Logic::Level7::QingJieXianTran;
using Logic::Level7::Role7Controller;
using namespace Logic::Level7::HuLiTool;

TEST(EarCareRulesTest, AHitStandsForTheEarringOfItsNameAndAnyOtherNameForTheFourth) {
  struct Case {
    const char* name;
    int index;
  };
  for (const Case& c : {Case{"erhaun_z_2", 0}, Case{"erhuan_z_1", 1}, Case{"erhaun_y_1", 2}, Case{"erhuan_y_2", 3},
                        Case{"erhuan_z_2", 3}, Case{"", 3}, Case{"Hole1", 3}})
    EXPECT_EQ(EarringIndex(c.name), c.index) << c.name;
}

TEST(EarCareRulesTest, TheThreadTurnsTwoDegreesAFrameUntilItHasPassedNinety) {
  struct Case {
    float z, turn;
  };
  for (const Case& c : {Case{0, 2}, Case{45, 2}, Case{90, 2}, Case{90.5f, 0}, Case{91, 0}, Case{180, 0}, Case{359, 0},
                        Case{360, 2}, Case{-10, 0}, Case{450, 2}})
    EXPECT_EQ(ThreadTurn(c.z), c.turn) << c.z;
}

TEST(EarCareRulesTest, TheFeatherStaysInsideTheBoxSidewaysAndAboveItsBottomButMayRise) {
  // Corners clockwise from the top left, as the guide draws them.
  const std::vector<glm::vec3> box{{-2, 3, 0}, {4, 3, 0}, {4, -1, 0}, {-2, -1, 0}, {-2, 3, 0}};
  struct Case {
    glm::vec3 at, kept;
  };
  for (const Case& c : {Case{{0, 0, 5}, {0, 0, 5}}, Case{{-5, 0, 0}, {-2, 0, 0}}, Case{{9, 1, 0}, {4, 1, 0}},
                        Case{{1, -4, 0}, {1, -1, 0}}, Case{{1, 10, 0}, {1, 10, 0}}, Case{{-9, -9, 2}, {-2, -1, 2}}})
    EXPECT_EQ(KeepInBox(c.at, box), c.kept);
  // Without a guide the feather goes where it is dragged.
  EXPECT_EQ(KeepInBox({-9, -9, 0}, {}), glm::vec3(-9, -9, 0));
}

class EarCareTest : public test::EngineTest {
 protected:
  EarCareTest() {
    TimerMgr::Reset();
    Node& roleNode = world().Create("Role");
    layer = &roleNode.Add<earController>();
    for (int i = 0; i < 6; ++i) {
      Node& part = roleNode.AddChild("Part" + std::to_string(i));
      part.SetActive(false);
      layer->allList.emplace_back(part);
    }
    for (int i = 0; i < 3; ++i) {
      layer->qingJieXian.emplace_back(roleNode.AddChild("Thread" + std::to_string(i)));
      Node& hole = roleNode.AddChild("Hole" + std::to_string(i));
      hole.SetPosition(glm::vec2(10.f * static_cast<float>(i), 0));
      layer->erDongs.emplace_back(hole);
      Node& mask = roleNode.AddChild("Mask" + std::to_string(i));
      mask.SetActive(false);
      layer->Masks.emplace_back(mask);
      Node& tips = roleNode.AddChild("Tips" + std::to_string(i));
      auto& tran = tips.Add<QingJieXianTran>();
      tran.qingJieXian.emplace_back(*layer->qingJieXian.back());
      layer->qingJieXianTranList.emplace_back(tran);
    }
    role = &roleNode.Add<Role7Controller>();
    role->earLayer = Ref<earController>(*layer);
    role->OnInit();
  }
  ~EarCareTest() override { TimerMgr::Reset(); }

  // The pull tool with its two animators, each with a "Move" of one second.
  QingLiErDongTool& PullTool() {
    Node& toolNode = world().Create("QingLiErDongTool");
    auto& tool = toolNode.Add<QingLiErDongTool>();
    for (const char* name : {"PullThread", "PullGrime"}) {
      Node& node = toolNode.AddChild(name);
      node.AddChild("Piece");
      node.SetActive(false);
      auto made = std::make_unique<Animator>();
      made->clips = Doc::ParseYaml("Move: {length: 1, Piece: {x: {0: 0, 1 linear: 1}}}", "pull.yaml");
      tool.moveAnimators.emplace_back(static_cast<Animator&>(node.Attach(std::move(made), true)));
    }
    tool.OnInit();
    return tool;
  }

  void Press() {
    Input::Get().Press({500, 900});
    Frames(1);
  }
  void Release() {
    Input::Get().Release();
    Frames(1);
  }

  earController* layer = nullptr;
  Role7Controller* role = nullptr;
};

TEST_F(EarCareTest, TheFinishScreenFindsEveryEarPartOnAgain) {
  layer->allList[2]->SetActive(true);
  role->Resetear();
  for (auto& part : layer->allList) EXPECT_TRUE(part->ActiveSelf());
}

TEST_F(EarCareTest, AFingerStillDownFromTheDragDoesNotPullAndANewPressPullsAtHalfSpeed) {
  QingLiErDongTool& tool = PullTool();
  Animator& pull = *tool.moveAnimators[0];
  Press();  // the finger that brought the thread is still down as it snaps in
  tool.BeginPull(0);
  EXPECT_TRUE(layer->Masks[0]->ActiveSelf());
  Play(1);
  EXPECT_EQ(pull.NormalisedTime(), 0) << "held from the drag, the thread stays";
  Release();
  Press();
  Play(0.5);
  EXPECT_NEAR(pull.NormalisedTime(), 0.25f, 0.02f) << "half speed: half a second pulls a quarter";
  Release();
  const float stopped = pull.NormalisedTime();
  Play(0.5);
  EXPECT_EQ(pull.NormalisedTime(), stopped) << "a release stops the pull";
  EXPECT_EQ(tool.Thread(), 0);
}

TEST_F(EarCareTest, APulledThreadCompletesOnceAndTheNextThreadStarts) {
  QingLiErDongTool& tool = PullTool();
  tool.BeginPull(0);
  Press();
  Play(2);
  // Pulled through: its mask is off and the second thread waits for its drag, however long the finger stays.
  EXPECT_FALSE(layer->Masks[0]->ActiveSelf());
  EXPECT_FALSE(tool.moveAnimators[0]->GetNode().ActiveSelf());
  EXPECT_EQ(tool.Thread(), 1);
  EXPECT_FALSE(tool._isStartPressCheck);
  Play(2);
  EXPECT_EQ(tool.Thread(), 1);
  EXPECT_FALSE(layer->Masks[1]->ActiveSelf());
}

}  // namespace
}  // namespace velmo
