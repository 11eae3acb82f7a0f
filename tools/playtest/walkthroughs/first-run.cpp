// A new player's whole road by touch, from an empty save: every care level in the shipped order, each reached as the
// road leads there (the finish screen's continue, to the room or straight to the next level, and the room's next
// button), the room bought from each level's stars; after the last level the road starts over at the dog level,
// which the player leaves for home. Then each mini game in the list's order through its card: the three packing
// games by their win screens and level grids, the felt game, the carpet game and the makeup game's first customer,
// the tickets topped up by the top bar's offer when they run short; the album and the settings; and, started again
// the next day, the sign-in gifts over the home screen. On the way: each win's stars are paid once and kept, the
// rooms show what was bought, each entry costs one ticket, and no level comes twice.
#include <algorithm>
#include <set>
#include <vector>

#include "../BoxGames.h"
#include "../FeltGame.h"
#include "../Walkthrough.h"
#include "../care/CareLevels.h"
#include "../deco/DecoHand.h"
#include "../makeup/MakeUpHand.h"
#include "care/level08/DiTanSelectUI.h"
#include "decoration/Catalogue.h"
#include "decoration/SavedState.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/config/ConfigMgr.h"
#include "framework/module/ModuleMgr.h"
#include "framework/screen/UIMgr.h"
#include "screens/gamelist/GameListUI.h"
#include "screens/models/EconomyDataModel.h"
#include "screens/models/Level8DataModel.h"
#include "screens/models/MiniGameDataModel.h"
#include "services/bubble/BubbleAD.h"

namespace {

using namespace velmo;
namespace Deco = Logic::ZhuangXiu;
using Hand = playtest::DecoHand;

template <class T>
std::vector<T*> AllShown() {
  std::vector<T*> out;
  for (const auto& root : Engine::Get().world.Roots()) root->GetAllInChildren(out, false);
  std::erase_if(out, [](T* c) { return !c->GetNode().ActiveInHierarchy(); });
  return out;
}

bool Shown(const char* screen) { return UIMgr::Get(screen) && UIMgr::Get(screen)->activeSelf(); }
double GameTime() { return Engine::Get().time.now; }
int Tickets() { return Logic::Global::EconomySystem::EconomyDataModel::MiniGameTicketsCount(); }
const TicketsData& Prices() { return ConfigMgr::Ins().ConfigModel.TicketsData; }

// How the shared hand plays each care level, by its number.
playtest::CarePlay PlanOf(int level) {
  switch (level) {
    case 1: return playtest::MakeupOffPlay();
    case 2: return playtest::DogPlay();
    case 3: return playtest::LipPlay();
    case 4: return playtest::FaceCarePlay();
    case 5: return playtest::SkinPlay();
    case 6: return playtest::FootPlay();
    case 7: return playtest::EarPlay();
    case 8: return playtest::CarpetPlay();
    case 9: return playtest::ColourPlay();
    case 10: return playtest::GirlPlay();
    case 11: return playtest::ScalpPlay();
    default: return {};
  }
}

// The care level being played now; 0 for none.
int LevelOn() {
  for (int level = 1; level <= 11; ++level)
    if (playtest::CareHand::InLevel("Level" + std::to_string(level))) return level;
  return 0;
}

// Whether the reward bubble floats over `point` of the screen now.
bool BubbleNear(playtest::Play& play, glm::vec2 point) {
  auto* bubble = Logic::Global::UI::BubbleAD::Ins();
  if (!bubble || !bubble->btn_AdN || !bubble->btn_AdN->GetNode().ActiveInHierarchy()) return false;
  const auto at = play.game.ScreenPointOf(bubble->btn_AdN->GetNode());
  return at && glm::distance(*at, point) < 320;
}

// Waits up to `seconds` for `ready`; `met` is its last answer.
Routine Within(double seconds, std::function<bool()> ready, bool& met) {
  for (double waited = 0; waited < seconds && !ready(); waited += 0.25) co_await Seconds(0.25);
  met = ready();
}

// Taps what shows by name or path, once it does; `tapped` false, logged, when it never shows.
Routine TapOn(playtest::Play& play, std::string name, bool& tapped, double seconds = 15) {
  co_await Within(seconds, [&] { return play.probe.ScreenPointOf(name).has_value(); }, tapped);
  if (!tapped) {
    log::Error("step {}: '{}' never showed", play.step, name);
    co_return;
  }
  co_await play.finger.Tap(*play.probe.ScreenPointOf(name));
}

// Whether all the room still lacks is offered for a video only, which stars never buy.
bool OnlyVideosLeft(int room) {
  bool any = false;
  for (int r = 1; r <= Deco::kRouteCount; ++r) {
    const int type = Deco::Save::BtnTypeOf(room, r);
    if (type == Deco::kStars) return false;
    any |= type == Deco::kAd;
  }
  return any;
}

// On the room the finish screen led to: what the stars pay for, and then what only a video pays for; the next room once
// this one is full, and its items too; on by the next button. The first visit takes the puppy's video and sets the room
// behind the home screen by its switch.
Routine Decorate(playtest::Play& play, playtest::CareHand& hand, playtest::DecoHand& deco, int visit) {
  const int room = Deco::Save::RoomId();
  co_await deco.Arrive(room, visit == 1);
  if (visit == 1) {
    co_await hand.Tap("DecoSetBG");
    co_await Seconds(0.5);
  }
  const int stars = Hand::Stars();
  int bought = 0, byVideo = 0, more = 0;
  co_await deco.Buy(-1, bought, false);
  if (bought == 0) log::Error("{}: {} stars bought nothing in room {}", play.step, stars, room);
  if (bought > 0 && Hand::Stars() >= stars) log::Error("{}: {} items cost no stars", play.step, bought);
  if (OnlyVideosLeft(room)) co_await deco.Buy(-1, byVideo, true);
  if (Deco::Save::RoomComplete(room) && room < Deco::kRoomCount) {
    // The next room comes with its own puppy offer over its buttons.
    co_await deco.AwaitNextRoom(room);
    co_await deco.Arrive(room + 1, true);
    co_await deco.Buy(-1, more, false);
  }
  log::Info("{}: room {}, {} items for stars and {} by video; {} in room {}; {} stars spent, {} left", play.step, room,
            bought, byVideo, more, Deco::Save::RoomId(), stars - Hand::Stars(), Hand::Stars());
  co_await Seconds(1);
  deco.ShowsBought(Deco::Save::RoomId(), false, play.step);
  if (deco.StarsShown() != Hand::Stars())
    log::Error("{}: the top bar shows {} stars, the save holds {}", play.step, deco.StarsShown(), Hand::Stars());
  co_await deco.Leave();
}

// Every care level in the shipped order, each as the road before it leads there; `ok` false when the road broke off.
Routine CareRoad(playtest::Play& play, playtest::CareHand& hand, playtest::DecoHand& deco, bool& ok) {
  ok = false;
  bool met = false;
  // A new player's first start opens the first level; the order is read once the game has its settings.
  co_await Within(60, [] { return LevelOn() != 0; }, met);
  const std::vector<int>& order = ConfigMgr::Ins().ConfigModel.CareGameOrder;
  std::set<int> played;
  int visit = 0;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const int level = order[i];
    co_await Within(60, [] { return LevelOn() != 0; }, met);
    if (!met) {
      log::Error("the road to care level {} led to no level", level);
      co_return;
    }
    if (LevelOn() != level) {
      log::Error("the road led to care level {} where the order has level {}", LevelOn(), level);
      co_return;
    }
    playtest::CarePlay plan = PlanOf(level);
    plan.prefix = std::to_string(i + 1) + ". level " + std::to_string(level) + " ";
    // The day's sign-in gifts may open over any level once the first room has been seen.
    if (std::find(plan.dismiss.begin(), plan.dismiss.end(), "Close") == plan.dismiss.end())
      plan.dismiss.push_back("Close");
    const int stars = Hand::Stars();
    co_await hand.PlayLevel(plan);
    if (!hand.Finished()) co_return;
    played.insert(level);
    log::Info("care level {} played by {:.0f} game seconds", level, GameTime());

    // The finish screen: an offer may stand over it first (a tool or a look to unlock by video), declined.
    if (!play.Step(plan.prefix + "finish")) co_return;
    co_await Seconds(1.5);
    if (hand.At("Unlock")) {
      co_await Seconds(1.5);  // its no-thanks button comes after a moment
      co_await hand.Tap("Cancel");
      co_await Seconds(1);
    }
    co_await hand.Tap("BtnContinue");
    const bool last = i + 1 == order.size();
    co_await Within(60, [level] { return Hand::InDecoration() || (LevelOn() != 0 && LevelOn() != level); }, met);
    if (!met) {
      log::Error("{}: continue led nowhere", play.step);
      co_return;
    }
    const int earned = Hand::Stars() - stars;
    if (earned != Prices().careGameRewardStartCount)
      log::Error("care level {} paid {} stars, not {}", level, earned, Prices().careGameRewardStartCount);
    if (Hand::InDecoration()) {
      if (!play.Step(plan.prefix + "room")) co_return;
      co_await Decorate(play, hand, deco, ++visit);
    }
    // The next level the road brings must be the next of the order: after the last, the first again.
    const int next = last ? order.front() : order[i + 1];
    co_await Within(60, [] { return LevelOn() != 0; }, met);
    if (met && LevelOn() != next)
      log::Error("after care level {} the road brought level {}, not {}", level, LevelOn(), next);
    else if (!last && played.contains(LevelOn()))
      log::Error("after care level {} the road brought level {} again", level, LevelOn());
  }
  if (visit == 0) log::Error("no care level led to the room");
  if (played.size() != order.size()) log::Error("{} of {} care levels were played", played.size(), order.size());
  // Played through, the road starts over at the dog level; the player leaves it for home.
  if (!play.Step("the road again")) co_return;
  co_await Seconds(3);
  co_await hand.Tap("BtnBackHome");
  co_await hand.Tap("BtnConfirm");
  if (!co_await hand.Await("MiniGames", 30)) co_return;
  co_await Seconds(1);
  ok = true;
}

// Home, with the tickets a run of `needed` entries takes: when they are short, the top bar's ticket offer, by its
// video, which must pay what it says.
Routine TicketsFor(playtest::Play& play, int needed) {
  if (Tickets() >= needed) co_return;
  play.Step("tickets for " + play.step);
  const int before = Tickets();
  bool tapped = false;
  co_await TapOn(play, "Counters/Tickets", tapped);
  if (tapped) co_await TapOn(play, "MiniGame/Watch", tapped);
  if (!tapped) co_return;
  bool paid = false;
  co_await Within(10, [before] { return Tickets() != before; }, paid);
  if (Tickets() != before + Prices().rewardAddMiniGameTicketsCount)
    log::Error("the ticket video gave {} tickets, not {}", Tickets() - before, Prices().rewardAddMiniGameTicketsCount);
  // The offer closes by itself once it has paid; a player closes it if it stays.
  co_await Within(5, [] { return !Shown("GameTicketsAddUI"); }, paid);
  if (Shown("GameTicketsAddUI")) co_await TapOn(play, "Panel/Close", paid);
  co_await Within(5, [] { return !Shown("GameTicketsAddUI"); }, paid);
  if (!paid) log::Error("the ticket offer does not close");
  co_await Seconds(1);
}

// From a mini game's win screen home by its button, the room behind the home screen.
Routine HomeFromWin(playtest::Play& play, playtest::CareHand& hand, playtest::DecoHand& deco, const char* button) {
  co_await hand.Tap(button, 20);
  if (!co_await hand.Await("MiniGames", 30)) co_return;
  co_await deco.HomeWithRoom(play.step);
  co_await Seconds(1);
}

// A packing game through its screens: card, two levels, the win screen's next, its level grid, the third level won.
Routine PackingGame(playtest::Play& play, playtest::CareHand& hand, playtest::DecoHand& deco,
                    playtest::boxgames::Game game, const char* name) {
  namespace box = playtest::boxgames;
  play.Step(name);
  co_await TicketsFor(play, 3);
  const int stars = Hand::Stars();
  co_await box::PlayByScreens(play, game);
  if (!play.Step(std::string(name) + " level3-won")) co_return;
  const auto& recipe = box::Levels();
  if (game == box::Game::Packing) co_await box::WinPacking(play, levelgen::MakePacking(recipe)[2]);
  if (game == box::Game::Storage) co_await box::WinStorage(play, levelgen::MakeStorage(recipe)[2]);
  if (game == box::Game::Pairs) co_await box::WinPairs(play, levelgen::MakePairs(recipe)[2]);
  if (!box::Passed(2)) log::Error("{}: the third level was not won", name);
  if (!play.Step(std::string(name) + " home")) co_return;
  co_await hand.Await("Home", 20);
  co_await Seconds(1.5);
  // Every care level is open now: the win screen has none left to offer.
  if (play.probe.ScreenPointOf("Card")) log::Error("{}: the win screen offers a care level though all are open", name);
  co_await HomeFromWin(play, hand, deco, "Home");
  if (Hand::Stars() - stars != 3 * Prices().miniGameWinRewardStarCount)
    log::Error("{}: three wins kept {} stars, not {}", name, Hand::Stars() - stars,
               3 * Prices().miniGameWinRewardStarCount);
}

// The carpet game from its card: the carpet screen, the first carpet not yet clean, washed; its tool offer declined,
// and home from the finish screen.
Routine CarpetGame(playtest::Play& play, playtest::CareHand& hand, playtest::DecoHand& deco) {
  using Logic::Level8::DiTanCard;
  using Logic::Level8::Level8DataModel;
  play.Step("carpet game");
  co_await TicketsFor(play, 1);
  bool shown = false;
  co_await TapOn(play, "MiniGames", shown);
  if (!shown) co_return;
  using Logic::Global::UI::GameListUI::MiniGameCard;
  co_await Within(10, [] { return !AllShown<MiniGameCard>().empty(); }, shown);
  // The list opens behind the loading screen, which takes the finger until it has gone.
  co_await Within(10, [&] { return !Shown("LoadUI") && play.game.TakesTouch(); }, shown);
  co_await Seconds(0.8);
  std::optional<glm::vec2> cardAt;
  for (MiniGameCard* card : AllShown<MiniGameCard>())
    if (card->Param().moduleKey == "diTan") {
      // The last row stands half below the list's bottom edge: a player taps its picture, which shows.
      const Node* picture = card->GetNode().Find("Picture");
      cardAt = play.game.ScreenPointOf(picture ? *picture : card->GetNode());
    }
  if (!cardAt) {
    log::Error("the mini-game list has no carpet card");
    co_return;
  }
  const int tickets = Tickets(), stars = Hand::Stars();
  // The reward bubble drifts across the list's last row, which it covers as it passes: a player waits for it.
  const glm::vec2 point = *cardAt;
  co_await Within(20, [&] { return !BubbleNear(play, point); }, shown);
  co_await play.finger.Tap(*cardAt);
  // The care road's carpet is not one of the game's: no carpet is clean yet, and the card starts the first at once,
  // free. Once one is, the carpet screen opens, and the first carpet still to wash costs a ticket.
  co_await Within(30, [] { return playtest::CareHand::InLevel("Level8") || !AllShown<DiTanCard>().empty(); }, shown);
  if (!shown) {
    log::Error("the carpet card at {} {} opened neither a carpet nor the carpet screen", cardAt->x, cardAt->y);
    co_return;
  }
  int cost = 0;
  if (!playtest::CareHand::InLevel("Level8")) {
    if (!play.Step("carpets")) co_return;
    co_await Seconds(1);
    DiTanCard* next = nullptr;
    for (DiTanCard* card : AllShown<DiTanCard>())
      if (!next && Level8DataModel::GetDiTanStateSave(card->_roleName) == 1) next = card;
    const auto nextAt = next ? play.game.ScreenPointOf(next->GetNode()) : std::nullopt;
    if (!nextAt) {
      log::Error("the carpet screen shows no open carpet to wash");
      co_return;
    }
    co_await play.finger.Tap(*nextAt);
    cost = Prices().miniGameConsumeTicketsCount;
    co_await Within(30, [] { return playtest::CareHand::InLevel("Level8"); }, shown);
    if (!shown) {
      log::Error("the carpet screen's card started no carpet");
      co_return;
    }
  }
  const std::string number = std::to_string(Level8DataModel::FinishCount());
  if (Tickets() != tickets - cost) log::Error("carpet {} cost {} tickets, not {}", number, tickets - Tickets(), cost);
  playtest::CarePlay plan = playtest::CarpetPlay();
  plan.prefix = "carpet " + number + " ";
  co_await hand.PlayLevel(plan);
  if (!hand.Finished()) co_return;
  if (!play.Step(plan.prefix + "finish")) co_return;
  if (co_await hand.Await("Unlock", 10)) {
    co_await Seconds(1.5);
    co_await hand.Tap("Cancel");
    co_await Seconds(1);
  }
  if (Level8DataModel::GetDiTanStateSave(number) != 2) log::Error("carpet {} is not stored clean", number);
  co_await HomeFromWin(play, hand, deco, "BtnBackHomeLeft");
  // The finish screen's home button pays no stars, as for any level; only continue does (to the next carpet).
  log::Info("carpet {} home: {} stars before, {} after", number, stars, Hand::Stars());
}

// The makeup game: the list's first customer, one look of each step she offers, the photo and her result.
Routine MakeupGame(playtest::Play& play, playtest::CareHand& hand, playtest::DecoHand& deco) {
  namespace mk = playtest::makeup;
  play.Step("makeup game");
  co_await TicketsFor(play, 1);
  bool ok = false;
  co_await mk::ToCustomerList(play, ok);
  if (!ok) co_return;
  const auto& roles = Logic::Global::UI::PackMasterGameUI::MiniGameDataModel::roleList;
  if (roles.empty()) {
    log::Error("the makeup game has no customers");
    co_return;
  }
  const std::string role = roles.front();
  if (!play.Step("makeup " + role)) co_return;
  co_await mk::PickCustomer(play, role, true, ok);
  if (!ok) co_return;
  co_await mk::StartFromChat(play, ok);
  if (!ok) co_return;
  for (const std::string& step : mk::OfferedSteps()) {
    if (!play.Step("makeup " + step)) co_return;
    co_await mk::ChooseStep(play, step, ok);
    if (ok) co_await mk::Apply(play, step, 0, ok);
    if (!ok) co_return;
  }
  co_await mk::TakePhoto(play, role, ok);
  if (!ok) co_return;
  if (!play.Step("makeup home")) co_return;
  co_await HomeFromWin(play, hand, deco, "Home");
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

  bool ok = false;
  co_await CareRoad(play, hand, deco, ok);
  if (!ok) co_return;
  if (!play.Step("home with the room")) co_return;
  co_await deco.HomeWithRoom(play.step);

  // The mini games in the list's order.
  for (const int game : ConfigMgr::Ins().ConfigModel.MiniGameOrder) {
    namespace box = playtest::boxgames;
    switch (game) {
      case 1: co_await PackingGame(play, hand, deco, box::Game::Packing, "packing"); break;
      case 2: co_await PackingGame(play, hand, deco, box::Game::Storage, "storage"); break;
      case 3: co_await PackingGame(play, hand, deco, box::Game::Pairs, "pairs"); break;
      case 4:
        co_await TicketsFor(play, 1);
        co_await playtest::felt::PlayFigures(play, 1);
        if (!play.Step("felt home")) co_return;
        co_await HomeFromWin(play, hand, deco, "Home");
        break;
      case 5: co_await MakeupGame(play, hand, deco); break;
      case 6: co_await CarpetGame(play, hand, deco); break;
      default: log::Error("the road knows no mini game {}", game);
    }
    log::Info("mini game {} played by {:.0f} game seconds, {} tickets left", game, GameTime(), Tickets());
  }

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

// Every care level and every mini game take about 33 minutes of game time; an hour leaves room for slower waits.
const playtest::WalkthroughRegistration registration{"first-run", FirstRun, 3600};

}  // namespace
