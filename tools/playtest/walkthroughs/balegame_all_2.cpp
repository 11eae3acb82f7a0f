// Pair-packing levels 51 to 80 are won by finger.
#include "../BoxGames.h"

VELMO_LONG_WALKTHROUGH(balegame_all_2, 1200) {
  co_await velmo::playtest::boxgames::PlayLevels(play, velmo::playtest::boxgames::Game::Pairs, 50, 30);
}
