// A new player's way through the home screens by finger: out of the first level they are taken into, the home
// screen, the care-level list with an unlock by a rewarded video and the wish for more levels, the settings with
// a switch turned off, the mini-game list and back home. What the taps change is read back from the save.
#include "../Monkey.h"
#include "../Walkthrough.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "framework/data/TypedPrefs.h"

namespace velmo::playtest {
namespace {

bool Shows(Play& play, const char* name) { return play.probe.ScreenPointOf(name).has_value(); }

// Waits for a node to show, up to a few seconds; false (logged) if it never does.
Routine Until(Play& play, const char* name, bool& found) {
  found = false;
  for (int i = 0; i < 100 && !(found = Shows(play, name)); ++i) co_await Seconds(0.05);
  if (!found) log::Error("step {}: '{}' never showed", play.step, name);
}

Routine TapOn(Play& play, const char* name) {
  bool found = false;
  co_await Until(play, name, found);
  if (const auto at = play.probe.ScreenPointOf(name)) co_await play.finger.Tap(*at);
  co_await Seconds(0.6);
}

// The main home screen with nothing over it.
bool AtHome(Play& play) { return Shows(play, "Decorate") && Shows(play, "MiniGames") && !Shows(play, "Close"); }

// From wherever the player is: agree to leave, close what is open, go back from a list or out of a level, until
// the home screen shows.
Routine GoHome(Play& play) {
  for (int i = 0; i < 20 && !AtHome(play); ++i) {
    co_await play.finger.Release();
    for (const char* way : {"BtnConfirm", "Panel/Close", "BtnClose", "Close", "Back", "BtnReturn", "Home",
                            "BtnBackHome", "BtnBackHomeLeft", "DogClose", "DecoBack"})
      if (const auto at = play.probe.ScreenPointOf(way)) {
        co_await play.finger.Tap(*at);
        break;
      }
    co_await Seconds(1);
  }
}

const bool kHomeRoute = [] {
  GetHomeRoute() = {GoHome, AtHome};
  return true;
}();

}  // namespace
}  // namespace velmo::playtest

VELMO_WALKTHROUGH(screens) {
  using namespace velmo;
  using playtest::TapOn;
  bool found = false;

  if (!play.Step("leave")) co_return;
  co_await playtest::Until(play, "BtnBackHome", found);
  if (!found) co_return;
  co_await Seconds(1);
  co_await TapOn(play, "BtnBackHome");
  co_await TapOn(play, "BtnConfirm");
  co_await playtest::Until(play, "Decorate", found);
  co_await Seconds(1);

  if (!play.Step("list")) co_return;
  co_await TapOn(play, "Care");
  co_await playtest::Until(play, "Urge", found);
  co_await Seconds(1);

  if (!play.Step("unlock")) co_return;
  co_await TapOn(play, "AdUnlock");
  co_await Seconds(5);  // the video plays to its end
  if (!TypedPrefs::GetBool("LevelUnlockState_1", false)) log::Error("the rewarded video did not unlock the card");

  if (!play.Step("urge")) co_return;
  co_await TapOn(play, "Urge");
  co_await Seconds(1.5);

  if (!play.Step("home")) co_return;
  co_await TapOn(play, "Back");
  co_await playtest::Until(play, "Decorate", found);
  co_await Seconds(1);

  if (!play.Step("settings")) co_return;
  co_await TapOn(play, "Settings");
  co_await TapOn(play, "Music/Toggle");
  if (TypedPrefs::GetBool("BGMusicOn", true)) log::Error("the music switch did not turn the music off");
  co_await Seconds(0.5);
  co_await TapOn(play, "Panel/Close");

  if (!play.Step("games")) co_return;
  co_await TapOn(play, "MiniGames");
  co_await playtest::Until(play, "Card", found);
  co_await Seconds(1);
  co_await TapOn(play, "Back");

  co_await playtest::Until(play, "Decorate", found);
  if (!playtest::AtHome(play)) log::Error("the walk did not end on the home screen");
  co_await Seconds(1);
}
