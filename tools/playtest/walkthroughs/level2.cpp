// The dog level by finger, from a new player's first start through the fourteen steps to the photo and the finish
// screen.
#include "../Walkthrough.h"
#include "../care/DogLevel.h"
#include "framework/module/ModuleMgr.h"

VELMO_WALKTHROUGH(level2) {
  using namespace velmo;
  playtest::CareHand hand(play);
  // A new player is taken straight into the salon.
  if (!play.Step("arrive")) co_return;
  co_await WaitUntil([] {
    const BaseModule* level = ModuleMgr::Ins().CurModule();
    return level && level->SceneName() == "Level2";
  });
  const auto& steps = playtest::DogSteps();
  for (int step = 0; step < static_cast<int>(steps.size()); ++step) {
    if (!play.Step(steps[static_cast<std::size_t>(step)])) co_return;
    co_await playtest::PlayDogStep(hand, step);
  }
}
