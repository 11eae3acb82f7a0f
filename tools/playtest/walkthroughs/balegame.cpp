// The pair-packing game: into the game and two levels won by finger, pair by pair.
#include "../BoxGames.h"

VELMO_WALKTHROUGH(balegame) {
  co_await velmo::playtest::boxgames::PlayLevels(play, velmo::playtest::boxgames::Game::Pairs, 0, 2);
}
