// The hand tells where a player would be stuck: each case breaks the dog level on purpose, at the first wait of
// one step, and the hand.tells tests expect its report. Not walkthroughs: they are meant to fail.
#include <functional>

#include "CareHand.h"
#include "care/CareLevels.h"
#include "caretools/paint/DrawableExt.h"
#include "caretools/tool/BaseTool.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "framework/camera/GameCamera.h"

namespace velmo::playtest {
namespace {

struct Case {
  const char* name;
  int step;
  Gesture gesture;
  std::function<void(const PlayerWait&)> breakIt;
};

// The camera moved so that the target shows at `px` on the screen, or beyond it.
void ShowAt(const PlayerWait& w, glm::vec2 px) {
  Camera& camera = *GameCamera::Ins()->gameCamera;
  const glm::vec3 there = camera.ScreenToWorld(px), target = w.target->WorldPosition();
  const glm::vec3 centre = camera.GetNode().WorldPosition();
  GameCamera::Ins()->FocusTo(glm::vec2(centre) + glm::vec2(target - there), 0);
  log::Info("moved the view so that '{}' shows at {}, {}", w.target->Name(), px.x, px.y);
}

const Case kCases[]{
    {"offscreen", 3, Gesture::Drag, [](const PlayerWait& w) { ShowAt(w, {540, -600}); }},
    {"bottom", 3, Gesture::Drag, [](const PlayerWait& w) { ShowAt(w, {540, 1880}); }},
    {"stuck", 1, Gesture::Drag, [](const PlayerWait& w) { w.tool->GetNode().Destroy(); }},
    {"bar", 8, Gesture::Rub, [](const PlayerWait& w) { w.painter->finishPercent = 2; }},
};

Routine Broken(Play& play, const Case& c) {
  CareHand hand(play);
  CarePlay plan = DogPlay();
  bool broken = false;
  plan.before = [&](int step, Gesture gesture) -> Routine {
    if (broken || step != c.step || gesture != c.gesture) co_return;
    for (const PlayerWait& w : PlayerWaits::Now())
      if (w.gesture == c.gesture) {
        c.breakIt(w);
        broken = true;
        break;
      }
    co_await NextFrame();
  };
  co_await hand.PlayLevel(plan);
}

const bool kRegistered = [] {
  for (const Case& c : kCases)
    SelfChecks().push_back({std::string("hand-tells-") + c.name, [&c](Play& play) { return Broken(play, c); }});
  return true;
}();

}  // namespace
}  // namespace velmo::playtest
