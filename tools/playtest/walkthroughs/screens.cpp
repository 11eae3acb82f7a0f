// Every screen a player can open, by finger alone, over five starts of the game. The first day: the leave popup
// over the dog level, the level played to its finish screen and the doubled reward, the decoration screen, the
// sign-in gifts over the next level and the way home from it, the album with the photo, its viewer and toast, the
// settings, the care-level list with an unlock, the stars offer and the tickets offer from the top bar, the packing
// game won level after level until the tickets run out, the tickets screen that follows, the level grid, and the care
// level the win screen offers. Then the game is quit and started again: with the clock set back (nothing is lost, no
// ticket taken away), a few minutes on (the time away credited once, and not again by the next start), and the next day
// (the sign-in gifts open by themselves). Every reward button is mashed and pays once; what should survive is read from
// the screens, and from the save where no screen shows it.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "../BoxGames.h"
#include "../ScreenTour.h"
#include "../Walkthrough.h"
#include "../care/CareLevels.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Toggle.h"
#include "framework/data/TypedPrefs.h"
#include "framework/data/UserData.h"
#include "framework/screen/UIMgr.h"
#include "screens/album/GalleryGridAdapter.h"
#include "screens/album/GalleryUI.h"
#include "screens/gamelist/GameListUI.h"
#include "screens/models/EconomyDataModel.h"
#include "screens/models/MiniGameDataModel.h"
#include "screens/models/ModelStore.h"
#include "screens/models/SevenDaysModel.h"
#include "screens/reward/WinUI.h"
#include "screens/signin/RewardItem.h"
#include "screens/signin/SevenDaysPanel.h"

namespace velmo::playtest {
namespace {

using namespace tour;
using AppendSystem::_7Days::SevenDaysModel;
using Logic::Global::EconomySystem::EconomyDataModel;
using Logic::Global::UI::PackMasterGameUI::MiniGameDataModel;
using MakeUp::Scripts::UI::GalleryUI::GalleryUI;

void Expect(bool ok, std::string_view what) {
  if (!ok) log::Error("{}", what);
}

int Stars() { return MiniGameDataModel::CurTotalStarCount(); }
int Tickets() { return EconomyDataModel::MiniGameTicketsCount(); }

// What the first day left, for the later starts to find again. Kept beside the save, not in it.
struct Left {
  int stars = -1, tickets = -1, adLocks = -1, photos = -1, day = -1;
  std::int64_t start = 0;  // when the first day began, in seconds since 1970
};

std::filesystem::path LeftFile(Play& play) {
  return std::filesystem::path(play.game.GetOptions().dataDir) / "screens-walk.txt";
}

void Remember(Play& play, const Left& left) {
  std::ofstream(LeftFile(play)) << left.stars << ' ' << left.tickets << ' ' << left.adLocks << ' ' << left.photos << ' '
                                << left.day << ' ' << left.start << '\n';
}

Left Recall(Play& play) {
  Left left;
  std::ifstream(LeftFile(play)) >> left.stars >> left.tickets >> left.adLocks >> left.photos >> left.day >> left.start;
  return left;
}

// A time as the command line gives a start time.
bool Open(const char* screen) { return UIMgr::Get(screen) && UIMgr::Get(screen)->activeSelf(); }

// The photos the album shows in its first page of cells.
int AlbumPhotos() {
  auto* album = dynamic_cast<GalleryUI*>(UIMgr::Get("GalleryUI"));
  if (!album || !album->mainAdapter) return -1;
  int shown = 0;
  for (const auto& cell : album->mainAdapter->Cells()) shown += cell->itemIndex >= 0 && !cell->maxImgPath.empty();
  return shown;
}

// The stars the sign-in card of `day` gives, as the panel shows them.
int DayStars(int day) {
  using AppendSystem::_7Days::SevenDaysPanel;
  auto* panel = dynamic_cast<SevenDaysPanel*>(UIMgr::Get("SevenDaysPanel"));
  const auto at = static_cast<std::size_t>(day - 1);
  if (!panel || at >= panel->rewardList.size() || !panel->rewardList[at]) return -1;
  return panel->rewardList[at]->count;
}

// The sign-in gifts are open: the claim, mashed, claims the day once and pays what its card shows, once.
Routine ClaimDay(Play& play) {
  co_await Until(play, "Claim", 10);
  co_await Seconds(0.8);
  const int day = SevenDaysModel::Instance().RewardDay(), stars = Stars(), gift = DayStars(day);
  co_await Mash(play, "Claim");
  co_await Seconds(4);
  Expect(SevenDaysModel::Instance().RewardDay() == day + 1, "the mashed claim did not claim one day");
  // The days this walk claims, the first two, give stars.
  Expect(Stars() == stars + gift, fmt::format("day {} paid {} stars, its card shows {}", day, Stars() - stars, gift));
  co_await Until(play, "Close", 5);
  co_await TapOn(play, "Close");
}

// From the hub's mini-game list into the packing game by its card.
Routine EnterPacking(Play& play) {
  using Logic::Global::UI::GameListUI::MiniGameCard;
  co_await TapOn(play, "MiniGames");
  co_await Until(play, "Card");
  co_await Seconds(0.8);
  std::vector<MiniGameCard*> cards;
  for (const auto& root : Engine::Get().world.Roots()) root->GetAllInChildren(cards, false);
  for (MiniGameCard* card : cards)
    if (card->GetNode().ActiveInHierarchy() && card->Param().moduleKey == "PackMaster")
      if (const auto at = play.game.ScreenPointOf(card->GetNode())) {
        co_await play.finger.Tap(*at);
        co_await WaitUntil([] { return Visible("Level1") != nullptr; });
        co_return;
      }
  log::Error("the mini-game list has no card for the packing game");
}

// The first day, from a new player's first start.
Routine FirstDay(Play& play) {
  CareHand hand(play);
  if (!play.Step("stay")) co_return;
  co_await WaitUntil([] { return CareHand::InLevel("Level2"); });
  co_await Until(play, "BtnBackHome", 20);
  co_await Seconds(1);
  co_await TapOn(play, "BtnBackHome");
  co_await Until(play, "BtnCancel");
  co_await Seconds(0.4);
  co_await TapOn(play, "BtnCancel");
  Expect(!Open("DoubleBtnPopupUI") && CareHand::InLevel("Level2"), "staying did not just close the popup");

  co_await hand.PlayLevel(DogPlay());

  // The finish screen: its doubled reward, mashed, pays the pointer's multiple of the level's stars once.
  if (!play.Step("finish")) co_return;
  co_await Until(play, "BtnDoubleReward", 10);
  co_await Seconds(1.5);
  int stars = Stars();
  co_await Mash(play, "BtnDoubleReward");
  co_await Seconds(6);
  const int base = EconomyDataModel::TicketsConfig().careGameRewardStartCount, paid = Stars() - stars;
  Expect(paid == 2 * base || paid == 3 * base || paid == 5 * base,
         fmt::format("the doubled finish paid {} stars", paid));

  // The decoration screen follows with an offer over it; its next button leads on to the next care level, and
  // on the day of the first start the sign-in gifts open over it. A first day played past midnight is over: the
  // gifts wait for the home screen, reached from the next level by its way back.
  if (!play.Step("decoration")) co_return;
  const bool firstDay = models::DayNumber(UserData::FirstLoginTime()) == models::DayNumber(LocalNow());
  for (int tries = 0; tries < 30 && !Open("SevenDaysPanel"); ++tries) {
    for (const char* way : {"DogClose", "DecoNext", "BtnConfirm", "BtnBackHome"})
      if (play.probe.ScreenPointOf(way) && (firstDay ? way[0] == 'D' : true)) {
        co_await TapOn(play, way);
        break;
      }
    co_await Seconds(1);
  }
  if (!play.Step("signin")) co_return;
  co_await ClaimDay(play);

  if (!play.Step("home")) co_return;
  co_await GoHome(play);
  Expect(AtHome(play), "the way out of the second level did not lead home");
  co_await Seconds(1);
  Expect(NumberOf("Counters/Stars/Count") == Stars(),
         fmt::format("the top bar shows {} stars, the save holds {}", NumberOf("Counters/Stars/Count"), Stars()));

  if (!play.Step("album")) co_return;
  co_await TapOn(play, "Album", 1.5);
  Expect(AlbumPhotos() == 1, fmt::format("the album shows {} photos after one level", AlbumPhotos()));
  if (!play.Step("viewer")) co_return;
  co_await TapOn(play, "MaskPhoto", 0.8);
  if (!play.Step("saved")) co_return;
  co_await TapOn(play, "BtnSave", 3.6);  // a toast tells it was saved, and goes
  co_await TapOn(play, "BtnClose");
  co_await TapOn(play, "BtnReturn");

  if (!play.Step("settings")) co_return;
  co_await TapOn(play, "Settings");
  co_await TapOn(play, "Music/Toggle");
  Expect(!TypedPrefs::GetBool("BGMusicOn", true), "the music switch did not turn the music off");
  co_await TapOn(play, "Panel/Close");

  // A rewarded video unlocks one card, however often its button is pressed while it plays.
  if (!play.Step("list")) co_return;
  co_await TapOn(play, "Care");
  co_await Until(play, "Urge");
  co_await Seconds(1);
  const int locks = CountShown("AdUnlock");
  // The taps that follow the video land on the card's play button, which the unlock put in its place.
  if (!play.Step("unlock")) co_return;
  co_await Mash(play, "AdUnlock");
  co_await Seconds(3);
  co_await GoHome(play);
  co_await TapOn(play, "Care");
  co_await Until(play, "Urge");
  co_await Seconds(1);
  Expect(CountShown("AdUnlock") == locks - 1,
         fmt::format("{} cards to unlock before, {} after", locks, CountShown("AdUnlock")));
  Expect(TypedPrefs::GetBool("LevelUnlockState_1", false), "the video did not unlock the second card");
  const int adLocks = CountShown("AdUnlock");
  if (!play.Step("urge")) co_return;
  co_await TapOn(play, "Urge", 1.5);
  co_await TapOn(play, "Back");

  // The top bar's stars: a video for stars, mashed, pays once.
  if (!play.Step("stars")) co_return;
  co_await TapOn(play, "Counters/Stars");
  co_await Until(play, "Stars/Watch");
  co_await Seconds(0.6);
  if (!play.Step("stars-paid")) co_return;
  stars = Stars();
  co_await Mash(play, "Stars/Watch");
  co_await Seconds(5);
  Expect(Stars() == stars + EconomyDataModel::TicketsConfig().rewardAddStarCount,
         fmt::format("the stars offer paid {}", Stars() - stars));
  co_await GoHome(play);
  // The top bar's tickets: the same offer a player meets when they run out, here only looked at.
  if (!play.Step("tickets")) co_return;
  co_await TapOn(play, "Counters/Tickets");
  co_await Until(play, "MiniGame/Watch");
  co_await Seconds(0.6);
  co_await TapOn(play, "Panel/Close");

  // The packing game, won level after level, until the next level finds no ticket; then, with the tickets the
  // video gave, two levels more, so that some are spent for the time away to give back.
  if (!play.Step("games")) co_return;
  co_await EnterPacking(play);
  const auto levels = levelgen::MakePacking(boxgames::Levels());
  const auto& tickets = EconomyDataModel::TicketsConfig();
  int wonSinceRefill = -1;
  for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
    if (!play.Step(fmt::format("level{}", i + 1))) co_return;
    co_await boxgames::WaitForLevel(play, i);
    const int beforeWin = Stars();
    co_await boxgames::WinPacking(play, levels[static_cast<std::size_t>(i)]);
    if (!play.Step(fmt::format("win{}", i + 1))) co_return;
    co_await Until(play, "Next");
    co_await Seconds(1.2);
    // The win is the player's as its screen opens: a quit there keeps it.
    Expect(Stars() == beforeWin + tickets.miniGameWinRewardStarCount,
           fmt::format("the win screen opened with {} stars stored of the win", Stars() - beforeWin));
    if (i == 0) {  // the doubled win, mashed, pays once: the pointer's multiple of the win, stored as it is watched
      stars = Stars();
      co_await Mash(play, "Double");
      co_await Seconds(5);
      const auto* screen = dynamic_cast<Logic::Global::UI::WinUI::WinUI*>(UIMgr::Get("WinUI"));
      const int shown = screen ? screen->RewardStarCount() : -1, win = tickets.miniGameWinRewardStarCount;
      Expect(Stars() - stars == shown - win && (shown == 2 * win || shown == 3 * win || shown == 5 * win),
             fmt::format("the doubled win stored {} more, showed {}", Stars() - stars, shown));
      co_await TapOn(play, "Next", 2);
      Expect(Stars() - stars == shown - win, fmt::format("going on paid {} more of the doubled win", Stars() - stars));
      continue;
    }
    if (wonSinceRefill >= 0 && ++wonSinceRefill == 2) break;
    if (Tickets() > 0) {
      co_await TapOn(play, "Next", 2);
      continue;
    }
    if (!play.Step("out")) co_return;
    co_await TapOn(play, "Next", 1);
    co_await Until(play, "MiniGame/Watch");
    co_await Seconds(0.6);
    if (!play.Step("refill")) co_return;
    co_await Mash(play, "MiniGame/Watch");
    co_await Seconds(5);
    Expect(Tickets() == tickets.rewardAddMiniGameTicketsCount,
           fmt::format("the tickets video gave {} tickets", Tickets()));
    if (Open("GameTicketsAddUI")) co_await TapOn(play, "Panel/Close");
    wonSinceRefill = 0;
    co_await TapOn(play, "Next", 2);
  }
  // The level grid, from the win screen and closed back to it.
  if (!play.Step("grid")) co_return;
  co_await TapOn(play, "Levels", 1.2);
  co_await TapOn(play, "Panel/Close", 1);
  if (!play.Step("won")) co_return;
  Expect(Open("WinUI") && !Open("LevelListUI"), "closing the level grid did not lead back to the win screen");
  // The care level the win screen offers, unlocked by a video however often it is pressed: the win, stored as its
  // screen opened, is not paid again, and the player is taken into that level.
  stars = Stars();
  co_await Mash(play, "Card");
  co_await Seconds(5);
  Expect(Stars() == stars, fmt::format("leaving by the offered level paid {} stars more", Stars() - stars));
  // The card offers one of the levels still locked (all but the first three of the road), at random.
  bool inLocked = false;
  for (int level = 1; level <= 11; ++level)
    if (level != 2 && level != 10 && level != 5) inLocked |= CareHand::InLevel(fmt::format("Level{}", level));
  Expect(inLocked, "the offered level did not start");
  co_await GoHome(play);
  Expect(Tickets() <= tickets.miniGameTicketsCountMax - 2, "too few tickets spent to see the time away credited");

  if (!play.Step("quit")) co_return;
  co_await TapOn(play, "Care");
  co_await Until(play, "Urge");
  co_await Seconds(1);
  const int adLocksLeft = CountShown("AdUnlock");
  Expect(adLocksLeft == adLocks - 1,
         fmt::format("{} cards to unlock after the win screen's offer, {} before", adLocksLeft, adLocks));
  co_await TapOn(play, "Back");
  Expect(AtHome(play), "the first day did not end at home");
  const Left left{.stars = NumberOf("Counters/Stars/Count"),
                  .tickets = NumberOf("Counters/Tickets/Count"),
                  .adLocks = adLocksLeft,
                  .photos = GalleryUI::CurNativePhotoCount(),
                  .day = SevenDaysModel::Instance().RewardDay(),
                  .start = LocalNow().ToUnix() - static_cast<std::int64_t>(Engine::Get().time.now)};
  Expect(left.stars == Stars() && left.tickets == Tickets(), "the top bar does not show the save's counts");
  Remember(play, left);
  play.Restart(StartTime(left.start - 3600));  // an hour before the first start: the clock was set back
}

// Started again: what the first day left is all there, read from the screens.
Routine SameAsLeft(Play& play, const Left& left) {
  Expect(NumberOf("Counters/Stars/Count") == left.stars,
         fmt::format("{} stars after the restart, {} before", NumberOf("Counters/Stars/Count"), left.stars));
  Expect(NumberOf("Counters/Tickets/Count") == left.tickets,
         fmt::format("{} tickets after the restart, {} before", NumberOf("Counters/Tickets/Count"), left.tickets));
  Expect(SevenDaysModel::Instance().RewardDay() == left.day, "the sign-in days were not kept");
  co_await TapOn(play, "Settings");
  const Node* music = Visible("Music/Toggle");
  const auto* toggle = music ? music->Get<Toggle>() : nullptr;
  Expect(toggle && !toggle->IsOn(), "the music switch is on again");
  co_await TapOn(play, "Panel/Close");
  co_await TapOn(play, "Care");
  co_await Until(play, "Urge");
  co_await Seconds(1);
  Expect(CountShown("AdUnlock") == left.adLocks, "the unlocked card is locked again");
  co_await TapOn(play, "Back");
  co_await TapOn(play, "Album", 1.5);
  Expect(AlbumPhotos() == left.photos, fmt::format("the album shows {} photos, {} before", AlbumPhotos(), left.photos));
  co_await TapOn(play, "BtnReturn");
}

}  // namespace
}  // namespace velmo::playtest

// Started on a known day, so that its later starts are an hour back and the next day.
VELMO_WALKTHROUGH_WITH(screens, 2400, "--now", "2026-12-29T10:00:00") {
  using namespace velmo;
  using namespace velmo::playtest;
  if (play.life == 0) {
    co_await FirstDay(play);
    co_return;
  }
  const Left left = Recall(play);
  if (!play.Step(fmt::format("start{}", play.life))) co_return;
  co_await WaitUntil([&] { return play.game.TakesTouch(); });
  co_await Seconds(2);
  if (play.life == 4) {  // the next day: the sign-in gifts open over the home screen
    if (!play.Step("next-day")) co_return;
    co_await ClaimDay(play);
    co_await GoHome(play);
    Expect(Tickets() == EconomyDataModel::TicketsConfig().miniGameTicketsCountMax,
           "a day away did not fill the tickets");
    co_return;
  }
  co_await GoHome(play);
  Expect(!Open("SevenDaysPanel"), "the sign-in gifts opened twice on one day");
  const int tickets = NumberOf("Counters/Tickets/Count");
  if (play.life == 1) {  // the clock set back
    if (!play.Step("set-back")) co_return;
    co_await SameAsLeft(play, left);
    play.Restart(NowPlus(250));
  } else if (play.life == 2) {  // four minutes away: one ticket
    Expect(tickets == left.tickets + 1,
           fmt::format("{} tickets after four minutes away, {} before", tickets, left.tickets));
    play.Restart(NowPlus(100));
  } else if (play.life == 3) {  // the same time away is not credited twice
    Expect(tickets == left.tickets + 1, fmt::format("{} tickets: the time away was credited again", tickets));
    // The next day: a day after the first start, and after the day the sign-in gifts last opened, which for a
    // first day played past midnight is its second.
    DateTime lastOpened;
    std::sscanf(SevenDaysModel::Instance().LastOpenSigninDate().c_str(), "%d-%d-%d", &lastOpened.year,
                &lastOpened.month, &lastOpened.day);
    lastOpened.hour = 10;
    play.Restart(StartTime(std::max(left.start + 24 * 3600, lastOpened.ToUnix() + 24 * 3600)));
  }
}
