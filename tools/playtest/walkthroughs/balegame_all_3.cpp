// Pair-packing levels 81 to 100 are won by finger.
#include "../BoxGames.h"

VELMO_WALKTHROUGH(balegame_all_3) {
  co_await velmo::playtest::boxgames::PlayLevels(play, velmo::playtest::boxgames::Game::Pairs, 80, -1);
}
