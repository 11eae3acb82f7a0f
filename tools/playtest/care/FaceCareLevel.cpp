#include "FaceCareLevel.h"

#include <tuple>

#include "DogLevel.h"
#include "GirlLevel.h"
#include "caretools/step/BaseStepMgr.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "framework/module/ModuleMgr.h"

namespace velmo::playtest {

namespace {

// Whether a tool part is shown (the tools hide theirs by scale).
bool Shown(const std::string& name) {
  const Node* node = Engine::Get().world.FindDeep(name);
  return node && node->ActiveInHierarchy() && node->WorldScale().x > 0.01f;
}

// With looks marked, makes the look just put on a step of the run of its own, so that its picture is taken.
Routine MarkLook(CareHand& hand, const FaceCareChoices& choices, const std::string& strip, int card) {
  if (!choices.markLooks) co_return;
  hand.play().Step(strip + " " + std::to_string(card + 1));
  co_await Seconds(0.5);
}

}  // namespace

Routine PlayFaceCareLevel(Play& play, CareHand& hand, FaceCareChoices choices) {
  if (!play.Step("arrive")) co_return;
  co_await ReachFaceCareLevel(play, hand);
  const auto& steps = FaceCareSteps();
  for (int step = 0; step < static_cast<int>(steps.size()); ++step) {
    if (!play.Step(steps[static_cast<std::size_t>(step)])) co_return;
    co_await PlayFaceCareStep(hand, step, choices);
  }
}

Routine ReachFaceCareLevel(Play& play, CareHand& hand) {
  co_await WaitUntil([] { return ModuleMgr::Ins().CurModule() != nullptr; });
  co_await Seconds(3);
  co_await hand.Tap("BtnBackHome");
  co_await hand.Tap("BtnConfirm");
  if (!co_await hand.Await("Play", 20)) co_return;
  play.probe.SetPref("carelevel", "4");
  co_await Seconds(1);
  co_await hand.Tap("Play");
  co_await WaitUntil([] { return CareHand::InLevel("Level4"); });
}

const std::vector<std::string>& FaceCareSteps() {
  static const std::vector<std::string> names{"opening",   "hair wash", "pimples",     "blackheads", "lip balm",
                                              "face mask", "trimming",  "brow pencil", "blush",      "eye shadow",
                                              "lipstick",  "hair",      "outfit",      "photo"};
  return names;
}

Routine PlayFaceCareStep(CareHand& hand, int step, FaceCareChoices choices) {
  const auto next = [&] { return hand.At("BtnNextStep").has_value(); };
  switch (step) {
    case 0: {  // the purse's clasp once the hand points at it, a few falling notes, the story popup when it comes
      co_await Seconds(2);
      co_await hand.Tap("ClickCheck_Hand");
      co_await Seconds(1.8);
      for (int tap = 0; tap < 3; ++tap) {
        if (hand.At("Money")) co_await hand.Tap("Money", 1);
        co_await Seconds(0.4);
      }
      if (co_await hand.Await("BtnLeft", 12)) co_await hand.Tap("BtnLeft");
      break;
    }
    case 1: {  // shampoo, foam with the picked brush, the shower
      co_await StartOf(1);
      co_await hand.DragTo("Bottle", "ShampooSpot");
      co_await hand.PickCard(choices.brush);
      co_await hand.Await("hair-foam", 8);
      co_await Seconds(0.3);
      co_await MarkLook(hand, choices, "brush", choices.brush);
      co_await hand.RubOver("Brush", "hair-foam", [] { return Shown("Shower"); }, 40);
      co_await Seconds(0.8);
      co_await hand.DragTo("Shower", "hair-foam");
      co_await hand.PressNext();
      break;
    }
    case 2: {  // each pimple pricked, then each pressed out
      co_await StartOf(2);
      co_await Seconds(0.6);
      // Whichever pimple is still to do: one passed on the way counts as well.
      for (const char* tool : {"Needle", "Loop"}) {
        for (int done = 0; done < 3; ++done) {
          std::string hint;
          for (int i = 1; i <= 3 && hint.empty(); ++i)
            if (hand.At("Hint" + std::to_string(i))) hint = "Hint" + std::to_string(i);
          if (hint.empty()) break;
          co_await hand.DragTo(tool, hint);
          co_await Seconds(1.4);
        }
        co_await Seconds(1.6);
      }
      co_await hand.PressNext();
      break;
    }
    case 3: {  // a nose strip, pressed on and peeled off
      co_await StartOf(3);
      co_await hand.PickCard(choices.strip);
      co_await Seconds(0.8);
      co_await hand.DragTo("Applicator", "NoseStripSpot");
      co_await Seconds(2.8);
      co_await MarkLook(hand, choices, "nose strip", choices.strip);
      co_await hand.Peel();
      co_await hand.PressNext();
      break;
    }
    case 4: {  // a lip balm spread over the lips, then the soaking
      co_await StartOf(4);
      co_await hand.PickCard(choices.balm);
      const std::string balm = "Balm" + std::to_string(choices.balm + 1);
      co_await hand.Await(balm, 8);
      co_await Seconds(1.2);
      co_await hand.RubOver("Spoon", balm, [] { return !Shown("Spoon") || Shown("Ring"); });
      co_await MarkLook(hand, choices, "balm", choices.balm);
      co_await hand.PressNext();
      break;
    }
    case 5: {  // the cream painted on and peeled, or a sheet laid on and peeled
      co_await StartOf(5);
      if (choices.mask > 0) {
        co_await hand.PickCard(choices.mask);
        co_await Seconds(0.8);
        co_await hand.DragTo("Sheet" + std::to_string(choices.mask), "face");
      } else {
        co_await hand.PickCard(0);
        co_await hand.Await("cream-mask", 8);
        co_await Seconds(0.3);
        co_await hand.RubOver("Jar", "cream-mask", [&] { return !hand.At("cream-mask"); }, 40);
      }
      co_await Seconds(1);
      co_await MarkLook(hand, choices, "mask", choices.mask);
      co_await hand.Peel();
      co_await hand.PressNext();
      break;
    }
    case 6: {  // the trimmer down the right brow, then the left
      co_await StartOf(6);
      co_await hand.DragTo("Trimmer", "brow-messy-right");
      co_await WaitUntil([&] { return !hand.At("brow-messy-right"); });
      co_await Seconds(0.8);
      co_await hand.DragTo("Trimmer", "brow-messy-left");
      co_await hand.PressNext();
      break;
    }
    case 7: {  // a brow colour drawn on the right brow, then the left
      co_await StartOf(7);
      static const char* const colours[] = {"brown", "black", "taupe", "auburn"};
      const std::string colour = colours[choices.brow % 4];
      co_await hand.PickCard(choices.brow);
      co_await hand.Await("BrowRight-" + colour, 8);
      co_await hand.RubOver("Pencil", "BrowRight-" + colour, [&] { return hand.At("BrowLeft-" + colour).has_value(); });
      co_await Seconds(0.3);
      co_await hand.RubOver("Pencil", "BrowLeft-" + colour, next);
      co_await MarkLook(hand, choices, "brow", choices.brow);
      co_await hand.PressNext();
      break;
    }
    case 8:
    case 9:
    case 10: {  // blush, eye shadow, lipstick
      static const std::vector<std::string> blush{"pink", "peach", "coral", "berry"},
          shade{"lilac", "peach", "teal", "gold"}, lipstick{"rose", "coral", "red", "berry"};
      const auto& [what, label, colours, card] =
          step == 8   ? std::tuple{Makeup::Blush, "blush", &blush, choices.blush}
          : step == 9 ? std::tuple{Makeup::Shadow, "eye shadow", &shade, choices.shade}
                      : std::tuple{Makeup::Lipstick, "lipstick", &lipstick, choices.lipstick};
      const std::string seen = choices.markLooks ? std::string(label) + " " + std::to_string(card + 1) : "";
      co_await PlayMakeupStep(hand, step, what, card, colours->at(static_cast<std::size_t>(card % 4)), seen);
      break;
    }
    case 11: co_await PlayMakeupStep(hand, 11, Makeup::Hair, choices.hair); break;
    case 12: co_await PlayMakeupStep(hand, 12, Makeup::Outfit, choices.outfit); break;
    case 13: co_await PlayMakeupStep(hand, 13, Makeup::Photo, 0); break;
    default: log::Error("the face, brow and hair care level has no step {}", step);
  }
}

}  // namespace velmo::playtest
