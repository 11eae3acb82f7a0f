// The desktop's rewarded video: a card that pauses the game, counts down and can be closed early.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/RewardVideoCard.h"
#include "services/ServicesFixture.h"

namespace velmo {
namespace {

using Logic::Global::ERewardPosition;

class RewardVideoCardTest : public test::ServicesTest {
 protected:
  RewardVideoCardTest() : ServicesTest(platform::Kind::Desktop) {
    prefs->SetInt("RequestDeviceInfoPermission", 1);
    ads().OnInit();
    Frames(2);
  }
  // Null once the card has gone, which the tests use as the sign that it ended. Count needs a card
  // that is up.
  Node* Card() { return engine().world.Find("RewardVideo"); }
  std::string Count() { return Card()->Find("Card/Count")->Get<Text>()->Shown(); }
  int granted = 0;
};

TEST_F(RewardVideoCardTest, WatchedToTheEndItGrantsOnceAndTheGameGoesOn) {
  ads().ShowRewardVideo(ERewardPosition::gift, [this] { ++granted; });
  ASSERT_NE(Card(), nullptr);
  EXPECT_TRUE(engine().time.paused);
  const double gameTime = engine().time.now;
  EXPECT_EQ(Count(), "3");
  // The count rounds up: after 1.1 of 3 seconds, 1.9 are left and it shows 2.
  Play(1.1);
  EXPECT_EQ(Count(), "2");
  Play(1.8);
  // 2.9 seconds have been played, so the card counts down on something other than the paused game
  // time. The next 0.2 pass the end.
  EXPECT_EQ(engine().time.now, gameTime);  // the game stood still
  EXPECT_EQ(granted, 0);
  Play(0.2);
  EXPECT_EQ(Card(), nullptr);
  EXPECT_FALSE(engine().time.paused);
  EXPECT_EQ(granted, 1);
  EXPECT_TRUE(bridge().isRewardVideoSucceed);  // the next one is ready
}

TEST_F(RewardVideoCardTest, ClosedEarlyItGrantsNothingAndAnotherCanFollow) {
  ads().ShowRewardVideo(ERewardPosition::gift, [this] { ++granted; });
  Play(1);
  // Answers 0 while a card is up.
  EXPECT_EQ(bridge().ShowRewardVideo("again"), 0);  // one at a time
  Card()->Find("Card/Close")->Get<Button>()->onClick();
  // Longer than the whole countdown, so a closed card that kept counting would grant here.
  Play(4);
  EXPECT_EQ(granted, 0);
  EXPECT_FALSE(engine().time.paused);
  EXPECT_NE(Journal().find(R"("args":["Callback","REWARD_CLOSE"])"), std::string::npos);

  ads().ShowRewardVideo(ERewardPosition::gift, [this] { granted += 10; });
  // Adding 10 tells the callbacks apart: a late grant from the closed card would make 11.
  Play(3.5);
  EXPECT_EQ(granted, 10);
}

}  // namespace
}  // namespace velmo
