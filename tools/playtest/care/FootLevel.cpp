/*
 * Reaches the foot level from a new player's start and plays its steps one by one by index.
 * ReachFootLevel brings the game to the level's scene, then PlayFootStep is called with each index
 * in turn, waiting through StartOf for the game to reach it. Two gestures have routines of their
 * own: peeling the scab panel, which works out its own screen points, and brushing on a nail oil.
 */
#include "FootLevel.h"

#include "DogLevel.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "framework/module/ModuleMgr.h"

namespace velmo::playtest {

namespace {

// The in-game screen's scab panel: its page taken at the left and drawn over to the right, as a finger would.
Routine PeelScabPanel(CareHand& hand) {
  if (!co_await hand.Await("Page", 10)) co_return;
  co_await Seconds(0.5);
  Node* page = nullptr;
  // The page may lie under any root, so they are searched in turn, stopping at the first one whose
  // page is active.
  for (const auto& root : hand.play().game.GetEngine().world.Roots())
    if ((page = root->FindDeep("Page")) && page->ActiveInHierarchy()) break;
  if (!page) co_return;
  auto& rect = RectTransform::On(*page);
  // A tenth of the way in from the left edge, at mid height, given as fractions of the page's own
  // rectangle.
  const auto from = hand.play().game.ScreenPointOfWorld(rect.WorldPoint({0.1f, 0.5f}), page->Layer());
  // Over the right half, as far as the screen goes.
  std::optional<glm::vec2> to;
  // Tries 0.95 of the width first, then steps back by 0.05 as far as 0.55, and takes the first
  // point that is on the screen. If 0.95 and 0.90 are off it, the drag ends at 0.85.
  for (int far = 19; !to && far >= 11; --far)
    to = hand.play().game.ScreenPointOfWorld(rect.WorldPoint({static_cast<float>(far) / 20, 0.5f}), page->Layer());
  if (!from || !to) {
    log::Error("the scab panel is off the screen");
    co_return;
  }
  co_await hand.play().finger.Drag(*from, *to, 0.9);
}

}  // namespace

// Unlike the overload taking only a hand, this one writes a fixed place and copes with a start
// outside the first level.
Routine ReachFootLevel(Play& play, CareHand& hand) {
  co_await WaitUntil([] { return ModuleMgr::Ins().CurModule() != nullptr; });
  co_await Seconds(3);
  // A new player may start in the first care level: home from it.
  if (hand.At("BtnBackHome")) {
    co_await hand.Tap("BtnBackHome");
    co_await hand.Tap("BtnConfirm");
  }
  if (!co_await hand.Await("Play", 20)) co_return;
  // This is the place in the care order, not the level number: place 5 has to lead to Level6. If
  // the order changes, this must change with it, or the last wait never ends.
  play.probe.SetPref("carelevel", "5");
  co_await Seconds(1);
  co_await hand.Tap("Play");
  co_await WaitUntil([] { return CareHand::InLevel("Level6"); });
}

const std::vector<std::string>& FootSteps() {
  // Indices 0 to 11 here are the case numbers of PlayFootStep, so the two must be kept in the same
  // order.
  static const std::vector<std::string> names{"opening", "spray",  "scab",  "alcohol", "dab",      "file",
                                              "clipper", "cotton", "brace", "wax",     "nail oil", "photo"};
  return names;
}

Routine BrushOil(CareHand& hand, int oil) {
  co_await hand.PickCard(oil);
  // The drag waits for the picked oil's brush to be ready, and the longer pause after it leaves
  // the painting time to finish.
  co_await Seconds(2.2);
  co_await hand.DragTo("brush", "Nails");
  co_await Seconds(6);
}

Routine PlayFootStep(CareHand& hand, int step, int oil) {
  const auto next = [&] { return hand.At("BtnNextStep").has_value(); };
  switch (step) {
    case 0:  // the leaf, the pebble, the towel, the story
      co_await hand.Tap("ObjClickLeft", 20);
      co_await hand.Tap("ObjClickRight", 20);
      if (!co_await hand.Await("MaoJin", 20)) co_return;
      co_await Seconds(0.8);
      // The rubbing is done when JiaoShuiZi no longer shows; only then is the story answered.
      co_await hand.RubOver("MaoJin", "JiaoShuiZi", [&] { return !hand.At("JiaoShuiZi"); }, 30);
      co_await hand.Tap("BtnLeft", 10);
      break;
    case 1:
      // Twice the usual limit, as the story at the end of the opening comes before this step.
      co_await StartOf(1, 40);
      co_await hand.DragTo("Art", "SprayTarget", 10);
      co_await hand.PressNext();
      break;
    case 2:
      co_await StartOf(2);
      co_await PeelScabPanel(hand);
      co_await hand.PressNext();
      break;
    case 3:
      co_await StartOf(3);
      // Tip is dragged in three steps: to JarMouth here, and to ScabArea in steps 4 and 7. Waiting
      // for the step index keeps one step's drag from being made in another.
      co_await hand.DragTo("Tip", "JarMouth");
      co_await hand.PressNext();
      break;
    case 4:
      co_await StartOf(4);
      co_await hand.DragTo("Tip", "ScabArea");
      co_await hand.PressNext();
      break;
    case 5:
      co_await StartOf(5);
      co_await hand.DragTo("damoquyu", "Nails");
      co_await hand.PressNext();
      break;
    case 6:
      co_await StartOf(6);
      co_await hand.DragTo("Blades", "Nails");
      co_await hand.PressNext();
      break;
    case 7:
      co_await StartOf(7);
      co_await hand.DragTo("Tip", "ScabArea");
      co_await hand.PressNext();
      break;
    case 8:
      co_await StartOf(8);
      co_await hand.DragTo("jiaogoutichufa", "Nails");
      co_await Seconds(5.5);
      // After the drag and its pause the finger is held, with the next button showing as the end
      // condition.
      co_await hand.Hold(12, next);
      co_await hand.PressNext();
      break;
    case 9:
      co_await StartOf(9);
      co_await hand.DragTo("Strip", "WaxTarget");
      co_await Seconds(5);
      co_await hand.Peel();
      co_await hand.PressNext();
      break;
    case 10:
      co_await StartOf(10);
      // A negative `oil` skips the brushing and goes straight to the next button; 0 and up is the
      // card to pick.
      if (oil >= 0) co_await BrushOil(hand, oil);
      co_await hand.PressNext();
      break;
    case 11:
      // The photo has no step index to wait for, so the capture button itself marks its start.
      co_await hand.Tap("BtnCapture", 20);
      if (!co_await hand.Await("BtnContinue", 15)) co_return;
      co_await Seconds(1);
      break;
    default: log::Error("the foot level has no step {}", step);
  }
}

}  // namespace velmo::playtest
