#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/config/ConfigModel.h"

namespace velmo {

// What the start-up, the modules and the screens need of the configuration, the player data, the services and
// the device, in one place so that each can be answered by the part that owns it or by a test. By default the
// configuration, build constants, player data and texts come from their managers; the services and the
// progression answer as a fresh install with no platform would: an identity check that passes at once, no splash
// ad, sound and music on; the device is a desktop.
struct FrameworkHooks {
  // ---- configuration and build
  // Loads the configuration and calls `done` once it is parsed.
  std::function<void(bool loadLocal, std::function<void()> done)> loadConfig;
  std::function<const ConfigModel&()> config;
  std::function<std::string()> curVersion;
  std::function<bool()> isAndroid;  // the build's channel
  std::function<bool()> isGoogleAndroid;

  // ---- player data
  std::function<void()> recordFirstLogin;           // writes the first-login time unless one is stored
  std::function<std::string()> firstLaunchVersion;  // "" when none is stored
  std::function<void(const std::string&)> setFirstLaunchVersion;
  std::function<void()> recordLoseFocus;
  std::function<bool()> isFirstEnterCareGame;
  std::function<void(bool)> setFirstEnterCareGame;
  std::function<bool()> isFinishedGuiYinHouZhi;
  std::function<void(bool)> setFinishedGuiYinHouZhi;
  std::function<bool()> soundEffectOn;
  std::function<bool()> musicOn;
  // The text of a language key in the player's language.
  std::function<std::string(std::string_view id)> localizedValue;

  // ---- services
  std::function<void(std::function<void()> done)> checkCertification;
  std::function<void()> adInit;
  std::function<void()> analyticsInit;
  std::function<bool()> isOpenedSplashAd;
  std::function<bool()> isFinishSplashAd;
  std::function<void()> splashAdWaitTimedOut;
  std::function<void(std::string_view kind)> showInterstitial;
  std::function<void()> initAttribution;
  std::function<void()> completeLevelMilestone;  // one more care level begun, for attribution
  // Analytics: page, container, action and integer pairs; the task form carries a status.
  std::function<void(std::string_view page, std::string_view container, std::string_view action,
                     const std::vector<std::pair<std::string, int>>& pairs)>
      analyticsClick;
  std::function<void(std::string_view page, std::string_view container, std::string_view action,
                     const std::vector<std::pair<std::string, int>>& pairs, bool status)>
      analyticsTask;

  // ---- progression and care tools
  std::function<void()> initDataModels;  // care levels, mini games, economy, in this order
  std::function<void()> unloadDotLine;   // the dotted guide line
  std::function<void()> clearPeelOffSheets;
  std::function<void()> clearSkeletonCache;  // cached skeleton slot textures
  std::function<void()> careLevelLeft;       // the care-level counters that reset on leaving a level
  std::function<void()> resetGameCamera;     // focus reset and size 12, at once
  std::function<void()> releaseHomeRoom;     // lets the hidden room behind the home screen go, with its sheets
  std::function<bool()> carpetFinishedOnce;  // the carpet level's finish count is exactly 1
  std::function<void()> enterCarpetAsCareLevel;
  // The hub's first screen could not be opened (the home screens are not in this build): what to show instead.
  std::function<void()> noHomeScreen;

  // ---- device
  std::function<bool()> platformIsAndroid;  // the device, not the channel
  std::function<int()> systemMemoryMB;
  std::function<std::string()> persistentDataPath;
  std::function<bool()> netAvailable;
  std::function<bool()> isWifi;

  // Every hook back to its default.
  void Reset();
};

FrameworkHooks& Hooks();

}  // namespace velmo
