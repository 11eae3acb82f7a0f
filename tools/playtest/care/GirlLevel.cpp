/*
 * Drives the wound-care level as a player would, one numbered step per call, and supplies the
 * makeup and round-playing routines that the face and skin care levels share. Getting there means
 * playing the whole dog level first and then clearing the decoration screen that follows it. A
 * step usually waits for its start, acts on nodes found by name, and presses the next button,
 * which leads into the next step, so steps have to be played in ascending order. Progress is read
 * from what is on screen, not counted here, and the coroutines hold references to the hand and the
 * play, which must outlive them.
 */
#include "GirlLevel.h"

#include "DogLevel.h"
#include "caretools/step/BaseStepMgr.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "framework/module/ModuleMgr.h"

namespace velmo::playtest {

namespace {

bool InLevel(const char* scene) { return CareHand::InLevel(scene); }

// The pair of tweezers in play: one per insect already taken, and the next.
std::string Tweezers(CareHand& hand) {
  // Counts down from three by the marks still visible, so no counter has to be kept between calls.
  // With BugMark2 and BugMark3 left, taken is 3 - 2 = 1 and the answer is Holder2. With no mark
  // left it would be Holder4, so the caller checks for a remaining mark first.
  int taken = 3;
  for (int i = 1; i <= 3; ++i) taken -= hand.At("BugMark" + std::to_string(i)).has_value();
  return "Holder" + std::to_string(taken + 1);
}

}  // namespace

// The position of a name is the step number that PlayGirlStep switches on, so the list and the
// cases must keep the same order: "insects" is entry 5 and case 5, "photo" is entry 14 and case
// 14.
const std::vector<std::string>& GirlSteps() {
  static const std::vector<std::string> names{"opening", "fish",   "shampoo",  "scrub",  "shower",
                                              "insects", "face",   "ointment", "cut",    "scar",
                                              "story",   "makeup", "hair",     "outfit", "photo"};
  return names;
}

Routine ReachGirlLevel(CareHand& hand, Play&) {
  co_await WaitUntil([] { return InLevel("Level2"); });
  for (int step = 0; step < static_cast<int>(DogSteps().size()); ++step) co_await PlayDogStep(hand, step);
  co_await hand.Tap("BtnContinue");
  co_await Seconds(1.5);
  // The decoration screen follows, with an offer over it; once that is closed, its next button leads on to the
  // next care level.
  for (int tries = 0; tries < 30 && !InLevel("Level10"); ++tries) {
    // The offer is looked for first because it lies over the decoration's next button; that button
    // may well be found while it is still covered. A pass that finds neither just waits and looks
    // again.
    if (hand.At("DogClose"))
      co_await hand.Tap("DogClose");
    else if (hand.At("DecoNext"))
      co_await hand.Tap("DecoNext");
    co_await Seconds(1.5);
  }
  // The loop gives up after 30 passes, but this wait has no limit of its own, so the routine does
  // not return normally before the level is there.
  co_await WaitUntil([] { return InLevel("Level10"); });
}

Routine PlayGirlStep(CareHand& hand, Play& play, int step, const GirlChoices& choices) {
  switch (step) {
    case 0:  // the opening plays, then the first question; the sign-in gifts may open over it once
      co_await StartOf(0);
      // BtnLeft stands for the whole question: once it shows, both answers are taken to be there.
      // Up to 12 looks, a second apart, leave time for the opening and for closing the gifts.
      for (int tries = 0; tries < 12 && !hand.At("BtnLeft"); ++tries) {
        if (hand.At("Close")) co_await hand.Tap("Close");
        co_await Seconds(1);
      }
      co_await hand.Tap(choices.videoAtOpening ? "BtnRight" : "BtnLeft", 20);
      if (choices.videoAtOpening) co_await Seconds(5);
      break;
    case 1:  // the fish
      co_await StartOf(1);
      for (int i = 1; i <= 3; ++i) {
        co_await hand.Tap("RayColder_fish" + std::to_string(i));
        co_await Seconds(0.3);
      }
      co_await hand.PressNext();
      break;
    case 2:  // the shampoo
      co_await StartOf(2);
      co_await hand.DragTo("Bottle", "colHead");
      co_await hand.PressNext();
      break;
    case 3:  // scrub
      co_await StartOf(3);
      co_await hand.PickCard(0);
      co_await Seconds(0.5);
      co_await hand.Hold(8, [&] { return hand.At("BtnNextStep").has_value(); });
      co_await hand.PressNext();
      break;
    case 4:  // the shower
      co_await StartOf(4);
      co_await hand.DragTo("Shower", "colHead2");
      co_await hand.PressNext();
      break;
    case 5:  // the insects
      co_await StartOf(5);
      co_await Seconds(0.6);
      // Six rounds for three insects leave room for a drag that misses: its mark stays, so the
      // next round picks the same insect, and Tweezers gives the same pair again. The pause lets
      // the mark go before both are worked out anew; looking too early would aim at an insect
      // already taken.
      for (int round = 0; round < 6; ++round) {
        std::string next;
        for (int i = 1; i <= 3 && next.empty(); ++i)
          if (hand.At("BugMark" + std::to_string(i))) next = "BugMark" + std::to_string(i);
        if (next.empty()) break;
        co_await hand.DragTo(Tweezers(hand), next);
        co_await Seconds(3.6);
      }
      co_await hand.PressNext();
      break;
    case 6:  // the face wash
      co_await StartOf(6);
      co_await Seconds(0.6);
      co_await EachTarget(hand, "CleanserBottle", "CleanserMark", 3, 1.2);
      co_await Seconds(1);
      co_await hand.Hold(5.5);
      co_await Seconds(3.5);
      co_await hand.RubOver("Towel", "WaterDrops", [&] { return hand.At("BtnNextStep").has_value(); });
      co_await hand.PressNext();
      break;
    case 7:  // the ointment
      co_await StartOf(7);
      co_await Seconds(1);
      co_await EachTarget(hand, "Tube", "OintmentMark", 3, 1.5);
      co_await hand.PressNext();
      break;
    case 8:  // the cut: stitches along each line, or the wand
      co_await StartOf(8);
      // The wand is card 1 and the stitches card 0. This routine plays just the step number it is
      // given, so leaving out step 9 after the wand is up to the caller.
      co_await hand.PickCard(choices.wand ? 1 : 0);
      co_await Seconds(1);
      if (choices.wand) {
        co_await hand.DragTo("Wand", "colShangBa");
      } else {
        for (int i = 1; i <= 3; ++i) {
          const std::string from = "Start" + std::to_string(i), to = "End" + std::to_string(i);
          if (!co_await hand.Await(from) || !hand.At(to)) break;
          // A stitch is one unbroken stroke: press at the start, glide to the end in 0.6 seconds,
          // rest there for 0.2, then let go. If either end of a line does not show, the loop stops
          // and the remaining lines are left alone.
          co_await play.finger.Press(*hand.At(from));
          co_await play.finger.MoveTo(*hand.At(to), 0.6);
          co_await Seconds(0.2);
          co_await play.finger.Release();
          co_await Seconds(0.4);
        }
      }
      co_await hand.PressNext();
      break;
    case 9:  // the scar: the band-aid, peeled, or the medicine
      co_await StartOf(9);
      co_await hand.PickCard(choices.medicine ? 1 : 0);
      co_await Seconds(1);
      if (choices.medicine) {
        co_await hand.DragTo("Medicine", "colShangBa");
      } else {
        co_await hand.DragTo("BandAid", "colShangBa");
        co_await Seconds(1.5);
        // The peel is a sideways pull that begins 60 to the left of the band-aid's position and
        // ends 300 to its right. Found at x = 500, it is dragged from 440 to 800. It needs the
        // applied band-aid, hence the wait after the drag that puts it on.
        if (const auto at = hand.At("Applied"))
          co_await play.finger.Drag(*at - glm::vec2(60, 0), *at + glm::vec2(300, 0), 0.6);
      }
      co_await hand.PressNext();
      break;
    case 10:  // the story choice
      co_await StartOf(10);
      co_await hand.Tap(choices.dressUp ? "BtnRight" : "BtnLeft", 20);
      if (choices.dressUp) co_await Seconds(5);
      break;
    case 11:
      co_await StartOf(11);
      co_await hand.PickCard(choices.look);
      co_await hand.PressNext();
      break;
    case 12:
      co_await StartOf(12);
      co_await hand.PickCard(choices.hairstyle);
      co_await hand.PressNext();
      break;
    case 13:
      co_await StartOf(13);
      co_await hand.PickCard(choices.outfit);
      co_await Seconds(1);
      co_await hand.PressNext();
      break;
    case 14:  // the photo
      co_await hand.Tap("BtnCapture", 20);
      if (!co_await hand.Await("BtnContinue", 15)) co_return;
      co_await Seconds(1);
      break;
    default: log::Error("the wound-care level has no step {}", step);
  }
}

Routine PlayMakeupStep(CareHand& hand, int step, Makeup what, int card, const std::string& colour,
                       const std::string& seen) {
  const auto next = [&] { return hand.At("BtnNextStep").has_value(); };
  // The photo has no card strip and no next button, so it is handled before StartOf and PickCard;
  // `step`, `card`, `colour` and `seen` have no effect on it.
  if (what == Makeup::Photo) {
    co_await hand.Tap("BtnCapture", 20);
    if (!co_await hand.Await("BtnContinue", 15)) co_return;
    co_await Seconds(1);
    co_return;
  }
  co_await StartOf(step);
  co_await hand.PickCard(card);
  switch (what) {
    case Makeup::Blush:
      co_await Seconds(2.5);
      co_await hand.RubOver("SaiHongTool", "Blush-" + colour, next);
      break;
    case Makeup::Shadow:  // the right lid, then the left
      co_await Seconds(1.5);
      // The two lids need different stop conditions. The right one is done when its open-eye layer
      // appears, for example ShadeOpenRight-teal, while the left one finishes the step and so
      // stops at the next button.
      co_await hand.RubOver("YanYingTool", "ShadeShutRight-" + colour,
                            [&] { return hand.At("ShadeOpenRight-" + colour).has_value(); });
      co_await Seconds(2.5);
      co_await hand.RubOver("YanYingTool", "ShadeShutLeft-" + colour, next);
      break;
    case Makeup::Lipstick:
      co_await Seconds(2.5);
      co_await hand.RubOver("KouHongTool", "Lipstick-" + colour, next);
      break;
    default: co_await Seconds(1);
  }
  // The mark has to be set in here, between the finished look and PressNext, because the caller
  // gets control back only after the step has been left. An empty `seen` skips the mark and its
  // pauses.
  if (!seen.empty()) {
    co_await hand.Await("BtnNextStep", 20);
    co_await Seconds(1);  // the eyes open again after the shadow
    hand.play().Step(seen);
    co_await Seconds(0.5);
  }
  co_await hand.PressNext();
}

// With three rounds it plays round 0, leaves, plays round 1, leaves, plays round 2 and stays at
// `stop`; zero rounds do nothing. `round` is held by reference, so the function object must live
// until this routine ends. A stopped play returns before waiting for `stop`, which it may not have
// reached.
Routine PlayRounds(CareHand& hand, const std::string& scene, int rounds, int stop,
                   const std::function<Routine(int)>& round) {
  for (int n = 0; n < rounds; ++n) {
    co_await round(n);
    if (hand.play().Stopped()) co_return;
    co_await StartOf(stop);
    if (n + 1 < rounds) co_await hand.LeaveAndComeBack(scene, stop);
  }
}

}  // namespace velmo::playtest
