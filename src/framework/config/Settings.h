#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmo {

// Which build the game behaves as: `Dev` writes the debug log and shows the developer tools.
enum class Environment { Dev = 0, Production = 1 };

// What a run of the game is set up with, read from the settings file (docs/settings.md). Every address is
// empty by default: a request to an empty address fails at once, without being sent.
struct Settings {
  Environment environment = Environment::Production;
  std::string channel = "Android";  // the distribution channel the build stands for
  std::string language;    // "English", "ChineseSimplified", or a locale such as "en" or "zh-TW"; empty: the device's
  std::string dataFolder;  // the save, photos and downloaded configuration; empty: the working folder
  std::string pickFolder;  // a picture picked from the "gallery" is the newest one here; empty: a file dialog

  struct Servers {
    std::string assets;       // asset server base address for the Android and iOS channels
    std::string assetsOther;  // asset server base address for every other channel
    std::string identityCheck;
    std::string attribution;
    std::string crossPromotion;
  } servers;

  struct Policies {
    std::string privacy;   // the privacy-policy page
    std::string service;   // the service-policy page
    std::string identity;  // the authorities' page on the identity check
  } policies;

  // The signing keys of the identity check, per build. Secrets: read only from the settings file, never logged.
  struct SigningKeys {
    std::string android;
    std::string ios;
  } signingKeys;
  std::string storeId;  // the product's numeric store identifier, for the attribution query

  bool networkReachable = true;  // false: the device reports no network
};

// Reads a settings text (YAML, or JSON, which is YAML too). Keys that are left out keep their defaults. Nothing,
// with a reason in `error`, for a text that is not a mapping, an unknown key or a value of the wrong kind.
std::optional<Settings> ParseSettings(std::string_view text, std::string& error);
// Reads the settings file at `file`; a missing or unreadable file is an error like a malformed one.
std::optional<Settings> LoadSettings(const std::filesystem::path& file, std::string& error);

std::string_view EnvironmentName(Environment environment);

}  // namespace velmo
