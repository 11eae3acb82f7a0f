#include "framework/startup/FrameworkHooks.h"

#include <SDL.h>

#include <filesystem>

namespace velmo {

namespace {
const ConfigModel& DefaultConfig() {
  static const ConfigModel model = [] {
    ConfigModel m;
    m.OnInit();
    return m;
  }();
  return model;
}
}  // namespace

void FrameworkHooks::Reset() {
  loadConfig = [](bool, std::function<void()> done) { done(); };
  config = []() -> const ConfigModel& { return DefaultConfig(); };
  curVersion = [] { return std::string(); };
  isAndroid = [] { return false; };
  isGoogleAndroid = [] { return false; };
  isDevEnvironment = [] { return false; };

  recordFirstLogin = [] {};
  firstLaunchVersion = [] { return std::string(); };
  setFirstLaunchVersion = [](const std::string&) {};
  recordLoseFocus = [] {};
  isFirstEnterCareGame = [] { return true; };
  setFirstEnterCareGame = [](bool) {};
  isFinishedGuiYinHouZhi = [] { return false; };
  setFinishedGuiYinHouZhi = [](bool) {};
  soundEffectOn = [] { return true; };
  musicOn = [] { return true; };
  localizedValue = [](std::string_view id) { return std::string(id); };

  checkCertification = [](std::function<void()> done) { done(); };
  adInit = [] {};
  analyticsInit = [] {};
  isOpenedSplashAd = [] { return false; };
  isFinishSplashAd = [] { return false; };
  splashAdWaitTimedOut = [] {};
  showInterstitial = [](std::string_view) {};
  initAttribution = [] {};
  completeLevelMilestone = [] {};
  analyticsClick = [](auto, auto, auto, const auto&) {};
  analyticsTask = [](auto, auto, auto, const auto&, bool) {};

  initDataModels = [] {};
  unloadDotLine = [] {};
  clearPeelOffSheets = [] {};
  clearSkeletonCache = [] {};
  careLevelLeft = [] {};
  resetGameCamera = [] {};
  carpetFinishedOnce = [] { return false; };
  enterCarpetAsCareLevel = [] {};

  systemMemoryMB = [] { return SDL_GetSystemRAM(); };
  persistentDataPath = [] { return std::filesystem::current_path().string(); };
  netAvailable = [] { return true; };
  isWifi = [] { return true; };
}

FrameworkHooks& Hooks() {
  static FrameworkHooks hooks = [] {
    FrameworkHooks h;
    h.Reset();
    return h;
  }();
  return hooks;
}

}  // namespace velmo
