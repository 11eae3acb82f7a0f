// Tickets on screen: the counter and its countdown, the popup's grants for a video (once, whatever is pressed,
// and none once today's are used), and the cost tips.
#include <gtest/gtest.h>

#include "RewardScreensFixture.h"
#include "engine/LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/models/EconomyDataModel.h"
#include "screens/popups/TipsUI.h"
#include "screens/tickets/GameTicketsAddUI.h"
#include "screens/tickets/GameTicketsConsumeUI.h"
#include "screens/tickets/MiniGameTicketsView.h"

namespace velmo::test {
namespace {

using Logic::Global::EconomySystem::EconomyDataModel;
using Logic::Global::UI::GameTicketsAddUI;
using Logic::Global::UI::MiniGameTicketsView;
using Logic::Global::UI::TicketsTips;
using Logic::Global::UI::PackMasterGameUI::MiniGameDataModel;
using Logic::Global::UI::TipsUI::TipsUI;

class TicketsTest : public RewardScreensTest {
 protected:
  // Opens the popup on one of its sections: 0 offers tickets, 1 offers stars through `bodyStars`,
  // and 2 offers stars through `bodyStarsOrMiniGame`. The extra 0.3 s comes on top of the frames
  // `Open` runs, so taps come after the popup has had time to appear.
  GameTicketsAddUI& Popup(int section) {
    GameTicketsAddUI& popup = Open<GameTicketsAddUI>(ArgTuple(ModuleType::MiniGame, section));
    Play(0.3);
    return popup;
  }
  // Asks the manager by type name, not through a reference, so it can be called after the popup
  // has closed and its object is gone.
  bool IsOpen() const { return UIMgr::Get(GameTicketsAddUI::kTypeName) != nullptr; }
};

TEST_F(TicketsTest, TheCounterShowsTheCountOutOfTheMostAndTheTimeOnlyWhileOneIsMissing) {
  EconomyDataModel::OnInit();
  Node& counter = world().Create("Counter");
  auto& view = counter.Add<MiniGameTicketsView>();
  auto& count = counter.AddChild("Count").Add<Text>();
  Node& tag = counter.AddChild("TimeTag");
  auto& time = tag.AddChild("Time").Add<Text>();
  // The view is put together by hand, so its three references have to be set before `OnInit`,
  // which fills in the count at once.
  view.txtMiniGameTicketsCount = Ref<Text>(&count);
  view.txtResumeCountDown = Ref<Text>(&time);
  view.objResumeCountDown = Ref<Node>(&tag);
  view.OnInit();
  EXPECT_EQ(count.Shown(), "5/5");
  EXPECT_FALSE(tag.ActiveSelf());
  EconomyDataModel::MiniGameTicketsCount(4);
  EXPECT_EQ(count.Shown(), "4/5");
  // Just over one second takes in a single step of the countdown, which then reads 2:59. The
  // refill below hides the tag with no frame in between.
  Play(1.05);
  EXPECT_TRUE(tag.ActiveSelf());
  EXPECT_EQ(time.Shown(), "2:59");
  EconomyDataModel::MiniGameTicketsCount(5);
  EXPECT_EQ(count.Shown(), "5/5");
  EXPECT_FALSE(tag.ActiveSelf());
  EXPECT_EQ(MiniGameTicketsView::CountDownText(59), "0:59");
}

TEST_F(TicketsTest, MashingTheTicketVideoGrantsOnceEvenAboveTheMaximum) {
  // Starting from 4 of 5, one grant of five gives 9, past the maximum. A second press paying too
  // would give 14 and use up the one grant still left for today.
  EconomyDataModel::MiniGameTicketsCount(4);
  GameTicketsAddUI& popup = Popup(0);
  EXPECT_TRUE(Part(popup, "MiniGame").ActiveSelf());
  EXPECT_FALSE(Part(popup, "Stars").ActiveSelf());
  TapOn(popup.btnMiniGameReward->GetNode(), 3);
  Play(1);
  EXPECT_EQ(EconomyDataModel::MiniGameTicketsCount(), 9);
  EXPECT_EQ(EconomyDataModel::RemaindAddMiniGameTicketsNum(), 1);
  EXPECT_FALSE(IsOpen());
}

TEST_F(TicketsTest, WithNoGrantLeftTodayAPressOnlySaysSo) {
  // The toasts need their own screen open before the first press, as their text is read from it at
  // the end.
  Open<TipsUI>();
  // Tickets and stars have separate daily allowances, so both are emptied: section 0 spends the
  // first and section 1 the second.
  EconomyDataModel::RemaindAddMiniGameTicketsNum(0);
  MiniGameDataModel::RemaindAddMiniGameStarNum(0);
  const int stars = Stars();
  for (const int section : {0, 1}) {
    GameTicketsAddUI& popup = Popup(section);
    TapOn(section == 0 ? popup.btnMiniGameReward->GetNode() : popup.bodyStars.btnReward->GetNode());
    Play(1);
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(EconomyDataModel::MiniGameTicketsCount(), 5);
    EXPECT_EQ(Stars(), stars);
    TapOn(popup.btnClose->GetNode());
    Play(0.3);
    EXPECT_FALSE(IsOpen()) << section;
  }
  std::vector<Text*> toasts;
  UIMgr::Get(TipsUI::kTypeName)->GetNode().GetAllInChildren(toasts, false);
  ASSERT_FALSE(toasts.empty());
  EXPECT_EQ(toasts.front()->Shown(), "No more today. Come back tomorrow!");
}

TEST_F(TicketsTest, TheStarSectionsGrantTheirStarsOnceAndCloseByTheirButton) {
  for (const int section : {1, 2}) {
    SCOPED_TRACE(section);
    // Read again for each section, because the first round has already added its 699.
    const int stars = Stars();
    GameTicketsAddUI& popup = Popup(section);
    EXPECT_FALSE(Part(popup, "MiniGame").ActiveSelf());
    Button* watch = section == 1 ? popup.bodyStars.btnReward.Get() : popup.bodyStarsOrMiniGame.btnJiLiReward.Get();
    TapOn(watch->GetNode(), 2);
    Play(1);
    EXPECT_EQ(Stars(), stars + 699);
    EXPECT_FALSE(IsOpen());
  }
  // Both sections draw on the same allowance, so two grants leave 3; a double press counted twice
  // would leave fewer.
  EXPECT_EQ(MiniGameDataModel::RemaindAddMiniGameStarNum(), 3);
  GameTicketsAddUI& popup = Popup(2);
  TapOn(popup.btnClose->GetNode());
  Play(0.3);
  EXPECT_FALSE(IsOpen());
}

TEST(TicketsTipsText, EachKindOfCostReadsItsOwnWay) {
  // For `Care` the number is an index into this list: 1 picks 300 and shows "-300", while 2 is
  // past the end and gives an empty text and one logged error. For `ZhuangXiuGame` the number is
  // the price itself.
  ConfigMgr::Ins().CurStarConsumption.props = {120, 300};
  EXPECT_EQ(TicketsTips::CostText(ModuleType::MiniGame, 0), "-1");
  EXPECT_EQ(TicketsTips::CostText(ModuleType::ZhuangXiuGame, 200), "200");
  EXPECT_EQ(TicketsTips::CostText(ModuleType::Care, 1), "-300");
  LogCapture logs;
  EXPECT_EQ(TicketsTips::CostText(ModuleType::Care, 2), "");
  EXPECT_EQ(logs.Errors().size(), 1u);
}

TEST_F(TicketsTest, TwoToastsAtOnceRiseFromTheBottomAndGoBackAfterThreeAndAHalfSeconds) {
  TipsUI& tips = Open<TipsUI>();
  tips.ShowTip("one");
  tips.ShowTip("two");
  Frames(1);
  const auto& pool = ObjectPool::Ins().cache.at("Tip");
  ASSERT_EQ(pool.size(), 2u);
  // Both toasts were asked for in the same frame, so they must be at the same height. The wide
  // tolerance allows for the rise having only just begun.
  const float y = RectTransform::On(*pool[0]).anchoredPosition.y;
  EXPECT_NEAR(y, 600, 40);
  EXPECT_EQ(RectTransform::On(*pool[1]).anchoredPosition.y, y);
  // With the frame above this is a little over 3.3 s, short of the 3.5 s life; the next 0.3 s
  // passes it. The pool lists its toasts whether shown or hidden, so the same two are checked both
  // times.
  Play(3.3);
  for (const auto& toast : pool) EXPECT_TRUE(toast->ActiveSelf());
  Play(0.3);
  for (const auto& toast : pool) EXPECT_FALSE(toast->ActiveSelf());
}

}  // namespace
}  // namespace velmo::test
