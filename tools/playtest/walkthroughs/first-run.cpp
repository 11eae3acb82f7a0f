// A new player's whole road by touch, from an empty save: the dog level, the first room (set behind the home
// screen by its switch), the wound-care level, the room again, the skin care level and the room a third time, each
// visit buying what the level's stars pay for, and the makeup removal level; then home from its finish screen, with the
// room behind the home screen, a mini game, the album and the settings; and, started again the next day, the
// sign-in gifts over the home screen.
#include "../BoxGames.h"
#include "../Walkthrough.h"
#include "../care/CareLevels.h"
#include "../deco/DecoHand.h"
#include "decoration/SavedState.h"
#include "engine/core/Log.h"

namespace {

using namespace velmo;
namespace Deco = Logic::ZhuangXiu;

using Hand = playtest::DecoHand;

// A level's finish screen, its continue button, and the room: what the stars pay for, and on by its next button.
Routine Decorate(playtest::Play& play, playtest::CareHand& hand, playtest::DecoHand& deco, int visit) {
  co_await hand.Tap("BtnContinue");
  if (!play.Step("decoration " + std::to_string(visit))) co_return;
  co_await deco.Arrive(Deco::Save::RoomId(), visit == 1);
  if (visit == 1) {  // the room goes behind the home screen by its own switch
    co_await hand.Tap("DecoSetBG");
    co_await Seconds(0.5);
  }
  int bought = 0;
  co_await deco.Buy(-1, bought, false);
  if (bought == 0) log::Error("visit {}: {} stars bought nothing in the room", visit, Hand::Stars());
  co_await Seconds(1);
  co_await deco.Leave();
}

Routine FirstRun(playtest::Play& play) {
  playtest::CareHand hand(play);
  playtest::DecoHand deco(play, hand);
  if (play.life == 1) {
    if (!play.Step("sign-in")) co_return;
    const int stars = Hand::Stars();
    co_await hand.Tap("Claim", 20);
    co_await Seconds(3.5);
    if (Hand::Stars() <= stars) log::Error("the next day's sign-in paid nothing");
    co_await hand.Tap("Close");
    if (!play.Step("home again")) co_return;
    co_await deco.HomeWithRoom(play.step);
    co_await Seconds(1);
    co_return;
  }

  // Each care level in the order a new player meets them, with the decoration screen after each.
  const std::pair<playtest::CarePlay, const char*> levels[]{{playtest::DogPlay(), "dog "},
                                                            {playtest::GirlPlay(), "level 10 "},
                                                            {playtest::SkinPlay(), "level 5 "},
                                                            {playtest::MakeupOffPlay(), "level 1 "}};
  for (int visit = 0; visit < 4; ++visit) {
    playtest::CarePlay plan = levels[visit].first;
    plan.prefix = levels[visit].second;
    co_await hand.PlayLevel(plan);
    if (!hand.Finished()) co_return;
    if (visit < 3) co_await Decorate(play, hand, deco, visit + 1);
  }
  // From the finish screen home, with the room behind the home screen.
  if (!play.Step("home with the room")) co_return;
  co_await hand.Tap("BtnBackHomeLeft");
  co_await deco.HomeWithRoom(play.step);
  co_await Seconds(1);

  // The packing game through its screens to its third level, which is won; its win screen leads home.
  co_await playtest::boxgames::PlayByScreens(play, playtest::boxgames::Game::Packing);
  if (!play.Step("level3-won")) co_return;
  co_await playtest::boxgames::WinPacking(play, levelgen::MakePacking(playtest::boxgames::Levels())[2]);
  if (!play.Step("home after a mini game")) co_return;
  co_await hand.Tap("Home", 20);
  co_await deco.HomeWithRoom(play.step);
  co_await Seconds(1);

  if (!play.Step("album")) co_return;
  co_await hand.Tap("Album");
  co_await hand.Await("BtnReturn");
  co_await Seconds(1.5);
  co_await hand.Tap("BtnReturn");
  co_await Seconds(1);

  if (!play.Step("settings")) co_return;
  co_await hand.Tap("Settings");
  co_await Seconds(1);
  // The panel's own close button, by its place in the panel: other screens have a Close too.
  if (const auto close = play.probe.ScreenPointOf("Panel/Close"))
    co_await play.finger.Tap(*close);
  else
    log::Error("the settings have no close button");
  co_await Seconds(1);
  co_await deco.HomeWithRoom(play.step);
  play.Restart(playtest::NextDayAt(10));
}

// Longer than a quarter of an hour of game time: three care levels.
const playtest::WalkthroughRegistration registration{"first-run", FirstRun, 3600};

}  // namespace
