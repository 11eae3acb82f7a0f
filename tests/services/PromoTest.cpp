// The cross-promotion panel: when it may show, where its data and media come from (server, cache, package),
// what it caches, and that hostile addresses and broken media change nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/ClosedPort.h"
#include "engine/media/MakeMedia.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/ScreensFixture.h"
#include "services/promo/ADInsideConfigMgr.h"
#include "services/promo/ADInsideCtrl.h"
#include "services/promo/ADInsideUI.h"
#include "services/promo/ADInsideUIData.h"
#include "services/promo/MediaViews.h"

namespace velmo {
namespace {

using namespace ADInsideUI_UI;
namespace fs = std::filesystem;

// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// caller goes on; an existing file is replaced.
void Write(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// SavePng writes to a path, so the picture takes a detour through a file, which is removed again
// to leave nothing extra in the folder that the tests inspect as the cache.
std::string Png(const fs::path& folder) {
  Bitmap icon(8, 8, {240, 120, 160, 255});
  const auto file = folder / "made.png";
  icon.SavePng(file.string());
  std::string bytes = test::ReadFile(file);
  fs::remove(file);
  return bytes;
}

// Both panels of the preview scene against a local server that holds version 1 of the content. The
// inherited folder plays the cache and `packaged` the files shipped with the game, so a test
// decides which of the three sources can answer by what it writes, removes or points at a closed
// port.
class PromoTest : public test::ServiceScreensTest {
 protected:
  PromoTest() {
    world().Create("Config").Add<ADInsideConfigMgr>();
    // This folder is static and starts empty, so the package offers nothing until a test writes to
    // it. The destructor clears it, or the next test would look in a folder that is gone.
    ADInsideConfigMgr::packagedFolder = packaged.path();
    scene = engine().Service<ContentLibrary>().InstantiateNow("services/preview/promo.json", nullptr);
    gifCtrl = scene->FindDeep("GifPanel")->Get<ADInsideCtrl>();
    videoCtrl = scene->FindDeep("VideoPanel")->Get<ADInsideCtrl>();
    ModuleMgr::Ins().canShowADInside(true);
    config().ADInside.showInside = {1, 1, 1, 1};
    // Only position 0 has an address; the empty ones let the tests see what the other positions
    // fall back to.
    config().ADInside.jsonPath = {server.Base() + "/promo/ADInsideData.json", "", "", ""};
    gif = test::MakeGif(4, 2, {{255, 0, 0}, {0, 255, 0}}, 10, 2);
    video = test::MakeVideo(32, 32, 10, {60, 180});
    icon = Png(folder.path());
    Serve("1", "/promo/clip.gif");
  }
  ~PromoTest() override { ADInsideConfigMgr::packagedFolder.clear(); }

  // Builds the data record with its icon and media on this test's own server, whose port differs
  // from run to run. An empty `app` stands for the ordinary store address.
  std::string Data(const std::string& version, const std::string& media, const std::string& app = "") const {
    return nlohmann::json{{"gifPath", server.Base() + media},
                          {"appPath", app.empty() ? "https://store.velmo.invalid/app/pawpaw" : app},
                          {"iconPath", server.Base() + "/promo/icon.png"},
                          {"version", version},
                          {"txtCN", "爪爪乐园"},
                          {"txtEN", "Pawpaw Park"}}
        .dump();
  }
  // Puts up everything at once. `media` decides only which clip the record names; the GIF and the
  // video are both served either way.
  void Serve(const std::string& version, const std::string& media) {
    server.Serve("/promo/ADInsideData.json", {200, Data(version, media)});
    server.Serve("/promo/icon.png", {200, icon});
    server.Serve("/promo/clip.gif", {200, gif});
    server.Serve("/promo/clip.mpg", {200, video});
  }
  // Hides the panel, starts it afresh at a position and waits up to 8 seconds of game time for two
  // loads. The outcome of the wait is ignored on purpose of the callers: content that never
  // arrives shows as a scale of 0. The last 2.2 seconds let the pop-up finish, and the countdown
  // test reckons with them.
  ADInsideUI& Show(ADInsideCtrl& ctrl, int position = 0) {
    ctrl.adInside->GetNode().SetActive(false);
    Frames(1);
    ctrl.Init(position);
    Until([&] { return ADInsideUI::loadNum >= 2; }, 8);
    Play(2.2);
    return *ctrl.adInside;
  }
  // Tells a panel that popped up (1) from one that was started but stayed invisible (0), which the
  // active flag alone would not show.
  float Scale(const ADInsideUI& panel) const { return panel.GetNode().Scale().x; }
  bool Cached(const std::string& name) const { return fs::exists(folder.path() / name); }

  test::TempFolder packaged;
  Node* scene = nullptr;
  ADInsideCtrl* gifCtrl = nullptr;
  ADInsideCtrl* videoCtrl = nullptr;
  std::string gif, video, icon;
};

TEST_F(PromoTest, ThePanelShowsOnlyWhereItIsSwitchedOnListedAndDue) {
  struct Case {
    const char* what;
    std::vector<int> showInside, insidePosition;
    bool due;
    int position;
    bool shows;
  };
  // In the "short arrays" case position 2 is listed, but showInside has a single entry, so index 2
  // lies past its end and has to count as switched off.
  for (const Case& c : {Case{"default", {0, 0, 0, 0}, {0, 1, 2, 3}, true, 0, false},
                        Case{"not due", {1, 1, 1, 1}, {0, 1, 2, 3}, false, 0, false},
                        Case{"not listed", {1, 1, 1, 1}, {1, 2, 3}, true, 0, false},
                        Case{"short arrays", {1}, {0, 1, 2, 3}, true, 2, false},
                        Case{"switched on", {0, 0, 1, 0}, {0, 1, 2, 3}, true, 2, true}}) {
    SCOPED_TRACE(c.what);
    // Hidden first, so that a panel left showing by an earlier case cannot pass for this one's
    // result.
    gifCtrl->adInside->GetNode().SetActive(false);
    config().ADInside.showInside = c.showInside;
    config().ADInside.insidePosition = c.insidePosition;
    // The reset comes before the due flag is set, so each case starts without what the one before
    // left in the manager.
    ModuleMgr::Ins().Reset();
    ModuleMgr::Ins().canShowADInside(c.due);
    gifCtrl->Init(c.position);
    EXPECT_EQ(gifCtrl->adInside->GetNode().ActiveSelf(), c.shows);
  }
  // Position 1's empty address is position 0's.
  gifCtrl->Init(1);
  EXPECT_EQ(gifCtrl->adInside->jsonPath, server.Base() + "/promo/ADInsideData.json");
  // Without addresses: the settings' server, else a host that answers nobody.
  config().ADInside.jsonPath = {};
  // The expected file name differs along with the host: position 3 ends in ADInsideUIData.json,
  // while position 1 below ends in ADInsideData.json.
  gifCtrl->Init(3);
  EXPECT_EQ(gifCtrl->adInside->jsonPath, "https://promo.velmo.invalid/ADInsideUIData.json");
  Settings settings = AppConst::GetSettings();
  settings.servers.crossPromotion = "https://promo.example";
  // Settings are swapped as a whole, hence the changed copy. The fixture's destructor puts the
  // defaults back.
  AppConst::UseSettings(settings);
  gifCtrl->Init(1);
  EXPECT_EQ(gifCtrl->adInside->jsonPath, "https://promo.example/ADInsideData.json");
}

TEST_F(PromoTest, NewContentIsFetchedCachedAndPopsUpWithItsGif) {
  ADInsideUI& panel = Show(*gifCtrl);
  EXPECT_FLOAT_EQ(Scale(panel), 1);
  EXPECT_EQ(ADInsideUI::ADInsideUIVersion(), "1");
  EXPECT_EQ(panel.txt->Shown(), "Pawpaw Park");
  for (const char* name : {"ADInsideData.json", "icon.png", "clip.gif"}) EXPECT_TRUE(Cached(name)) << name;
  // Two passes over the two frames, then the last one stays.
  LoopixImage& player = *panel.m_loopixImage;
  EXPECT_EQ(player.loopCount(), 2);
  Play(1);
  EXPECT_EQ(player.nowState(), LoopixImage::State::Ready);
  // Frame indices start at 0, so 1 is the second and last frame of the GIF.
  EXPECT_EQ(player.frameIndex(), 1);
  // The GIF panel has no countdown and no close button.
  EXPECT_FALSE(gifCtrl->btn_close->GetNode().ActiveSelf());

  // The same version again: the data file is asked for but not rewritten, the media come from the cache.
  const std::size_t mediaAsked = server.Count("/promo/clip.gif");
  Write(folder.path() / "ADInsideData.json", Data("1", "/promo/clip.gif"));
  // The stamp is taken after the test's own write, so a later time could only come from the panel
  // storing the file again.
  const auto stamp = fs::last_write_time(folder.path() / "ADInsideData.json");
  Show(*gifCtrl);
  // One request from each of the two Show calls: the version can only be compared once the data
  // has been fetched.
  EXPECT_EQ(server.Count("/promo/ADInsideData.json"), 2u);
  EXPECT_EQ(server.Count("/promo/clip.gif"), mediaAsked);
  EXPECT_EQ(fs::last_write_time(folder.path() / "ADInsideData.json"), stamp);
  EXPECT_FLOAT_EQ(Scale(panel), 1);
}

TEST_F(PromoTest, OfflineTheCachedCopyServesAndThePackagedOneOnlyWithoutIt) {
  Show(*gifCtrl);  // fills the cache
  Write(packaged.path() / "ADInsideData.json", Data("packaged", "/promo/clip.gif"));
  // The address still ends in ADInsideData.json, so the cached file of that name is found although
  // the server is out of reach.
  config().ADInside.jsonPath = {test::ClosedBase() + "/promo/ADInsideData.json"};
  ADInsideUI& panel = Show(*gifCtrl);
  EXPECT_EQ(panel.Data().version, "1");  // the cache, not the package
  EXPECT_FLOAT_EQ(Scale(panel), 1);

  // No cache: the package, whose media (named like the cached ones) are packaged too.
  for (const char* name : {"ADInsideData.json", "icon.png", "clip.gif"}) fs::remove(folder.path() / name);
  // The media addresses lead to a closed port as well, so the pictures can come only from the
  // packaged files of the same names.
  Write(packaged.path() / "ADInsideData.json", nlohmann::json{{"gifPath", test::ClosedBase() + "/clip.gif"},
                                                              {"iconPath", test::ClosedBase() + "/icon.png"},
                                                              {"version", "packaged"},
                                                              {"txtEN", "Pawpaw Park"}}
                                                   .dump());
  Write(packaged.path() / "clip.gif", gif);
  Write(packaged.path() / "icon.png", icon);
  Show(*gifCtrl);
  EXPECT_EQ(panel.Data().version, "packaged");
  EXPECT_FLOAT_EQ(Scale(panel), 1);
  EXPECT_FALSE(Cached("ADInsideData.json"));  // a copy read offline is not cached again

  // Found nowhere: the panel stays invisible.
  fs::remove(packaged.path() / "clip.gif");
  // The data and the icon are still packaged; one missing medium is enough to keep the panel from
  // popping up.
  Show(*gifCtrl);
  EXPECT_FLOAT_EQ(Scale(panel), 0);
}

TEST_F(PromoTest, TheShippedPackageShowsTheInventedAppOffline) {
  // Replaces the fixture's empty package with the content the game ships.
  ADInsideConfigMgr::packagedFolder = fs::path(VELMO_CONTENT_DIR) / "services" / "promo";
  config().ADInside.jsonPath = {};  // the reserved host, which answers nobody
  for (ADInsideCtrl* ctrl : {gifCtrl, videoCtrl}) {
    ADInsideUI& panel = Show(*ctrl, 2);
    EXPECT_FLOAT_EQ(Scale(panel), 1);
    EXPECT_EQ(panel.Data().version, "packaged-1");
    EXPECT_NE(panel.txt->Shown().find("Pawpaw Park"), std::string::npos);
    // The shipped icon measures 256 by 256 and the fixture's own 8 by 8, so the size proves which
    // one was loaded.
    EXPECT_EQ(panel.m_uniIconImage->icon->GetTexture()->Size(), glm::ivec2(256, 256));
  }
  // A loop count of 0 means the GIF repeats without end, so it is still playing after the 2.2
  // seconds in Show.
  EXPECT_EQ(gifCtrl->adInside->m_loopixImage->loopCount(), 0);
  EXPECT_EQ(gifCtrl->adInside->m_loopixImage->nowState(), LoopixImage::State::Playing);
  EXPECT_TRUE(videoCtrl->adInside->m_uniVideo->player->Playing());  // the GIF, as a video
  EXPECT_FALSE(Cached("ADInsideData2.json"));
}

TEST_F(PromoTest, TheVideoPanelCountsDownClosesItselfAndATapJumpsOnce) {
  // Replaced before the panel starts. Position 1 has no address of its own and reads this same
  // data through position 0's.
  Serve("2", "/promo/clip.mpg");
  ADInsideUI& panel = Show(*videoCtrl, 1);
  ASSERT_FLOAT_EQ(Scale(panel), 1);
  EXPECT_TRUE(panel.m_uniVideo->player->Playing());
  EXPECT_TRUE(Cached("clip.mpg"));
  Node& badge = *videoCtrl->txt_CountDown->GetNode().Parent();
  EXPECT_TRUE(badge.ActiveSelf());
  EXPECT_TRUE(videoCtrl->btn_close->GetNode().ActiveSelf());
  // Shown counts 21 down; 2.2 seconds have gone by since the video arrived.
  EXPECT_EQ(videoCtrl->txt_CountDown->Shown(), "18");

  ClearCalls();
  Tap(panel.GetNode());
  std::vector<std::string> order;
  // Keeping only these calls lets one comparison check that the click is logged before the store
  // opens, and that each happens once.
  for (const auto& c : test->calls)
    if (c.method == "openURL" || c.method.find("Click") != std::string::npos) order.push_back(c.method);
  EXPECT_EQ(order, (std::vector<std::string>{"logClickEventWithPage", "openURL"}));
  ASSERT_EQ(test->CallsOf("openURL").size(), 1u);
  EXPECT_EQ(std::get<std::string>(test->CallsOf("openURL")[0].at(0)), "https://store.velmo.invalid/app/pawpaw");
  bool touched = false;
  for (const auto& line : Analytics()) touched |= line.find("touch") != std::string::npos;
  EXPECT_TRUE(touched);

  // With the 2.2 seconds from Show this makes 21.2, just past the 21 at which the panel closes.
  Play(19);
  EXPECT_FALSE(videoCtrl->GetNode().ActiveSelf());  // closed itself 21 seconds after the video came

  // Shown again on the same object: one tap is still one jump.
  videoCtrl->GetNode().SetActive(true);
  // Init runs a second time on the same controller. If it added another tap handler without
  // dropping the first, the tap below would open the store twice.
  Show(*videoCtrl, 1);
  ClearCalls();
  Tap(panel.GetNode());
  EXPECT_EQ(test->CallsOf("openURL").size(), 1u);

  // Where the countdown is 0 there is neither countdown nor close button.
  Show(*videoCtrl, 0);
  EXPECT_FALSE(badge.ActiveSelf());
  EXPECT_FALSE(videoCtrl->btn_close->GetNode().ActiveSelf());
}

TEST_F(PromoTest, HostileAddressesAndBrokenMediaChangeNothing) {
  // A bare path gains the file scheme and a web address passes unchanged. The third case has
  // "http" in the middle, which a search anywhere in the text would mistake for a web address.
  EXPECT_EQ(Util::ToAdaptPlatform("/data/x.json"), "file:///data/x.json");
  EXPECT_EQ(Util::ToAdaptPlatform("https://a/x.json"), "https://a/x.json");
  EXPECT_EQ(Util::ToAdaptPlatform("/data/http/x.json"), "file:///data/http/x.json");  // a prefix, not a part
  // The last part of an address becomes a file name in the data folder. Refused here are an empty
  // name, the dot names, a backslash, and names such as the save's, its journal's and that of the
  // state folder.
  for (const char* url : {"https://a/", "https://a/.", "https://a/..", "https://a/b\\c", "https://a/preferences.db",
                          "https://a/preferences.db-journal", "https://a/state", "https://a/Download"})
    EXPECT_FALSE(CacheName(url)) << url;
  EXPECT_EQ(CacheName("https://a/b/clip.gif"), "clip.gif");

  Show(*gifCtrl);
  const std::string cachedData = test::ReadFile(folder.path() / "ADInsideData.json");
  const std::string save = test::ReadFile(folder.path() / "preferences.db");

  // Data files that are not the record leave the cache alone, and the cached copy stands in.
  for (const std::string& body : {std::string("[1, 2]"), std::string(R"({"gifPath": 5})"), std::string("<html>")}) {
    SCOPED_TRACE(body);
    // The status is 200 for all three, so the request itself succeeds and only reading the body
    // can reject it: a list instead of an object, a number where an address belongs, and text that
    // is not JSON.
    server.Serve("/promo/ADInsideData.json", {200, body});
    ADInsideUI& panel = Show(*gifCtrl);
    EXPECT_EQ(test::ReadFile(folder.path() / "ADInsideData.json"), cachedData);
    EXPECT_EQ(panel.Data().version, "1");
  }

  // Addresses that are not the web's, or name the game's own files, are neither fetched, cached nor opened.
  const std::string local = "file://" + (folder.path() / "preferences.db").string();
  // The server really answers here with a valid record, so only the refusal of the name keeps it
  // from being stored over the save.
  server.Serve("/promo/preferences.db", {200, Data("9", "/promo/clip.gif")});
  // One address for each reason to refuse: a local file, a scheme other than the web's, and a web
  // address ending in the name of the save.
  for (const std::string& json :
       {local, std::string("ftp://a/ADInsideData.json"), server.Base() + "/promo/preferences.db"}) {
    SCOPED_TRACE(json);
    config().ADInside.jsonPath = {json};
    Show(*gifCtrl);
  }
  // Starts from a valid record and spoils only its addresses, so the record itself parses and each
  // address has to be refused on its own.
  nlohmann::json hostile = nlohmann::json::parse(Data("10", "/promo/clip.gif"));
  hostile["iconPath"] = local;
  hostile["gifPath"] = server.Base() + "/promo/state";
  hostile["appPath"] = "file:///etc/hosts";
  // A good GIF waits at this address, so a missing file cannot be what stops it.
  server.Serve("/promo/state", {200, gif});
  server.Serve("/promo/ADInsideData.json", {200, hostile.dump()});
  config().ADInside.jsonPath = {server.Base() + "/promo/ADInsideData.json"};
  ADInsideUI& panel = Show(*gifCtrl);
  EXPECT_FLOAT_EQ(Scale(panel), 0);  // the icon never came
  ClearCalls();
  Tap(panel.GetNode());
  EXPECT_TRUE(test->CallsOf("openURL").empty());
  // Asks for a regular file because "state" is also the folder of the platform's journal, which
  // may rightly exist.
  EXPECT_FALSE(fs::is_regular_file(folder.path() / "state"));
  // Only the beginning is compared, as the save may change while the game runs. The search on the
  // next line finds promotion data anywhere in it.
  EXPECT_EQ(test::ReadFile(folder.path() / "preferences.db").substr(0, 16), save.substr(0, 16));
  EXPECT_EQ(test::ReadFile(folder.path() / "preferences.db").find("gifPath"), std::string::npos);

  // Broken media: nothing pops up, nothing breaks.
  for (const char* media : {"/promo/clip.gif", "/promo/clip.mpg"}) {
    SCOPED_TRACE(media);
    // The version differs from the cached one, so the media are asked for again; under a known
    // version the good copies in the cache would serve and hide the broken ones.
    server.Serve("/promo/ADInsideData.json", {200, Data(std::string("broken") + media, media)});
    server.Serve("/promo/icon.png", {200, "not a picture"});
    // The first 20 bytes only, so the file begins like a GIF but breaks off.
    server.Serve("/promo/clip.gif", {200, gif.substr(0, 20)});
    server.Serve("/promo/clip.mpg", {200, "not a video"});
    ADInsideCtrl& ctrl = std::string(media).ends_with("gif") ? *gifCtrl : *videoCtrl;
    EXPECT_FLOAT_EQ(Scale(Show(ctrl, 0)), 0);
  }
}

// 50,000 levels as a downloaded cross-promotion file could hold them.
TEST(PromoDataTest, DeepDownloadsAreRefusedWhole) {
  // Every bracket is closed, so the text is well-formed JSON and must be refused for its depth
  // alone, without the parser running out of stack.
  EXPECT_FALSE(ADInsideUIData::Parse("{\"a\":" + std::string(50000, '[') + std::string(50000, ']') + "}"));
}

}  // namespace
}  // namespace velmo
