// The first fifty pair-packing levels are won by finger (the pair game's levels are long, so they run in three parts).
#include "../BoxGames.h"

VELMO_WALKTHROUGH(balegame_all_1) {
  co_await velmo::playtest::boxgames::PlayLevels(play, velmo::playtest::boxgames::Game::Pairs, 0, 50);
}
