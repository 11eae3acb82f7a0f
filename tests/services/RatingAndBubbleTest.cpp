// The rating prompt's triggers and stars, and the reward bubble's flight and reward, on their baked screens.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/models/MiniGameDataModel.h"
#include "services/ScreensFixture.h"
#include "services/bubble/BubbleAD.h"
#include "services/rating/AppAssess.h"
#include "services/rating/AssessUI.h"

namespace velmo {
namespace {

using namespace Logic::Global;

class RatingTest : public test::ServiceScreensTest {
 protected:
  // The screen manager has to exist before a trigger can open anything.
  RatingTest() { Screens(); }
  // Opens nothing itself: gives a trigger called earlier three frames to take effect, then returns
  // the rating screen if it is showing, else null.
  AssessUI* Open() {
    Frames(3);
    return Screen<AssessUI>() && Screen<AssessUI>()->activeSelf() ? Screen<AssessUI>() : nullptr;
  }
  void CloseAll() {
    if (auto* screen = Screen<AssessUI>()) screen->Close();
    Frames(3);
  }
};

TEST_F(RatingTest, NothingOpensOrChangesUnlessSwitchedOn) {
  for (auto trigger : {AppAssess::FirstOpenAssessUI, AppAssess::SecondOpenAssessUI, AppAssess::OpenAssessUI}) {
    // With a count of 0 OpenAssessUI would stay shut anyway, so 1 leaves the switch as the only
    // thing holding it back.
    prefs->SetInt("DayCount", 1);
    trigger();
    EXPECT_EQ(Open(), nullptr);
  }
  EXPECT_FALSE(prefs->HasKey("IsFirstOpenAssess"));
  EXPECT_FALSE(prefs->HasKey(AppAssess::TodayKey()));
  EXPECT_EQ(prefs->GetInt("DayCount"), 1);
}

TEST_F(RatingTest, TheLaterPromptsComeAtMostOnceADayAndStopAtFour) {
  config().showComment = 1;
  AppAssess::OpenAssessUI();  // DayCount 0: only the decoration prompt can start the count
  EXPECT_EQ(Open(), nullptr);
  AppAssess::SecondOpenAssessUI();
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(AppAssess::DayCount(), 1);
  EXPECT_TRUE(AppAssess::ToDayShownAssess());
  CloseAll();
  AppAssess::SecondOpenAssessUI();
  AppAssess::OpenAssessUI();  // the same day is marked
  EXPECT_EQ(Open(), nullptr);
  EXPECT_EQ(AppAssess::DayCount(), 1);

  // Clearing today's mark stands in for the next day without moving the clock.
  prefs->SetInt(AppAssess::TodayKey(), 0);  // a later day
  AppAssess::OpenAssessUI();
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(AppAssess::DayCount(), 2);
  CloseAll();
  prefs->SetInt("DayCount", 4);
  // The mark is cleared again so that only the count of 4 can refuse the prompt.
  prefs->SetInt(AppAssess::TodayKey(), 0);
  AppAssess::OpenAssessUI();
  EXPECT_EQ(Open(), nullptr);
  // The first prompt asks only whether it came before.
  AppAssess::FirstOpenAssessUI();
  EXPECT_NE(Open(), nullptr);
  EXPECT_TRUE(AppAssess::IsFirstOpenAssess());
}

TEST_F(RatingTest, FourStarsAskForTheStoreReviewAndThreeThankThePlayer) {
  config().showComment = 1;
  config().popupAppReview = true;
  for (const int stars : {3, 4}) {
    SCOPED_TRACE(stars);
    // The round before ended with the rating marked as finished, so the mark is taken back.
    prefs->SetInt("IsFinishAssess", 0);
    AppAssess::FirstOpenAssessUI();
    AssessUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->imgStarList.size(), 5u);
    // Before any star the submit button is covered: a tap only asks for a star.
    std::vector<std::string> asked;
    Hooks().localizedValue = [&](std::string_view id) {
      asked.emplace_back(id);
      return std::string(id);
    };
    Tap(screen->btnAssess->GetNode());
    EXPECT_EQ(asked, std::vector<std::string>{"ID_316"});
    EXPECT_FALSE(AppAssess::IsFinishAssess());

    // Stars count from 1 and the list from 0: four stars is index 3.
    Tap(screen->imgStarList[stars - 1]->GetNode());
    EXPECT_EQ(screen->Stars(), stars);
    Tap(screen->btnAssess->GetNode());
    EXPECT_TRUE(AppAssess::IsFinishAssess());
    Frames(3);
    // Four stars go to the store review and close the screen at once; three show the thanks, which
    // close by themselves after kThanksSeconds.
    if (stars == 4) {
      EXPECT_EQ(test->CallsOf("startAppReview").size(), 1u);
      EXPECT_EQ(Screen<AssessUI>(), nullptr);
    } else {
      EXPECT_TRUE(screen->obj_TipsWindow->ActiveSelf());
      EXPECT_FALSE(screen->objAssess->ActiveSelf());
      EXPECT_TRUE(test->CallsOf("startAppReview").empty());
      Play(AssessUI::kThanksSeconds + 0.5);
      EXPECT_EQ(Screen<AssessUI>(), nullptr);
    }
  }
}

class BubbleTest : public test::ServiceScreensTest {
 protected:
  // The permission is stored before the ads start, so they find it in place. Clearing the calls
  // last keeps start-up's analytics out of the counts.
  BubbleTest() {
    Screens();
    prefs->SetInt("RequestDeviceInfoPermission", 1);
    ads().OnInit();
    Frames(2);
    ClearCalls();
  }
  UI::BubbleAD* Open() {
    UIMgr::Open("BubbleAD");
    Frames(3);
    return UI::BubbleAD::Ins();
  }
  // Counts the analytics lines that report an offer as untaken, since the last ClearCalls.
  std::size_t Untaken() const {
    std::size_t n = 0;
    for (const auto& line : Analytics()) n += line.find("reward_error") != std::string::npos;
    return n;
  }
};

TEST_F(BubbleTest, TheBubbleWaitsCrossesAlongTheWaveAndCloses) {
  // Ten points for each half of the flight: the first ends in the middle at x = 4, the second at x
  // = 8. Index 4 lies inside an arc, where its bow shows.
  const auto paths = UI::BubbleAD::FlightPaths({0, 0, 0}, {8, 0, 0}, 1, 10);
  ASSERT_EQ(paths[0].size(), 10u);
  EXPECT_EQ(paths[0].back(), glm::vec3(4, 0, 0));
  EXPECT_EQ(paths[1].back(), glm::vec3(8, 0, 0));
  EXPECT_GT(paths[0][4].y, 0);  // the arcs bow to opposite sides
  EXPECT_LT(paths[1][4].y, 0);

  for (const int side : {0, 1}) {
    SCOPED_TRACE(side);
    UI::BubbleAD::forceSide = side;
    UI::BubbleAD* bubble = Open();
    ASSERT_NE(bubble, nullptr);
    Node& button = bubble->btn_AdN->GetNode();
    // With the three frames in Open this makes 0.95 seconds, just short of the bubble's appearance
    // at about one second.
    Play(0.9);
    EXPECT_FALSE(button.ActiveSelf());
    ASSERT_TRUE(Until([&] { return button.ActiveSelf(); }, 0.2));
    const glm::vec3 start = (side ? bubble->rightP : bubble->leftP)->WorldPosition();
    // One frame's flight at most from each point it should be at.
    const float step = glm::distance(start, bubble->midleP) / 60 * 1.5f;
    EXPECT_LT(glm::distance(button.WorldPosition(), start), step);
    Play(1);
    EXPECT_LT(glm::distance(button.WorldPosition(), bubble->midleP), step);
    // The calls are not cleared between rounds, so the second round starts with the first one's
    // report: 0 for side 0, 1 for side 1.
    EXPECT_EQ(Untaken(), side);
    Play(1.1);
    EXPECT_EQ(UI::BubbleAD::Ins(), nullptr);
    EXPECT_EQ(Untaken(), side + 1u);  // the flight's end reports the offer untaken
  }
  // The side is static, so it is released for the tests that follow.
  UI::BubbleAD::forceSide = -1;
}

TEST_F(BubbleTest, AWatchedVideoPaysOnceEvenWhenItOutlastsTheBubble) {
  using Logic::Global::UI::PackMasterGameUI::MiniGameDataModel;
  for (const bool outlasts : {false, true}) {
    SCOPED_TRACE(outlasts);
    const int before = MiniGameDataModel::CurTotalStarCount();
    test->video = platform::TestPlatform::Video::Grant;
    UI::BubbleAD* bubble = Open();
    // Past the wait of about a second, so the bubble is in flight and can be tapped.
    Play(1.5);
    ClearCalls();
    bubble->BtnGetAdMoney();
    if (outlasts) {
      Play(2);  // the flight ends while the video plays
      EXPECT_EQ(UI::BubbleAD::Ins(), nullptr);
    }
    Frames(6);
    // The reward arrives only now, in one round after the bubble has gone, and must be paid all
    // the same.
    SendToBridge("Callback", "REWARD_COMPLETE");
    Frames(4);
    EXPECT_EQ(MiniGameDataModel::CurTotalStarCount(), before + 1400);
    EXPECT_EQ(UI::BubbleAD::Ins(), nullptr);
    if (!outlasts) EXPECT_EQ(Untaken(), 0u);  // the reward's close reports nothing
    // Long enough for the rest of a flight to have run out, which must not pay a second time.
    Play(3);
    EXPECT_EQ(MiniGameDataModel::CurTotalStarCount(), before + 1400);
  }
}

}  // namespace
}  // namespace velmo
