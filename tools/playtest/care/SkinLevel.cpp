/*
 * Plays the skin care level from a new player's first start to the photo, with the cards to pick
 * given in one set of choices. The player is sent home and the saved place in the care order is
 * changed before Play is tapped, so the earlier levels need not be played. The steps then run in
 * list order, each marked on the play before its actions begin. Blush, eye shadow, lipstick, hair,
 * outfit and photo are handed to the shared makeup routine; the other steps are acted out here.
 * When looks are held, an extra mark is set between a finished look and the press that leaves it.
 */
#include "SkinLevel.h"

#include <algorithm>
#include <initializer_list>

#include "DogLevel.h"
#include "GirlLevel.h"
#include "caretools/step/BaseStepMgr.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "framework/module/ModuleMgr.h"

namespace velmo::playtest {

// The 5 is part of the scene's name and not the place in the care order, which ReachSkinLevel sets
// to 3. The two numbers are independent and must not be swapped.
bool InSkinLevel() { return CareHand::InLevel("Level5"); }

Routine PlaySkinLevel(Play& play, CareHand& hand, SkinChoices choices) {
  if (!play.Step("arrive")) co_return;
  co_await ReachSkinLevel(play, hand);
  const auto& steps = SkinSteps();
  for (int step = 0; step < static_cast<int>(steps.size()); ++step) {
    // A false answer from Step ends the run before the step is played. The name comes from the
    // same index that PlaySkinStep switches on, so "contour", entry 4, is case 4; a name added or
    // moved needs its case changed too.
    if (!play.Step(steps[static_cast<std::size_t>(step)])) co_return;
    co_await PlaySkinStep(hand, step, choices);
  }
}

Routine ReachSkinLevel(Play& play, CareHand& hand) {
  co_await WaitUntil([] { return ModuleMgr::Ins().CurModule() != nullptr; });
  co_await Seconds(3);
  co_await hand.Tap("BtnBackHome");
  co_await hand.Tap("BtnConfirm");
  if (!co_await hand.Await("Play", 20)) co_return;
  // The place is written while the home screen stands and before Play is tapped, since that tap is
  // what opens a care level. If Play does not show, the routine returns without having changed the
  // place.
  play.probe.SetPref("carelevel", "3");
  co_await Seconds(1);
  co_await hand.Tap("Play");
  co_await WaitUntil(InSkinLevel);
}

const std::vector<std::string>& SkinSteps() {
  static const std::vector<std::string> names{"opening", "blotting", "dark circles", "concealer",  "contour",
                                              "nose",    "blush",    "lenses",       "eye shadow", "lipstick",
                                              "hair",    "outfit",   "photo"};
  return names;
}

namespace {

// The colour a card of a painted look stands for, as its layers are named.
std::string Colour(std::initializer_list<const char*> colours, int card) {
  // The card is clamped to the list: of four blush colours, card 7 gives entry 3, "berry", and
  // card -1 gives "pink". The list must not be empty, or the upper bound would fall below the
  // lower one.
  return *(colours.begin() + std::clamp(card, 0, static_cast<int>(colours.size()) - 1));
}

// The look is done once the next button shows, or now when `settled` is false.
Routine HoldLook(CareHand& hand, const SkinChoices& choices, bool settled = true) {
  if (!choices.holdLooks) co_return;
  if (settled && !co_await hand.Await("BtnNextStep", 20)) co_return;
  Play& play = hand.play();
  // The mark is built from the current step's name, so "contour" becomes "contour on". It is set
  // before the pause so that the still moment belongs to the new mark.
  play.Step(play.step + " on");
  co_await Seconds(1.5);
}

// The step a look is shown in once it is on, when the play holds its looks.
std::string Seen(CareHand& hand, const SkinChoices& choices) {
  // For looks played by PlayMakeupStep, which presses next itself, so HoldLook would come too
  // late. The empty string tells that routine to set no mark.
  return choices.holdLooks ? hand.play().step + " on" : std::string();
}

}  // namespace

Routine PlaySkinStep(CareHand& hand, int step, SkinChoices choices) {
  const auto next = [&] { return hand.At("BtnNextStep").has_value(); };
  const bool massager = choices.darkCircles == 3;
  switch (step) {
    case 0: {  // opening: the story popup, when it comes
      if (co_await hand.Await("BtnLeft", 12)) co_await hand.Tap("BtnLeft");
      break;
    }
    case 1: {  // blotting
      co_await StartOf(1);
      co_await Seconds(2.5);
      // Each round takes a fresh paper but looks for the lowest spot still there. If Paper1 misses
      // OilySpot1, Paper2 goes to OilySpot1 again; once no spot is left, the remaining papers stay
      // unused.
      for (int paper = 1; paper <= 4; ++paper) {
        co_await Seconds(1.2);
        std::string spot;
        for (int i = 1; i <= 4 && spot.empty(); ++i)
          if (hand.At("OilySpot" + std::to_string(i))) spot = "OilySpot" + std::to_string(i);
        if (spot.empty()) break;
        co_await hand.DragTo("Paper" + std::to_string(paper), spot);
        co_await Seconds(1.2);
      }
      co_await hand.Await("ClickHand", 5);
      co_await hand.Hold(0.2);
      co_await hand.PressNext();
      break;
    }
    case 2: {  // dark circles
      co_await StartOf(2);
      co_await hand.PickCard(choices.darkCircles);
      co_await Seconds(1.2);
      if (massager) {
        // The right circle has gone when its node is no longer found, which ends the first rub.
        // The left one ends the step, so its rub stops at the next button.
        co_await hand.RubOver("HeiYanQuanTool", "dark-circle-right", [&] { return !hand.At("dark-circle-right"); });
        co_await Seconds(1.5);
        co_await hand.RubOver("HeiYanQuanTool", "dark-circle-left", next);
      } else {
        // Cards count from 0 and the patch nodes from 1: card 2 uses PatchRight3 and
        // PatchSpotRight3.
        const std::string patch = std::to_string(choices.darkCircles + 1);
        co_await hand.DragTo("PatchRight" + patch, "PatchSpotRight" + patch);
        co_await Seconds(0.8);
        co_await hand.DragTo("PatchLeft" + patch, "PatchSpotLeft" + patch);
        co_await Seconds(2.5);
        // The look is held while the patches are still on, so it must come before the short press
        // below, and it does not wait for the next button.
        co_await HoldLook(hand, choices, false);  // the patches come off at the release
        co_await hand.Hold(0.2);
      }
      if (massager) co_await HoldLook(hand, choices);
      co_await hand.PressNext();
      break;
    }
    case 3: {  // concealer
      co_await StartOf(3);
      co_await hand.PickCard(choices.concealer);
      co_await Seconds(1);
      // Whichever marker is still there: one passed on the way counts as well.
      for (int dab = 0; dab < 3; ++dab) {
        std::string hint;
        for (int i = 1; i <= 3 && hint.empty(); ++i)
          if (hand.At("Hint" + std::to_string(i))) hint = "Hint" + std::to_string(i);
        if (hint.empty()) break;
        co_await hand.DragTo("Wand", hint);
        co_await Seconds(2);
      }
      co_await hand.Hold(12, next);
      co_await HoldLook(hand, choices);
      co_await hand.PressNext();
      break;
    }
    case 4: {  // contour
      co_await StartOf(4);
      co_await Seconds(2.5);
      co_await hand.RubOver("YinYingTool", "contour", next);
      co_await HoldLook(hand, choices);
      co_await hand.PressNext();
      break;
    }
    case 5: {  // nose shadow and highlight
      co_await StartOf(5);
      co_await Seconds(1.2);
      // Both brushes go to the nose: the powders show only once painted.
      co_await hand.DragTo("BiZiYinYingTool", "nose");
      // Both brushes are found under the same name, so this pause is what keeps the second drag
      // from picking up the first brush again.
      co_await Seconds(6.5);
      co_await hand.DragTo("BiZiYinYingTool", "nose");
      co_await HoldLook(hand, choices);
      co_await hand.PressNext();
      break;
    }
    case 6:
      // PlayMakeupStep takes the colour and the mark by reference. The temporary strings live
      // until this co_await expression ends, so the routine must be awaited in place and not
      // stored for later.
      co_await PlayMakeupStep(hand, 6, Makeup::Blush, choices.blush,
                              Colour({"pink", "peach", "coral", "berry"}, choices.blush), Seen(hand, choices));
      break;
    case 7: {  // lenses
      co_await StartOf(7);
      co_await hand.PickCard(choices.lenses);
      co_await Seconds(2.5);
      co_await hand.DragTo("DropRight", "white-right");
      co_await Seconds(2.5);
      co_await hand.DragTo("DropLeft", "white-left");
      co_await HoldLook(hand, choices);
      co_await hand.PressNext();
      break;
    }
    case 8:
      co_await PlayMakeupStep(hand, 8, Makeup::Shadow, choices.shadow,
                              Colour({"lilac", "peach", "teal", "gold"}, choices.shadow), Seen(hand, choices));
      break;
    case 9:
      co_await PlayMakeupStep(hand, 9, Makeup::Lipstick, choices.lipstick,
                              Colour({"rose", "coral", "berry", "plum"}, choices.lipstick), Seen(hand, choices));
      break;
    // Hair and outfit pass no mark, so they get no "on" step even when the looks are held.
    case 10: co_await PlayMakeupStep(hand, 10, Makeup::Hair, choices.hair); break;
    case 11: co_await PlayMakeupStep(hand, 11, Makeup::Outfit, choices.outfit); break;
    case 12: co_await PlayMakeupStep(hand, 12, Makeup::Photo, 0); break;
    default: log::Error("the skin care level has no step {}", step);
  }
}

}  // namespace velmo::playtest
