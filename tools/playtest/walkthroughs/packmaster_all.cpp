// Every packing level is won by finger, from the solution it was made from.
#include "../BoxGames.h"

VELMO_WALKTHROUGH(packmaster_all) {
  co_await velmo::playtest::boxgames::PlayLevels(play, velmo::playtest::boxgames::Game::Packing, 0, -1);
}
