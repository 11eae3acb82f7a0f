/*
 * Plays the home decoration through its on-screen buttons and compares what the screen shows with
 * what the save holds. Taps go through the hand and the play's finger, while levels, prices and
 * the current room are read from the game's own state. Waits are bounded polls, and a wait that
 * runs out is logged and not thrown, so a caller that needs to know must look at the state or at
 * `bought`. Arriving comes before buying, since the buttons slide in late and the puppy offer can
 * cover them.
 */
#include "DecoHand.h"

#include "decoration/SavedState.h"
#include "decoration/ZhXHomeCtrl.h"
#include "decoration/ZhuangXiuCtrl.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "framework/module/ModuleMgr.h"
#include "screens/home/HomeNewUI.h"
#include "screens/models/MiniGameDataModel.h"
#include "screens/tickets/GameTicketsConsumeUI.h"

namespace velmo::playtest {

namespace Deco = Logic::ZhuangXiu;

namespace {

// Waits up to `seconds` for `ready`; `met` is its last answer.
Routine Within(double seconds, std::function<bool()> ready, bool& met) {
  // Asks at once and then about every 0.1 seconds, so 2 seconds allow some twenty looks. The
  // condition is asked once more at the end, even when `seconds` is 0, and so must have no side
  // effects. `met` is a reference and has to outlive the wait.
  for (double waited = 0; waited < seconds && !ready(); waited += 0.1) co_await Seconds(0.1);
  met = ready();
}

// Takes one match per root; if that one is hidden, the search moves on to the next root. Null
// means that no visible match was found.
Node* FindIn(Play& play, std::string_view name) {
  for (const auto& root : play.game.GetEngine().world.Roots())
    if (Node* found = root->FindDeep(name); found && found->ActiveInHierarchy()) return found;
  return nullptr;
}

// A cost tip rising anywhere on screen: after a buy only the item coming in should show.
bool TipShown(const Node& node) {
  // A switched-off node hides its whole subtree, so the search stops here and a tip left under a
  // hidden parent does not count.
  if (!node.ActiveSelf()) return false;
  if (node.Get<Logic::Global::UI::TicketsTips>()) return true;
  for (const auto& child : node.Children())
    if (TipShown(*child)) return true;
  return false;
}

bool TipShown(Play& play) {
  for (const auto& root : play.game.GetEngine().world.Roots())
    if (TipShown(*root)) return true;
  return false;
}

}  // namespace

int DecoHand::Stars() { return Logic::Global::UI::PackMasterGameUI::MiniGameDataModel::CurTotalStarCount(); }

bool DecoHand::InDecoration() {
  // There may be no current module, in which case the answer is false.
  const BaseModule* module = ModuleMgr::Ins().CurModule();
  return module && module->CurModuleType() == ModuleType::ZhuangXiuGame;
}

bool DecoHand::Buttons(int room) const {
  // A full room has no upgrade buttons left, only its way out.
  return hand_.At("Route1") || (Deco::Save::RoomComplete(room) && (hand_.At("DecoBack") || hand_.At("DecoNext")));
}

Routine DecoHand::Arrive(int room, bool adopt, double seconds) {
  bool ready = false;
  co_await Within(
      seconds,
      [&] {
        // The controller, its room and the room number are checked together, so a decoration still
        // standing on another room is not taken for the one awaited. The puppy offer counts as
        // arrival too, because it may be what keeps the buttons away.
        auto* ctrl = Deco::ZhuangXiuCtrl::Ins();
        return InDecoration() && ctrl && ctrl->mRoomCtrl && ctrl->room == room &&
               (Buttons(room) || hand_.At("DogAdopt"));
      },
      ready);
  if (!ready) {
    log::Error("step {}: the decoration of room {} did not open", play_.step, room);
    co_return;
  }
  // The buttons slide in, and the puppy offer comes while the dog is not won here; the buttons wait behind it.
  co_await Seconds(3.2);
  if (hand_.At("DogAdopt")) {
    co_await hand_.Tap(adopt ? "DogAdopt" : "DogClose");
    co_await Seconds(adopt ? 5 : 1);
    // The save is asked whether the video brought the puppy, as the offer closing would not prove
    // it.
    if (adopt && !Deco::Save::RvDog(room)) log::Error("step {}: the video did not bring the puppy", play_.step);
  }
  co_await Within(5, [&] { return Buttons(room); }, ready);
  if (!ready) log::Error("step {}: the buttons of room {} did not come", play_.step, room);
}

// Goes round the routes, buying at most one item from each per pass, until a pass buys nothing. A
// negative `count` never equals `bought`, so it sets no limit, and 0 buys nothing.
Routine DecoHand::Buy(int count, int& bought, bool videos, double settle) {
  bought = 0;
  auto* ctrl = Deco::ZhuangXiuCtrl::Ins();
  if (!ctrl) co_return;
  // Kept from the start, because finishing the room leads on to the next one and the controller's
  // number may then change while this room's levels are still being asked for.
  const int room = ctrl->room;
  bool any = true;
  while (any && bought != count && !Deco::Save::RoomComplete(room)) {
    any = false;
    for (int r = 1; r <= Deco::kRouteCount && bought != count && !Deco::Save::RoomComplete(room); ++r) {
      const int type = Deco::Save::BtnTypeOf(room, r), level = Deco::Save::RouteLv(room, r);
      const Deco::ZhuangXiuData* next = Deco::ShownItem(level, Deco::RouteOf(room, r));
      const auto at = hand_.At("Route" + std::to_string(r));
      // A greyed star price is one the player cannot pay yet.
      if (!at || type == Deco::kMax || !next || (type == Deco::kAd && !videos) ||
          (type == Deco::kStars && Stars() < next->price))
        continue;
      co_await play_.finger.Tap(*at);
      // A video plays before its item comes; then the item's reveal.
      bool paid = false;
      // The saved level rising is the proof of payment: a route at level 2 counts as bought once
      // the save says 3. A tap that changes nothing leaves `any` alone, so a dead button cannot
      // keep the loop going.
      co_await Within(type == Deco::kAd ? 8 : 2, [&] { return Deco::Save::RouteLv(room, r) > level; }, paid);
      if (paid && TipShown(play_)) log::Error("step {}: a cost tip rises over the item bought", play_.step);
      co_await Seconds(settle);
      if (paid) {
        ++bought;
        any = true;
      }
    }
  }
}

Routine DecoHand::AwaitNextRoom(int room) {
  bool next = false;
  co_await Within(
      40,
      [&] {
        auto* ctrl = Deco::ZhuangXiuCtrl::Ins();
        // After room 2, both the save and the controller must say 3 and the first upgrade button
        // must show; the save alone could change while the finishing show is still running.
        return Deco::Save::RoomId() == room + 1 && ctrl && ctrl->room == room + 1 && hand_.At("Route1");
      },
      next);
  if (!next) log::Error("step {}: room {} did not lead on to the next room", play_.step, room);
}

Routine DecoHand::Leave() {
  // The next button is preferred when it shows, and the back button is the fallback.
  co_await hand_.Tap(hand_.At("DecoNext") ? "DecoNext" : "DecoBack");
  bool left = false;
  co_await Within(20, [] { return !InDecoration(); }, left);
  if (!left) log::Error("step {}: the decoration did not let the player go", play_.step);
}

Routine DecoHand::EnterFromHome() {
  // The day's sign-in gifts may stand over the home screen; a player closes them first.
  for (int tries = 0; tries < 3 && hand_.At("Claim"); ++tries) {
    co_await hand_.Tap("Close");
    co_await Seconds(0.8);
  }
  co_await hand_.Tap("Decorate", 20);
  bool entered = false;
  co_await Within(20, InDecoration, entered);
  if (!entered) log::Error("step {}: Decorate did not open the decoration", play_.step);
}

int DecoHand::StarsShown() const {
  Node* counters = FindIn(play_, "Counters");
  Node* count = counters ? counters->Find("Stars/Count") : nullptr;
  auto* text = count ? count->Get<Text>() : nullptr;
  if (!text) return -1;
  try {
    // Text that does not begin with a number makes stoi throw, which gives the same -1 as missing
    // counters.
    return std::stoi(text->Shown());
  } catch (const std::exception&) {
    return -1;
  }
}

bool DecoHand::ShowsBought(int room, bool behindHome, const std::string& where) const {
  Node* root = nullptr;
  if (behindHome) {
    if (auto* home = Logic::ZhuangXiuHome::ZhXHomeCtrl::Existing()) root = home->Shown();
  } else if (auto* ctrl = Deco::ZhuangXiuCtrl::Ins(); ctrl && ctrl->mRoomCtrl) {
    root = &ctrl->mRoomCtrl->GetNode();
  }
  if (!root) {
    log::Error("{}: room {} is not on screen", where, room);
    return false;
  }
  bool ok = true;
  for (int r = 1; r <= Deco::kRouteCount; ++r) {
    const Deco::Route& list = Deco::RouteOf(room, r);
    // A route's saved level is one more than its number of items. Level 1 gives placed = 0, so
    // every item must be hidden; level 3 gives placed = 2, so the item at index 1 must show and
    // those from index 2 on must not. Earlier items, here index 0, are not checked, shown or
    // hidden.
    const int placed = Deco::Save::RouteLv(room, r) - 1;
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
      const std::string& item = list[static_cast<std::size_t>(i)].resourceName;
      Node* node = root->FindDeep(item);
      const bool shown = node && node->ActiveInHierarchy();
      if (i == placed - 1 && !shown) {
        log::Error("{}: room {} does not show {}, bought last on route {}", where, room, item, r);
        // The loop carries on after a mismatch so that one call logs them all.
        ok = false;
      } else if (i >= placed && shown) {
        log::Error("{}: room {} shows {}, not bought yet", where, room, item);
        ok = false;
      }
    }
  }
  return ok;
}

// `where` is taken by value so that the text stays alive in the routine across its waits.
Routine DecoHand::HomeWithRoom(std::string where) {
  const int room = Deco::Save::RoomIdBg();
  bool shown = false;
  co_await Within(
      15,
      [&] {
        auto* home = Logic::ZhuangXiuHome::ZhXHomeCtrl::Existing();
        // The room is known by its node's name, so background room 2 must stand there as Room_2; a
        // room left from before does not pass.
        return hand_.At("Decorate") && home && home->Shown() && home->Shown()->Name() == "Room_" + std::to_string(room);
      },
      shown);
  if (!shown) {
    log::Error("{}: the home screen does not stand before room {}", where, room);
    co_return;
  }
  Node* screen = FindIn(play_, "HomeNewUI");
  auto* home = screen ? screen->Get<HomeNewUI>() : nullptr;
  if (home && home->bg && home->bg->ActiveSelf()) {
    log::Error("{}: the home screen's own background covers the room", where);
    co_return;
  }
  // The answer is dropped because ShowsBought logs each mismatch itself.
  ShowsBought(room, true, where);
}

}  // namespace velmo::playtest
