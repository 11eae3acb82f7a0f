// The carpet game by finger from the mini-game list, after the dog level: its card starts carpet 1 at once, whose
// tool offer is declined; the finish screen's continue leads to carpet 2, whose offer is taken; home, and the
// carpet screen replays carpet 1, whose offer is declined; continue then starts carpet 2 again. Each carpet is washed
// in full, each end stores what it should, and after each answer to the offer the finish screen takes the finger.
#include <string>
#include <vector>

#include "../MiniGameRoad.h"
#include "../Walkthrough.h"
#include "../care/CareLevels.h"
#include "care/level08/DiTanSelectUI.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "framework/module/ModuleMgr.h"
#include "screens/gamelist/GameListUI.h"
#include "screens/models/Level8DataModel.h"

namespace {

using namespace velmo;

using playtest::AllShown;

// From the finish screen home, to the mini-game list, and the carpet game's card.
Routine ToCarpetCard(playtest::CareHand& hand) {
  playtest::Play& play = hand.play();
  // The finish screen's home button sits beside continue; a level's own is at the top.
  for (int i = 0; i < 40 && !hand.At("BtnBackHomeLeft") && !hand.At("BtnBackHome"); ++i) co_await Seconds(0.25);
  co_await Seconds(2);  // the finish screen settles after the offer closes
  co_await hand.Tap(hand.At("BtnBackHomeLeft") ? "BtnBackHomeLeft" : "BtnBackHome");
  // Leaving a level in the middle asks first; the finish screen does not.
  for (int i = 0; i < 20 && !hand.At("BtnConfirm") && !hand.At("MiniGames"); ++i) co_await Seconds(0.25);
  if (hand.At("BtnConfirm")) co_await hand.Tap("BtnConfirm");
  if (!co_await hand.Await("MiniGames", 30)) co_return;
  co_await Seconds(1);
  co_await hand.Tap("MiniGames");
  using Logic::Global::UI::GameListUI::MiniGameCard;
  co_await WaitUntil([] { return !AllShown<MiniGameCard>().empty(); });
  co_await Seconds(0.8);
  for (MiniGameCard* card : AllShown<MiniGameCard>())
    if (card->Param().moduleKey == "diTan")
      if (const auto at = play.game.ScreenPointOf(card->GetNode())) {
        co_await play.finger.Tap(*at);
        co_return;
      }
  log::Error("the mini-game list has no carpet card");
}

// On the carpet screen, the card of carpet `number`.
Routine TapCarpet(playtest::CareHand& hand, std::string number) {
  playtest::Play& play = hand.play();
  using Logic::Level8::DiTanCard;
  co_await WaitUntil([] { return !AllShown<DiTanCard>().empty(); });
  co_await Seconds(0.8);
  for (DiTanCard* card : AllShown<DiTanCard>())
    if (card->_roleName == number)
      if (const auto at = play.game.ScreenPointOf(card->GetNode())) {
        co_await play.finger.Tap(*at);
        co_return;
      }
  log::Error("the carpet screen shows no card {}", number);
}

// Plays the carpet now loading, then answers the tool offer: "Cancel" declines it, "Unlock" watches its video. The
// offer blocks the finish screen behind it, and after either answer the finish screen's buttons come back.
Routine PlayCarpet(playtest::CareHand& hand, int number, const char* offer) {
  using Logic::Level8::Level8DataModel;
  playtest::Play& play = hand.play();
  co_await WaitUntil([] { return playtest::CareHand::InLevel("Level8"); });
  if (Level8DataModel::FinishCount() != number)
    log::Error("the carpet game started carpet {}, not {}", Level8DataModel::FinishCount(), number);
  playtest::CarePlay plan = playtest::CarpetPlay();
  plan.prefix = "carpet " + std::to_string(number) + " ";
  co_await hand.PlayLevel(plan);
  if (!co_await hand.Await("Unlock", 20)) co_return;
  play.Step(plan.prefix + "offer");
  // The finish screen's continue shows behind the offer: a tap on it must not get through.
  for (int i = 0; i < 40 && !hand.At("BtnContinue"); ++i) co_await Seconds(0.25);
  if (const auto behind = hand.At("BtnContinue")) {
    co_await play.finger.Tap(*behind);
    co_await Seconds(1);
    if (!hand.At("Unlock") || !playtest::CareHand::InLevel("Level8"))
      log::Error("a tap on continue behind the tool offer got through");
  } else {
    log::Error("the finish screen's continue never showed behind the tool offer");
  }
  co_await Seconds(1.5);  // the no-thanks button comes after a moment
  co_await hand.Tap(offer);
  if (Level8DataModel::GetDiTanStateSave(std::to_string(number)) != 2)
    log::Error("carpet {} is not stored clean", number);
  // Whichever the answer, the finish screen is the player's again: its buttons show and take a finger.
  play.Step(plan.prefix + (std::string(offer) == "Unlock" ? "after the video" : "after no thanks"));
  for (int i = 0; i < 40 && (hand.At("Unlock") || !hand.At("BtnContinue") || !hand.At("BtnBackHomeLeft")); ++i)
    co_await Seconds(0.25);
  if (hand.At("Unlock")) log::Error("the tool offer stayed open after {}", offer);
  if (!hand.At("BtnContinue") || !hand.At("BtnBackHomeLeft"))
    log::Error("after the tool offer's {} the finish screen's buttons did not come back", offer);
}

// The number of tool offers answered so far that stored `state` (the level's unlock state of a tool icon).
int OffersStored(int state) {
  using Logic::Level8::Level8DataModel;
  int n = 0;
  for (const char* tool : {"8_xichengqi_1", "8_ditanqingxiji_1", "8_ditanchouxiji_1", "8_qinglichuifj_1"})
    n += static_cast<int>(Level8DataModel::GetToolIsUnLock(tool)) == state;
  return n;
}

}  // namespace

VELMO_LONG_WALKTHROUGH(carpet, 2400) {
  using Logic::Level8::Level8DataModel;
  playtest::CareHand hand(play);
  if (!play.Step("dog level")) co_return;
  co_await WaitUntil([] { return ModuleMgr::Ins().CurModule() != nullptr; });
  co_await Seconds(3);
  co_await ToCarpetCard(hand);
  co_await PlayCarpet(hand, 1, "Cancel");
  if (Level8DataModel::GetDiTanStateSave("2") != 1 || Level8DataModel::FinishCountMiniGame() != 2)
    log::Error("cleaning carpet 1 did not open carpet 2");
  if (OffersStored(1) != 1) log::Error("no thanks did not leave the offered tool to be shown next time");

  // Continue leads on to the next carpet; its offer is taken.
  if (!play.Step("continue")) co_return;
  co_await hand.Tap("BtnContinue");
  for (int i = 0; i < 80 && Level8DataModel::FinishCount() != 2; ++i) co_await Seconds(0.25);
  co_await PlayCarpet(hand, 2, "Unlock");
  if (Level8DataModel::FinishCountMiniGame() != 3 || Level8DataModel::GetDiTanStateSave("3") != 1)
    log::Error("cleaning carpet 2 did not open carpet 3");
  if (OffersStored(2) != 1) log::Error("the video did not unlock the offered tool");

  // Home from the finish screen after the video, and carpet 1 again from its card; its offer is declined.
  co_await ToCarpetCard(hand);
  if (!play.Step("carpets")) co_return;
  co_await TapCarpet(hand, "1");
  co_await PlayCarpet(hand, 1, "Cancel");
  if (Level8DataModel::GetDiTanStateSave("2") != 2 || Level8DataModel::CurDiTanUnlockLevelIndex() != 2)
    log::Error("replaying carpet 1 changed the clean carpet 2");
  // A replay opens the carpet after it again, clean as it is, and continue leads there.
  if (Level8DataModel::FinishCountMiniGame() != 2) log::Error("replaying carpet 1 did not lead on to carpet 2");

  // Continue after the replay goes on to that carpet, and it plays.
  if (!play.Step("continue after the replay")) co_return;
  co_await hand.Tap("BtnContinue");
  for (int i = 0; i < 80 && !(Level8DataModel::FinishCount() == 2 && playtest::CareHand::InLevel("Level8")); ++i)
    co_await Seconds(0.25);
  if (Level8DataModel::FinishCount() != 2 || !playtest::CareHand::InLevel("Level8"))
    log::Error("continue after the replay did not start carpet 2");
  co_await Seconds(4);
}
