// Every packing level is won by finger, from the solution it was made from.
#include "../BoxGames.h"
#include "engine/core/Log.h"

VELMO_WALKTHROUGH(packmaster_all) {
  using namespace velmo;
  using namespace velmo::playtest;
  if (!play.Step("enter")) co_return;
  bool entered = false;
  co_await boxgames::Enter(play, "PackMasterModule", entered);
  const auto levels = levelgen::MakePacking(boxgames::Levels());
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const int index = static_cast<int>(i);
    if (!play.Step("level" + std::to_string(i + 1))) co_return;
    if (i > 0) boxgames::StartLevel(index);
    co_await boxgames::WaitForLevel(play, index);
    co_await boxgames::WinPacking(play, levels[i]);
    co_await Seconds(0.3);
    if (!boxgames::Passed(index)) log::Error("packing level {} was not won", i + 1);
  }
}
