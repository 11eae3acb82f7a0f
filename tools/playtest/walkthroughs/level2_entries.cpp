// Twenty entries into the dog level by touch, each through its opening and into the first tool step, then home
// and Play again. Memory is sampled at home after each: what a level loads goes when it is left.
#include "../Walkthrough.h"
#include "../care/CareLevels.h"
#include "engine/core/Log.h"

VELMO_LONG_WALKTHROUGH(level2_entries, 1200) {
  using namespace velmo;
  playtest::CareHand hand(play);
  playtest::CarePlay plan = playtest::DogPlay();
  plan.leaveAt.assign(20, 1);
  plan.toFinish = false;
  double atHome = 0;
  plan.atHome = [&](int) {
    play.sampleMemory();
    // Home shows the same each time: its textures come back to what they were after the first entry.
    const int entry = hand.Round() + 1;
    const double textures = play.game.TextureMegabytes();
    if (entry == 1) atHome = textures;
    if (textures > atHome + 1)
      log::Error("after entry {} home holds {:.1f} MB of textures, not {:.1f}", entry, textures, atHome);
  };
  co_await hand.PlayLevel(plan);
}
