// The device bridge's calls and answers, and the developer's panel that only development builds get.
#include <gtest/gtest.h>

#include "devtools/GUITestMgr.h"
#include "services/ServicesFixture.h"
#include "services/device/PluginMgr.h"

namespace velmo {
namespace {

using Core::Mgr::TimerMgr::PluginMgr;

using DeviceTest = test::ServicesTest;

// Amplitudes are held within 1 to 255, so 0 and -5 become 1 and 300 becomes 255. The journal then
// shows that VibratorOnce applies the same limits: 300 goes in and 255 is sent, with the 30 before
// it unchanged.
TEST_F(DeviceTest, AmplitudesAreClampedAndEveryDeviceCallIsJournalled) {
  struct Case {
    int given, sent;
  };
  for (const Case c : {Case{0, 1}, Case{-5, 1}, Case{1, 1}, Case{2, 2}, Case{128, 128}, Case{300, 255}})
    EXPECT_EQ(PluginMgr::ClampAmplitude(c.given), c.sent) << c.given;
  PluginMgr& plugin = *PluginMgr::Ins();
  plugin.VibratorOnce(30, 300);
  plugin.VibratorWave(5000, 20);
  plugin.StopWaveVibrator();
  plugin.ShareImage("album/1.png");
  const std::string journal = Journal();
  // Each entry is searched for on its own, so the order of the calls is not checked. The share
  // request travels as one string holding JSON, which is why its inner quotes are escaped.
  for (
      const char* line :
      {R"("method":"vibratorOnce","args":[30,255]})", R"("method":"vibratorWave","args":[5000,20]})",
       R"("method":"StopVibratorWave","args":[]})",
       R"("method":"startShare","args":["{\"app\":\"wechat\",\"type\":\"image\",\"path\":\"album/1.png\",\"title\":\"title\",\"desc\":\"desc\",\"content\":\"content\"}"]})"})
    EXPECT_NE(journal.find(line), std::string::npos) << line;
}

// The call made while the option is off sends nothing and does not use up the single chance, since
// the first call after switching it on still goes through. The mark that stops the next one is
// stored in preferences.
TEST_F(DeviceTest, TheStoreReviewStartsOncePerInstallAndOnlyWhenConfigured) {
  PluginMgr& plugin = *PluginMgr::Ins();
  plugin.StartAppReview();
  EXPECT_TRUE(test->CallsOf("startAppReview").empty());
  config().popupAppReview = true;
  plugin.StartAppReview();
  plugin.StartAppReview();
  EXPECT_EQ(test->CallsOf("startAppReview").size(), 1u);
  EXPECT_EQ(prefs->GetInt("IsPopupAppReview"), 1);
}

// A second request replaces the waiting continuation of the first. Two answers then arrive: one
// runs continuation 2, and the other finds nothing left to run.
TEST_F(DeviceTest, OnlyTheLastPermissionContinuationRunsAndOnlyOnce) {
  PluginMgr& plugin = *PluginMgr::Ins();
  std::vector<int> ran;
  plugin.RequestDeviceInfoPermission([&] { ran.push_back(1); });
  plugin.RequestDeviceInfoPermission([&] { ran.push_back(2); });
  EXPECT_TRUE(ran.empty());
  Frames(1);  // both answers arrive
  EXPECT_EQ(ran, std::vector<int>{2});
}

// The photo hook calls done at once, so success is expected directly after SaveMedia, without
// running a frame.
TEST_F(DeviceTest, SavedMediaLandsInTheAlbumAndReportsSuccess) {
  services::ServiceContext::Get().savePhoto = [&](const std::string& path, std::function<void()> done) {
    EXPECT_EQ(path, "photo.png");
    done();
  };
  bool saved = false;
  PluginMgr::Ins()->SaveMedia("photo.png", NimboSDK::MediaType::Picture, [&] { saved = true; });
  EXPECT_TRUE(saved);
}

class PanelTest : public test::ServicesTest {};

TEST_F(PanelTest, ThePanelAndItsKeysExistOnlyInDevelopment) {
  Settings production;
  production.environment = Environment::Production;
  AppConst::UseSettings(production);
  EXPECT_EQ(devtools::GUITestMgr::CreateIfDevelopment(), nullptr);

  Settings dev;
  dev.environment = Environment::Dev;
  AppConst::UseSettings(dev);
  devtools::GUITestMgr* panel = devtools::GUITestMgr::CreateIfDevelopment();
  ASSERT_NE(panel, nullptr);
  panel->Key('a');
  panel->Key('a');
  panel->Key('D');
  // The speed of 2 reached here is what the production half below must still find after another
  // key press.
  EXPECT_FLOAT_EQ(engine().time.scale, 2);
  panel->Key('q');
  EXPECT_TRUE(panel->IsAvailableRewardVideo);
  panel->Press("激励状态：");
  EXPECT_EQ(config().showReward, 0);
  panel->Press("Show/Hide");
  EXPECT_TRUE(panel->IsShow);

  AppConst::UseSettings(production);  // a panel left over does nothing there
  // The same panel object is used after the switch, so the environment has to be checked at each
  // key and press, not only when the panel is created.
  panel->Key('a');
  panel->Press("激励状态：");
  EXPECT_FLOAT_EQ(engine().time.scale, 2);
  EXPECT_EQ(config().showReward, 0);
  engine().time.scale = 1;
}

}  // namespace
}  // namespace velmo
