// The seam: messages a frame later, the journal's lines, the browser's command and the album's copies.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/EngineFixture.h"
#include "engine/TempFolder.h"
#include "platform/DeviceServices.h"
#include "platform/Install.h"

namespace velmo {
namespace {

using platform::Area;

// A base class of its own, listed before EngineTest, so the folder is built first and destroyed
// last. The engine's host, which keeps its journal in there, is gone by then.
struct Folder {
  test::TempFolder folder;
};

class PlatformTest : public Folder, public test::EngineTest {
 protected:
  PlatformTest() {
    // The launch hook notes the command and reports success, so no browser starts during the
    // tests.
    auto made = std::make_unique<platform::TestPlatform>(platform::DesktopOptions{
        .versionName = "2.0", .picturesFolder = folder.path() / "Pictures", .launch = [this](const auto& argv) {
          launched.push_back(argv);
          return true;
        }});
    // The pointer is taken before the move below hands the platform to the host. From then on it
    // only observes and is valid as long as the host keeps the platform.
    test = made.get();
    // Marks one area as absent, for the test that such calls stop at the host.
    test->missing = {Area::Attribution};
    // The true switches the journal on; JournalTest leaves this option out and gets none.
    host = &engine().Provide<platform::PlatformHost>(engine(), std::move(made),
                                                     platform::PlatformOptions{folder.path().string(), true});
  }
  std::string Journal() const { return test::ReadFile(folder.path() / "state" / "platform.jsonl"); }

  platform::TestPlatform* test;
  platform::PlatformHost* host;
  std::vector<std::vector<std::string>> launched;
};

TEST_F(PlatformTest, MessagesArriveInALaterFrameInOrder) {
  std::vector<std::string> got;
  host->Listen("Bridge", Owner::Run(), [&](std::string_view method, const std::string& text) {
    got.push_back(std::string(method) + ":" + text);
    // A message posted by a receiver waits for the next frame, so a receiver that answers itself
    // cannot keep one frame going forever.
    if (text == "1") host->Post("Bridge", "M", "3");  // sent while delivering: the next frame
  });
  host->Post("Bridge", "M", "1");
  host->Post("Nobody", "M", "x");  // no receiver: dropped
  host->Post("Bridge", "M", "2");
  // Post only queues; no receiver runs inside the call.
  EXPECT_TRUE(got.empty());
  Frames(1);
  EXPECT_EQ(got, (std::vector<std::string>{"M:1", "M:2"}));
  Frames(1);
  EXPECT_EQ(got.size(), 3u);
  // The message to Nobody must not linger in the queue either.
  EXPECT_EQ(host->Pending(), 0u);
}

TEST_F(PlatformTest, EveryCallIsAJournalLineAndAMissingAreaIsNeverCalled) {
  Frames(30);  // half a second of game time
  EXPECT_EQ(platform::AsString(host->Call(Area::Tools, "getVersionName")), "2.0");
  host->Call(Area::Activity, "vibratorOnce", {std::int64_t{30}, 1});
  host->Call(Area::Activity, "startShare", {std::string(R"({"path":"a \"b\""})")});
  // The missing area gives an empty result. Of the four calls made, three reach the platform and
  // three are in the journal.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(host->Call(Area::Attribution, "logAppFlyerEvent", {"x"})));
  EXPECT_EQ(test->calls.size(), 3u);
  // The text argument is escaped again for the journal: a quote becomes \" and the existing \"
  // becomes \\\", so each line stays valid JSON. The time is game time, 30 frames giving 0.5.
  EXPECT_EQ(Journal(),
            "{\"t\":0.5,\"method\":\"getVersionName\",\"args\":[]}\n"
            "{\"t\":0.5,\"method\":\"vibratorOnce\",\"args\":[30,1]}\n"
            "{\"t\":0.5,\"method\":\"startShare\",\"args\":[\"{\\\"path\\\":\\\"a \\\\\\\"b\\\\\\\"\\\"}\"]}\n");
}

TEST(JournalTest, IsOffUnlessAsked) {
  test::TempFolder folder;
  Engine engine;
  auto& host = engine.Provide<platform::PlatformHost>(engine, std::make_unique<platform::TestPlatform>(),
                                                      platform::PlatformOptions{folder.path().string()});
  host.Call(Area::Activity, "vibratorOnce", {std::int64_t{30}, 1});
  EXPECT_FALSE(host.GetJournal().On());
  // Not even the folder for the journal is created when it is off.
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "state"));
}

TEST_F(PlatformTest, OnlyWebAddressesGoToTheBrowserAsOneArgument) {
  struct Case {
    std::string url;
    bool opened;
  };
  // The first address holds characters a shell would act on, & and $(id), and is still accepted,
  // because it travels as a single argument. Leading dashes are refused, since the browser command
  // could read them as options, and so are spaces and line breaks.
  const Case cases[] = {
      {"https://example.org/privacy?a=1&b=$(id)", true},
      {"http://example.org/x;rm -rf", false},  // a space: not one address
      {"--help", false},
      {"-https://x", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"", false},
      {"https://x\n--dry-run", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    // Each case must see only its own launch, as the list belongs to the fixture.
    launched.clear();
    // The rule is checked alone and then through the host, so openURL cannot drift away from
    // BrowserCommand.
    const auto argv = platform::BrowserCommand(c.url);
    EXPECT_EQ(argv.has_value(), c.opened);
    EXPECT_EQ(platform::AsBool(host->Call(Area::Device, "openURL", {c.url})), c.opened);
    if (c.opened) {
      EXPECT_EQ(launched, (std::vector<std::vector<std::string>>{{"xdg-open", c.url}}));
    } else {
      EXPECT_TRUE(launched.empty());
    }
  }
}

TEST_F(PlatformTest, ADetachedProgramStartsWithoutAShell) {
  // Through a shell this name would be split into several commands and files.
  const auto target = folder.path() / "a b;touch c $(touch d)";
  ASSERT_TRUE(platform::SpawnDetached({"touch", target.string()}));
  // The program runs on its own after SpawnDetached returns, so the file may appear later. The
  // wait is at most about 3 seconds, 300 rounds of 10 ms, and ends as soon as the file exists.
  for (int i = 0; i < 300 && !std::filesystem::exists(target); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(std::filesystem::exists(target));
  for (const char* stray : {"a", "c", "d"}) EXPECT_FALSE(std::filesystem::exists(folder.path() / stray)) << stray;
  // An empty command is reported as not started.
  EXPECT_FALSE(platform::SpawnDetached({}));
}

TEST_F(PlatformTest, SavingToTheAlbumNeverWritesOverAFile) {
  // Both files share a name but differ in content, so an overwrite would show.
  folder.Write("photos/look.png", "new picture");
  folder.Write("Pictures/look.png", "the player's own");
  const auto save = [&] {
    return platform::AsString(host->Call(Area::Device, "saveToAlbum", {(folder.path() / "photos/look.png").string()}));
  };
  // Numbering starts at 2, and the second save moves on to 3 because the first one has taken look
  // (2).png.
  EXPECT_EQ(save(), (folder.path() / "Pictures/look (2).png").string());
  EXPECT_EQ(save(), (folder.path() / "Pictures/look (3).png").string());
  EXPECT_EQ(test::ReadFile(folder.path() / "Pictures/look.png"), "the player's own");
  EXPECT_EQ(test::ReadFile(folder.path() / "Pictures/look (3).png"), "new picture");
  // A source that does not exist gives an empty path instead of an error.
  EXPECT_EQ(platform::AsString(host->Call(Area::Device, "saveToAlbum", {(folder.path() / "missing.png").string()})),
            "");
}

TEST_F(PlatformTest, StartUpAndThePermissionAreAnswered) {
  std::vector<std::string> got;
  const auto note = [&](std::string_view method, const std::string& text) {
    got.push_back(std::string(method) + " " + text);
  };
  // Both receivers write into one list, which makes the order across them visible.
  host->Listen("SDKManager", Owner::Run(), note);
  host->Listen("PluginMgr", Owner::Run(), note);
  host->Call(Area::Control, "init");
  host->Call(Area::Activity, "RequestPhonePermissions");
  host->Call(Area::Ads, "loadSplash", {true});
  // One frame delivers everything the three calls posted.
  Frames(1);
  // The order follows the calls: init reports success and a loaded reward, the permission is
  // granted, then the splash is requested and fails.
  EXPECT_EQ(got, (std::vector<std::string>{
                     R"(CommCallback {"m":"Callback","d":"INIT_SUCCEED"})",
                     R"(CommCallback {"m":"Callback","d":"REWARD_LOADED"})",
                     "RequestDeviceInfoPermissionCallBack true",
                     R"(CommCallback {"m":"Callback","d":"SPLASH_REQUEST"})",
                     R"(CommCallback {"m":"Callback","d":"SPLASH_FAILED"})",
                 }));
}

}  // namespace
}  // namespace velmo
