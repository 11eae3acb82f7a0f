// The storage-story game: into the game and two levels won by finger, each thing dragged to its silhouette.
#include "../BoxGames.h"

VELMO_WALKTHROUGH(storagestory) {
  co_await velmo::playtest::boxgames::PlayLevels(play, velmo::playtest::boxgames::Game::Storage, 0, 2);
}
