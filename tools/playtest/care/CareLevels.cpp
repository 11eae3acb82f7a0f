/*
 * Describes each care level as a plan for the shared hand, and brings a new player's game into a
 * chosen level. Most of the routes leave the first level for home, write the player's place in the
 * care order, and tap Play. The route to Level10 instead plays the dog level through and follows
 * the screens after it. PlayFromHome is the shared way in, used both for a first entry and between
 * the rounds of PlayRounds.
 */
#include "CareLevels.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/config/ConfigMgr.h"
#include "framework/module/ModuleMgr.h"

namespace velmo::playtest {

// Card keys are step indices from 0 into `steps`, and card numbers also count from 0. Here {2,
// {1}} picks the second card in "brush" and {13, {1}} the second in "outfit". Adding or removing a
// step shifts the keys of all later ones.
CarePlay DogPlay() {
  return {.scene = "Level2",
          .steps = {"opening", "detangle", "brush", "parasites", "ear hairs", "ear wash", "rinse", "shampoo", "comb",
                    "towel", "dryer", "clipper", "scissors", "outfit", "photo"},
          .cards = {{2, {1}}, {13, {1}}}};
}

CarePlay GirlPlay() {
  return {.scene = "Level10",
          .steps = {"opening", "fish", "shampoo", "scrub", "shower", "insects", "face", "ointment", "cut", "scar",
                    "story", "makeup", "hair", "outfit", "photo"},
          .answers = {{10, 1}},
          .dismiss = {"Close"}};  // the sign-in gifts, over the first start
}

CarePlay CarpetPlay() {
  return {.scene = "Level8",
          .steps = {"rubbish", "foam", "scrub", "squeegee", "water", "scrub again", "rinse", "dry", "turn",
                    "back rubbish", "back water", "back scrub", "back rinse", "back dry", "turn back", "photo"}};
}

CarePlay SkinPlay() {
  return {.scene = "Level5",
          .steps = {"opening", "blotting", "dark circles", "concealer", "contour", "nose", "blush", "lenses",
                    "eye shadow", "lipstick", "hair", "outfit", "photo"},
          .cards = {{3, {1}}, {7, {1}}, {9, {2}}, {10, {1}}, {11, {2}}}};
}

CarePlay FaceCarePlay() {
  return {.scene = "Level4",
          .steps = {"opening", "hair wash", "pimples", "blackheads", "lip balm", "face mask", "trimming", "brow pencil",
                    "blush", "eye shadow", "lipstick", "hair", "outfit", "photo"},
          .cards = {{4, {1}}, {9, {2}}, {10, {2}}, {11, {2}}, {12, {1}}}};
}

CarePlay FootPlay() {
  return {.scene = "Level6",
          .steps = {"opening", "spray", "scab", "alcohol", "dab", "file", "clipper", "cotton", "brace", "wax",
                    "nail oil", "photo"},
          .cards = {{10, {1}}}};
}

CarePlay EarPlay() {
  return {.scene = "Level7",
          .steps = {"opening", "earrings", "alcohol", "dirt", "thread", "holes", "hair", "wax", "crumbs", "ointment",
                    "feather", "photo"}};
}

CarePlay MakeupOffPlay() {
  return {.scene = "Level1",
          .steps = {"opening", "eyes", "jewellery", "hair clip", "makeup", "cleansing", "compress", "needle",
                    "blackheads", "sheet mask", "essence", "hair", "outfit", "photo"},
          .cards = {{3, {0}}, {7, {0}}, {11, {1}}, {12, {2}}}};
}

CarePlay LipPlay() {
  return {.scene = "Level3",
          .steps = {"opening", "remover", "swab", "scrub", "ointment", "balm", "lipstick", "photo"},
          .cards = {{6, {1}}}};
}

// There is no opening in this plan, so index 0 is "picking" and the card at key 2 belongs to "eye
// shadow".
CarePlay ColourPlay() {
  return {.scene = "Level9", .steps = {"picking", "mixing", "eye shadow", "photo"}, .cards = {{2, {0}}}};
}

CarePlay ScalpPlay() {
  return {.scene = "Level11",
          .steps = {"opening", "crown", "temple", "back", "spots", "ointment", "medicine", "shower", "foam", "rinse",
                    "dryer", "photo"}};
}

Routine ReachGirlLevel(CareHand& hand) {
  co_await hand.PlayLevel(DogPlay());
  co_await hand.Tap("BtnContinue");
  co_await Seconds(1.5);
  // The decoration screen follows, with an offer over it; once that is closed, its next button leads on to the
  // next care level.
  for (int tries = 0; tries < 30 && !CareHand::InLevel("Level10"); ++tries) {
    // The offer is looked for first because it lies over the decoration screen. When neither
    // button shows, the round just waits, so slow screen changes use up tries without an error.
    if (hand.At("DogClose"))
      co_await hand.Tap("DogClose");
    else if (hand.At("DecoNext"))
      co_await hand.Tap("DecoNext");
    co_await Seconds(1.5);
  }
  // Also covers the level still loading when the tries run out. This wait has no limit of its own.
  co_await WaitUntil([] { return CareHand::InLevel("Level10"); });
}

std::string PlaceInOrder(int level) {
  const auto& order = ConfigMgr::Ins().ConfigModel.CareGameOrder;
  const auto at = std::find(order.begin(), order.end(), level);
  // The save counts places from 1: with an order of 2, 10, 5, level 10 gives "2". A level not in
  // the order logs an error and gives one past the last place.
  if (at == order.end()) log::Error("care level {} is not in the shipped order", level);
  return std::to_string(at - order.begin() + 1);
}

Routine PlayFromHome(CareHand& hand, int level, bool& entered, double seconds) {
  // Cleared first, so that the early return below leaves it false. The caller's variable is
  // written again after several waits and must outlive the routine.
  entered = false;
  if (!co_await hand.Await("Play", seconds)) co_return;
  // Must come before the tap on Play, which enters the level this place leads to. The place and
  // the level number differ in general, which is why the scene below is named from `level` and not
  // from the place.
  hand.play().probe.SetPref("carelevel", PlaceInOrder(level));
  co_await Seconds(1);
  co_await hand.Tap("Play");
  const std::string scene = "Level" + std::to_string(level);
  co_await WaitUntil([scene] { return CareHand::InLevel(scene); });
  entered = true;
}

Routine PlayRounds(CareHand& hand, int level, int rounds, std::function<CarePlay(int round)> planOf) {
  for (int round = 0; round < rounds; ++round) {
    co_await hand.PlayLevel(planOf(round));
    // The last round stays on its finish screen, so three rounds go home twice. A level that was
    // not finished, or a run asked to stop, also ends here, before a home button is looked for.
    if (!hand.Finished() || hand.play().Stopped() || round + 1 == rounds) co_return;
    co_await hand.Tap("BtnBackHomeLeft");
    bool entered = false;
    co_await PlayFromHome(hand, level, entered);
    if (!entered) co_return;
  }
}

namespace {

Routine ReachByOrder(CareHand& hand, int level) {
  // A new player starts inside the first care level, so the home button can be tapped only once a
  // module is running and has had a moment to settle.
  co_await WaitUntil([] { return ModuleMgr::Ins().CurModule() != nullptr; });
  co_await Seconds(3);
  co_await hand.Tap("BtnBackHome");
  co_await hand.Tap("BtnConfirm");
  bool entered = false;
  co_await PlayFromHome(hand, level, entered);
}

}  // namespace

// These pass on the routine of ReachByOrder without being coroutines themselves. The number is the
// level's own, as in its scene name; PlaceInOrder turns it into a place.
Routine ReachSkinLevel(CareHand& hand) { return ReachByOrder(hand, 5); }
Routine ReachMakeupOffLevel(CareHand& hand) { return ReachByOrder(hand, 1); }
Routine ReachFaceCareLevel(CareHand& hand) { return ReachByOrder(hand, 4); }
Routine ReachFootLevel(CareHand& hand) { return ReachByOrder(hand, 6); }
Routine ReachCarpetLevel(CareHand& hand) { return ReachByOrder(hand, 8); }
Routine ReachLipLevel(CareHand& hand) { return ReachByOrder(hand, 3); }
Routine ReachColourLevel(CareHand& hand) { return ReachByOrder(hand, 9); }
Routine ReachScalpLevel(CareHand& hand) { return ReachByOrder(hand, 11); }
Routine ReachEarLevel(CareHand& hand) { return ReachByOrder(hand, 7); }

}  // namespace velmo::playtest
