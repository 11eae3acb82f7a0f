// The carpet level by finger, home from the dog level: the front cleared, foamed, scrubbed, squeegeed, watered,
// scrubbed, rinsed and dried, the carpet turned, the back's rubbish raked, the rest of the back skipped by a video,
// and the carpet turned back, to the photo and the finish screen.
#include "../Walkthrough.h"
#include "../care/CareLevels.h"

VELMO_LONG_WALKTHROUGH(level8, 1800) {
  using namespace velmo;
  playtest::CareHand hand(play);
  if (!play.Step("dog level")) co_return;
  co_await playtest::ReachCarpetLevel(hand);
  playtest::CarePlay plan = playtest::CarpetPlay();
  // After the back's rubbish, the skip: the video plays, the sweeper crosses, and next leads to the last turn.
  plan.steps = {"rubbish", "foam", "scrub", "squeegee",     "water",     "scrub again",
                "rinse",   "dry",  "turn",  "back rubbish", "turn back", "photo"};
  plan.before = [&](int step, Gesture gesture) -> Routine {
    if (step == 9 && gesture == Gesture::Drag && hand.At("BtnSkip")) {
      hand.play().Step("skip by video");
      co_await hand.Tap("BtnSkip");
      co_await Seconds(3);
    }
  };
  co_await hand.PlayLevel(plan);
}
