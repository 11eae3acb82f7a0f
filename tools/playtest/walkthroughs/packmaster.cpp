// The packing game: into the game, two levels won by finger, each level stored as passed and the next opened.
#include "../BoxGames.h"
#include "engine/core/Log.h"

VELMO_WALKTHROUGH(packmaster) {
  using namespace velmo;
  using namespace velmo::playtest;
  if (!play.Step("enter")) co_return;
  bool entered = false;
  co_await boxgames::Enter(play, "PackMasterModule", entered);
  const auto levels = levelgen::MakePacking(boxgames::Levels());
  for (int i = 0; i < 2; ++i) {
    if (!play.Step("level" + std::to_string(i + 1))) co_return;
    if (i > 0) boxgames::StartLevel(i);
    co_await boxgames::WaitForLevel(play, i);
    co_await boxgames::WinPacking(play, levels[static_cast<std::size_t>(i)]);
    co_await Seconds(0.5);
    if (!boxgames::Passed(i)) log::Error("packing level {} was not won", i + 1);
  }
}
