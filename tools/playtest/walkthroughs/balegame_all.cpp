// Every pair-packing level is won by finger.
#include "../BoxGames.h"

VELMO_WALKTHROUGH(balegame_all) {
  co_await velmo::playtest::boxgames::PlayLevels(play, velmo::playtest::boxgames::Game::Pairs, -1);
}
