// The painting a tool drives: progress every half second, the win judged on release or polled, painting that
// ends manually, and what a second stop says.
#include <gtest/gtest.h>

#include "caretools/paint/PaintFixture.h"
#include "caretools/tool/BaseTool.h"
#include "engine/LogCapture.h"
#include "engine/input/Input.h"
#include "framework/events/EventMgr.h"
#include "framework/timers/TimerMgr.h"

namespace velmo {
namespace {

class ToolPaintingTest : public test::PaintTest {
 protected:
  void SetUp() override {
    PaintTest::SetUp();
    if (IsSkipped()) return;
    EventMgr::Reset();
    TimerMgr::Reset();
    input();  // the finger, taken at the start of each frame
    EventMgr::RegHandler(ToId(EGameUI::UpdateProgress), EventHandler::Bind(this, "progress", [this](const ArgTuple* t) {
                           progress.push_back(t ? t->Get<float>(0, -1) : -1);
                         }));
    layer = &Layer({200, 200});
    painter = &Painter();
    painter->brushSize = {100, 100};  // one stamp covers the layer
    tool = &world().Create("Tool").Add<BaseTool>();
    tool->OnInit();
  }
  void TearDown() override {
    EventMgr::Reset();
    TimerMgr::Reset();
  }
  Input& input() { return Input::Get(); }
  // A press, held frames that paint the whole layer, a release.
  void Stroke() {
    input().Press({540, 960});
    Frames(3);
    input().Release();
    Frames(2);
  }

  std::vector<float> progress;
  SpriteRenderer* layer = nullptr;
  DrawableExt* painter = nullptr;
  BaseTool* tool = nullptr;
};

TEST_F(ToolPaintingTest, ProgressComesEveryHalfSecondAndAWinOnReleaseEndsThePainting) {
  int wins = 0;
  tool->StartDrawable(*painter, *layer, tool->GetNode(), nullptr, [&] { ++wins; }, {}, {}, {}, 1, false, true);
  Play(0.45);
  EXPECT_TRUE(progress.empty());
  Play(0.1);
  EXPECT_EQ(progress.size(), 1u);
  Stroke();
  EXPECT_EQ(wins, 1);
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.back(), 1.0f);
  const auto posted = progress.size();
  Play(1);
  EXPECT_EQ(progress.size(), posted);  // the progress timer ended with the win
  Stroke();
  EXPECT_EQ(wins, 1);  // the painting is over
}

TEST_F(ToolPaintingTest, PaintingThatEndsManuallyWinsAgainUntilItIsStopped) {
  int wins = 0;
  tool->StartDrawable(*painter, *layer, tool->GetNode(), nullptr, [&] { ++wins; }, {}, {}, {}, 1, true, false);
  Frames(1);
  Stroke();
  Stroke();
  EXPECT_EQ(wins, 2);
  EXPECT_TRUE(progress.empty());  // no progress was asked for
  tool->StopStartDrawable();
  Stroke();
  EXPECT_EQ(wins, 2);
  test::LogCapture logs;
  tool->StopStartDrawable();
  EXPECT_EQ(logs.Errors(), std::vector<std::string>{"临时存储的Drawable为空"});
}

TEST_F(ToolPaintingTest, APolledPaintingWinsWhileTheFingerIsStillDown) {
  int wins = 0;
  tool->StartDrawable(*painter, *layer, tool->GetNode(), true, nullptr, [&] { ++wins; }, {}, {}, {}, 1, false, false);
  input().Press({540, 960});
  Play(0.6);
  EXPECT_EQ(wins, 1);
  input().Release();
  Play(1);
  EXPECT_EQ(wins, 1);

  // Without polling nothing from the driver ever calls back.
  int never = 0;
  tool->StartDrawable(*painter, *layer, tool->GetNode(), false, nullptr, [&] { ++never; }, {}, {}, {}, 1, false, false);
  Stroke();
  Play(1);
  EXPECT_EQ(never, 0);
}

}  // namespace
}  // namespace velmo
