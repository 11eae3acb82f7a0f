#pragma once
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Life.h"
#include "engine/core/Routine.h"
#include "framework/config/ConfigModel.h"
#include "framework/core/Singleton.h"

namespace velmo {

// The configuration the game starts with: the main configuration, the language table and the four
// decoration catalogues. Each file is asked of the asset server; when that fails, or its text is rejected,
// the copy cached from the last good download is used, and then the copy shipped with the game. A text is
// cached only once it has been accepted. Everything else reads the results through `Ins()`.
class ConfigMgr : public Object, public Singleton<ConfigMgr> {
 public:
  // Takes a file's text; false when the text is rejected (it is then neither used nor cached).
  using Parser = std::function<bool(const std::string& text)>;

  static constexpr std::array<const char*, 6> kFiles{"VelmoMainConfig.json", "MultiLanguage.txt", "ZhXData_1.json",
                                                     "ZhXData_2.json",       "ZhXData_3.json",    "ZhXData_4.json"};

  ConfigMgr();

  // Loads the six files; ends once all have been taken.
  Routine OnInit();
  // Starts the six loads side by side and waits until every one has been taken. Every file is first asked
  // of the server, whatever `loadLocal` says.
  Routine LoadAllConfig(bool loadLocal);
  // One file from `serverUrl` (an empty address fails at once, without a request), then the cache, then the
  // shipped copy; with `local`, the shipped copy only. A shipped copy that cannot be read or is rejected
  // ends the program through `onUnreadableShipped`.
  Routine LoadRemoteFile(std::string serverUrl, std::string remoteFileName, bool local, Parser callback);

  // The main configuration: read onto a new model, completed, and given its A/B group; then kept.
  bool ParseMainConfig(const std::string& text);
  bool ParseMultiLanguage(const std::string& text);
  // Room `index`'s catalogue (1 to 4), checked by `zhXDataParser` and kept in `ZhXDataText`; any other index
  // is taken without effect.
  bool LoadZhXData(const std::string& text, int index);

  // Files taken so far, 0 to 6 once per launch.
  int finishedNum = 0;
  velmo::ConfigModel ConfigModel;
  StarConsumption CurStarConsumption;
  // The accepted catalogue text of room N at N - 1; empty until it has loaded.
  std::array<std::string, 4> ZhXDataText;
  // Checks a catalogue's text for the decoration mode; by default, that it is JSON.
  std::function<bool(const std::string& text, int index)> zhXDataParser;
  // Where the shipped copies lie.
  std::filesystem::path shippedFolder = "content/framework/config";
  // Called when a shipped copy cannot be read or is rejected; by default logs the message and ends the program.
  std::function<void(const std::string& message)> onUnreadableShipped;

 private:
  void Finish() { ++finishedNum; }
};

}  // namespace velmo
