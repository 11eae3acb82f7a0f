// Twenty entries into the dog level by touch, each through its opening and into the first tool step, then home
// and Play again. Memory is sampled at home after each: what a level loads goes when it is left.
#include "../Walkthrough.h"
#include "../care/DogLevel.h"
#include "engine/core/Log.h"

VELMO_LONG_WALKTHROUGH(level2_entries, 1200) {
  using namespace velmo;
  playtest::CareHand hand(play);
  co_await WaitUntil([] { return playtest::CareHand::InLevel("Level2"); });
  double atHome = 0;
  for (int entry = 1; entry <= 20; ++entry) {
    if (!play.Step("entry " + std::to_string(entry))) co_return;
    co_await playtest::PlayDogStep(hand, 0);
    co_await playtest::StartOf(1);
    co_await hand.LeaveAndComeBack("Level2", 1, [&] {
      play.sampleMemory();
      // Home shows the same each time: its textures come back to what they were after the first entry.
      const double textures = play.game.TextureMegabytes();
      if (entry == 1) atHome = textures;
      if (textures > atHome + 1)
        log::Error("after entry {} home holds {:.1f} MB of textures, not {:.1f}", entry, textures, atHome);
    });
  }
}
