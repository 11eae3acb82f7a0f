// The face, brow and hair care level with every hairstyle and every outfit put on in turn, the first again after the
// last, to the photo and the finish screen; the story popup and the goal banner are held for a look. The strips of
// the earlier steps close on the first card picked.
#include "../Walkthrough.h"
#include "../care/DogLevel.h"
#include "../care/FaceCareLevel.h"

VELMO_WALKTHROUGH(level4_wardrobe) {
  using namespace velmo;
  playtest::CareHand hand(play);
  if (!play.Step("arrive")) co_return;
  co_await playtest::ReachFaceCareLevel(play, hand);
  const auto& steps = playtest::FaceCareSteps();
  // The opening, held on the story popup and on the goal banner.
  if (!play.Step("opening")) co_return;
  co_await Seconds(2);
  co_await hand.Tap("ClickCheck_Hand");
  if (!co_await hand.Await("BtnLeft", 15)) co_return;
  play.Step("story popup");
  co_await Seconds(1.2);
  co_await hand.Tap("BtnLeft");
  play.Step("goal banner");
  co_await Seconds(1.4);
  for (int step = 1; step <= 10; ++step) {
    if (!play.Step(steps[static_cast<std::size_t>(step)])) co_return;
    co_await playtest::PlayFaceCareStep(hand, step);
  }
  for (const auto& [step, label] : {std::pair{11, "hairstyle"}, std::pair{12, "outfit"}}) {
    co_await playtest::StartOf(step);
    co_await hand.PickEach(label, {0, 1, 2, 3, 0});
    co_await hand.PressNext();
  }
  if (!play.Step("photo")) co_return;
  co_await playtest::PlayFaceCareStep(hand, 13);
}
