#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/net/ServiceWeb.h"

namespace velmo::ADInsideUI_UI {

// The panel's classes fetch through the services' web helpers.
using services::Fetch;
using services::IsWebAddress;

// What a cross-promotion panel shows, as its data file gives it.
struct ADInsideUIData {
  std::string gifPath, appPath, iconPath, version, txtCN, txtEN;
  // Nothing for a body that is not a JSON object, or has one of the six fields as anything but text.
  static std::optional<ADInsideUIData> Parse(std::string_view body);
};

// Log lines of the cross-promotion classes, written only while the configuration object's isDebug is on.
struct Util {
  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  // `path` as it stands when it begins with "file://" or "http", else as a "file://" address.
  static std::string ToAdaptPlatform(const std::string& path);
};

// The file name a cached copy of `url` goes by: the text after its last "/". Nothing when that is empty, "." or
// "..", holds a separator or NUL, or is the name of one of the game's own files or folders in the data folder.
std::optional<std::string> CacheName(std::string_view url);
// The entry at `index`, or 0 / empty when the array is too short.
int At(const std::vector<int>& values, int index);
std::string At(const std::vector<std::string>& values, int index);

// The folders of the cached and the packaged copies.
std::filesystem::path CacheFolder();
std::filesystem::path PackagedFolder();

}  // namespace velmo::ADInsideUI_UI
