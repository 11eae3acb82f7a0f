// The home decoration by touch, from a new player's road: out of the dog level the game takes the player into the
// first room, which its switch sets behind the home screen, and where a star buy and the puppy's video are made. Then
// the game is quit and started again after a buy, in the middle of a room, the moment a room's last item is paid for
// (its show cut short) and after a room's finishing show; each time the home screen must stand before the room as it
// was left, with the stars as they were, and Decorate must open it so. Then the rooms are furnished to the end, and
// each is set behind the home screen by its own switch and looked at there.
#include "../Walkthrough.h"
#include "../care/CareLevels.h"
#include "../deco/DecoHand.h"
#include "decoration/Catalogue.h"
#include "decoration/SavedState.h"
#include "engine/core/Log.h"
#include "framework/data/TypedPrefs.h"

namespace {

using namespace velmo;
namespace Deco = Logic::ZhuangXiu;

using Hand = playtest::DecoHand;

// What this run remembers across a restart, kept beside the save: the stars the player had on quitting.
constexpr const char* kStarsKey = "walkthrough_stars";

void NoteAndRestart(playtest::Play& play) {
  play.probe.SetPref(kStarsKey, std::to_string(Hand::Stars()));
  play.Restart();
}

// After a restart: the home screen before the room as it was, the stars as they were, and the same in the
// decoration once Decorate opens it. `go` turns false when the run was asked to stop there.
Routine Returned(playtest::Play& play, playtest::DecoHand& deco, int room, bool& go) {
  const int noted = TypedPrefs::Store().GetInt(kStarsKey, -1);
  co_await deco.HomeWithRoom(play.step);
  if (Hand::Stars() != noted || deco.StarsShown() != noted)
    log::Error("{}: {} stars were left, the save holds {} and the top bar shows {}", play.step, noted, Hand::Stars(),
               deco.StarsShown());
  co_await Seconds(1);
  if (!(go = play.Step(play.step + ", decorate"))) co_return;
  co_await deco.EnterFromHome();
  co_await deco.Arrive(room);
  deco.ShowsBought(room, false, play.step);
  if (deco.StarsShown() != noted) log::Error("{}: the decoration shows {} stars", play.step, deco.StarsShown());
}

}  // namespace

VELMO_LONG_WALKTHROUGH(decoration, 1800) {
  playtest::CareHand hand(play);
  playtest::DecoHand deco(play, hand);
  int bought = 0;
  bool go = true;
  switch (play.life) {
    case 0:
      if (!play.Step("dog level")) co_return;
      co_await WaitUntil([] { return playtest::CareHand::InLevel("Level2"); });
      co_await hand.PlayLevel(playtest::DogPlay());
      co_await hand.Tap("BtnContinue");
      if (!play.Step("arrive")) co_return;
      co_await deco.Arrive(1, true);
      // Only the room's own switch puts it behind the home screen.
      if (Deco::Save::ShowZhXHome()) log::Error("the first visit put its room behind the home screen by itself");
      co_await hand.Tap("DecoSetBG");
      co_await Seconds(0.5);
      if (!Deco::Save::ShowZhXHome() || Deco::Save::RoomIdBg() != 1)
        log::Error("the home switch did not put room 1 behind the home screen");
      if (!play.Step("buy")) co_return;
      co_await deco.Buy(1, bought);
      if (bought != 1) log::Error("a new player could not buy the first item with stars");
      deco.ShowsBought(1, false, play.step);
      if (deco.StarsShown() != Hand::Stars())
        log::Error("the top bar shows {} of {} stars", deco.StarsShown(), Hand::Stars());
      NoteAndRestart(play);
      co_return;
    case 1:
      if (!play.Step("home after buying")) co_return;
      co_await Returned(play, deco, 1, go);
      if (!go) co_return;
      if (!play.Step("middle")) co_return;
      co_await deco.Buy(2, bought);
      if (bought != 2) log::Error("two more items could not be bought");
      if (Deco::Save::RoomComplete(1)) log::Error("room 1 is full already");
      // The stars of the many levels a player plays meanwhile.
      play.probe.SetPref("CurTotalStarCount", "20000");
      NoteAndRestart(play);
      co_return;
    case 2: {
      if (!play.Step("home in the middle")) co_return;
      co_await Returned(play, deco, 1, go);
      if (!go) co_return;
      if (!play.Step("finish1")) co_return;
      const auto [placed, total] = Deco::Save::Progress(1);
      co_await deco.Buy(total - placed - 1, bought);
      // The last item, and the game quit the moment it is paid for, as its reveal and the room's show begin.
      co_await deco.Buy(1, bought, true, 0.1);
      if (!Deco::Save::RoomComplete(1)) log::Error("room 1 could not be finished by touch");
      NoteAndRestart(play);
      co_return;
    }
    case 3:
      if (!play.Step("home during the show")) co_return;
      co_await Returned(play, deco, 1, go);
      if (!go) co_return;
      if (!Deco::Save::RoomComplete(1) || !Deco::Save::RoomUnlocked(2))
        log::Error("room 1 came back unfinished, or room 2 still locked");
      // The show was cut short; the room list leads on.
      if (!play.Step("room list")) co_return;
      co_await hand.Tap("DecoRooms");
      co_await Seconds(1);
      co_await hand.Tap("Card2");
      co_await deco.Arrive(2);
      if (!play.Step("furnish2")) co_return;
      co_await deco.Buy(-1, bought);
      if (!Deco::Save::RoomComplete(2)) log::Error("room 2 could not be finished by touch");
      co_await deco.AwaitNextRoom(2);
      NoteAndRestart(play);
      co_return;
    default: break;
  }
  if (!play.Step("home after the show")) co_return;
  co_await Returned(play, deco, 3, go);
  if (!go) co_return;
  if (!Deco::Save::RoomComplete(2) || !Deco::Save::RoomUnlocked(3)) log::Error("room 2 came back unfinished");
  for (int room = 3; room <= Deco::kRoomCount; ++room) {
    if (!play.Step("furnish" + std::to_string(room))) co_return;
    if (room > 3) co_await deco.Arrive(room);
    co_await deco.Buy(-1, bought);
    if (!Deco::Save::RoomComplete(room)) log::Error("room {} could not be finished by touch", room);
    if (room < Deco::kRoomCount)
      co_await deco.AwaitNextRoom(room);
    else
      co_await Seconds(9);  // the last room's show, and the panning it gives back
  }
  // Each finished room chosen in the room list, set behind the home screen and looked at there.
  for (int room = Deco::kRoomCount; room >= 1; --room) {
    if (!play.Step("behind-home" + std::to_string(room))) co_return;
    if (room < Deco::kRoomCount) {
      co_await deco.EnterFromHome();
      co_await deco.Arrive(Deco::Save::RoomId());
      co_await hand.Tap("DecoRooms");
      co_await Seconds(1);
      co_await hand.Tap("Card" + std::to_string(room));
      co_await deco.Arrive(room);
    }
    co_await hand.Tap("DecoSetBG");
    co_await Seconds(0.5);
    if (!Deco::Save::ShowZhXHome() || Deco::Save::RoomIdBg() != room)
      log::Error("the home switch did not take room {}", room);
    co_await deco.Leave();
    co_await deco.HomeWithRoom(play.step);
    co_await Seconds(1);
  }
}
