// The lipstick and lens steps on a real customer: the lenses go on the right eye, then the left; a new lens pick
// stops everything the one before still had coming; finished lips take the place of the painted ones.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "MakeUpVisitFixture.h"
#include "caretools/paint/DrawableExt.h"
#include "caretools/select/SelectCard.h"
#include "caretools/select/ToolSelectUI.h"
#include "caretools/tool/PlayerWait.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/camera/GameCamera.h"
#include "framework/module/ModuleMgr.h"
#include "framework/screen/UIMgr.h"
#include "makeup/RoleLayerMode.h"
#include "makeup/StepMgr.h"
#include "makeup/data/ProgressMgr.h"
#include "makeup/data/TaskDataModel.h"
#include "makeup/tools/KouHongTool.h"
#include "makeup/tools/MeiTongTool.h"
#include "screens/models/MakeUpDataModel.h"

namespace velmo {
namespace {

using MakeUp::Scripts::RoleLayerMode;
using MakeUp::Scripts::StepMgr;

class MakeUpLipsLensTest : public test::MakeUpVisitTest {
 protected:
  // The drag the lens tool waits for, once it waits for one, within `seconds`.
  std::optional<PlayerWait> AwaitDrag(double seconds = 5) {
    Frames(2);  // a drag just done is withdrawn
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      for (const PlayerWait& w : PlayerWaits::Now())
        if (w.gesture == Gesture::Drag && w.tool && w.target) return w;
      Frames(1);
    }
    return std::nullopt;
  }
  // The carried lens put down on the eye white the tool waits for.
  static void LayOn(const PlayerWait& wait) { wait.tool->DragTarget->SetWorldPosition(wait.target->WorldPosition()); }
};

TEST_F(MakeUpLipsLensTest, LensesGoOnTheRightEyeThenTheLeft) {
  ASSERT_NE(role, nullptr);
  ASSERT_EQ(role->meitongRightSR.size(), 4u);
  ToolSelectUI* strip = Choose("MeiTong");
  ASSERT_NE(strip, nullptr);
  ASSERT_EQ(strip->allSelectCard.size(), 4u);
  strip->allSelectCard[1]->UnFold();
  auto wait = AwaitDrag();
  ASSERT_TRUE(wait);
  EXPECT_EQ(wait->target.Get(), role->yanBaiRightSR.Get()) << "the right eye comes first";
  const auto* carried = wait->tool->DragTarget->Get<SpriteRenderer>();
  ASSERT_NE(carried, nullptr) << "a lens is carried up from the case";
  EXPECT_TRUE(wait->tool->DragTarget->ActiveInHierarchy());
  EXPECT_EQ(carried->GetSprite(), role->meitongRightSR[1]->Get<SpriteRenderer>()->GetSprite());
  EXPECT_EQ(Shown(role->meitongRightSR), std::vector<int>{});
  // Every lens layer lies close to its eye white, so that a lens laid on the white settles on its own place.
  for (std::size_t i = 0; i < role->meitongRightSR.size(); ++i) {
    EXPECT_LT(glm::distance(glm::vec2(role->meitongRightSR[i]->WorldPosition()),
                            glm::vec2(role->yanBaiRightSR->WorldPosition())),
              0.6f);
    EXPECT_LT(glm::distance(glm::vec2(role->meitongLeftSR[i]->WorldPosition()),
                            glm::vec2(role->yanBaiLeftSR->WorldPosition())),
              0.6f);
  }
  LayOn(*wait);
  wait = AwaitDrag();
  ASSERT_TRUE(wait);
  EXPECT_EQ(wait->target.Get(), role->yanBaiLeftSR.Get());
  EXPECT_EQ(Shown(role->meitongRightSR), std::vector<int>{1});
  EXPECT_EQ(Shown(role->meitongLeftSR), std::vector<int>{});
  EXPECT_EQ(MakeUp::Data::ProgressMgr::Ins().GetMakeUpIndex("juese_15", "MeiTong"), -1) << "not stored half done";
  LayOn(*wait);
  Play(2);
  EXPECT_EQ(Shown(role->meitongRightSR), std::vector<int>{1});
  EXPECT_EQ(Shown(role->meitongLeftSR), std::vector<int>{1});
  EXPECT_EQ(MakeUp::Data::ProgressMgr::Ins().GetMakeUpIndex("juese_15", "MeiTong"), 1);
  EXPECT_FALSE(AwaitDrag(0.5));
  EXPECT_FLOAT_EQ(GameCamera::Ins()->gameCamera->size, 15) << "the camera is back on her face";
}

// A pick made while the last one's lens glides onto the eye: that lens never settles, nor shows its layer, nor
// does anything the pick before had still to do.
TEST_F(MakeUpLipsLensTest, ANewLensPickStopsTheGlideAndItsCallbacks) {
  ASSERT_NE(role, nullptr);
  ToolSelectUI* strip = Choose("MeiTong");
  ASSERT_NE(strip, nullptr);
  auto* tool = dynamic_cast<MakeUp::Scripts::Tool::MeiTongTool*>(StepMgr::Ins().CurTool());
  ASSERT_NE(tool, nullptr);
  strip->allSelectCard[1]->UnFold();
  auto wait = AwaitDrag();
  ASSERT_TRUE(wait);
  const Ref<Node> lens(wait->tool->DragTarget);
  LayOn(*wait);
  Play(0.2);  // the lens is gliding from the white to its layer
  ASSERT_TRUE(lens && lens->ActiveSelf());
  strip->allSelectCard[2]->UnFold();
  Play(1.5);
  EXPECT_EQ(Shown(role->meitongRightSR), std::vector<int>{}) << "the first pick's lens never settled";
  EXPECT_EQ(Shown(role->meitongLeftSR), std::vector<int>{});
  EXPECT_FALSE(tool->PickDone());
  wait = AwaitDrag();
  ASSERT_TRUE(wait);
  EXPECT_EQ(wait->target.Get(), role->yanBaiRightSR.Get()) << "the new pick starts again on the right eye";
  LayOn(*wait);
  wait = AwaitDrag();
  ASSERT_TRUE(wait);
  LayOn(*wait);
  Play(2);
  EXPECT_EQ(Shown(role->meitongRightSR), std::vector<int>{2});
  EXPECT_EQ(Shown(role->meitongLeftSR), std::vector<int>{2});
  EXPECT_EQ(MakeUp::Data::ProgressMgr::Ins().GetMakeUpIndex("juese_15", "MeiTong"), 2);
}

TEST_F(MakeUpLipsLensTest, FinishedLipsReplaceThePaintedOnes) {
  ASSERT_NE(role, nullptr);
  ASSERT_EQ(role->kouhongSR.size(), 4u);
  ASSERT_EQ(role->kouhongzhangSR.size(), 4u);
  ToolSelectUI* strip = Choose("KouHong");
  ASSERT_NE(strip, nullptr);
  auto* tool = dynamic_cast<MakeUp::Scripts::Tool::KouHongTool*>(StepMgr::Ins().CurTool());
  ASSERT_NE(tool, nullptr);
  strip->allSelectCard[2]->UnFold();
  Play(1.5);  // the lipstick comes up and its cap comes off
  EXPECT_EQ(Shown(role->kouhongSR), std::vector<int>{2}) << "the look shows through its mask as it is painted";
  EXPECT_EQ(Shown(role->kouhongzhangSR), std::vector<int>{});
  auto* painter = tool->GetNode().Get<DrawableExt>();
  ASSERT_NE(painter, nullptr);
  painter->brushSize = {400, 400};  // one stroke covers her lips
  tool->GetNode().SetWorldPosition(role->kouhongSR[2]->WorldPosition());
  // Pressed on her lips, with her chat, which would lie over her face, closed.
  UIMgr::Close("TaskUI");
  Frames(30);
  Input::Get().Press(GameCamera::Ins()->gameCamera->WorldToScreen(role->kouhongSR[2]->WorldPosition()));
  Frames(4);
  Input::Get().Release();
  Play(1.5);
  EXPECT_TRUE(tool->PickDone());
  EXPECT_EQ(Shown(role->kouhongSR), std::vector<int>{});
  EXPECT_EQ(Shown(role->kouhongzhangSR), std::vector<int>{2});
  EXPECT_EQ(MakeUp::Data::ProgressMgr::Ins().GetMakeUpIndex("juese_15", "KouHong"), 2);

  // A new pick, left before it is painted: the finished lips are off, though look 2 stays on record.
  strip->allSelectCard[0]->UnFold();
  Play(1);
  Choose("TouFa");
  EXPECT_EQ(Shown(role->kouhongzhangSR), std::vector<int>{});
  EXPECT_EQ(MakeUp::Data::ProgressMgr::Ins().GetMakeUpIndex("juese_15", "KouHong"), 2);
}

}  // namespace
}  // namespace velmo
