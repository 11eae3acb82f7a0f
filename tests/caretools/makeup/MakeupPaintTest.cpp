// The painting makeup steps played with a finger: the lipstick shade painted on and set, and the eye shadow
// painted on one closed lid, then the other, before the step ends.
#include <gtest/gtest.h>

#include "caretools/makeup/MakeupTools.h"
#include "caretools/paint/PaintFixture.h"
#include "caretools/role/CharacteLayerMode.h"
#include "caretools/role/WinkMgr.h"
#include "engine/input/Input.h"
#include "framework/camera/GameCamera.h"
#include "framework/camera/GameCameraFixture.h"
#include "framework/events/EventMgr.h"
#include "framework/timers/TimerMgr.h"

namespace velmo {
namespace {

class TestKouHong : public BaseKouHongTool {
 public:
  void Pick(const SpritePtr& s) { OnCardSelected(s); }
};
class TestYanYing : public BaseYanYingTool {
 public:
  void Pick(const SpritePtr& s) { OnCardSelected(s); }
};

class MakeupPaintTest : public test::PaintTest {
 protected:
  void SetUp() override {
    PaintTest::SetUp();
    if (IsSkipped()) return;
    EventMgr::Reset();
    TimerMgr::Reset();
    Input::Get();
    EventMgr::RegHandler(ToId(EStep::OnStepFinish),
                         EventHandler::Bind(this, "finish", [this](const ArgTuple*) { ++finishes; }));
    test::MakeGameCamera(world());
    role = &world().Create("Role").Add<CharacteLayerMode>();
  }
  void TearDown() override {
    EventMgr::Reset();
    TimerMgr::Reset();
  }
  // A look's layer at the middle of the view, hidden until shown.
  Ref<SpriteRenderer> Look() {
    SpriteRenderer& layer = Layer({200, 200});
    layer.GetNode().SetActive(false);
    return Ref<SpriteRenderer>(layer);
  }
  // Paints with the finger wherever the tool is, then lifts it.
  void Stroke() {
    Input::Get().Press({540, 960});
    Frames(4);
    Input::Get().Release();
    Frames(2);
  }
  template <class T>
  T& Tool() {
    Node& node = world().Create("Tool");
    auto& painter = node.Add<DrawableExt>();
    painter.brushTex = HardBrush();
    painter.brushSize = {400, 400};  // one stamp covers a look
    painter.drawMode = DrawMode::Draw;
    auto& tool = node.Add<T>();
    tool.allIcon = {Solid(test::kRed), Solid(test::kWhite)};
    return tool;
  }
  static bool On(const Ref<SpriteRenderer>& layer) { return layer && layer->GetNode().ActiveSelf(); }

  CharacteLayerMode* role = nullptr;
  int finishes = 0;
};

TEST_F(MakeupPaintTest, TheLipstickIsPaintedOnAndThenSet) {
  role->zuibaSR = Look();
  role->kouhongSR = {Look(), Look()};
  role->kouhongzhangSR = {Look(), Look()};
  auto& tool = Tool<TestKouHong>();
  tool._roleLayer = Ref<CharacteLayerMode>(*role);
  tool.OnInit();
  Play(0.6);
  tool.Pick(tool.allIcon[0]);
  tool.Pick(tool.allIcon[1]);  // the second pick is the one that paints
  Play(0.7);
  EXPECT_TRUE(On(role->kouhongSR[1]));
  EXPECT_FALSE(On(role->kouhongSR[0]));
  tool.GetNode().SetWorldPosition({0, 0, 0});
  Stroke();
  EXPECT_EQ(finishes, 1);
  EXPECT_FALSE(On(role->kouhongSR[1]));
  EXPECT_TRUE(On(role->kouhongzhangSR[1]));
  // Picked after the finish, a shade is only switched.
  tool.IsFinish = true;
  tool.Pick(tool.allIcon[0]);
  EXPECT_TRUE(On(role->kouhongzhangSR[0]));
}

TEST_F(MakeupPaintTest, EyeShadowGoesOnTheRightLidThenTheLeft) {
  for (auto* looks :
       {&role->biyanyingRightSR, &role->biyanyingLeftSR, &role->zhengdayanyingRightSR, &role->zhengdayanyingLeftSR})
    *looks = {Look(), Look()};
  WinkMgr wink;
  wink.OnInit(role);
  auto& tool = Tool<TestYanYing>();
  tool._roleLayer = Ref<CharacteLayerMode>(*role);
  tool._winkMgr = &wink;
  tool.OnInit();
  tool.Pick(tool.allIcon[1]);
  Play(1.2);  // the zoom onto the lid, then the brush slides in
  EXPECT_EQ(tool.curDrawTarget.Get(), role->biyanyingRightSR[1].Get());
  tool.GetNode().SetWorldPosition(role->biyanyingRightSR[1]->GetNode().WorldPosition());
  Stroke();
  EXPECT_EQ(finishes, 0);
  EXPECT_TRUE(On(role->zhengdayanyingRightSR[1]));  // the finished right eye, open, while the camera moves over
  Play(2);                                          // over to the left lid
  EXPECT_EQ(tool.curDrawTarget.Get(), role->biyanyingLeftSR[1].Get());
  tool.GetNode().SetWorldPosition(role->biyanyingLeftSR[1]->GetNode().WorldPosition());
  Stroke();
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(wink.YanYingIndex, 1);
}

}  // namespace
}  // namespace velmo
