// The ointment step's timing: after each squeeze the tube steadies and the ointment soaks in 0.2 s later, and the
// step ends as the last wound's fill completes, 2.4 s after its squeeze.
#include <gtest/gtest.h>

#include "care/level10/Role10Controller.h"
#include "care/level10/Tools.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/RigFixture.h"
#include "engine/ui/Image.h"
#include "framework/camera/GameCamera.h"
#include "framework/camera/GameCameraFixture.h"
#include "framework/events/EventMgr.h"
#include "framework/rig/RigExtension.h"
#include "framework/timers/TimerMgr.h"

namespace velmo {
namespace {

using Logic::Level10::Role10Controller;
using Logic::Level10::RoleLayer_10;
using Logic::Level10::HuLiTool::TuYaoGaoTool;

// Plays the ointment step for a single wound and measures when its visible signs appear. The
// fixture wires one wound, one ointment, one mark and one fill image to the role's layer, parents
// the tube to the tool and listens for the step's finish event. The test waits for the tool to
// become draggable, puts it on the ointment and advances frame by frame, noting the first time of
// each sign. Only differences between those times are compared.
const char* const kTube = R"(
dog:
  parts:
    body: dog#body
  clips:
    idle: {length: 1}
    kaigai: {length: 0.3}
    jichu: {length: 0.5}
    steady2: {length: 1}
)";

class OintmentTest : public test::RigTest {
 protected:
  OintmentTest() {
    TimerMgr::Reset();
    EventMgr::Reset();
    test::MakeGameCamera(world());
    Node& roleNode = world().Create("Role");
    auto& role = roleNode.Add<Role10Controller>();
    auto& layer = roleNode.Add<RoleLayer_10>();
    role.roleLayer = Ref<RoleLayer_10>(layer);
    Node& woundNode = world().Create("Wound");
    wound = &woundNode.Add<SpriteRenderer>();
    layer.allShangKou = {Ref<SpriteRenderer>(*wound)};
    Node& ointment = world().Create("Ointment");
    ointment.SetPosition({2, 1, 0});
    ointment.SetActive(false);
    layer.allYaoGao = {Ref<SpriteRenderer>(ointment.Add<SpriteRenderer>())};
    layer.mark_yaoGao = {Ref<Node>(world().Create("Mark"))};
    fill = &world().Create("Fill");
    // Starts inactive so that its activation marks the moment the fill begins.
    fill->SetActive(false);
    layer.img_loading = {Ref<Image>(fill->Add<Image>())};
    tube = &Make(kTube);
    tube->GetNode().SetName("Tube");
    Node& toolNode = world().Create("TuYaoGaoTool");
    tool = &toolNode.Add<TuYaoGaoTool>();
    tube->GetNode().SetParent(&toolNode, false);
    tool->mainRig = Ref<Rig>(*tube);
    // Matches the single wound and ointment wired above.
    tool->aimCount = tool->aimCount2 = 1;
    EventMgr::RegHandler(ToId(EStep::OnStepFinish),
                         EventHandler::Bind(this, "finish", [this](const ArgTuple*) { finished = true; }));
  }
  ~OintmentTest() override {
    // The finish handler captures this fixture, so it must be gone before the fixture is.
    EventMgr::Reset();
    TimerMgr::Reset();
  }

  Rig* tube = nullptr;
  SpriteRenderer* wound = nullptr;  // starts fading as the squeeze ends
  Node* fill = nullptr;
  TuYaoGaoTool* tool = nullptr;
  bool finished = false;
};

TEST_F(OintmentTest, TheFillStartsAsTheTubeSteadiesAndTheStepEndsTwoPointFourSecondsAfterTheSqueeze) {
  tool->OnInit();
  Play(1.5);  // slid in, lid open
  ASSERT_TRUE(tool->IsCanDrag);
  tool->GetNode().SetWorldPosition({2, 1, 0});
  const double step = 1.0 / 60;
  // -1 means not seen yet; the tests for a negative value below keep the first sighting of each
  // sign.
  double t = 0, squeezeEnd = -1, steadied = -1, fillStart = -1, finish = -1;
  // Gives up after 480 frames, 8 s of play, so a step that never ends fails in the assertions
  // instead of hanging.
  for (int i = 0; i < 60 * 8 && finish < 0; ++i) {
    Play(step, step);
    t += step;
    // The first frame with alpha below 1 already shows one step of fading, so the fade began a
    // step earlier.
    if (wound->color.w < 1 && squeezeEnd < 0) squeezeEnd = t - step;
    if (tube->Playing(0) == "steady2" && steadied < 0) steadied = t;
    if (fill->ActiveSelf() && fillStart < 0) fillStart = t;
    if (finished && finish < 0) finish = t;
  }
  ASSERT_GE(squeezeEnd, 0);
  ASSERT_GE(steadied, 0);
  ASSERT_GE(fillStart, 0);
  ASSERT_GE(finish, 0);
  // The tolerance of 0.05 s is three frames at 60 a second.
  EXPECT_NEAR(steadied - squeezeEnd, 0.2, 0.05);
  EXPECT_NEAR(fillStart - steadied, 0, 0.05);
  EXPECT_NEAR(finish - squeezeEnd, 2.4, 0.05);
}

}  // namespace
}  // namespace velmo
