// The first fifty pair-packing levels are won by finger (the pair game's levels are long, so they run in three parts,
// and this one takes a quarter of an hour of game time).
#include "../BoxGames.h"

VELMO_LONG_WALKTHROUGH(balegame_all_1, 1500) {
  co_await velmo::playtest::boxgames::PlayLevels(play, velmo::playtest::boxgames::Game::Pairs, 0, 50);
}
