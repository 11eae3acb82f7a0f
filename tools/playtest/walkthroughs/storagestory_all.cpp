// Every storage-story level is won by finger.
#include "../BoxGames.h"

VELMO_WALKTHROUGH(storagestory_all) {
  co_await velmo::playtest::boxgames::PlayLevels(play, velmo::playtest::boxgames::Game::Storage, 0, -1);
}
