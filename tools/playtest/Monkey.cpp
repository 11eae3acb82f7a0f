#include "Monkey.h"

#include "framework/module/ModuleMgr.h"
#include "framework/util/UtilScreen.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace velmo::playtest {

HomeRoute& GetHomeRoute() {
  static HomeRoute route;
  return route;
}

namespace {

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

Routine Monkey(Play& play, const Walkthrough& walk, double seconds) {
  Engine& engine = Engine::Get();
  const double partway = engine.random.Range(0.0f, 60.0f);
  {
    // The walkthrough runs on its own until the random point, then is cut off wherever it is.
    RoutineHandle handle = engine.routines.Start(Owner::Run(), walk.run(play));
    co_await Seconds(partway);
    handle.Stop();
    co_await play.finger.Release();
  }
  co_await Mischief(play, seconds);
  // A mini game has no way back but playing on: there the way on is that nothing blocks the finger.
  if (const BaseModule* module = ModuleMgr::Ins().CurModule();
      module && module->CurModuleType() == ModuleType::MiniGame) {
    co_await Seconds(3);
    if (Util::RayMaskOpen()) log::Error("the mini game is left blocked after the mischief");
    co_return;
  }
  const HomeRoute& home = GetHomeRoute();
  if (!home.goHome) co_return;
  co_await home.goHome(play);
  if (!home.atHome(play)) log::Error("could not get back to the home screen by touch");
}

}  // namespace velmo::playtest
