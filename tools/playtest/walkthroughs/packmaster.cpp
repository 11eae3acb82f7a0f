// The packing game by finger from the home screen: the list, its card, two levels, the win screen, the grid.
#include "../BoxGames.h"

VELMO_WALKTHROUGH(packmaster) {
  co_await velmo::playtest::boxgames::PlayByScreens(play, velmo::playtest::boxgames::Game::Packing);
}
