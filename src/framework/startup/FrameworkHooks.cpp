/*
 * Fills the table of replaceable functions through which start-up code reaches configuration,
 * player data, services and the device. Hooks() hands out one shared table, given its defaults on
 * first use, so assigning a field changes the answer for later callers everywhere. Some defaults
 * forward to a manager, which they look up when called rather than when installed; others are
 * fixed answers or empty bodies that let start-up run through without a service.
 */
#include "framework/startup/FrameworkHooks.h"

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/ui/LanguageTable.h"
#include "framework/config/AppConst.h"
#include "framework/config/ConfigMgr.h"
#include "framework/data/PrefsFormat.h"
#include "framework/data/UserData.h"
#include "framework/localize/LocalizeMgr.h"
#include "framework/startup/GameRoot.h"

namespace velmo {

namespace {
// Takes the time from the engine's calendar, shifted by its offset from UTC, so an engine must
// exist when a hook records a time.
DateTime LocalNow() {
  auto& calendar = Engine::Get().calendar;
  return DateTime::FromUnix(calendar.UnixSeconds(), calendar.UtcOffsetSeconds());
}

// `done` is taken by value because it must outlive the suspension: the coroutine keeps its own
// copy until OnInit has finished.
Routine LoadConfiguration(std::function<void()> done) {
  co_await ConfigMgr::Ins().OnInit();
  done();
}
}  // namespace

void FrameworkHooks::Reset() {
  loadConfig = [](bool, std::function<void()> done) { GameRoot::Run(LoadConfiguration(std::move(done))); };
  // The return type is spelled out because a plain lambda would return the model by value, leaving
  // the hook's reference bound to a temporary.
  config = []() -> const ConfigModel& { return ConfigMgr::Ins().ConfigModel; };
  curVersion = [] { return AppConst::CurVersion(); };
  isAndroid = [] { return AppConst::IsAndroid(); };
  isGoogleAndroid = [] { return AppConst::IsGoogleAndroid(); };

  recordFirstLogin = [] { UserData::FirstLoginTime(LocalNow()); };
  firstLaunchVersion = [] { return UserData::FirstLaunchVersion(); };
  setFirstLaunchVersion = [](const std::string& version) { UserData::FirstLaunchVersion(version); };
  recordLoseFocus = [] { UserData::LoseFocusTime(LocalNow()); };
  isFirstEnterCareGame = [] { return UserData::IsFirstEnterCareGame(); };
  setFirstEnterCareGame = [](bool value) { UserData::IsFirstEnterCareGame(value); };
  isFinishedGuiYinHouZhi = [] { return UserData::IsFinishedGuiYinHouZhi(); };
  setFinishedGuiYinHouZhi = [](bool value) { UserData::IsFinishedGuiYinHouZhi(value); };
  soundEffectOn = [] { return true; };
  musicOn = [] { return true; };
  // The configuration's table first; the game's own texts fill in what it lacks.
  localizedValue = [](std::string_view id) {
    const LocalizeMgr& mgr = LocalizeMgr::Ins();
    std::string value = mgr.GetLocalizedValue(id);
    // A miss shows only as the placeholder text coming back. Without an engine, or without a Texts
    // part in it, that placeholder is what the caller gets.
    if (value != mgr.missingTextString || !Engine::Exists()) return value;
    const Texts* texts = Engine::Get().Find<Texts>();
    return texts ? texts->Get(id) : value;
  };

  // Calls back before returning, so whatever waits for the check continues within the same call.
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

  platformIsAndroid = [] { return false; };
  systemMemoryMB = [] { return SDL_GetSystemRAM(); };
  persistentDataPath = [] { return AppConst::PersistentDataPath(); };
  netAvailable = [] { return true; };
  isWifi = [] { return true; };
}

FrameworkHooks& Hooks() {
  // A local static is built once, at the first call, whatever the order in which other globals are
  // set up. It stays in place afterwards, so routines may hold the reference across a suspension.
  static FrameworkHooks hooks = [] {
    FrameworkHooks h;
    h.Reset();
    return h;
  }();
  return hooks;
}

}  // namespace velmo
