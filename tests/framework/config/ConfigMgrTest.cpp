// The start-up configuration: served files are used and cached; a server that is down, slow, refusing or
// serving rubbish gives way to the cache and then to the shipped copy; nothing waits for an unset server.
#include "framework/config/ConfigMgr.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/EngineFixture.h"
#include "engine/LogCapture.h"
#include "engine/TempFolder.h"
#include "engine/net/Http.h"
#include "engine/storage/Preferences.h"
#include "framework/LoopbackFiles.h"
#include "framework/config/AppConst.h"
#include "framework/localize/LocalizeMgr.h"

namespace velmo {
namespace {

using Reply = test::LoopbackFiles::Reply;

// One text per file and source, each telling where it came from.
std::string MainConfig(int careLevel) { return fmt::format(R"({{"CareGameOrder": [{}]}})", careLevel); }
// The source name stands in the English column, the language that the fixture selects, so looking
// up ID_1 tells which copy was loaded.
std::string Language(std::string_view source) {
  return fmt::format("Key\tChineseSimplified\tEnglish\nID_1\t-\t{}\n", source);
}
// Three entries, with the source name in the last one's mdata.
std::string Catalogue(std::string_view source) {
  return fmt::format(R"([{{"mdata":"[]"}},{{"mdata":"[]"}},{{"mdata":"{}"}}])", source);
}

// Picks the text by file name; names other than the first two get a catalogue. The care level
// marks the main configuration alone and the source name marks the rest, so callers pass both.
std::string Text(std::string_view file, std::string_view source, int careLevel) {
  if (file == "VelmoMainConfig.json") return MainConfig(careLevel);
  if (file == "MultiLanguage.txt") return Language(source);
  return Catalogue(source);
}

// Gives a file three places to come from: the loopback server, the cache under Download/<version>
// in the data folder, and the shipped folder. Every place holds different text, so the loaded
// values name their source. By the tests' habit care level 1 means served, 7 cached and 3 shipped.
class ConfigMgrTest : public test::EngineTest {
 protected:
  test::TempFolder data, shipped;
  test::LoopbackFiles server;
  ConfigMgr mgr;
  std::vector<std::string> fatal;

  ConfigMgrTest() {
    engine().Provide<Preferences>(engine(), data.path());
    engine().Provide<Http>(engine());
    // Readable shipped copies exist from the start, so the last fallback succeeds unless a test
    // spoils it.
    for (const char* file : ConfigMgr::kFiles) shipped.Write(file, Text(file, "shipped", 3));
    Prepare(mgr);
    UseServer(server.Base());
    // The version is part of both the server path and the cache folder; it has to agree with Path,
    // Cached and the default in Cache.
    AppConst::versionSource = [] { return std::string("1.2"); };
  }
  ~ConfigMgrTest() override {
    // AppConst is static, so the settings and the version source are put back for the tests that
    // follow.
    AppConst::UseSettings({});
    AppConst::versionSource = nullptr;
  }

  // A manager goes through here before it loads, so that it reads the temporary shipped folder and
  // its complaints about unreadable copies land in `fatal`.
  void Prepare(ConfigMgr& m) {
    m.shippedFolder = shipped.path();
    m.onUnreadableShipped = [this](const std::string& message) { fatal.push_back(message); };
  }
  // Replaces the settings as a whole, so the data folder and the language must be set again along
  // with the server.
  void UseServer(const std::string& base) {
    Settings s;
    s.dataFolder = data.path().string();
    s.language = "English";
    s.servers.assets = base;
    AppConst::UseSettings(s);
  }
  static std::string Path(std::string_view file) {
    // Has to match the address that AppConst builds, down to the channel "Android" and the "V"
    // before the version, or the server is asked for a path it does not serve.
    return fmt::format("/Orvel/VelmoSalon/Production/Android/V1.2/{}", file);
  }
  void ServeAll(std::string_view source, int careLevel) {
    for (const char* file : ConfigMgr::kFiles) server.Serve(Path(file), {200, Text(file, source, careLevel)});
  }
  // Another version writes to a folder of its own, which a load for 1.2 must not read.
  void Cache(std::string_view source, int careLevel, std::string_view version = "1.2") {
    for (const char* file : ConfigMgr::kFiles)
      data.Write(fmt::format("Download/{}/{}", version, file), Text(file, source, careLevel));
  }
  std::filesystem::path Cached(std::string_view file) const { return data.path() / "Download/1.2" / file; }

  // Loads everything, a frame at a time; false if it has not finished within `seconds` of the wall clock.
  bool Load(double seconds = 4) {
    // Replies arrive over a real connection, so the limit is real time, while the routine itself
    // advances with the frames.
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    const RoutineHandle loading = engine().routines.Start(Owner::Run(), mgr.LoadAllConfig(true));
    while (loading.Running() && std::chrono::steady_clock::now() < until) Frames(1);
    // A routine that ended is not enough: all six files must also have been counted as finished.
    return !loading.Running() && mgr.finishedNum == 6;
  }
  // Where each kind of file came from: the care order of the main configuration, then the texts.
  void ExpectFrom(std::string_view source, int careLevel) {
    EXPECT_EQ(mgr.ConfigModel.CareGameOrder, std::vector<int>{careLevel}) << source;
    EXPECT_EQ(LocalizeMgr::Ins().GetLocalizedValue("ID_1"), source);
    for (const auto& text : mgr.ZhXDataText) EXPECT_EQ(text, Catalogue(source));
  }
};

TEST_F(ConfigMgrTest, ServedFilesAreUsedAndCachedForThisVersion) {
  ServeAll("served", 1);
  ASSERT_TRUE(Load());
  ExpectFrom("served", 1);
  // One request per file, with no repeats.
  EXPECT_EQ(server.hits, 6);
  for (const char* file : ConfigMgr::kFiles) EXPECT_EQ(test::ReadFile(Cached(file)), Text(file, "served", 1)) << file;
  EXPECT_TRUE(fatal.empty());
}

TEST_F(ConfigMgrTest, AFailingServerGivesWayToTheCacheWithinTheTimeOut) {
  // Both replies carry a readable body with care level 1. The status or the delay has to rule it
  // out, and a 1 in the result would show that it was used.
  const struct {
    const char* name;
    Reply reply;
  } cases[] = {
      {"error status", {500, MainConfig(1)}},
      {"slow", {200, MainConfig(1), 3.5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new manager per case, so the count and the model of the previous case cannot pass for this
    // one's.
    ConfigMgr fresh;
    Prepare(fresh);
    Cache("cached", 7);
    for (const char* file : ConfigMgr::kFiles) server.Serve(Path(file), c.reply);
    const auto began = std::chrono::steady_clock::now();
    const RoutineHandle loading = engine().routines.Start(Owner::Run(), fresh.LoadAllConfig(false));
    while (loading.Running() && std::chrono::steady_clock::now() - began < std::chrono::seconds(5)) Frames(1);
    ASSERT_FALSE(loading.Running());
    // The bound is below the slow reply's 3.5 s, so the load must have given up waiting and not
    // received it after all.
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(3200));  // the six run side by side
    EXPECT_EQ(fresh.ConfigModel.CareGameOrder, std::vector<int>{7});
    EXPECT_EQ(LocalizeMgr::Ins().GetLocalizedValue("ID_1"), "cached");
    EXPECT_EQ(test::ReadFile(Cached("VelmoMainConfig.json")), MainConfig(7));  // left as it was
  }
}

TEST_F(ConfigMgrTest, ServerDownWithoutACacheOfThisVersionTakesTheShippedCopiesAndCachesNothing) {
  UseServer(test::ClosedBase());
  // A cache exists, but for 1.1 while the game runs as 1.2. Care level 5 in the result would show
  // that it was read.
  Cache("older version", 5, "1.1");
  ASSERT_TRUE(Load());
  ExpectFrom("shipped", 3);
  // Falling back to a shipped copy must not write it into the cache.
  for (const char* file : ConfigMgr::kFiles) EXPECT_FALSE(std::filesystem::exists(Cached(file))) << file;
}

TEST_F(ConfigMgrTest, RejectedTextsAreNeitherUsedNorCached) {
  // Each served text below is refused by its reader; the cache stands in and keeps its own text.
  const struct {
    const char* file;
    const char* text;
  } cases[] = {
      {"VelmoMainConfig.json", "<html>gateway</html>"},
      {"VelmoMainConfig.json", R"({"SDSwitch": 0, "MiniGameLevelOrder": [[1], [2]]})"},
      {"VelmoMainConfig.json", R"({"CareGameOrder": "2, 10"})"},
      {"MultiLanguage.txt", "Key\tChineseSimplified\tEnglish\nID_1\ta\tb\nID_1\tc\td\n"},
      {"MultiLanguage.txt", "Key\tChineseSimplified\tEnglish\nID_1\tonly Chinese\n"},
      {"MultiLanguage.txt", ""},
      {"ZhXData_3.json", "[{\"mdata\":"},
  };
  // The texts fail in different ways: no JSON at all, JSON with fields the reader refuses, a
  // repeated key, a row with a column missing, an empty table and JSON cut off midway.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + ": " + c.text);
    ConfigMgr fresh;
    Prepare(fresh);
    ServeAll("served", 1);
    // Overrides a single file after ServeAll, so the other five still load from the server.
    server.Serve(Path(c.file), {200, c.text});
    // Earlier cases have cached good served copies. They are wiped so that the file under test has
    // just the cache entry written next.
    std::filesystem::remove_all(data.path() / "Download");
    data.Write(fmt::format("Download/1.2/{}", c.file), Text(c.file, "cached", 7));
    const RoutineHandle loading = engine().routines.Start(Owner::Run(), fresh.LoadAllConfig(false));
    for (int i = 0; i < 10 && loading.Running(); ++i) Frames(1);
    ASSERT_EQ(fresh.finishedNum, 6);
    EXPECT_EQ(test::ReadFile(Cached(c.file)), Text(c.file, "cached", 7));
    if (std::string_view(c.file) == "VelmoMainConfig.json")
      EXPECT_EQ(fresh.ConfigModel.CareGameOrder, std::vector<int>{7});
    if (std::string_view(c.file) == "MultiLanguage.txt")
      EXPECT_EQ(LocalizeMgr::Ins().GetLocalizedValue("ID_1"), "cached");
    // File number 3 is at index 2, as the list counts from 0.
    if (std::string_view(c.file) == "ZhXData_3.json") EXPECT_EQ(fresh.ZhXDataText[2], Catalogue("cached"));
  }
}

TEST_F(ConfigMgrTest, ARejectedCacheGivesWayToTheShippedCopy) {
  UseServer(test::ClosedBase());
  // This one file has a cache entry, and a broken one, so the load has to go past both server and
  // cache to care level 3.
  data.Write("Download/1.2/VelmoMainConfig.json", "{ broken");
  ASSERT_TRUE(Load());
  EXPECT_EQ(mgr.ConfigModel.CareGameOrder, std::vector<int>{3});
}

TEST_F(ConfigMgrTest, AnUnsetServerIsNotAskedAndNothingWaits) {
  UseServer("");
  EXPECT_EQ(AppConst::AssetServerUrl(), "");
  Cache("cached", 7);
  const RoutineHandle loading = engine().routines.Start(Owner::Run(), mgr.LoadAllConfig(false));
  // With no request to wait for, the cached files are read in the same call. The routine itself is
  // checked for its end one frame later.
  EXPECT_EQ(mgr.finishedNum, 6);  // inside the call, before any frame
  Frames(1);
  EXPECT_FALSE(loading.Running());
  // The loopback server is running all the while, so zero hits means that it was not asked.
  EXPECT_EQ(server.hits, 0);
  ExpectFrom("cached", 7);
}

TEST_F(ConfigMgrTest, AnUnreadableShippedCopyStopsTheStartOnceWithAMessage) {
  UseServer("");
  // One shipped file is missing and another is no JSON. With neither server nor cache to turn to,
  // both are fatal.
  std::filesystem::remove(shipped.path() / "MultiLanguage.txt");
  shipped.Write("ZhXData_2.json", "not json");
  test::LogCapture capture;
  const RoutineHandle loading = engine().routines.Start(Owner::Run(), mgr.LoadAllConfig(false));
  // Enough frames for a retry to show up as a third message.
  Frames(30);
  ASSERT_EQ(fatal.size(), 2u);  // once each, no retries
  EXPECT_NE(fatal[0].find("MultiLanguage.txt"), std::string::npos);
  EXPECT_NE(fatal[1].find("ZhXData_2.json"), std::string::npos);
  // Six files less the two unreadable ones. The routine waits for the full count, which is why it
  // is still running.
  EXPECT_EQ(mgr.finishedNum, 4);
  EXPECT_TRUE(loading.Running());  // the start does not go on
}

TEST_F(ConfigMgrTest, TheGamesOwnShippedCopiesLoad) {
  UseServer("");
  // Reads the content that ships with the game, so the values below have to be updated whenever
  // those files change.
  mgr.shippedFolder = std::filesystem::path(VELMO_CONTENT_DIR) / "framework/config";
  ASSERT_TRUE(Load());
  EXPECT_TRUE(fatal.empty());
  const auto& model = mgr.ConfigModel;
  EXPECT_FALSE(model.showSplashAd);
  EXPECT_EQ(model.CareGameOrder, (std::vector<int>{2, 10, 5, 1, 4, 6, 3, 9, 7, 8, 11}));
  EXPECT_EQ(model.MiniGameOrder, (std::vector<int>{1, 2, 3, 6, 5}));
  EXPECT_EQ(model.FirstLevelSevenDayOpen, 1);
  EXPECT_EQ(model.MiniGameLevelOrder.size(), 6u);  // completed by OnInit
  EXPECT_TRUE(LocalizeMgr::Ins().GetIsReady());
  EXPECT_EQ(LocalizeMgr::Ins().GetLocalizedValue("ID_15"), "Day ##");
  EXPECT_EQ(mgr.CurStarConsumption.props.size(), 66u);
}

TEST(AppConstTest, ServerAddressAndCachePathFollowChannelEnvironmentAndVersion) {
  test::TempFolder data;
  Settings s;
  s.dataFolder = data.path().string();
  s.servers.assets = "https://assets.example";
  s.servers.assetsOther = "https://other.example";
  AppConst::UseSettings(s);
  // Without a version source the version is empty and the address ends in a bare "V".
  EXPECT_EQ(AppConst::CurVersion(), "");
  EXPECT_EQ(AppConst::AssetServerUrl(), "https://assets.example/Orvel/VelmoSalon/Production/Android/V");
  AppConst::versionSource = [] { return std::string("2.0.1"); };
  // The channel decides both the host and a part of the path: GoogleAndroid goes to assetsOther
  // and has its own folder.
  AppConst::ChannelMacro = "GoogleAndroid";
  EXPECT_EQ(AppConst::AssetServerUrl(), "https://other.example/Orvel/VelmoSalon/Production/GoogleAndroid/V2.0.1");
  EXPECT_TRUE(AppConst::IsGoogleAndroid());
  EXPECT_FALSE(AppConst::IsAndroid());

  // The leading slash has to go before joining: std::filesystem would take "/MultiLanguage.txt" as
  // absolute and drop the data folder.
  EXPECT_EQ(AppConst::AssetCachePath("/MultiLanguage.txt"), (data.path() / "Download/MultiLanguage.txt").string());
  EXPECT_EQ(AppConst::AssetCachePath("2.0.1/sub/a.json"), (data.path() / "Download/2.0.1/sub/a.json").string());
  // Asking for a path already creates the folders above the file, so a caller can write to it
  // directly.
  EXPECT_TRUE(std::filesystem::is_directory(data.path() / "Download/2.0.1/sub"));
  {
    test::LogCapture capture;
    EXPECT_EQ(AppConst::AssetCachePath("../../escape/a.json"), "");  // a version name cannot lead out
    EXPECT_TRUE(capture.HasError({"download"}));
  }
  AppConst::versionSource = nullptr;
  // Also puts back the channel changed by hand above; the tests that build "Android" paths depend
  // on it.
  AppConst::UseSettings({});
  EXPECT_EQ(AppConst::ChannelMacro, "Android");
}

}  // namespace
}  // namespace velmo
