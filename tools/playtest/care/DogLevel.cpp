/*
 * Plays the dog level one step at a time, with the gestures and pauses each step needs.
 * PlayDogStep picks the step by index, StartOf holds it until the game's own step counter agrees,
 * and EachTarget clears sets of numbered targets. Steps are meant to be played in order, since
 * each waits for the game to arrive at its index. Failures are logged and the play goes on.
 */
#include "DogLevel.h"

#include "caretools/step/BaseStepMgr.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace velmo::playtest {

// Waits for the step to start, logging when it never does.
Routine StartOf(int index, double seconds) {
  // Measured on the engine's clock, so the limit is in game time. The index must match exactly: a
  // game already past this step waits out the whole limit and then logs.
  const double until = Engine::Get().time.now + seconds;
  while (BaseStepMgr::CurStepIndex != index && Engine::Get().time.now < until) co_await NextFrame();
  if (BaseStepMgr::CurStepIndex != index) log::Error("step {} never started (at {})", index, BaseStepMgr::CurStepIndex);
  co_await Seconds(0.6);
}

// Drags the tool to whichever of the targets (named prefix1, prefix2, ...) is still there, until none is; a target
// the tool passes over on its way counts too, as it would for a player.
Routine EachTarget(CareHand& hand, std::string tool, std::string prefix, int count, double settle) {
  // Twice as many drags as targets leaves room for misses: five tufts get at most ten.
  for (int round = 0; round < count * 2; ++round) {
    std::string next;
    // Looks again from 1 before each drag, so targets cleared in passing are skipped. If 1 and 2
    // are gone, the next drag goes to 3.
    for (int i = 1; i <= count && next.empty(); ++i)
      if (hand.At(prefix + std::to_string(i))) next = prefix + std::to_string(i);
    if (next.empty()) co_return;
    co_await hand.DragTo(tool, next);
    // A target still showing after this pause is picked again and uses up another round, so
    // `settle` has to cover the time it takes to vanish.
    co_await Seconds(settle);
  }
  log::Error("the {} targets were not all reached", prefix);
}

const std::vector<std::string>& DogSteps() {
  // The order must match the case numbers in PlayDogStep, which takes an index into this list.
  static const std::vector<std::string> names{"opening",  "detangle", "brush",    "parasites", "ear hairs",
                                              "ear wash", "rinse",    "shampoo",  "comb",      "towel",
                                              "dryer",    "clipper",  "scissors", "outfit",    "photo"};
  return names;
}

Routine PlayDogStep(CareHand& hand, int step) {
  switch (step) {
    case 0: {  // opening
      // The opening does not wait for a step index; it starts straight away with the three taps,
      // in this order.
      for (const char* litter : {"ClickLaJi_2", "ClickLaJi_1", "ClickGou"}) {
        co_await hand.Tap(litter);
        co_await Seconds(0.3);
      }
      break;
    }
    case 1: {  // detangle
      co_await StartOf(1);
      co_await hand.Tap("BtnLeft", 10);
      co_await Seconds(1.2);
      co_await EachTarget(hand, "TiMaoTool", "Tuft", 5, 2.2);
      co_await hand.PressNext();
      break;
    }
    case 2: {  // brush
      co_await StartOf(2);
      co_await hand.PickCard(1);
      co_await Seconds(0.8);
      co_await hand.DragTo("ShuMaoTool", "BrushTarget");
      co_await hand.PressNext();
      break;
    }
    case 3: {  // parasites
      co_await StartOf(3);
      // A longer wait than in the other steps before the first target is looked for. EachTarget
      // returns at once when it finds none, so starting too early would skip the parasites without
      // an error.
      co_await Seconds(4.5);
      co_await EachTarget(hand, "QuChongTool", "Parasite", 3, 4);
      co_await hand.PressNext();
      break;
    }
    case 4: {  // ear hairs
      co_await StartOf(4);
      co_await Seconds(1.2);
      co_await EachTarget(hand, "JianErMaoTool", "Hair", 4, 3.5);
      co_await hand.PressNext();
      break;
    }
    case 5: {  // ear wash
      co_await StartOf(5);
      co_await Seconds(0.6);
      co_await hand.DragTo("ErDuoQingXiTool", "Focus");
      co_await Seconds(2);
      // Both parts matter: Pad1 must be showing and the guiding hand gone before the pads are
      // dragged.
      co_await hand.Hold(10, [&] { return hand.At("Pad1").has_value() && !hand.At("GuideHand"); });
      co_await Seconds(1);
      // Both pads, and the tool after them, go to the same target, Dirt3, one after the other with
      // time for each to finish.
      for (const char* pad : {"Pad1", "Pad2"}) {
        co_await hand.DragTo(pad, "Dirt3");
        co_await Seconds(4.2);
      }
      co_await hand.DragTo("objQingJieNieZiQuYu", "Dirt3");
      co_await hand.PressNext();
      break;
    }
    case 6: {  // rinse
      co_await StartOf(6);
      // The rinse needs no gesture here, only the next button.
      co_await hand.PressNext();
      break;
    }
    case 7: {  // shampoo
      co_await StartOf(7);
      co_await hand.Tap("Pump");
      co_await Seconds(1);
      co_await hand.Hold(8);
      co_await Seconds(1);
      // The next button showing is the sign that enough foam has been rubbed; the comb, towel and
      // scissors steps end their rubbing the same way.
      co_await hand.RubOver("Puff", "Foam", [&] { return hand.At("BtnNextStep").has_value(); });
      co_await hand.PressNext();
      break;
    }
    case 8: {  // comb
      co_await StartOf(8);
      co_await hand.PickCard(0);
      co_await Seconds(0.8);
      co_await hand.RubOver("Comb1", "Foam", [&] { return hand.At("BtnNextStep").has_value(); });
      co_await hand.PressNext();
      break;
    }
    case 9: {  // towel
      co_await StartOf(9);
      co_await Seconds(2.8);
      co_await hand.RubOver("Towel", "WetCoat", [&] { return hand.At("BtnNextStep").has_value(); });
      co_await hand.PressNext();
      break;
    }
    case 10: {  // dryer
      co_await StartOf(10);
      co_await hand.Tap("DryerButton");
      co_await hand.PressNext();
      break;
    }
    case 11: {  // clipper
      co_await StartOf(11);
      // No target is dragged to here: the finger is held, with the next button showing as the end
      // condition.
      co_await hand.Hold(12, [&] { return hand.At("BtnNextStep").has_value(); });
      co_await hand.PressNext();
      break;
    }
    case 12: {  // scissors
      co_await StartOf(12);
      co_await Seconds(0.6);
      co_await hand.RubOver("JianDaoTool", "StrayScissors", [&] { return hand.At("BtnNextStep").has_value(); });
      co_await hand.PressNext();
      break;
    }
    case 13: {  // outfit
      co_await StartOf(13);
      co_await hand.PickCard(1);
      co_await Seconds(1);
      co_await hand.PressNext();
      break;
    }
    case 14: {  // photo
      co_await hand.Tap("BtnCapture");
      // The continue button is awaited but not tapped, so the finish screen stays up for whatever
      // the caller does next.
      if (!co_await hand.Await("BtnContinue", 15)) co_return;
      co_await Seconds(1);
      break;
    }
    default: log::Error("the dog level has no step {}", step);
  }
}

}  // namespace velmo::playtest
