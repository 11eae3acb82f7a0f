// The finish screen: its layout's promises, the reveal, what continue, home and the double reward pay and where
// they lead, the carpet mini game, and a page set-up that runs twice.
#include "../game/GameScreensFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/finish/RoleFinishUI.h"
#include "screens/models/CareLevelDataModel.h"
#include "screens/models/EconomyDataModel.h"
#include "screens/models/Level8DataModel.h"
#include "screens/models/MiniGameDataModel.h"
#include "screens/tickets/MiniGameTicketsView.h"

namespace velmo {
namespace {

using Logic::Global::UI::RoleFinishUI;
using CareLevelDataModel = Logic::Global::UI::HomePageUI::CareLevelDataModel;
using Logic::Global::UI::PackMasterGameUI::MiniGameDataModel;
using Logic::Level8::Level8DataModel;

// Each test starts with fresh care level data and a balance of 1000 stars, so that payments are
// read as differences from a known, non-zero amount. The helpers read the stored models and the
// analytics journal, not the screen's own idea of what it paid.
class RoleFinishUITest : public test::GameScreensTest {
 protected:
  RoleFinishUITest() {
    CareLevelDataModel::OnInit();
    MiniGameDataModel::CurTotalStarCount(1000);
  }
  // The stored balance. The number a counter displays is kept apart as ShownStarCount and may lag
  // behind while a star flies.
  static int Stars() { return MiniGameDataModel::CurTotalStarCount(); }
  static int Base() { return RoleFinishUI::TicketsConfig().careGameRewardStartCount; }
  // An unset reference counts as not shown, and so does an active button under an inactive parent.
  static bool Shown(const Ref<Button>& b) { return b && b->GetNode().ActiveInHierarchy(); }
  // Two opposite corners are enough because the widgets compared here lie square to the screen.
  static Rect WorldRect(Node& node) {
    const auto corners = node.Get<RectTransform>()->WorldCorners();
    return Rect{{corners[0].x, corners[0].y}, {corners[2].x, corners[2].y}};
  }
  // Counts since the last ClearCalls, so a test that compares with a fixed number clears the
  // journal before it opens the screen.
  int OverOpens() const {
    int n = 0;
    for (const auto& line : Analytics()) n += line.find("over | content | open") != std::string::npos;
    return n;
  }
};

TEST_F(RoleFinishUITest, TheLayoutKeepsTheRevealedButtonsOffTheRootAndTheCoverOffTheOffer) {
  EnterModule("Level3", ModuleType::Care);
  RoleFinishUI& finish = OpenScreen<RoleFinishUI>();
  // Direct children of the root are refused, and each of these must start inactive by its own
  // flag, not merely under a hidden parent.
  for (Node* node : {&finish.btnContinue->GetNode(), &finish.btnBackHomeLeft->GetNode(), &finish.btnBackHome->GetNode(),
                     finish.baoXiangObj.Get()}) {
    EXPECT_NE(node->Parent(), &finish.GetNode()) << node->Name();
    EXPECT_FALSE(node->ActiveSelf()) << node->Name();
  }
  EXPECT_TRUE(Shown(finish.btnDoubleReward));
  // With both anchors on the left edge, anchoredPosition.x is measured from there. That is why the
  // middle is half the canvas width below, and not 0.
  EXPECT_EQ(finish.transHintView->anchorMin.x, 0);
  EXPECT_EQ(finish.transHintView->anchorMax.x, 0);
  // The cover lies on the reward plate: it hides neither the offer nor the middle of the screen.
  const Rect cover = WorldRect(finish.img_loading->GetNode());
  EXPECT_TRUE(cover.Intersect(WorldRect(finish.btnDoubleReward->GetNode())).Empty());
  EXPECT_FALSE(cover.Contains(glm::vec2(ui.screen.center)));
  // The divider slides to the middle.
  Play(1.1);
  EXPECT_NEAR(finish.transHintView->anchoredPosition.x, UIMgr::Ins()->HeightCanvasSize().x / 2, 1);
}

TEST_F(RoleFinishUITest, ContinueAndHomeAppearAfterFourAndAHalfSecondsAndPayOrAdvanceByLevel) {
  struct Case {
    const char* scene;
    bool home;
    int paid;
    int zhuangxiuBack;
  };
  const Case cases[] = {
      {"Level3", false, 1, 0},  // reveal B: the next care level
      {"Level5", false, 1, 1},  // reveal A, then the decoration mode
      {"Level3", true, 0, 0},   // home pays nothing but still advances
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + (c.home ? " home" : " continue"));
    EnterModule(c.scene, ModuleType::Care);
    // Cleared for each case: the Level5 case leaves it at 1, and the Level3 case after it expects
    // 0.
    ModuleMgr::Ins().zhuangxiuBack = 0;
    // Read after EnterModule, so the differences below hold only what the finish screen itself
    // changes.
    const int stars = Stars(), nowlv = ModuleMgr::Ins().nowlv();
    RoleFinishUI& finish = OpenScreen<RoleFinishUI>();
    // The two waits, 4.3 s and then 0.3 s, bracket the reveal at 4.5 s: still hidden before it,
    // shown at about 4.6 s.
    Play(4.3);
    EXPECT_FALSE(Shown(finish.btnContinue));
    Play(0.3);
    ASSERT_TRUE(Shown(finish.btnContinue));
    ASSERT_TRUE(Shown(finish.btnBackHomeLeft));
    TapOn((c.home ? finish.btnBackHomeLeft : finish.btnContinue)->GetNode());
    Play(1.2);
    // A continue pays the base once. With paid at 0 the balance must stay exactly as it was, while
    // the level below still moves by one.
    EXPECT_EQ(Stars(), stars + c.paid * Base());
    EXPECT_EQ(ModuleMgr::Ins().nowlv(), nowlv + 1);
    EXPECT_EQ(ModuleMgr::Ins().zhuangxiuBack, c.zhuangxiuBack);
    // The press may have closed the screen already. One that is left would be found by name in the
    // next case in place of a new screen.
    if (auto* left = UIMgr::Get("RoleFinishUI")) left->GetNode().Destroy();
    Frames(1);
  }
}

TEST_F(RoleFinishUITest, TheCarpetPlayedAsAMiniGameCountsAsOneAndMovesNoCareLevel) {
  // Marks the carpet level as entered from the mini games. The module is still of the Care type,
  // so this flag is what tells the two ways in apart.
  Level8DataModel::MeansOfEntryDiTan(true);
  Level8DataModel::FinishCount(3);
  EnterModule("Level8", ModuleType::Care);
  const int nowlv = ModuleMgr::Ins().nowlv(), careLv = ModuleMgr::Ins().careLv();
  const int plays = MiniGameDataModel::CurPlayCount(), games = MiniGameDataModel::CurPlayMiniGameCount();
  const int unlocked = CareLevelDataModel::TotalUnlockLevelNum();
  RoleFinishUI& finish = OpenScreen<RoleFinishUI>();
  Play(4.6);
  TapOn(finish.btnContinue->GetNode());
  Play(1.2);
  EXPECT_EQ(ModuleMgr::Ins().nowlv(), nowlv);
  EXPECT_EQ(ModuleMgr::Ins().careLv(), careLv);
  // The care counters, the level numbers and the unlocked total all stay. Only the mini game count
  // moves, and by one.
  EXPECT_EQ(MiniGameDataModel::CurPlayCount(), plays);
  EXPECT_EQ(MiniGameDataModel::CurPlayMiniGameCount(), games + 1);
  EXPECT_EQ(CareLevelDataModel::TotalUnlockLevelNum(), unlocked);
}

TEST_F(RoleFinishUITest, TheDoubleRewardMultipliesWhatThePointerShowsByWholeTimesOfTheBase) {
  config().showReward = 0;  // rewards are granted at once
  struct Case {
    const char* pointer;
    int base, reward;
  };
  // The multiple is the shown number divided by the base, cut to a whole number: 150 / 50 is 3 and
  // pays 150, and 170 / 50 is 3.4, which also pays 150. A text without a number pays twice the
  // base, 100. A base of 0 must pay 0 and not fail on the division.
  for (const Case& c : {Case{"+150", 50, 150}, Case{"+170", 50, 150}, Case{"dial", 50, 100}, Case{"+150", 0, 0}}) {
    SCOPED_TRACE(std::string(c.pointer) + " over " + std::to_string(c.base));
    config().TicketsData.careGameRewardStartCount = c.base;
    EnterModule("Level3", ModuleType::Care);
    const int stars = Stars();
    RoleFinishUI& finish = OpenScreen<RoleFinishUI>();
    Play(0.4);  // the loading screen fades out over it, and takes the finger until it has gone
    EventMgr::Notify(EPointer::PauseZhiZhenRotate);  // the dial stops where it shows this
    finish.txtRewardAdMultiple->SetText(c.pointer);
    TapOn(finish.btnDoubleReward->GetNode());
    // Checked with no time played in between: the offer has to go with the press itself, before
    // the reward has arrived.
    EXPECT_FALSE(Shown(finish.btnDoubleReward));
    Play(1.2);
    EXPECT_EQ(Stars(), stars + c.reward);
    if (auto* left = UIMgr::Get("RoleFinishUI")) left->GetNode().Destroy();
    Frames(1);
  }
}

TEST_F(RoleFinishUITest, ASecondPageSetUpCountsAgainButOnePressSettlesOnce) {
  EnterModule("Level3", ModuleType::Care);
  const int plays = MiniGameDataModel::CurPlayCount(), nowlv = ModuleMgr::Ins().nowlv(), stars = Stars();
  ClearCalls();
  RoleFinishUI& finish = OpenScreen<RoleFinishUI>();
  Play(1);
  // These three calls repeat by hand the set-up that opening has already run, on the same screen
  // object. The play count and the open event therefore each come to two.
  finish.OnInitData();
  finish.OnOpenPage();
  finish.ShowUI();
  EXPECT_EQ(MiniGameDataModel::CurPlayCount(), plays + 2);
  EXPECT_EQ(OverOpens(), 2);
  // The first reveal at 4.5 s, the second at 5.5 s; a press in between settles the screen.
  Play(3.6);
  ASSERT_TRUE(Shown(finish.btnContinue));
  TapOn(finish.btnContinue->GetNode());
  Play(0.2);
  TapOn(finish.btnContinue->GetNode());
  TapOn(finish.btnBackHomeLeft->GetNode());
  // Calls the handler directly, past the buttons, so a second settlement must be stopped in the
  // handler too and not only by a button that takes no touch.
  finish.OnClickBtnContinue(true);
  // Runs on to about 6.3 s, past the second reveal at 5.5 s, which must not settle the screen
  // again.
  Play(1.5);
  EXPECT_EQ(ModuleMgr::Ins().nowlv(), nowlv + 1);
  EXPECT_EQ(Stars(), stars + Base());
}

TEST_F(RoleFinishUITest, ARewardInFlightIsStillPaidOnceWhenTheScreenGoes) {
  EnterModule("Level3", ModuleType::Care);
  const int stars = Stars();
  RoleFinishUI& finish = OpenScreen<RoleFinishUI>();
  Play(4.6);
  TapOn(finish.btnContinue->GetNode());
  Play(0.3);
  // Stored as it is taken; the counter waits for the star.
  EXPECT_EQ(Stars(), stars + Base());
  EXPECT_EQ(Logic::Global::UI::PackMasterGameUI::MiniGameDataModel::ShownStarCount(), stars);
  // Destroyed 0.3 s after the press, with the star still on its way. The counter must catch up
  // with the stored balance although no star lands on this screen, and the balance must not be
  // paid a second time.
  finish.GetNode().Destroy();
  Play(1);
  EXPECT_EQ(Stars(), stars + Base());
  EXPECT_EQ(Logic::Global::UI::PackMasterGameUI::MiniGameDataModel::ShownStarCount(), stars + Base());
}

TEST_F(RoleFinishUITest, TheCountersShowTheBalanceAndTicketsAsTheyChange) {
  EnterModule("Level3", ModuleType::Care);
  RoleFinishUI& finish = OpenScreen<RoleFinishUI>();
  // No frame runs between a change and its check, so the models have to reach the texts at once
  // and not at the next update.
  MiniGameDataModel::CurTotalStarCount(321);
  EXPECT_EQ(finish.txtStarCount->Shown(), "321");
  Logic::Global::EconomySystem::EconomyDataModel::MiniGameTicketsCount(2);
  EXPECT_EQ(finish.miniGameTicketsView->txtMiniGameTicketsCount->Shown(), "2/5");
}

}  // namespace
}  // namespace velmo
