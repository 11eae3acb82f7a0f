/*
 * Brings the game from a loaded configuration to its first screen, and back to the home screen
 * later. OnLoad starts Initialize as a routine on the root object; it sets up audio and screens,
 * waits out the splash ad, prepares the data models, picks a quality level and opens the screens.
 * The quality choice is only recorded in static fields here.
 */
#include "framework/startup/GlobalModule.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "framework/audio/AudioMgr.h"
#include "framework/module/ModuleMgr.h"
#include "framework/res/ResMgr.h"
#include "framework/screen/UIMgr.h"
#include "framework/startup/FrameworkHooks.h"
#include "framework/startup/GameRoot.h"
#include "framework/util/UtilLog.h"

namespace velmo {

VELMO_MODULE(GlobalModule, "", ModuleType::Global);

void GlobalModule::OnLoad(const ModuleAttribute& attribute, const ArgTuple& tuple) {
  BaseModule::OnLoad(attribute, tuple);
  GameRoot::Run(Initialize());
}

void GlobalModule::OnUnload() {
  BaseModule::OnUnload();
  UIMgr::Close("HomePageUI");
}

void GlobalModule::OnBack() {
  ResMgr::LoadEmptyScene();
  Hooks().resetGameCamera();
  UIMgr::Open("HomeNewUI");
}

Routine GlobalModule::Initialize() {
  auto& hooks = Hooks();
  AudioMgr::Ins().OnInit();
  if (auto* ui = UIMgr::Ins()) ui->OnInit();
  hooks.adInit();
  hooks.analyticsInit();
  // Holds back the data models and the first screens until the ad has finished, timed out or been
  // skipped.
  co_await LoadSplashAd();
  hooks.initDataModels();
  QualityAdapt();
  Tweens::Get().Reserve(500, 50);
  UIMgr::Open("TipsUI");
  UIMgr::Open("GameTicketsConsumeUI");
  bool opened = false;
  if (hooks.isFirstEnterCareGame()) {
    for (const char* screen : {"HomeNewUI", "TopCommonUI", "BubbleAD"}) UIMgr::Close(screen);
    opened = UIMgr::Open("HomePageUI");
  } else {
    // The splash picture is removed from the open callback, so it covers the screen until
    // HomeNewUI is there. The search stops at the first match.
    opened = UIMgr::Open("HomeNewUI", {}, [](BaseUI&) {
      for (const auto& root : Engine::Get().world.Roots())
        if (Node* splash = root->FindDeep("SplashImage")) {
          splash->Destroy();
          break;
        }
    });
  }
  // Reset gives `noHomeScreen` no default, and calling an empty function would throw, hence the
  // test.
  if (!opened && hooks.noHomeScreen) hooks.noHomeScreen();
}

Routine GlobalModule::LoadSplashAd() {
  auto& hooks = Hooks();
  if (!hooks.isAndroid() || !hooks.config().showSplashAd) co_return;
  int curWaitDuration = 0;
  for (;;) {
    // Tested before the limit, so an ad that opens during the last second is still waited for, and
    // from then on without a time limit.
    if (hooks.isOpenedSplashAd()) {
      co_await WaitUntil([&hooks] { return hooks.isFinishSplashAd(); });
      co_return;
    }
    // With a duration of 3 and no ad, the checks fall at 0, 1, 2 and 3 seconds and the last one
    // times out. A duration of 0 gives up without waiting.
    if (curWaitDuration >= hooks.config().splashAdWaitDuration) {
      hooks.splashAdWaitTimedOut();
      co_return;
    }
    co_await Seconds(1);
    ++curWaitDuration;
    Util::Log("等待开屏广告{0}S", curWaitDuration);
  }
}

void GlobalModule::QualityAdapt() {
  auto& hooks = Hooks();
  const int memory = hooks.systemMemoryMB();
  // Quality drops only on an Android device with 2100 MB or less: 2048 there gives 30 frames,
  // while 2048 on a desktop keeps 60.
  if (memory > 2100 || !hooks.platformIsAndroid()) {
    targetFrameRate = 60;
    tweenSafeMode = true;
    return;
  }
  log::Info("系统内存：{0}M，自动降低质量", memory);
  targetFrameRate = 30;
  qualityLevel = 0;
  tweenSafeMode = false;
}

}  // namespace velmo
