// The seven-day sign-in panel: a free claim then video claims, each day paid once however often the button is
// pressed, stars counted up into the balance, and the panel closing by its button or after the last day.
#include <gtest/gtest.h>

#include "RewardScreensFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/LanguageTable.h"
#include "engine/ui/Text.h"
#include "screens/models/SevenDaysModel.h"
#include "screens/signin/SevenDaysPanel.h"

namespace velmo::test {
namespace {

using AppendSystem::_7Days::SevenDaysModel;
using AppendSystem::_7Days::SevenDaysPanel;

class SevenDaysPanelTest : public RewardScreensTest {
 protected:
  SevenDaysModel& model() { return SevenDaysModel::Instance(); }
  SevenDaysPanel& OpenPanel() {
    SevenDaysPanel& panel = Open<SevenDaysPanel>();
    Play(0.5);  // faded in
    return panel;
  }
};

TEST_F(SevenDaysPanelTest, AFreeClaimThenAVideoClaimEachPayOnceWhateverIsPressed) {
  SevenDaysPanel& panel = OpenPanel();
  EXPECT_TRUE(model().TodaySevenDaysOpened());
  const int before = Stars();
  Node& claim = Part(panel, "Claim");
  TapOn(claim, 3);  // the mask takes the presses after the first
  Play(3.2);
  EXPECT_EQ(Stars(), before + 50);
  EXPECT_EQ(model().RewardDay(), 2);
  EXPECT_TRUE(model().GetDayBonus(1));
  EXPECT_TRUE(Part(panel, "Claim/Next").ActiveSelf());
  // The video offer reads on one line, in either language.
  Text& offer = *Part(panel, "Claim/Next/Text").Get<Text>();
  Texts& texts = *engine().Find<Texts>();
  for (const Language language : {Language::English, Language::Chinese}) {
    texts.SetLanguage(language);
    Frames(1);
    EXPECT_EQ(offer.Layout().lines.size(), 1u) << offer.Shown();
    EXPECT_GE(offer.FittedSize(), 48) << offer.Shown();
  }
  texts.SetLanguage(Language::English);

  TapOn(claim, 3);  // a video for day 2; the presses while it plays find it under way
  Play(3.5);
  EXPECT_EQ(model().RewardDay(), 3);
  EXPECT_EQ(Stars(), before + 50 + 80);

  TapOn(Part(panel, "Close"));
  Play(0.6);
  EXPECT_EQ(UIMgr::Get(SevenDaysPanel::kTypeName), nullptr);
}

TEST_F(SevenDaysPanelTest, StarsEarnedDuringTheCountUpAreKeptAndAClosedPanelStillPaysTheRest) {
  SevenDaysPanel& panel = OpenPanel();
  const int before = Stars();
  TapOn(Part(panel, "Claim"));
  Play(2);  // half way through the count
  Logic::Global::UI::PackMasterGameUI::MiniGameDataModel::CurTotalStarCount(Stars() + 7);
  panel.GetNode().Destroy();
  Frames(2);
  EXPECT_EQ(Stars(), before + 50 + 7);
}

TEST_F(SevenDaysPanelTest, TheLastDayGivesItsThreeItemsAndClosesThePanel) {
  for (int day = 1; day <= 6; ++day) model().SetDayBonus(day);
  model().RewardDay(7);
  SevenDaysPanel& panel = OpenPanel();
  TapOn(Part(panel, "Claim"));
  Play(3.2);  // the flight, then the fade
  for (const auto& item : {"zhuangrong_juese1_03", "faxing_juese1_07", "yifu_juese1_10"})
    EXPECT_TRUE(SevenDaysModel::GetToolUnlock(item)) << item;
  EXPECT_FALSE(SevenDaysModel::GetToolUnlock("2_yifu_4"));
  EXPECT_EQ(model().RewardDay(), 8);
  EXPECT_EQ(UIMgr::Get(SevenDaysPanel::kTypeName), nullptr);
}

// A claim is stored as it is made, with its day: a quit during the count keeps both. The counter follows.
TEST_F(SevenDaysPanelTest, AClaimIsStoredAtOnceAndOnlyItsCounterFollows) {
  using Logic::Global::UI::PackMasterGameUI::MiniGameDataModel;
  SevenDaysPanel& panel = OpenPanel();
  const int before = Stars();
  TapOn(Part(panel, "Claim"));
  Frames(1);
  EXPECT_EQ(prefs().GetInt("CurTotalStarCount"), before + 50);
  EXPECT_EQ(model().RewardDay(), 2);
  EXPECT_EQ(MiniGameDataModel::ShownStarCount(), before);
  Play(2.2);
  const int counting = MiniGameDataModel::ShownStarCount();
  EXPECT_GT(counting, before);
  EXPECT_LT(counting, before + 50);
  Play(2);
  EXPECT_EQ(MiniGameDataModel::ShownStarCount(), before + 50);
  EXPECT_EQ(Stars(), before + 50);
}

}  // namespace
}  // namespace velmo::test
