// The dog level by finger, from a new player's first start through the fourteen steps to the photo and the finish
// screen.
#include "../CareHand.h"
#include "../Walkthrough.h"
#include "caretools/step/BaseStepMgr.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "framework/module/ModuleMgr.h"

namespace {

using namespace velmo;
using playtest::CareHand;

bool StepIs(int index) { return BaseStepMgr::CurStepIndex == index; }

// Waits for the step to start, logging when it never does.
Routine Reach(int index, double seconds = 20) {
  const double until = Engine::Get().time.now + seconds;
  while (!StepIs(index) && Engine::Get().time.now < until) co_await NextFrame();
  if (!StepIs(index)) log::Error("step {} never started (at {})", index, BaseStepMgr::CurStepIndex);
  co_await Seconds(0.6);
}

// Drags the tool to whichever of the targets (named prefix1, prefix2, ...) is still there, until none is; a target
// the tool passes over on its way counts too, as it would for a player.
Routine EachTarget(CareHand& hand, std::string tool, std::string prefix, int count, double settle) {
  for (int round = 0; round < count * 2; ++round) {
    std::string next;
    for (int i = 1; i <= count && next.empty(); ++i)
      if (hand.At(prefix + std::to_string(i))) next = prefix + std::to_string(i);
    if (next.empty()) co_return;
    co_await hand.DragTo(tool, next);
    co_await Seconds(settle);
  }
  log::Error("the {} targets were not all reached", prefix);
}

}  // namespace

VELMO_WALKTHROUGH(level2) {
  CareHand hand(play);
  // A new player is taken straight into the salon.
  if (!play.Step("arrive")) co_return;
  co_await WaitUntil([] {
    const BaseModule* level = ModuleMgr::Ins().CurModule();
    return level && level->SceneName() == "Level2";
  });

  if (!play.Step("opening")) co_return;
  for (const char* litter : {"ClickLaJi_2", "ClickLaJi_1", "ClickGou"}) {
    co_await hand.Tap(litter);
    co_await Seconds(0.3);
  }

  if (!play.Step("detangle")) co_return;
  co_await Reach(1);
  co_await hand.Tap("BtnLeft", 10);
  co_await Seconds(1.2);
  co_await EachTarget(hand, "TiMaoTool", "Tuft", 5, 2.2);
  co_await hand.PressNext();

  if (!play.Step("brush")) co_return;
  co_await Reach(2);
  co_await hand.PickCard(1);
  co_await Seconds(0.8);
  co_await hand.DragTo("ShuMaoTool", "BrushTarget");
  co_await hand.PressNext();

  if (!play.Step("parasites")) co_return;
  co_await Reach(3);
  co_await Seconds(4.5);
  co_await EachTarget(hand, "QuChongTool", "Parasite", 3, 4);
  co_await hand.PressNext();

  if (!play.Step("ear hairs")) co_return;
  co_await Reach(4);
  co_await Seconds(1.2);
  co_await EachTarget(hand, "JianErMaoTool", "Hair", 4, 3.5);
  co_await hand.PressNext();

  if (!play.Step("ear wash")) co_return;
  co_await Reach(5);
  co_await Seconds(0.6);
  co_await hand.DragTo("ErDuoQingXiTool", "Focus");
  co_await Seconds(2);
  co_await hand.Hold(10, [&] { return hand.At("Pad1").has_value() && !hand.At("GuideHand"); });
  co_await Seconds(1);
  for (const char* pad : {"Pad1", "Pad2"}) {
    co_await hand.DragTo(pad, "Dirt3");
    co_await Seconds(4.2);
  }
  co_await hand.DragTo("objQingJieNieZiQuYu", "Dirt3");
  co_await hand.PressNext();

  if (!play.Step("rinse")) co_return;
  co_await Reach(6);
  co_await hand.PressNext();

  if (!play.Step("shampoo")) co_return;
  co_await Reach(7);
  co_await hand.Tap("Pump");
  co_await Seconds(1);
  co_await hand.Hold(8);
  co_await Seconds(1);
  co_await hand.RubOver("Puff", "Foam", [&] { return hand.At("BtnNextStep").has_value(); });
  co_await hand.PressNext();

  if (!play.Step("comb")) co_return;
  co_await Reach(8);
  co_await hand.PickCard(0);
  co_await Seconds(0.8);
  co_await hand.RubOver("Comb1", "Foam", [&] { return hand.At("BtnNextStep").has_value(); });
  co_await hand.PressNext();

  if (!play.Step("towel")) co_return;
  co_await Reach(9);
  co_await Seconds(2.8);
  co_await hand.RubOver("Towel", "WetCoat", [&] { return hand.At("BtnNextStep").has_value(); });
  co_await hand.PressNext();

  if (!play.Step("dryer")) co_return;
  co_await Reach(10);
  co_await hand.Tap("DryerButton");
  co_await hand.PressNext();

  if (!play.Step("clipper")) co_return;
  co_await Reach(11);
  co_await hand.Hold(12, [&] { return hand.At("BtnNextStep").has_value(); });
  co_await hand.PressNext();

  if (!play.Step("scissors")) co_return;
  co_await Reach(12);
  co_await Seconds(0.6);
  co_await hand.RubOver("JianDaoTool", "StrayScissors", [&] { return hand.At("BtnNextStep").has_value(); });
  co_await hand.PressNext();

  if (!play.Step("outfit")) co_return;
  co_await Reach(13);
  co_await hand.PickCard(1);
  co_await Seconds(1);
  co_await hand.PressNext();

  if (!play.Step("photo")) co_return;
  co_await hand.Tap("BtnCapture");
  if (!co_await hand.Await("BtnContinue", 15)) co_return;
  co_await Seconds(1);
}
