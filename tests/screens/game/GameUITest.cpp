// The head-up screen: what its layout promises, how it answers the step events, and the next and back buttons.
#include "GameScreensFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/camera/GameCamera.h"
#include "screens/game/GameUI.h"
#include "screens/models/MiniGameDataModel.h"
#include "screens/popups/ChoicePopups.h"

namespace velmo {
namespace {

using Logic::Global::UI::DoubleBtnPopupUI;
using Logic::Global::UI::GameUI;
using Logic::Global::UI::PlayLinks;

// Drives the GameUI screen through the event manager and simulated taps, then reads back which
// nodes show, the slider's value, the logged lines and the current module. Each test opens its own
// screen, and those that depend on a level enter a module first. The functions in PlayLinks are
// replaced where a test has to choose the step or count the rating popup. Tests that open a screen
// per case close it and run a frame before the next pass, so that buttons shown by one case don't
// count in the next.
class GameUITest : public test::GameScreensTest {
 protected:
  // Asks for the state in the hierarchy, not the node's own flag, so a button under an inactive
  // parent counts as hidden. A null reference counts as hidden too.
  bool Shown(const Ref<Button>& b) const { return b && b->GetNode().ActiveInHierarchy(); }
};

TEST_F(GameUITest, OpensWithBorrowedPiecesHiddenAndARootThatTakesNoTouch) {
  GameUI& game = OpenScreen<GameUI>();
  EXPECT_FALSE(game.btnSkip->ActiveSelf());
  EXPECT_FALSE(game.starCount->ActiveSelf());
  EXPECT_FALSE(game.role6XueJia->ActiveSelf());
  EXPECT_FALSE(game.slider->GetNode().ActiveSelf());
  EXPECT_FALSE(Shown(game.btnNextStep));
  EXPECT_FALSE(Shown(game.btnCap));
  EXPECT_TRUE(Shown(game.btnBackHome));
  // The star flight lands on the counter's icon, its first child.
  ASSERT_GT(game.starCount->ChildCount(), 0u);
  // The assertion on the child count ends the test first if the counter is empty, so Child(0) is
  // not read out of range.
  EXPECT_EQ(game.starCount->Child(0).Name(), "Icon");
  // The middle of the screen belongs to the level below.
  EXPECT_EQ(game.GetNode().Get<Graphic>(), nullptr);
  EXPECT_FALSE(ui.HitTest({540, 960}));
}

TEST_F(GameUITest, AStepFinishShowsNextWithoutPayloadAndTheCameraOnlyForTrue) {
  struct Case {
    const char* name;
    // Optional because three events are told apart: nullopt sends no argument at all, while true
    // and false each send one bool. A missing argument therefore must not be read as false, since
    // none shows the next button and false shows nothing.
    std::optional<bool> payload;
    bool next, cap;
  };
  for (const Case& c :
       {Case{"none", std::nullopt, true, false}, Case{"true", true, false, true}, Case{"false", false, false, false}}) {
    SCOPED_TRACE(c.name);
    GameUI& game = OpenScreen<GameUI>();
    if (c.payload)
      EventMgr::Notify(EStep::OnStepFinish, ArgTuple(*c.payload));
    else
      EventMgr::Notify(EStep::OnStepFinish);
    EXPECT_EQ(Shown(game.btnNextStep), c.next);
    EXPECT_EQ(Shown(game.btnCap), c.cap);
    game.OnClose();
    Frames(1);
  }
}

TEST_F(GameUITest, TheNextPressCountsTheToolOnlyPastTheFirstStepAndAlwaysMovesOn) {
  EnterModule("Level3", ModuleType::Care);
  int step = 0, next = 0, strip = 0;
  // Captures the variable by reference, so the loop below changes the step by assigning to it,
  // without installing the function again.
  PlayLinks::curStepIndex = [&step] { return step; };
  EventMgr::RegHandler(ToId(EStep::OnStartNextStep), EventHandler::Bind(this, "next", [&](auto) { ++next; }));
  EventMgr::RegHandler(ToId(EToolSelectEvent::NextStep), EventHandler::Bind(this, "strip", [&](auto) { ++strip; }));
  GameUI& game = OpenScreen<GameUI>();
  // One screen serves both passes: the press at step 0 hides the button, and the finish event of
  // the second pass has to bring it back. Clearing the calls each time makes the log check speak
  // of the current press only.
  for (const int at : {0, 3}) {
    step = at;
    ClearCalls();
    EventMgr::Notify(EStep::OnStepFinish);
    TapOn(game.btnNextStep->GetNode());
    EXPECT_EQ(Logged("overtool"), at != 0) << at;
    EXPECT_FALSE(Shown(game.btnNextStep)) << at;
  }
  // Counted over both passes, so step 0 moved on as well although it logged no tool.
  EXPECT_EQ(next, 2);
  EXPECT_EQ(strip, 0);  // no tool strip is open
}

TEST_F(GameUITest, NextPressesAskForAnInterstitialOrTheRatingByLevelAndStep) {
  struct Case {
    const char* scene;
    int step;
    bool firstOpenDone;
    bool interstitial, rating, noShow504;
  };
  // Each row expects exactly one of the three outcomes. In Level2, step 3 asks for the rating
  // until the first-open flag is set and logs 504 afterwards, step 5 logs 504 even with the flag
  // unset, and step 6 asks for an interstitial.
  const Case cases[] = {
      {"Level1", 0, false, true, false, false}, {"Level2", 3, false, false, true, false},
      {"Level2", 3, true, false, false, true},  {"Level2", 5, false, false, false, true},
      {"Level2", 6, false, true, false, false}, {"Level4", 1, false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " step " + std::to_string(c.step));
    EnterModule(c.scene, ModuleType::Care);
    int ratings = 0;
    PlayLinks::curStepIndex = [&c] { return c.step; };
    PlayLinks::isFirstOpenAssess = [&c] { return c.firstOpenDone; };
    PlayLinks::firstOpenAssessUI = [&ratings] { ++ratings; };
    GameUI& game = OpenScreen<GameUI>();
    // Drops whatever entering the module and opening the screen logged, so the matches below can
    // only come from the press.
    ClearCalls();
    EventMgr::Notify(EStep::OnStepFinish);
    TapOn(game.btnNextStep->GetNode());
    EXPECT_EQ(Logged("intersitial_location | [{\"error_code\":\"502\""), c.interstitial);
    EXPECT_EQ(Logged("\"error_code\":\"504\""), c.noShow504);
    // Compares the count itself, so a press that asked for the rating twice would fail as well.
    EXPECT_EQ(ratings, c.rating ? 1 : 0);
    game.OnClose();
    Frames(1);
  }
}

TEST_F(GameUITest, TheBarShowsFromZeroFollowsEveryUpdateAndHidesReset) {
  GameUI& game = OpenScreen<GameUI>();
  EventMgr::Notify(EGameUI::UpdateProgress, ArgTuple(0.8f));
  EXPECT_TRUE(game.slider->GetNode().ActiveSelf());
  // The bar is visible at once but still at 0: it moves towards 0.8 only as time is played.
  EXPECT_FLOAT_EQ(game.slider->Value(), 0);
  Play(0.2);
  const float between = game.slider->Value();
  EXPECT_GT(between, 0);
  // A second update starts from wherever the first has reached; past 1 the bar stays full.
  EventMgr::Notify(EGameUI::UpdateProgress, ArgTuple(1.4f));
  // A single frame is enough to tell a bar that goes on from its present value from one that
  // restarts at 0.
  Frames(1);
  EXPECT_GE(game.slider->Value(), between);
  Play(0.6);
  EXPECT_FLOAT_EQ(game.slider->Value(), 1);
  EventMgr::Notify(EGameUI::HideProgress);
  EXPECT_FALSE(game.slider->GetNode().ActiveSelf());
  // Hiding also clears the value, so the next update fills from 0 again.
  EXPECT_FLOAT_EQ(game.slider->Value(), 0);
}

TEST_F(GameUITest, TheStarCounterShowsTheBalanceWheneverItChanges) {
  GameUI& game = OpenScreen<GameUI>();
  // Only the model is written here. The counter was hidden when the screen opened, so the change
  // of balance alone has to show it and set its text.
  Logic::Global::UI::PackMasterGameUI::MiniGameDataModel::CurTotalStarCount(1234);
  EXPECT_TRUE(game.starCount->ActiveSelf());
  EXPECT_EQ(game.starCount->Find("Text")->Get<Text>()->Shown(), "1234");
  EventMgr::Notify(EGameUI::CloseStar);
  EXPECT_FALSE(game.starCount->ActiveSelf());
}

TEST_F(GameUITest, BackAsksFirstAndOnlyConfirmingLeavesTheLevel) {
  EnterModule("Level3", ModuleType::Care);
  // Kept only to compare identity. It is never dereferenced, so it may outlive the module it
  // points to.
  const BaseModule* level = ModuleMgr::Ins().CurModule();
  GameUI& game = OpenScreen<GameUI>();
  TapOn(game.btnBackHome->GetNode());
  Frames(3);
  auto* popup = dynamic_cast<DoubleBtnPopupUI*>(UIMgr::Get("DoubleBtnPopupUI"));
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->txtInfo->Shown().empty());
  // The popup's dimmer takes the touch meant for the back button behind it.
  TapOn(game.btnBackHome->GetNode());
  TapOn(popup->btnCancel->GetNode());
  Frames(1);
  EXPECT_EQ(UIMgr::Get("DoubleBtnPopupUI"), nullptr);
  EXPECT_EQ(ModuleMgr::Ins().CurModule(), level);

  TapOn(game.btnBackHome->GetNode());
  Frames(3);
  // Cancelling removed the first popup, so the pointer has to be looked up again before its button
  // is used.
  popup = dynamic_cast<DoubleBtnPopupUI*>(UIMgr::Get("DoubleBtnPopupUI"));
  ASSERT_NE(popup, nullptr);
  TapOn(popup->btnConfirm->GetNode());
  Play(3);
  EXPECT_NE(ModuleMgr::Ins().CurModule(), level);
}

// The guide hand goes where a step's action is: its place follows a world point that the game camera shows, and
// opened plainly it is back where the layout put it, so no step inherits where the one before put it.
TEST_F(GameUITest, TheGuideHandFollowsAWorldPointAndOpenedPlainlyIsBackInItsPlace) {
  Node& cameraNode = world().Create("Camera");
  cameraNode.Add<Camera>().size = 9.6f;
  cameraNode.Add<GameCamera>();
  GameUI& game = OpenScreen<GameUI>();
  ASSERT_TRUE(game.rigWuXianShou);
  RectTransform& hand = *game.rigWuXianShou->Get<RectTransform>();
  // Read before the first open event, because those events move the hand.
  const glm::vec2 home = hand.anchoredPosition;
  // Reads the position while the hand is shown and closes it before returning, so each call starts
  // from a closed hand.
  const auto openAt = [&](std::optional<glm::vec3> at) {
    if (at)
      EventMgr::Notify(EGameUI::OpenRigWuXianShou, ArgTuple(*at));
    else
      EventMgr::Notify(EGameUI::OpenRigWuXianShou);
    EXPECT_TRUE(game.rigWuXianShou->ActiveSelf());
    const glm::vec2 place = hand.anchoredPosition;
    EventMgr::Notify(EGameUI::CloseRigWuXianShou);
    EXPECT_FALSE(game.rigWuXianShou->ActiveSelf());
    return place;
  };
  const glm::vec2 middle = openAt(glm::vec3(0)), right = openAt(glm::vec3(1, 0, 0)), up = openAt(glm::vec3(0, 2, 0));
  // If the world origin happened to fall on the layout's place, the checks for a return home below
  // would prove nothing.
  EXPECT_NE(middle, home);
  // How far the hand moves for one world unit sideways. The point two units up must then lie twice
  // as far above the middle: with 100 per unit, 200 higher. This holds only if both axes share one
  // scale.
  const float perUnit = right.x - middle.x;
  EXPECT_GT(perUnit, 0);
  EXPECT_NEAR(right.y, middle.y, 1e-3f);
  EXPECT_NEAR(up.x, middle.x, 1e-3f);
  EXPECT_NEAR(up.y - middle.y, 2 * perUnit, 1e-2f);
  // The call before this one left the hand at the upper point, so an exact match shows that the
  // place was restored.
  EXPECT_EQ(openAt(std::nullopt), home);
  game.ShowGuideHand();
  EXPECT_EQ(hand.anchoredPosition, home);
}

}  // namespace
}  // namespace velmo
