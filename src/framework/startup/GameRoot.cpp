/*
 * Drives start-up from the root object and counts play time. OnStart subscribes to focus changes
 * and launches StartUp, which records the first login, loads the configuration, passes the
 * certification hook and then loads GlobalModule. Other code starts its routines through Run.
 */
#include "framework/startup/GameRoot.h"

#include "engine/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/module/ModuleMgr.h"
#include "framework/startup/FrameworkHooks.h"
#include "framework/startup/GlobalModule.h"

namespace velmo {

RoutineHandle GameRoot::Run(Routine routine) {
  if (GameRoot* root = Ins()) return root->StartRoutine(std::move(routine));
  return Engine::Get().routines.Start(Owner::Run(), std::move(routine));
}

void GameRoot::OnStart() {
  Engine::Get().focusChanged.Add(*this, [this](bool hasFocus) { OnApplicationFocus(hasFocus); });
  StartRoutine(StartUp());
}

Routine GameRoot::StartUp() {
  auto& hooks = Hooks();
  hooks.recordFirstLogin();
  // Written only while empty, so the stored version remains that of the first launch after an
  // update.
  if (hooks.firstLaunchVersion().empty()) hooks.setFirstLaunchVersion(hooks.curVersion());
  const Debuger* debuger = Debuger::Ins();
  const bool loadLocal = debuger && debuger->loadLocal;
  // The routine sleeps until the hook calls `done`; a replacement that never calls it holds
  // start-up here.
  co_await Done<>([&hooks, loadLocal](auto done) { hooks.loadConfig(loadLocal, done); });
  // The asset system is ready before the first frame: nothing to wait for here.
  hooks.checkCertification([] { ModuleMgr::Ins().LoadModule<GlobalModule>(); });
  Node* top = &GetNode();
  while (top->Parent()) top = top->Parent();
  Engine::Get().world.KeepAcrossScenes(*top);
}

void GameRoot::Update(float dt) {
  auto& modules = ModuleMgr::Ins();
  // While this flag is set the timer keeps its value and no play time is added.
  if (modules.canshowADInside) return;
  timer += dt;
  // Play time grows in steps of 2: a timer at 1.99 plus a frame of 0.03 passes the mark, adds 2
  // and restarts from 0.
  if (timer > 2) {
    timer = 0;
    modules.playGameTime(modules.playGameTime() + 2);
  }
}

void GameRoot::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) Hooks().recordLoseFocus();
}

void Debuger::Describe(Fields& f) { f("loadLocal", loadLocal); }

VELMO_REGISTER(GameRoot);
VELMO_REGISTER(Debuger);

}  // namespace velmo
