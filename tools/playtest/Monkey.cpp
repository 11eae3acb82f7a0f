#include "Monkey.h"

#include "caretools/step/BaseStepMgr.h"
#include "caretools/tool/BaseTool.h"
#include "framework/module/ModuleMgr.h"
#include "framework/screen/BaseUI.h"
#include "framework/util/UtilScreen.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace velmo::playtest {

HomeRoute& GetHomeRoute() {
  static HomeRoute route;
  return route;
}

namespace {

// Longer than any loading screen, video or animation that rightly holds the finger.
constexpr double kStuckSeconds = 30;

// Where the game is, for the error that says it is stuck there: the module, its step and the open screens.
std::string Where(Play& play) {
  std::string where;
  if (const BaseModule* module = ModuleMgr::Ins().CurModule()) where = module->ClassName();
  if (ModuleMgr::Ins().CurModule() && ModuleMgr::Ins().CurModule()->CurModuleType() == ModuleType::Care)
    where += " step " + BaseStepMgr::CurStepName;
  std::vector<BaseUI*> screens;
  for (const auto& root : play.game.GetEngine().world.Roots()) root->GetAllInChildren(screens, false);
  for (const BaseUI* screen : screens)
    if (screen->ActiveAndEnabled()) where += ", " + screen->GetNode().Name();
  if (Util::RayMaskOpen()) where += ", the blocker up";
  return where.empty() ? "nowhere" : where;
}

template <class T>
bool AnyActive(Play& play, const char* named = nullptr) {
  std::vector<T*> found;
  for (const auto& root : play.game.GetEngine().world.Roots()) root->GetAllInChildren(found, false);
  return std::any_of(found.begin(), found.end(),
                     [&](const T* c) { return c->ActiveAndEnabled() && (!named || c->GetNode().Name() == named); });
}

// A care level goes on by its current step's tool, and at its end by the photo and the finish screen.
bool StepCanGoOn(Play& play) {
  return AnyActive<BaseTool>(play) || AnyActive<BaseUI>(play, "CaptureUI") || AnyActive<BaseUI>(play, "RoleFinishUI") ||
         AnyActive<BaseUI>(play, "WinUI") || AnyActive<BaseUI>(play, "WinUI_MakeUp");
}

// Watches the whole run for a game with no way on: the blocker left up, nothing on the screen that takes a
// touch, or a care level's step with nothing to play it with, for longer than anything that rightly holds the
// finger. Each is reported once.
Routine Watch(Play& play) {
  double blocked = 0, untouchable = 0, stepless = 0;
  bool saidBlocked = false, saidUntouchable = false, saidStepless = false;
  while (true) {
    co_await NextFrame();
    const double dt = Engine::Get().time.delta;
    blocked = Util::RayMaskOpen() ? blocked + dt : 0;
    const BaseModule* module = ModuleMgr::Ins().CurModule();
    // A mini game is played by dragging its pieces, with no button needed.
    const bool needsButton = !module || module->CurModuleType() != ModuleType::MiniGame;
    untouchable = needsButton && !play.game.TakesTouch() ? untouchable + dt : 0;
    const bool care = module && module->CurModuleType() == ModuleType::Care;
    stepless = care && !StepCanGoOn(play) ? stepless + dt : 0;
    if (blocked > kStuckSeconds && !saidBlocked) {
      saidBlocked = true;
      log::Error("the blocker has been up for {} s: {}", kStuckSeconds, Where(play));
    }
    if (untouchable > kStuckSeconds && !saidUntouchable) {
      saidUntouchable = true;
      log::Error("nothing has taken a touch for {} s: {}", kStuckSeconds, Where(play));
    }
    if (stepless > kStuckSeconds && !saidStepless) {
      saidStepless = true;
      log::Error("the care step has had no tool to play it with for {} s: {}", kStuckSeconds, Where(play));
    }
  }
}

Routine Mischief(Play& play, double seconds) {
  Random& random = Engine::Get().random;
  const double end = Engine::Get().time.now + seconds;
  const auto point = [&] { return glm::vec2(random.Range(40.0f, 1040.0f), random.Range(40.0f, 1880.0f)); };
  while (Engine::Get().time.now < end) {
    switch (random.Range(0, 3)) {
      case 0: co_await play.finger.Tap(point()); break;
      case 1: co_await play.finger.Drag(point(), point(), random.Range(0.2f, 1.5f)); break;
      default:
        co_await play.finger.Press(point());
        co_await Seconds(random.Range(0.3f, 2.0f));
        co_await play.finger.Release();
    }
    co_await Seconds(random.Range(0.05f, 0.6f));
  }
}

}  // namespace

Routine Monkey(Play& play, const Walkthrough& walk, double seconds, std::string sabotage) {
  Engine& engine = Engine::Get();
  const double partway = engine.random.Range(0.0f, 60.0f);
  {
    // The walkthrough runs on its own until the random point, then is cut off wherever it is.
    RoutineHandle handle = engine.routines.Start(Owner::Run(), walk.run(play));
    co_await Seconds(partway);
    handle.Stop();
    co_await play.finger.Release();
  }
  // A blocker left up: opened again whenever the game's own moves close it, for as long as the mischief lasts.
  RoutineHandle blocker;
  if (sabotage == "blocker")
    blocker = engine.routines.Start(Owner::Run(), []() -> Routine {
      while (true) {
        if (!Util::RayMaskOpen()) Util::OpenRayMask();
        co_await NextFrame();
      }
    }());
  if (sabotage == "tool") {
    std::vector<BaseTool*> tools;
    for (const auto& root : engine.world.Roots()) root->GetAllInChildren(tools, false);
    for (BaseTool* tool : tools) tool->GetNode().Destroy();
  }
  RoutineHandle watch = engine.routines.Start(Owner::Run(), Watch(play));
  co_await Mischief(play, seconds);
  blocker.Stop();
  co_await play.finger.Release();
  // A mini game has no way back but playing on: there the way on is that nothing blocks the finger.
  if (const BaseModule* module = ModuleMgr::Ins().CurModule();
      module && module->CurModuleType() == ModuleType::MiniGame) {
    co_await Seconds(3);
    if (Util::RayMaskOpen()) log::Error("the mini game is left blocked after the mischief: {}", Where(play));
    watch.Stop();
    co_return;
  }
  const HomeRoute& home = GetHomeRoute();
  if (!home.goHome) {
    watch.Stop();
    co_return;
  }
  co_await home.goHome(play);
  watch.Stop();
  if (!home.atHome(play)) {
    log::Error("could not get back to the home screen by touch from {}", Where(play));
    play.probe.Tree();
    co_return;
  }
  // Home shows, but it must also take the finger.
  co_await Seconds(3);
  if (Util::RayMaskOpen()) log::Error("the blocker is left up at home: {}", Where(play));
}

}  // namespace velmo::playtest
