#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "framework/config/Settings.h"

namespace velmo {

// What the game knows about its build: channel, version, environment, and the addresses derived from them.
// Everything but the channel is read again at each call, from the settings in use and the platform.
class AppConst {
 public:
  // The settings of this run; the channel is taken from them.
  static void UseSettings(Settings settings);
  static const Settings& GetSettings();

  // The channel the build stands for ("Android" unless the settings say otherwise); writable.
  static std::string ChannelMacro;
  // The platform's version name for the app. Set by the platform once it is bound; until then "" is reported.
  static std::function<std::string()> versionSource;

  static std::string CurVersion();
  static velmo::Environment Environment();
  // The asset server's base address and "/Orvel/VelmoSalon/<environment>/<channel>/V<version>"; empty when the
  // settings give no base address for this channel, so that nothing is requested.
  static std::string AssetServerUrl();
  // The data folder + "/Download/" + `loadName`, with the folder that holds it made when missing. Empty, with an
  // error logged, when `loadName` would lead out of that folder or the folder cannot be made.
  static std::string AssetCachePath(std::string_view loadName);
  // The folder of the save, the photos and the downloads: the settings' data folder, or the working folder.
  static std::string PersistentDataPath();

  static bool IsAndroid() { return ChannelMacro == "Android"; }
  static bool IsGoogleAndroid() { return ChannelMacro == "GoogleAndroid"; }
  static bool IsHaiWaiIOS() { return ChannelMacro == "HaiWaiIOS"; }
  static bool IsIOS() { return ChannelMacro == "iOS"; }
};

}  // namespace velmo
