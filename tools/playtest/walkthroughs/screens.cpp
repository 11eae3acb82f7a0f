// A new player's way through the home screens by finger: out of the first level they are taken into, the home
// screen, the care-level list with an unlock by a rewarded video and the wish for more levels, the settings with
// a switch turned off, the mini-game list and back home. What the taps change is read back from the save.
#include "../Monkey.h"
#include "../Walkthrough.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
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

// Where a button answering to `way` ("Close", or "Panel/Close" for one whose parent is Panel) shows and takes a
// touch. Only buttons count: a level's own art may have a part called Back.
std::optional<glm::vec2> ButtonAt(Play& play, std::string_view way) {
  const auto slash = way.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? way : way.substr(slash + 1);
  const std::string_view parent = slash == std::string_view::npos ? std::string_view() : way.substr(0, slash);
  std::vector<Button*> buttons;
  for (const auto& root : play.game.GetEngine().world.Roots()) root->GetAllInChildren(buttons, false);
  for (const Button* button : buttons) {
    const Node& node = button->GetNode();
    if (!button->ActiveAndEnabled() || node.Name() != name) continue;
    if (!parent.empty() && (!node.Parent() || node.Parent()->Name() != parent)) continue;
    const glm::vec3 scale = node.WorldScale();
    if (scale.x == 0 || scale.y == 0) continue;
    if (const auto at = play.game.ScreenPointOf(node)) return at;
  }
  return std::nullopt;
}

// From wherever the player is: agree to leave, close what is open, go back from a list or out of a level, until
// the home screen shows.
Routine GoHome(Play& play) {
  for (int i = 0; i < 20 && !AtHome(play); ++i) {
    co_await play.finger.Release();
    for (const char* way : {"BtnConfirm", "Panel/Close", "BtnClose", "Close", "Back", "BtnReturn", "Home",
                            "BtnBackHome", "BtnBackHomeLeft", "DogClose", "DecoBack"})
      if (const auto at = ButtonAt(play, way)) {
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
