// The skin care level with every hairstyle and every outfit put on in turn, the first again after the last, to the
// photo and the finish screen.
#include "../Walkthrough.h"
#include "../care/DogLevel.h"
#include "../care/SkinLevel.h"

VELMO_WALKTHROUGH(level5_wardrobe) {
  using namespace velmo;
  playtest::CareHand hand(play);
  if (!play.Step("arrive")) co_return;
  co_await playtest::ReachSkinLevel(play, hand);
  const auto& steps = playtest::SkinSteps();
  for (int step = 0; step <= 9; ++step) {
    if (!play.Step(steps[static_cast<std::size_t>(step)])) co_return;
    co_await playtest::PlaySkinStep(hand, step);
  }
  for (const auto& [step, label] : {std::pair{10, "hairstyle"}, std::pair{11, "outfit"}}) {
    co_await playtest::StartOf(step);
    co_await hand.PickEach(label, {0, 1, 2, 3, 0});
    co_await hand.PressNext();
  }
  if (!play.Step("photo")) co_return;
  co_await playtest::PlaySkinStep(hand, 12);
}
