// The painted makeup steps on a real customer: a look left half painted when she moves on gives way to the one she
// has on record, drawn plainly.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "MakeUpVisitFixture.h"
#include "caretools/select/SelectCard.h"
#include "caretools/select/ToolSelectUI.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/camera/GameCamera.h"
#include "framework/module/ModuleMgr.h"
#include "framework/screen/UIMgr.h"
#include "makeup/RoleLayerMode.h"
#include "makeup/StepMgr.h"
#include "makeup/data/ProgressMgr.h"
#include "makeup/data/TaskDataModel.h"
#include "makeup/tools/SaiHongTool.h"
#include "screens/models/MakeUpDataModel.h"

namespace velmo {
namespace {

using MakeUp::Scripts::RoleLayerMode;
using MakeUp::Scripts::StepMgr;

// Adds nothing to the shared visit fixture, whose constructor waits at most 600 frames for the
// customer to load. Her layers can therefore still be null, and the test checks them before use.
class MakeUpPaintStepTest : public test::MakeUpVisitTest {
 protected:
};

TEST_F(MakeUpPaintStepTest, AHalfPaintedBlushGivesWayToTheStoredLookWhenSheMovesOn) {
  RoleLayerMode* role = StepMgr::Ins().RoleLayer();
  ASSERT_NE(role, nullptr);
  ASSERT_EQ(role->saihongSR.size(), 4u);
  struct Case {
    int stored;
    std::vector<int> after;
  };
  // Look 2 is picked in both rounds and is never the stored one, so stored 1 must bring back layer
  // 1, and stored -1, meaning no look, must leave every layer off.
  for (const Case& c : {Case{1, {1}}, Case{-1, {}}}) {
    SCOPED_TRACE(c.stored);
    MakeUp::Data::ProgressMgr::Ins().SetMakeUpIndex("juese_15", "SaiHong", c.stored);
    MakeUp::Data::MakeUpDataModel::SetRoleCurMakeup("juese_15", "SaiHong", -1);
    ToolSelectUI* strip = Choose("SaiHong");
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->allSelectCard.size(), 4u);
    strip->allSelectCard[2]->UnFold();
    Frames(180);  // the compact opens, the brush dips and comes up to her cheek
    EXPECT_EQ(Shown(role->saihongSR), std::vector<int>{2});
    // Held across the step change, so that the same layer is compared while it is painted and
    // after.
    auto* layer = role->saihongSR[2]->Get<SpriteRenderer>();
    ASSERT_NE(layer, nullptr);
    EXPECT_NE(layer->material->ShaderName(), "sprite") << "the look is being painted through its mask";
    auto* tool = dynamic_cast<MakeUp::Scripts::Tool::SaiHongTool*>(StepMgr::Ins().CurTool());
    ASSERT_NE(tool, nullptr);
    // Nothing has been pressed, so the pick is still open. A finished one would count as a new
    // look and void the case.
    EXPECT_FALSE(tool->PickDone());
    Choose("TouFa");
    EXPECT_EQ(Shown(role->saihongSR), c.after);
    EXPECT_EQ(layer->material->ShaderName(), "sprite") << "no layer keeps the mask of a painter that has gone";
    // Leaving the step must not write the abandoned look 2 over the record.
    EXPECT_EQ(MakeUp::Data::ProgressMgr::Ins().GetMakeUpIndex("juese_15", "SaiHong"), c.stored);
  }
}

}  // namespace
}  // namespace velmo
