/*
 * Reads the panel's JSON record and supplies the helpers for logging, cache names, folders and
 * list access. loadAD passes a fetched body to Parse, while CacheName and CacheFolder together
 * tell it where a copy is kept. The log helpers and PackagedFolder consult ADInsideConfigMgr; the
 * cache folder comes from the framework hooks.
 */
#include "services/promo/ADInsideUIData.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "framework/startup/FrameworkHooks.h"
#include "services/net/ServiceWeb.h"
#include "services/promo/ADInsideConfigMgr.h"

namespace velmo::ADInsideUI_UI {

namespace {

bool Debugging() {
  const ADInsideConfigMgr* config = ADInsideConfigMgr::Instance();
  return config && config->isDebug;
}

}  // namespace

// A missing key leaves its field empty and unknown keys are ignored, but one of the six with a
// wrong type rejects the whole record: {"version":"2"} is accepted, {"version":2} gives nothing.
std::optional<ADInsideUIData> ADInsideUIData::Parse(std::string_view body) {
  const auto json = ParseJson(body);
  if (!json.is_object()) return std::nullopt;
  ADInsideUIData data;
  for (auto [key, field] : {std::pair{"gifPath", &data.gifPath},
                            {"appPath", &data.appPath},
                            {"iconPath", &data.iconPath},
                            {"version", &data.version},
                            {"txtCN", &data.txtCN},
                            {"txtEN", &data.txtEN}}) {
    const auto it = json.find(key);
    if (it == json.end()) continue;
    if (!it->is_string()) return std::nullopt;
    *field = it->get<std::string>();
  }
  return data;
}

void Util::Log(std::string_view message) {
  if (Debugging()) log::Debug("{}", message);
}
void Util::LogWarning(std::string_view message) {
  if (Debugging()) log::Warn("{}", message);
}
void Util::LogError(std::string_view message) {
  if (Debugging()) log::Error("{}", message);
}

std::string Util::ToAdaptPlatform(const std::string& path) {
  if (path.starts_with("file://") || path.starts_with("http")) return path;
  return "file://" + path;
}

// An address ending in "/promo/panel.json" gives "panel.json", and one ending in "/" gives
// nothing. Names that merely begin with "preferences.db" are refused too, whereas "state" and
// "Download" have to match exactly.
std::optional<std::string> CacheName(std::string_view url) {
  const auto slash = url.rfind('/');
  const std::string name(slash == std::string_view::npos ? url : url.substr(slash + 1));
  // The explicit length 3 keeps the NUL in the set; without it the string would end before that
  // character.
  if (name.empty() || name == "." || name == ".." || name.find_first_of(std::string("\\:\0", 3)) != std::string::npos)
    return std::nullopt;
  // The save (and the files beside it), the device journal and the downloaded configuration.
  for (const char* own : {"preferences.db", "state", "Download"})
    if (name == own || (name.starts_with(own) && std::string_view(own) == "preferences.db")) return std::nullopt;
  std::error_code error;
  // A cached file could not take the place of a folder with the same name. This overload reports a
  // failure as false instead of throwing.
  if (std::filesystem::is_directory(CacheFolder() / name, error)) return std::nullopt;
  return name;
}

// A negative index gives 0 as well; the size is cast to int so that the comparison stays signed.
int At(const std::vector<int>& values, int index) {
  return index >= 0 && index < static_cast<int>(values.size()) ? values[index] : 0;
}
std::string At(const std::vector<std::string>& values, int index) {
  return index >= 0 && index < static_cast<int>(values.size()) ? values[index] : std::string();
}

std::filesystem::path CacheFolder() { return Hooks().persistentDataPath(); }
std::filesystem::path PackagedFolder() {
  if (!ADInsideConfigMgr::packagedFolder.empty()) return ADInsideConfigMgr::packagedFolder;
  const ContentLibrary* content = Engine::Get().Find<ContentLibrary>();
  return content ? content->Root() / "services" / "promo" : std::filesystem::path();
}

}  // namespace velmo::ADInsideUI_UI
