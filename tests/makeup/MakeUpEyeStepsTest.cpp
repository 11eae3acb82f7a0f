// The eye steps on a real customer: each two-sided look is painted on her right, then her left; lashes snap on
// within a unit of their layer; her eyes open whenever an eye step is left, and a half-done eye look comes off;
// the painter's mask follows the size of each look it paints.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "MakeUpVisitFixture.h"
#include "caretools/paint/DrawableExt.h"
#include "caretools/select/SelectCard.h"
#include "caretools/select/ToolSelectUI.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiSystem.h"
#include "framework/camera/GameCamera.h"
#include "framework/module/ModuleMgr.h"
#include "framework/screen/UIMgr.h"
#include "makeup/RoleLayerMode.h"
#include "makeup/StepMgr.h"
#include "makeup/data/ProgressMgr.h"
#include "makeup/data/TaskDataModel.h"
#include "makeup/tools/EyePaintTool.h"
#include "makeup/tools/JiaJieMaoTool.h"
#include "screens/models/MakeUpDataModel.h"

namespace velmo {
namespace {

using MakeUp::Data::ProgressMgr;
using MakeUp::Scripts::RoleLayerMode;
using MakeUp::Scripts::StepMgr;
using MakeUp::Scripts::Tool::EyePaintTool;
using MakeUp::Scripts::Tool::JiaJieMaoTool;

class MakeUpEyeStepsTest : public test::MakeUpVisitTest {
 protected:
  MakeUpEyeStepsTest() : MakeUpVisitTest({"YanYing", "YanXian", "HuaMei", "JiaJieMao"}) {}
  void Pick(const std::string& step, int card) {
    ToolSelectUI* strip = Choose(step);
    ASSERT_NE(strip, nullptr);
    ASSERT_GT(strip->allSelectCard.size(), static_cast<std::size_t>(card));
    strip->allSelectCard[static_cast<std::size_t>(card)]->UnFold();
  }
  // Frames until `done`, up to `seconds`.
  template <class F>
  bool Until(F done, double seconds = 5) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }
  // Lays the tool on `layer` and paints it in with one broad stroke of the finger, pressed where no screen takes
  // it; the tool held still meanwhile, as one that follows the finger would jump to it.
  void PaintIn(EyePaintTool& tool, SpriteRenderer& layer) {
    auto* painter = tool.GetNode().Get<DrawableExt>();
    ASSERT_NE(painter, nullptr);
    painter->brushSize = {60, 60};
    tool.GetNode().SetWorldPosition(layer.GetNode().WorldPosition());
    tool.IsCanDrag = false;
    // The screens' full-view backdrop would take the finger: out of the way for the stroke.
    const glm::vec2 at{540, 200};
    std::vector<Ref<Node>> aside;
    auto* ui = Engine::Get().Find<UiSystem>();
    for (int k = 0; k < 8 && ui; ++k) {
      auto* hit = ui->HitTest(at).graphic;
      if (!hit) break;
      aside.emplace_back(hit->GetNode());
      hit->GetNode().SetActive(false);
    }
    Input::Get().Press(at);
    Frames(4);
    Input::Get().Release();
    Frames(2);
    for (auto& node : aside)
      if (node) node->SetActive(true);
  }
  static bool On(const Ref<Node>& n) { return n && n->ActiveSelf(); }
  static std::vector<int> Shown(const RoleLayerMode::List& list) {
    std::vector<int> on;
    for (std::size_t i = 0; i < list.size(); ++i)
      if (On(list[i])) on.push_back(static_cast<int>(i));
    return on;
  }
  bool EyesHalf() const { return On(role->yanpiRightSR) && On(role->yanpiLeftSR); }
};

TEST_F(MakeUpEyeStepsTest, ATwoSidedLookIsPaintedRightThenLeftAndHerEyesOpenAtTheEnd) {
  ASSERT_NE(role, nullptr);
  struct Case {
    const char* step;
    const RoleLayerMode::List *right, *left, *openRight, *openLeft;
    bool halfEyes;
  };
  for (const Case& c :
       {Case{"YanYing", &role->banzhengyanyingRightSR, &role->banzhengyanyingLeftSR, &role->zhengdayanyingRightSR,
             &role->zhengdayanyingLeftSR, true},
        Case{"YanXian", &role->banzhengyanxianRightSR, &role->banzhengyanxianLeftSR, &role->zhengdayanxianRightSR,
             &role->zhengdayanxianLeftSR, true},
        Case{"HuaMei", &role->huameiRightSR, &role->huameiLeftSR, &role->huameiRightSR, &role->huameiLeftSR, false}}) {
    SCOPED_TRACE(c.step);
    ASSERT_GE(c.right->size(), 4u);
    ASSERT_EQ(c.right->size(), c.left->size());
    Pick(c.step, 2);
    auto* tool = dynamic_cast<EyePaintTool*>(StepMgr::Ins().CurTool());
    ASSERT_NE(tool, nullptr);
    ASSERT_TRUE(Until([&] { return tool->Target() && tool->IsCanDrag; }));
    EXPECT_EQ(&tool->Target()->GetNode(), (*c.right)[2].Get()) << "her right side first";
    EXPECT_EQ(EyesHalf(), c.halfEyes);
    PaintIn(*tool, *tool->Target());
    ASSERT_TRUE(Until([&] {
      return tool->Target() && &tool->Target()->GetNode() == (*c.left)[2].Get() && tool->IsCanDrag;
    })) << "then her left";
    PaintIn(*tool, *tool->Target());
    ASSERT_TRUE(Until([&] { return tool->PickDone(); }));
    Frames(60);
    EXPECT_EQ(ProgressMgr::Ins().GetMakeUpIndex("juese_15", c.step), 2);
    EXPECT_FALSE(EyesHalf()) << "her eyes open at the end";
    EXPECT_EQ(Shown(*c.openRight), std::vector<int>{2});
    EXPECT_EQ(Shown(*c.openLeft), std::vector<int>{2});
    if (c.halfEyes) EXPECT_TRUE(Shown(*c.right).empty()) << "the half-closed layers give way to the open ones";
  }
}

TEST_F(MakeUpEyeStepsTest, LashesSnapOnWithinAUnitOfTheirLayerInOrder) {
  ASSERT_NE(role, nullptr);
  Pick("JiaJieMao", 1);
  auto* tool = dynamic_cast<JiaJieMaoTool*>(StepMgr::Ins().CurTool());
  ASSERT_NE(tool, nullptr);
  const std::vector<const RoleLayerMode::List*> order = {&role->shangbanzhengjmRightSR, &role->xiajmRightSR,
                                                         &role->shangbanzhengjmLeftSR, &role->xiajmLeftSR};
  for (std::size_t move = 0; move < order.size(); ++move) {
    SCOPED_TRACE(move);
    Node& layer = *(*order[move])[1];
    ASSERT_TRUE(Until([&] { return tool->Target() && &tool->Target()->GetNode() == &layer && tool->IsCanDrag; }));
    EXPECT_TRUE(EyesHalf());
    // Just beyond a unit it waits; just within, it glides onto the layer and works it on.
    const glm::vec3 at = layer.WorldPosition();
    tool->GetNode().SetWorldPosition(at + glm::vec3(1.1f, 0, 0));
    Frames(30);
    EXPECT_TRUE(tool->IsCanDrag);
    EXPECT_FALSE(layer.ActiveSelf());
    tool->GetNode().SetWorldPosition(at + glm::vec3(0.9f, 0, 0));
    Frames(20);
    EXPECT_FALSE(tool->IsCanDrag) << "snapped";
    Frames(25);  // the glide onto the layer
    EXPECT_NEAR(glm::distance(tool->GetNode().WorldPosition(), at), 0, 0.05f);
    ASSERT_TRUE(Until([&] { return layer.ActiveSelf(); }, 4));
  }
  ASSERT_TRUE(Until([&] { return tool->PickDone(); }));
  Frames(60);
  EXPECT_EQ(ProgressMgr::Ins().GetMakeUpIndex("juese_15", "JiaJieMao"), 1);
  EXPECT_FALSE(EyesHalf());
  for (const auto* list :
       {&role->shangzhengdajmRightSR, &role->shangzhengdajmLeftSR, &role->xiajmRightSR, &role->xiajmLeftSR})
    EXPECT_EQ(Shown(*list), std::vector<int>{1});
  EXPECT_TRUE(Shown(role->shangbanzhengjmRightSR).empty());
}

TEST_F(MakeUpEyeStepsTest, LeavingAnEyeStepMidPickOpensHerEyes) {
  ASSERT_NE(role, nullptr);
  struct Case {
    const char* step;
    int stored;
    std::vector<const RoleLayerMode::List*> lists;
    std::vector<int> after;  // what each list shows once she has moved on
  };
  const std::vector<Case> cases = {
      // A finished look is wiped by the new pick left half done.
      {"YanYing", 1, {&role->banzhengyanyingRightSR, &role->zhengdayanyingRightSR, &role->zhengdayanyingLeftSR}, {}},
      {"YanXian", 1, {&role->banzhengyanxianRightSR, &role->zhengdayanxianRightSR}, {}},
      {"JiaJieMao", 1, {&role->shangbanzhengjmRightSR, &role->shangzhengdajmRightSR, &role->xiajmRightSR}, {}},
      // The brows keep the stored look, and the new one stays as far as it was painted.
      {"HuaMei", 1, {&role->huameiRightSR}, {3}},
      {"HuaMei", -1, {&role->huameiRightSR, &role->huameiLeftSR}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.step) + " stored " + std::to_string(c.stored));
    ProgressMgr::Ins().SetMakeUpIndex("juese_15", c.step, c.stored);
    MakeUp::Data::MakeUpDataModel::SetRoleCurMakeup("juese_15", c.step, -1);
    role->ZhengDaYan();
    Pick(c.step, 3);
    auto* tool = StepMgr::Ins().CurTool();
    ASSERT_NE(tool, nullptr);
    ASSERT_TRUE(Until([&] { return tool->IsCanDrag; }));
    EXPECT_EQ(EyesHalf(), std::string(c.step) != "HuaMei");
    Choose("TouFa");
    EXPECT_FALSE(EyesHalf());
    for (const auto* list : c.lists) EXPECT_EQ(Shown(*list), c.after);
    const int kept = std::string(c.step) == "HuaMei" ? c.stored : -1;
    EXPECT_EQ(ProgressMgr::Ins().GetMakeUpIndex("juese_15", c.step), kept);
  }
}

TEST_F(MakeUpEyeStepsTest, ThePaintersMaskIsMadeAnewForALookOfAnotherSize) {
  ASSERT_NE(role, nullptr);
  // Two eye shadows of different sizes, picked one after the other in the same tool.
  const auto& looks = role->banzhengyanyingRightSR;
  const auto size = [&](int i) { return looks[static_cast<std::size_t>(i)]->Get<SpriteRenderer>()->Size(); };
  int a = 0, b = 1;
  while (b < static_cast<int>(looks.size()) && size(b) == size(a)) ++b;
  ASSERT_LT(b, static_cast<int>(looks.size())) << "all shadows the same size";
  ToolSelectUI* strip = Choose("YanYing");
  ASSERT_NE(strip, nullptr);
  auto* tool = dynamic_cast<EyePaintTool*>(StepMgr::Ins().CurTool());
  ASSERT_NE(tool, nullptr);
  auto* painter = tool->GetNode().Get<DrawableExt>();
  ASSERT_NE(painter, nullptr);
  glm::ivec2 masks[2];
  for (int k = 0; k < 2; ++k) {
    strip->allSelectCard[static_cast<std::size_t>(k ? b : a)]->UnFold();
    const Node* layer = looks[static_cast<std::size_t>(k ? b : a)].Get();
    ASSERT_TRUE(Until([&] {
      return tool->IsCanDrag && painter->TargetRenderer() && &painter->TargetRenderer()->GetNode() == layer;
    }));
    masks[k] = {painter->Mask().width, painter->Mask().height};
    const PixelRect r = painter->TexRect();
    EXPECT_EQ(masks[k], glm::ivec2(r.width, r.height)) << "the mask is the look's own size";
  }
  EXPECT_NE(masks[0], masks[1]);
}

}  // namespace
}  // namespace velmo
