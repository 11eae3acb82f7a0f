/*
 * Drives the player by touch from wherever a new run begins to the mini-game list, and finds the
 * screen point of one game's card. ToMiniGameCard is built from TapWhenShown, which polls for a
 * node and leaves the tap to TapAt. The routines hand results back through reference parameters,
 * so the caller's variables must outlive the routine.
 */
#include "MiniGameRoad.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "screens/gamelist/GameListUI.h"
#include "screens/models/EconomyDataModel.h"

namespace velmo::playtest {

int Tickets() { return Logic::Global::EconomySystem::EconomyDataModel::MiniGameTicketsCount(); }

Routine TapAt(Play& play, std::optional<glm::vec2> at, std::string missing, bool& tapped) {
  tapped = false;
  if (!at) {
    log::Error("step {}: {}", play.step, missing);
    co_return;
  }
  co_await play.finger.Tap(*at);
  tapped = true;
}

Routine TapWhenShown(Play& play, const char* name, bool& tapped, double seconds) {
  tapped = false;
  // The deadline is in engine time, so an undrawn run that plays faster than real time waits just
  // as long in the game.
  const double until = Engine::Get().time.now + seconds;
  while (!play.probe.ScreenPointOf(name) && Engine::Get().time.now < until) co_await Seconds(0.1);
  // The point is looked up afresh for the tap. After a timeout it is empty, and TapAt logs the
  // message.
  co_await TapAt(play, play.probe.ScreenPointOf(name), fmt::format("'{}' never showed", name), tapped);
}

Routine ToMiniGameCard(Play& play, std::string moduleKey, std::optional<glm::vec2>& at, CardRoad road) {
  using Logic::Global::UI::GameListUI::MiniGameCard;
  // Cleared first, so each early return below leaves the caller with no point.
  at.reset();
  bool ok = false;
  co_await WaitUntil([&] { return play.game.TakesTouch(); });
  // A new player starts in the first care level, or on the care-level list while no level is built; either's
  // back button leads home.
  co_await WaitUntil([&] {
    return play.probe.ScreenPointOf("MiniGames") || play.probe.ScreenPointOf("Urge") ||
           play.probe.ScreenPointOf("BtnBackHome");
  });
  // The branch below is chosen by what shows after this second, not by what ended the wait.
  co_await Seconds(1);
  if (play.probe.ScreenPointOf("BtnBackHome")) {
    co_await TapWhenShown(play, "BtnBackHome", ok);
    if (!ok) co_return;
    // Leaving the care level asks first.
    if (road.confirmPause) {
      co_await Seconds(*road.confirmPause);
      // If no question shows, `ok` is still true from the back button's tap and the road goes on.
      // Without a `confirmPause`, a missing question ends it.
      if (play.probe.ScreenPointOf("BtnConfirm")) co_await TapWhenShown(play, "BtnConfirm", ok);
    } else {
      co_await TapWhenShown(play, "BtnConfirm", ok);
    }
    if (!ok) co_return;
  } else if (!play.probe.ScreenPointOf("MiniGames")) {
    co_await TapWhenShown(play, "Back", ok);
    if (!ok) co_return;
  }
  co_await TapWhenShown(play, "MiniGames", ok, 20);
  if (!ok) co_return;
  if (road.step && !play.Step(road.step)) co_return;
  co_await WaitUntil([] { return !AllShown<MiniGameCard>().empty(); });
  co_await Seconds(0.8);
  MiniGameCard* card = nullptr;
  // There is no early exit, so among cards with the same key the last one is used.
  for (MiniGameCard* c : AllShown<MiniGameCard>())
    if (c->Param().moduleKey == moduleKey) card = c;
  at = card ? play.game.ScreenPointOf(card->GetNode()) : std::nullopt;
  if (!at) log::Error("the mini-game list has no card for {}", moduleKey);
}

}  // namespace velmo::playtest
