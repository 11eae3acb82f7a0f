// The wound-care level with the medicine for the scar, after stitches; then the party, where every makeup look,
// hairstyle and outfit is put on in turn, the outfits in an order that passes between dresses, trousers and
// necklaces every way, to the photo and the finish screen.
#include "../Walkthrough.h"
#include "../care/DogLevel.h"
#include "../care/GirlLevel.h"

VELMO_LONG_WALKTHROUGH(level10_medicine, 1800) {
  using namespace velmo;
  playtest::CareHand hand(play);
  if (!play.Step("dog level")) co_return;
  co_await playtest::ReachGirlLevel(hand, play);
  const playtest::GirlChoices choices{.medicine = true};
  for (int step = 0; step <= 10; ++step) {
    if (!play.Step(playtest::GirlSteps()[static_cast<std::size_t>(step)])) co_return;
    co_await playtest::PlayGirlStep(hand, play, step, choices);
  }
  const std::pair<const char*, std::vector<int>> strips[]{
      {"look", {0, 1, 2}},
      {"hairstyle", {0, 1, 2, 3, 4, 5, 6, 2}},
      {"outfit", {4, 0, 5, 7, 6, 8, 1, 9, 2, 3, 6, 4}},
  };
  for (int step = 11; step <= 13; ++step) {
    co_await playtest::StartOf(step);
    const auto& [label, cards] = strips[step - 11];
    co_await hand.PickEach(label, cards);
    co_await hand.PressNext();
  }
  if (!play.Step("photo")) co_return;
  co_await playtest::PlayGirlStep(hand, play, 14, choices);
}
