// The options a walkthrough declares reach the game from every command that plays it: this run declares one of
// each kind the tools could lose or override (a window size, a start time, a settings file) and fails on any it
// does not find. The soak, the kill test and `measure` are tested on it.
#include <string>
#include <vector>

#include "Walkthrough.h"
#include "engine/core/Log.h"

namespace velmo::playtest {
namespace {

const char* const kNow = "2027-01-02T09:30:00";
const char* const kConfig = VELMO_SOURCE_DIR "/tools/playtest/walkthroughs/level9_gallery.yaml";

Routine Check(Play& play) {
  const app::Options& options = play.game.GetOptions();
  if (options.width != 360 || options.height != 720)
    log::Error("played at {}x{}, not at its own 360x720", options.width, options.height);
  if (options.now != kNow) log::Error("started at '{}', not at its own {}", options.now, kNow);
  if (options.config != kConfig) log::Error("played with the settings '{}', not with its own", options.config);
  co_await Seconds(1);
}

const bool kRegistered = [] {
  SelfChecks().push_back({"own-options", Check, 900, {"--size", "360x720", "--now", kNow, "--config", kConfig}});
  return true;
}();

}  // namespace
}  // namespace velmo::playtest
