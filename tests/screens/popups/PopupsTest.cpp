// The loading screen and the choice popups: the bar's smooth follow, closing and reopening, which action each
// choice runs, and the reward locations they leave.
#include "../game/GameScreensFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/game/PlayLinks.h"
#include "screens/popups/ChoicePopups.h"
#include "screens/popups/LoadUI.h"

namespace velmo {
namespace {

using Logic::Global::AdMgr;
using Logic::Global::ERewardPosition;
using Logic::Global::UI::DoubleBtnPopupUI;
using Logic::Global::UI::LoadUI;
using Logic::Global::UI::PlayLinks;
using Logic::Global::UI::SelectUI;
using Logic::Global::UI::SelectUI_2;
using Action = std::function<void()>;

// Drives the loading screen and the choice popups as a player would, by opening them through the
// UI manager, tapping buttons and letting frames pass. The popups receive their actions and text
// ids as an argument tuple, whose layout differs from screen to screen. Besides the actions run,
// the tests follow the reward locations, which are entered when an offer is shown and must be left
// when it is answered. Frames are stepped by hand, because the bar, the fades and the removal of
// closed popups take effect over time.
class PopupsTest : public test::GameScreensTest {};

TEST_F(PopupsTest, TheLoadingBarClosesASixthOfTheGapEachFrameAtSixtyFrames) {
  LoadUI& load = OpenScreen<LoadUI>();
  EventMgr::Notify(ELoadUI::OnUpdateProgress, ArgTuple(0.5f));
  // The bar is put to 0 after the target is set, so the steps start from a known value whatever
  // opening the screen left there.
  load.slider->SetValue(0);
  float last = 0;
  for (int i = 0; i < 5; ++i) {
    Frames(1);
    // With the target at 0.5 the first frame gives 0.5 / 6 = 0.0833 and the second 0.0833 + 0.4167
    // / 6 = 0.1528: the steps shrink as the bar gets nearer.
    EXPECT_NEAR(load.slider->Value(), last + (0.5f - last) / 6, 1e-4);
    last = load.slider->Value();
  }
  EventMgr::Notify(ELoadUI::OnUpdateProgress, ArgTuple(1.0f));
  Frames(1);
  // A new target is approached from where the bar stands, without a jump or a restart from 0.
  EXPECT_NEAR(load.slider->Value(), last + (1.0f - last) / 6, 1e-4);
}

TEST_F(PopupsTest, ALoadingScreenReopenedWhileItFadesStaysAndTakesTheFingerAgain) {
  LoadUI& load = OpenScreen<LoadUI>();
  load.OnClose();
  Play(0.1);
  // Input is given up early in the fade, while the screen is still on its way out.
  EXPECT_FALSE(UiSystem::Receives(*load.slider));
  UIMgr::Open("LoadUI");
  // Longer than the 0.4 seconds in which a close completes below, so a hide left over from the
  // interrupted close would show up here.
  Play(0.5);
  EXPECT_TRUE(load.GetNode().ActiveSelf());
  EXPECT_FLOAT_EQ(load.canvasGroup->alpha, 1);
  EXPECT_TRUE(UiSystem::Receives(*load.slider));
  // A close carried through hides it.
  load.OnClose();
  Play(0.4);
  EXPECT_FALSE(load.GetNode().ActiveSelf());
}

TEST_F(PopupsTest, TheFreeChoiceRunsTheFirstActionAndTheRewardedOneItsOwn) {
  config().showReward = 0;  // rewards are granted at once
  struct Case {
    const char* screen;
    bool rewarded;
    std::vector<std::string> ran;
  };
  // SelectUI is given a single action, so both of its buttons run it, the right one after its
  // reward. SelectUI_2 has an action for each button.
  const Case cases[] = {{"SelectUI", false, {"free"}},
                        {"SelectUI", true, {"free"}},
                        {"SelectUI_2", false, {"free"}},
                        {"SelectUI_2", true, {"rewarded"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.screen) + (c.rewarded ? " rewarded" : " free"));
    std::vector<std::string> ran;
    const Action free = [&ran] { ran.push_back("free"); };
    const Action rewarded = [&ran] { ran.push_back("rewarded"); };
    const bool two = std::string(c.screen) == "SelectUI_2";
    // SelectUI_2 takes two actions and then two text ids, SelectUI one action and then the two
    // ids.
    UIMgr::Open(c.screen, two ? ArgTuple(free, rewarded, std::string("ID_9113"), std::string("ID_9114"))
                              : ArgTuple(free, std::string("ID_9113"), std::string("ID_9114")));
    Frames(3);
    auto* popup = dynamic_cast<Logic::Global::UI::ChoicePopup*>(UIMgr::Get(c.screen));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(AdMgr::Ins().IsLocationEntered(ERewardPosition::change));
    TapOn((c.rewarded ? popup->btnRight : popup->btnLeft)->GetNode());
    Frames(1);
    EXPECT_EQ(ran, c.ran);
    EXPECT_EQ(UIMgr::Get(c.screen), nullptr);
    // Leaving the location matters as much as closing the popup: otherwise the offer would still
    // count as on show after it was answered.
    EXPECT_FALSE(AdMgr::Ins().IsLocationEntered(ERewardPosition::change));
  }
}

// The answers the levels pass, each on one line of its button at a size that reads, in both languages.
TEST_F(PopupsTest, EveryStoryAnswerFitsOnOneLineOfItsButton) {
  const std::pair<const char*, const char*> answers[] = {
      {"ID_182", "ID_183"}, {"ID_184", "ID_185"}, {"ID_23", "ID_24"}, {"ID_267", "ID_268"}, {"ID_269", "ID_270"}};
  for (const Language language : {Language::English, Language::Chinese}) {
    texts->SetLanguage(language);
    for (const auto& [left, right] : answers) {
      SelectUI& select = OpenScreen<SelectUI>(ArgTuple(Action([] {}), std::string(left), std::string(right)));
      for (Text* label : {select.txtLeft.Get(), select.txtRight.Get()}) {
        SCOPED_TRACE(label->Shown());
        EXPECT_EQ(label->Layout().lines.size(), 1u);
        // One line alone would not be enough, since a label could shrink until it fits; the fitted
        // size must also stay at 52 or more.
        EXPECT_GE(label->FittedSize(), 52);
      }
      select.OnClose();
      Frames(2);
    }
  }
  texts->SetLanguage(Language::English);
}

TEST_F(PopupsTest, AnUnearnedVideoLeavesTheChoiceOpen) {
  // The video ends before the reward is earned. showReward is not set to 0 in this test, as that
  // would grant the reward without a video.
  platform->video = platform::TestPlatform::Video::CloseEarly;
  bool ran = false;
  SelectUI& select =
      OpenScreen<SelectUI>(ArgTuple(Action([&ran] { ran = true; }), std::string("ID_9113"), std::string("ID_9114")));
  TapOn(select.btnRight->GetNode());
  Frames(6);
  EXPECT_FALSE(ran);
  EXPECT_NE(UIMgr::Get("SelectUI"), nullptr);
}

TEST_F(PopupsTest, ConfirmLeavesTheSkipOffersAndRunsItsActionOnceWhileMissingActionsAreSkipped) {
  bool diTan = true, yanYing = true;
  PlayLinks::haveDiTanRv = [&diTan] { return diTan; };
  // A skip that can be taken once: exchange returns the old true and leaves false, so yanYing
  // shows afterwards whether the popup took it. haveDiTanRv only answers and changes nothing.
  PlayLinks::takeYanYingSkip = [&yanYing] { return std::exchange(yanYing, false); };
  AdMgr::Ins().OnEnterRewardLocation(ERewardPosition::dttiaoguo);
  AdMgr::Ins().OnEnterRewardLocation(ERewardPosition::tstiaoguo);
  int confirmed = 0;
  DoubleBtnPopupUI& popup =
      OpenScreen<DoubleBtnPopupUI>(ArgTuple(Action([&confirmed] { ++confirmed; }), Action(), std::string("ID_19")));
  popup.OnClickBtnConfirm();
  // The popup is still there until the next frame, so it has to ignore the second press itself;
  // the action would otherwise run twice.
  popup.OnClickBtnConfirm();  // in the same frame, before the popup is gone
  Frames(1);
  EXPECT_EQ(confirmed, 1);
  EXPECT_FALSE(yanYing);
  EXPECT_FALSE(AdMgr::Ins().IsLocationEntered(ERewardPosition::dttiaoguo));
  EXPECT_FALSE(AdMgr::Ins().IsLocationEntered(ERewardPosition::tstiaoguo));
  EXPECT_EQ(UIMgr::Get("DoubleBtnPopupUI"), nullptr);

  // Both actions are empty here. Calling an empty std::function throws, so the popup must check
  // before it runs one and still close.
  DoubleBtnPopupUI& again = OpenScreen<DoubleBtnPopupUI>(ArgTuple(Action(), Action(), std::string("ID_19")));
  TapOn(again.btnCancel->GetNode());
  Frames(1);
  EXPECT_EQ(UIMgr::Get("DoubleBtnPopupUI"), nullptr);
}

TEST_F(PopupsTest, EveryPopupBlocksWhatIsBehindIt) {
  const Action none;
  for (const char* screen : {"SelectUI", "SelectUI_2", "DoubleBtnPopupUI"}) {
    SCOPED_TRACE(screen);
    UIMgr::Open(screen, ArgTuple(none, none, std::string("ID_19"), std::string("ID_19")));
    Frames(3);
    BaseUI* popup = UIMgr::Get(screen);
    ASSERT_NE(popup, nullptr);
    // Points near the edges as well as on the middle line, because a popup that caught touches
    // only on its panel would let these through to the screen behind.
    for (const glm::vec2 corner : {glm::vec2(20, 20), glm::vec2(1060, 1900), glm::vec2(540, 200)}) {
      const auto hit = ui.HitTest(corner);
      ASSERT_TRUE(hit.graphic) << corner.x << "," << corner.y;
      // Hitting something is not enough; the graphic must belong to the popup's own tree, not to
      // what lies behind it.
      EXPECT_TRUE(hit.graphic->GetNode().IsBelow(popup->GetNode())) << corner.x << "," << corner.y;
    }
    // Destroyed directly, as no button is pressed in this test, so that the next popup is tested
    // without this one in the way.
    popup->GetNode().Destroy();
    Frames(1);
  }
}

}  // namespace
}  // namespace velmo
