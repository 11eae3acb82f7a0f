/*
 * Fetches six configuration texts side by side and passes each to the parser paired with its file
 * name. A parser that returns false sends its load on to the next source, so acceptance, not
 * arrival, ends the search. Accepted data lands in the manager's fields or in the localization and
 * A/B managers. The loads share only `finishedNum`: each raises it once on success, and
 * `LoadAllConfig` waits on that count.
 */
#include "framework/config/ConfigMgr.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/Engine.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "engine/storage/Files.h"
#include "framework/abtest/AbTestMgr.h"
#include "framework/config/AppConst.h"
#include "framework/localize/LocalizeMgr.h"
#include "framework/util/UtilLog.h"

namespace velmo {
namespace {

// Limits both the connecting and the request itself. The six loads overlap, so a silent server
// costs about one such wait, not six.
constexpr double kRequestSeconds = 2;

// Reuses the engine's `Http` if there is one and provides it on first need, so the loads share a
// single instance.
Http& Web() {
  auto& engine = Engine::Get();
  if (Http* http = engine.Find<Http>()) return *http;
  return engine.Provide<Http>(engine);
}

// An empty file yields an empty string, not nullopt, so it still reaches the parser, which
// decides. An empty path counts as missing, and the error code keeps the file check from throwing.
std::optional<std::string> ReadWhole(const std::filesystem::path& file) {
  std::error_code error;
  if (file.empty() || !std::filesystem::is_regular_file(file, error)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream all;
  all << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return all.str();
}

}  // namespace

ConfigMgr::ConfigMgr()
    : zhXDataParser([](const std::string& text, int index) {
        // The check proves only that the text parses; the parsed value is dropped and
        // `LoadZhXData` keeps the raw text.
        if (!ParseJson(text).is_discarded()) return true;
        log::Error("ZhXData_{}.json is not JSON", index);
        return false;
      }),
      onUnreadableShipped([](const std::string& message) {
        log::Error("{}", message);
        std::exit(EXIT_FAILURE);
      }) {}

Routine ConfigMgr::OnInit() { co_await LoadAllConfig(false); }

Routine ConfigMgr::LoadAllConfig(bool loadLocal) {
  loadLocal = false;
  // The order must match `kFiles`, because name and parser are paired by index: entry 2 is
  // ZhXData_1.json and loads room 1.
  const Parser parsers[6] = {
      [this](const std::string& t) { return ParseMainConfig(t); },
      [this](const std::string& t) { return ParseMultiLanguage(t); },
      [this](const std::string& t) { return LoadZhXData(t, 1); },
      [this](const std::string& t) { return LoadZhXData(t, 2); },
      [this](const std::string& t) { return LoadZhXData(t, 3); },
      [this](const std::string& t) { return LoadZhXData(t, 4); },
  };
  auto& routines = Engine::Get().routines;
  for (std::size_t i = 0; i < kFiles.size(); ++i)
    routines.Start(*this, LoadRemoteFile(AppConst::AssetServerUrl(), kFiles[i], loadLocal, parsers[i]));
  // The count is not reset here, so the wait holds only for the first run on a manager.
  co_await WaitUntil([this] { return finishedNum >= static_cast<int>(kFiles.size()); });
}

// The parameters are taken by value so that they live in the coroutine's frame and are still valid
// after the `co_await`.
Routine ConfigMgr::LoadRemoteFile(std::string serverUrl, std::string remoteFileName, bool local, Parser callback) {
  if (!local) {
    // The version is part of the path, so a text cached under one version is not picked up by
    // another.
    const std::string cachePath = AppConst::AssetCachePath(AppConst::CurVersion() + "/" + remoteFileName);
    if (serverUrl.empty()) {
      Util::Log("no asset server is set: {} is taken from the cache or the shipped copy", remoteFileName);
    } else {
      const std::string address = serverUrl + "/" + remoteFileName;
      const HttpResponse answer = co_await Web().Send(
          HttpRequest{.url = address, .connectTimeout = kRequestSeconds, .timeout = kRequestSeconds});
      if (answer.Ok()) {
        Util::Log("load" + address);
        Util::Log("Json Data: " + answer.body);
        if (callback(answer.body)) {
          // An empty cache path means there is nowhere to keep the text; the accepted body is used
          // all the same.
          if (!cachePath.empty()) WriteFileAtomically(cachePath, answer.body);
          Finish();
          co_return;
        }
        log::Warn("{} from the server was rejected; trying the cache", remoteFileName);
      } else if (answer.error.empty()) {
        log::Warn("GET {} answered {}", remoteFileName, answer.status);
      }
    }
    if (const auto cached = ReadWhole(cachePath)) {
      Util::Log("load" + cachePath);
      Util::Log("Json Data: " + *cached);
      if (callback(*cached)) {
        Finish();
        co_return;
      }
      log::Warn("the cached {} was rejected; taking the shipped copy", remoteFileName);
    }
  }
  const auto shipped = shippedFolder / remoteFileName;
  const auto text = ReadWhole(shipped);
  if (!text) {
    onUnreadableShipped("The game's own copy of " + remoteFileName + " cannot be read (" + shipped.string() +
                        "): the game is damaged and cannot start. Reinstall it.");
    // Reached when a replaced handler returns. `Finish` is not called, so the count stays short of
    // six and `LoadAllConfig` goes on waiting.
    co_return;
  }
  Util::Log("load" + shipped.string());
  Util::Log("Json Data: " + *text);
  if (!callback(*text)) {
    onUnreadableShipped("The game's own copy of " + remoteFileName + " (" + shipped.string() +
                        ") is damaged: the game cannot start. Reinstall it.");
    co_return;
  }
  Finish();
}

bool ConfigMgr::ParseMainConfig(const std::string& text) {
  // The type needs its namespace because the member `ConfigModel` hides it. Working on a local
  // model leaves the member untouched when the text is rejected.
  velmo::ConfigModel model;
  std::string error;
  if (!ReadConfigModel(text, model, error)) {
    log::Error("VelmoMainConfig.json: {}", error);
    return false;
  }
  // Must run before `OnInit`, which fills an empty list with six built-in orders and later edits
  // the sixth. With SDSwitch 0, three lists are rejected, while none at all passes.
  if (model.SDSwitch == 0 && model.MiniGameLevelOrder.size() < 6 && !model.MiniGameLevelOrder.empty()) {
    log::Error("VelmoMainConfig.json: SDSwitch 0 needs six lists in MiniGameLevelOrder, not {}",
               model.MiniGameLevelOrder.size());
    return false;
  }
  model.OnInit();
  // Runs on the completed model and before the move, which leaves the local one unusable.
  AbTestMgr::OnInit(model);
  ConfigModel = std::move(model);
  return true;
}

bool ConfigMgr::ParseMultiLanguage(const std::string& text) { return LocalizeMgr::Ins().OnInit(text); }

bool ConfigMgr::LoadZhXData(const std::string& text, int index) {
  // Returning true keeps an unknown room from counting as a rejected text, and the check keeps
  // `index - 1` within the array.
  if (index < 1 || index > 4) return true;
  // With no parser set, every text is accepted.
  if (zhXDataParser && !zhXDataParser(text, index)) return false;
  ZhXDataText[static_cast<std::size_t>(index - 1)] = text;
  return true;
}

}  // namespace velmo
