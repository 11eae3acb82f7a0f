/*
 * Holds the run's settings and derives the version, the asset address and the local paths from
 * them. UseSettings should come first, since until then the getters answer from default settings.
 * The channel is a separate writable copy, so changing it alters the asset address but not the
 * stored settings.
 */
#include "framework/config/AppConst.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace velmo {
namespace {

// Built at first use, so a call during static initialisation elsewhere finds it ready.
Settings& Current() {
  static Settings settings;
  return settings;
}

}  // namespace

std::string AppConst::ChannelMacro = "Android";
std::function<std::string()> AppConst::versionSource;

void AppConst::UseSettings(Settings settings) {
  // Read before the move, which may leave the string empty.
  ChannelMacro = settings.channel;
  Current() = std::move(settings);
}

const Settings& AppConst::GetSettings() { return Current(); }

std::string AppConst::CurVersion() { return versionSource ? versionSource() : std::string(); }

Environment AppConst::Environment() { return Current().environment; }

std::string AppConst::AssetServerUrl() {
  const auto& servers = Current().servers;
  // Exact names count: "GoogleAndroid" and "HaiWaiIOS" get the other server.
  const std::string& base = IsAndroid() || IsIOS() ? servers.assets : servers.assetsOther;
  if (base.empty()) return {};
  return fmt::format("{}/Orvel/VelmoSalon/{}/{}/V{}", base, EnvironmentName(Environment()), ChannelMacro, CurVersion());
}

std::string AppConst::PersistentDataPath() {
  const std::string& folder = Current().dataFolder;
  return folder.empty() ? std::string(".") : folder;
}

std::string AppConst::AssetCachePath(std::string_view loadName) {
  // An empty version gives "/name": that is an empty folder, not the root.
  while (loadName.starts_with('/')) loadName.remove_prefix(1);
  const auto root = std::filesystem::path(PersistentDataPath()) / "Download";
  const auto path = JoinInside(root, loadName);
  if (!path) {
    log::Error("refused a download path that leaves the download folder: {}", loadName);
    return {};
  }
  std::error_code error;
  // This form reports through `error` instead of throwing, and a folder that already exists is no
  // error.
  std::filesystem::create_directories(path->parent_path(), error);
  if (error) {
    log::Error("could not make {}: {}", path->parent_path().string(), error.message());
    return {};
  }
  return path->string();
}

}  // namespace velmo
