// The packing game: into the game and two levels won by finger, each stored as passed and the next opened.
#include "../BoxGames.h"

VELMO_WALKTHROUGH(packmaster) {
  co_await velmo::playtest::boxgames::PlayLevels(play, velmo::playtest::boxgames::Game::Packing, 0, 2);
}
