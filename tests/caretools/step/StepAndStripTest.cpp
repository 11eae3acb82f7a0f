// A level's steps in order to the photo, and the tool strip: how a pick is reported in each mode, and what is saved.
#include <gtest/gtest.h>

#include "caretools/endcompare/BlinkEndCompare.h"
#include "caretools/role/BaseRoleController.h"
#include "caretools/select/ToolSelectUI.h"
#include "caretools/step/BaseStepMgr.h"
#include "caretools/step/BlinkStepMgr.h"
#include "caretools/tool/BaseTool.h"
#include "caretools/tool/PlayerWait.h"
#include "caretools/tool/RoleTool.h"
#include "caretools/tool/StyleSteps.h"
#include "engine/LogCapture.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/FrameworkFixture.h"
#include "framework/camera/GameCamera.h"
#include "framework/module/ModuleMgr.h"

namespace velmo {
namespace {

class PlainModule : public BaseModule {};

// A character and a tool that reaches it from its first line, as every level's tools do.
struct GroomLayer : Component {
  VELMO_COMPONENT("StepTest::GroomLayer")
  bool groomed = false;
};
class Groomee : public BaseRoleController<Groomee> {
 public:
  VELMO_COMPONENT("StepTest::Groomee")
  Ref<GroomLayer> roleLayer;
};
class GroomTool : public RoleTool<Groomee, GroomLayer> {
 public:
  VELMO_COMPONENT("StepTest::GroomTool")
  void OnInit() override {
    RoleTool::OnInit();
    Role().roleLayer->groomed = true;
  }
};

}  // namespace
VELMO_REGISTER(GroomTool);
namespace {

// The strip at its smallest: a tray and a card template with an icon, in the layout's form.
constexpr const char* kStrip = R"({
  "name": "ToolSelectUI", "RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
  "ToolSelectUI": {"btnNextStep": "Body/Next", "prefabSelectCard": "Body/Cards/Card", "bodyRectTrans": "Body",
                   "horizontalLayoutGroup": "Body/Cards", "contentSizeFitter": "Body/Cards",
                   "contentRectTrans": "Body/Cards"},
  "children": [{"name": "Body", "RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 1],
                "sizeDelta": [0, 400]},
    "children": [
      {"name": "Cards", "RectTransform": {"sizeDelta": [900, 300]}, "RowLayout": {"fitContent": true},
       "children": [{"name": "Card", "active": false, "RectTransform": {"sizeDelta": [200, 240]}, "Image": {},
                     "Button": {}, "SelectCard": {"imgIcon": "Icon", "btnBody": "."},
                     "children": [{"name": "Icon", "Image": {}}]}]},
      {"name": "Next", "Image": {}, "Button": {}}]}]})";

class StepAndStripTest : public test::FrameworkTest {
 protected:
  StepAndStripTest() {
    for (const char* screen : {"LoadUI", "CaptureUI"}) AddScreen(screen);
    content.Write("Lv", R"({"name": "Lv"})");
    content.Write("LvPrefab/Tool/Groom", R"({"name": "Groom", "StepTest::GroomTool": {}})");
    for (const char* tool : {"A", "B", "C"})
      content.Write(std::string("LvPrefab/Tool/") + tool,
                    std::string(R"({"name": ")") + tool + R"(", "BaseTool": {}})");
    content.Write("UI/ToolSelectUI", kStrip);
    AddModule<PlainModule>("LvModule", ModuleAttribute("Lv", ModuleType::MiniGame));
    ModuleMgr::Ins().LoadModule("LvModule");
    Frames(4);
    for (const auto id : {EStep::OnStepFinish, EStep::OnLevelEnd})
      EventMgr::RegHandler(ToId(id), EventHandler::Bind(this, std::to_string(ToId(id)), [this, id](const ArgTuple*) {
                             log.push_back(id == EStep::OnStepFinish ? "finish" : "end");
                           }));
  }
  static SpritePtr Icon(const std::string& name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    return sprite;
  }
  bool Has(const char* name) { return world().Find(name) != nullptr; }
  ToolSelectUI* Strip() { return dynamic_cast<ToolSelectUI*>(mgr().GetUI("ToolSelectUI")); }
  void TapCard(std::size_t i) {
    Strip()->allSelectCard.at(i)->OnClickBodyBtn();
    Frames(1);
  }
};

TEST_F(StepAndStripTest, StepsLoadInOrderAndTheLastOneOpensThePhoto) {
  BaseStepMgr steps;
  steps.OnInit();
  steps.stepList = {"A", "B", "C"};
  steps.StartStep(0);
  Frames(3);
  EXPECT_TRUE(Has("A"));
  for (const char* next : {"B", "C"}) {
    EventMgr::Notify(EStep::OnStartNextStep);
    Frames(3);
    EXPECT_TRUE(Has(next));
  }
  EXPECT_FALSE(Has("A") || Has("B"));  // each tool left with its step
  EventMgr::Notify(EStep::OnStartNextStep);
  Frames(3);
  EXPECT_FALSE(Has("C"));
  EXPECT_EQ(log, std::vector<std::string>{"end"});
  EXPECT_NE(std::find(test::ProbeUI::Journal().begin(), test::ProbeUI::Journal().end(), "CaptureUI:open"),
            test::ProbeUI::Journal().end());

  // Out-of-range indices start the nearest end; a name not in the list still loads, as step -1.
  steps.StartStep(7);
  EXPECT_EQ(BaseStepMgr::CurStepName, "C");
  steps.StartStep(-3);
  EXPECT_EQ(BaseStepMgr::CurStepName, "A");
  steps.StartStep(std::string("Z"));
  EXPECT_EQ(BaseStepMgr::CurStepIndex, -1);
}

// A layout loaded without what a tool needs (here no character) is an error naming the tool, and the tool is not
// started, so nothing reaches for what is not there.
TEST_F(StepAndStripTest, AToolWithoutItsCharacterIsNotStartedAndTheStepSaysWhy) {
  BaseStepMgr steps;
  steps.OnInit();
  steps.stepList = {"Groom"};
  {
    test::LogCapture capture;
    steps.StartStep(0);
    Frames(3);
    EXPECT_TRUE(capture.HasError({"Groom", "no character"}));
    EXPECT_FALSE(Has("Groom"));
  }
  // With the character there, the same step starts.
  Node& role = world().Create("Role");
  auto& layer = role.Add<GroomLayer>();
  role.Add<Groomee>().roleLayer = layer;
  test::LogCapture capture;
  steps.StartStep(0);
  Frames(3);
  EXPECT_TRUE(capture.Errors().empty());
  EXPECT_TRUE(Has("Groom") && layer.groomed);
}

// The step's end waits for the next button and an open strip for a pick, each published only while it waits.
TEST_F(StepAndStripTest, TheNextButtonAndTheStripArePublishedWhileTheyWait) {
  PlayerWaits::Clear();
  const auto gestures = [] {
    std::vector<Gesture> out;
    for (const PlayerWait& w : PlayerWaits::Now()) out.push_back(w.gesture);
    return out;
  };
  BaseStepMgr steps;
  steps.OnInit();
  steps.stepList = {"A", "B"};
  steps.StartStep(0);
  Frames(3);
  EXPECT_TRUE(gestures().empty());
  EventMgr::Notify(EStep::OnStepFinish);
  EXPECT_EQ(gestures(), std::vector{Gesture::Next});
  EventMgr::Notify(EStep::OnStartNextStep);
  EXPECT_TRUE(gestures().empty());
  // A finish that shows the photo button, not next, waits for no next.
  EventMgr::Notify(EStep::OnStepFinish, ArgTuple(true));
  EXPECT_TRUE(gestures().empty());

  ToolSelectUI::Open({Icon("a"), Icon("b")}, {}, {}, ToolSelectModule::StepBack, 0);
  Frames(3);
  ASSERT_EQ(gestures(), std::vector{Gesture::Pick});
  EXPECT_EQ(PlayerWaits::Now()[0].target.Get(), &Strip()->GetNode());
  TapCard(0);
  Frames(2);
  EXPECT_TRUE(gestures().empty());
}

TEST_F(StepAndStripTest, PickingACardFinishesAFrontStepAndRaisesTheCard) {
  std::vector<std::string> picked;
  ToolSelectUI::Open(
      {Icon("a"), Icon("b")}, [&](const SpritePtr& s) { picked.push_back(s->name); }, {}, ToolSelectModule::StepFront,
      -1);
  Frames(3);
  ASSERT_NE(Strip(), nullptr);
  EXPECT_EQ(Strip()->contentRectTrans->Size().x, 0);  // three cards or fewer: no width of its own
  EXPECT_FALSE(Strip()->btnNextStep->GetNode().ActiveSelf());
  Play(0.2);  // the layout has placed the cards and stopped
  const float rest = RectTransform::On(Strip()->allSelectCard[1]->GetNode()).anchoredPosition.y;
  TapCard(1);
  EXPECT_EQ(log, std::vector<std::string>{"finish"});
  EXPECT_EQ(picked, std::vector<std::string>{"b"});
  Play(0.2);
  EXPECT_NEAR(RectTransform::On(Strip()->allSelectCard[1]->GetNode()).anchoredPosition.y, rest + 50, 1e-3);
  // Every card shown is unlocked in the save, under the scene's name.
  EXPECT_EQ(IconDataClass::Key("a"), "ToolUnLockState_Lv_a");
  EXPECT_TRUE(IconDataClass::GetToolIsUnLock("a"));
}

TEST_F(StepAndStripTest, AStepBackStripTellsTheToolAfterClosingAndNothingBeforeAPick) {
  std::vector<std::string> picked;
  ToolSelectUI::Open(
      {Icon("a"), Icon("b"), Icon("c"), Icon("d")}, [&](const SpritePtr& s) { picked.push_back(s ? s->name : "none"); },
      {}, ToolSelectModule::StepBack, 0);
  Frames(3);
  EventMgr::Notify(EToolSelectEvent::NextStep);  // the in-game next button, before any pick
  EXPECT_TRUE(picked.empty());
  TapCard(2);
  EXPECT_EQ(picked, std::vector<std::string>{"c"});
  Frames(2);
  EXPECT_EQ(Strip(), nullptr);
  EXPECT_TRUE(log.empty());  // stepping back does not end the step
}

// A girl whose eyes are one shut layer: shut shows at the start of every blink.
CharacteLayerMode& Girl(Node& node) {
  auto& layers = node.Add<CharacteLayerMode>();
  Node& shut = node.AddChild("shut");
  shut.SetActive(false);
  layers.biyanRightSR = CharacteLayerMode::Layer(shut.Add<SpriteRenderer>());
  return layers;
}
bool Shut(const CharacteLayerMode& girl) { return girl.biyanRightSR->GetNode().ActiveSelf(); }

struct BlinkSteps : BlinkStepMgr {
  WinkMgr* wink = nullptr;
  WinkMgr* Wink() override { return wink; }
};

struct BlinkCompare : BlinkEndCompare {
  VELMO_COMPONENT("BlinkCompare")
  WinkMgr* role = nullptr;
  WinkMgr* RoleWink() override { return role; }
};

TEST_F(StepAndStripTest, TheGirlBlinksFromAStepsFinishToTheNextStepAndOnTheComparisonUntilItGoes) {
  CharacteLayerMode& girl = Girl(world().Create("girl"));
  WinkMgr wink;
  wink.OnInit(&girl);
  BlinkSteps steps;
  steps.wink = &wink;
  steps.OnInit();
  steps.stepList = {"A", "B", "C"};
  steps.StartStep(0);
  Frames(3);
  Play(3);
  EXPECT_FALSE(Shut(girl));  // a tool at work: no blinking
  EventMgr::Notify(EStep::OnStepFinish);
  Play(0.05);
  EXPECT_TRUE(Shut(girl));
  EventMgr::Notify(EStep::OnStartNextStep);
  EXPECT_FALSE(Shut(girl));
  Play(5);
  EXPECT_FALSE(Shut(girl));

  // On the finish screen both she and she as she came blink, and both stop when the comparison goes.
  Node& compareNode = world().Create("compare");
  CharacteLayerMode& before = Girl(compareNode.AddChild("BeforeRole"));
  auto& compare = compareNode.Add<BlinkCompare>();
  compare.role = &wink;
  compare.OnInit();
  Play(0.05);
  EXPECT_TRUE(Shut(girl));
  EXPECT_TRUE(Shut(before));
  compareNode.Destroy();
  Frames(1);
  EXPECT_FALSE(Shut(girl));
  Play(5);
  EXPECT_FALSE(Shut(girl));
}

struct Styles : StyleSteps<BaseTool> {
  VELMO_COMPONENT("Styles")
  std::vector<SpritePtr> cards;
  std::vector<std::pair<int, int>> worn;
  std::vector<SpritePtr>& Cards() override { return cards; }
  Node* Focus() override { return nullptr; }
  float Size() const override { return 15; }
  float ResizeTime() const override { return 0.3f; }
  float FocusTime() const override { return 0.3f; }
  void Wear(int i, int before) override { worn.emplace_back(i, before); }
};

TEST_F(StepAndStripTest, EveryTappedStyleGoesOnAndTheStepEndsAtTheFirstTapOrASecondAfterTheStrip) {
  Node& camera = world().Create("camera");
  camera.Add<GameCamera>().gameCamera = Ref<Camera>(camera.Add<Camera>());
  for (const bool tap : {true, false}) {
    log.clear();
    Node& node = world().Create("styles");
    auto& styles = node.Add<Styles>();
    styles.cards = {Icon("a"), Icon("b"), Icon("c")};
    styles.OnInit();
    Play(0.5);  // the camera frames her, then the strip opens
    ASSERT_NE(Strip(), nullptr);
    if (tap) {
      TapCard(1);
      EXPECT_FALSE(log.empty());  // the first tap ends the step at once
      TapCard(2);
      EXPECT_EQ(styles.worn, (std::vector<std::pair<int, int>>{{1, -1}, {2, 1}}));
    } else {
      EXPECT_TRUE(log.empty());
      Play(1);
      EXPECT_EQ(log, std::vector<std::string>{"finish"});  // a second after the strip, with nothing tapped
    }
    EXPECT_NE(Strip(), nullptr);
    EventMgr::Notify(EStep::OnStartNextStep);  // the player goes on: the strip closes with the tool
    Frames(2);
    EXPECT_EQ(Strip(), nullptr);
  }
}

}  // namespace
}  // namespace velmo
