// Start-up: the chain to the hub, the play-time counter, the splash-ad wait and the quality choice.
#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "framework/startup/GlobalModule.h"
#include "framework/startup/StartScene.h"

namespace velmo {
namespace {

class StartupTest : public test::FrameworkTest {
 protected:
  StartupTest() {
    // Both possible hub screens are added, so a test can check that one opened and that the other
    // did not.
    for (const char* screen : {"TipsUI", "GameTicketsConsumeUI", "HomePageUI", "HomeNewUI"}) AddScreen(screen);
    // By default the configuration is ready at once; a test that needs it late replaces this hook.
    Hooks().loadConfig = [](bool, std::function<void()> done) { done(); };
    Hooks().isAndroid = [] { return false; };  // no splash ad to wait for
  }
  // The journal tells that a screen was opened at some point, not that it is still open.
  bool Opened(const std::string& screen) const {
    const auto& j = test::ProbeUI::Journal();
    return std::find(j.begin(), j.end(), screen + ":open") != j.end();
  }
};

TEST_F(StartupTest, TheHubLoadsOnlyOnceTheConfigurationIsInAndOpensTheFirstScreens) {
  std::function<void()> configDone;
  // The callback is kept instead of called, which holds start-up at this step until the test lets
  // it go on.
  Hooks().loadConfig = [&](bool, std::function<void()> done) { configDone = std::move(done); };
  Hooks().isFirstEnterCareGame = [] { return false; };
  std::string firstVersion;
  Hooks().curVersion = [] { return std::string("1.4.0"); };
  Hooks().setFirstLaunchVersion = [&](const std::string& v) { firstVersion = v; };
  StartScene::Build();
  Frames(3);
  // Three frames have passed, yet no module is entered while the configuration is pending. The
  // first-launch version is stored without waiting for it.
  EXPECT_EQ(ModuleMgr::Ins().CurModule(), nullptr);
  EXPECT_EQ(firstVersion, "1.4.0");
  // Stops the test here if the hook was never reached, since calling an empty std::function would
  // throw.
  ASSERT_TRUE(configDone);

  configDone();
  Frames(3);
  ASSERT_NE(ModuleMgr::Ins().CurModule(), nullptr);
  EXPECT_EQ(ModuleMgr::Ins().CurModule(), ModuleMgr::Ins().globalModule());
  EXPECT_NE(AudioMgr::Ins().audioObj(), nullptr);
  EXPECT_TRUE(Opened("TipsUI"));
  EXPECT_TRUE(Opened("GameTicketsConsumeUI"));
  // The hook above says this is not the first entry, which leads to this screen; the next test
  // leaves the hook alone and gets HomePageUI.
  EXPECT_TRUE(Opened("HomeNewUI"));
  EXPECT_FALSE(Opened("HomePageUI"));
  EXPECT_EQ(world().Find("SplashCanvas/SplashImage"), nullptr);
  EXPECT_EQ(GlobalModule::targetFrameRate, 60);
}

TEST_F(StartupTest, ANewPlayerStartsOnTheHomePage) {
  StartScene::Build();
  Frames(4);
  EXPECT_TRUE(Opened("HomePageUI"));
  EXPECT_FALSE(Opened("HomeNewUI"));
}

TEST_F(StartupTest, PlayTimeStepsByTwoSecondsUntilTheCrossPromotionLatchIsSet) {
  world().Create("Root").Add<GameRoot>();
  // Frames of 0.07 s: 2.03 s at the 29th, which steps the counter; the remainder is dropped.
  Frames(28, 0.07);
  // 28 x 0.07 = 1.96 s, just short of a step.
  EXPECT_EQ(ModuleMgr::Ins().playGameTime(), 0);
  Frames(1, 0.07);
  EXPECT_EQ(ModuleMgr::Ins().playGameTime(), 2);
  Frames(28, 0.07);
  EXPECT_EQ(ModuleMgr::Ins().playGameTime(), 2);
  Frames(1, 0.07);
  EXPECT_EQ(ModuleMgr::Ins().playGameTime(), 4);
  ModuleMgr::Ins().canShowADInside(true);
  // 60 x 0.07 = 4.2 s would be two more steps, so an unchanged 4 shows that the latch stops the
  // counter.
  Frames(60, 0.07);
  EXPECT_EQ(ModuleMgr::Ins().playGameTime(), 4);
}

TEST_F(StartupTest, TheSplashAdIsWaitedForInWholeSecondsOrGivenUp) {
  struct Case {
    bool android;
    int waitDuration;
    int opensAfter;  // seconds; -1: never
    double endsAfter;
    bool timedOut;
  };
  const Case cases[] = {
      {false, 5, -1, 0, false},  // not Android: no wait
      {true, 0, -1, 0, true},    // nothing to wait for
      {true, 5, -1, 5, true},
      {true, 5, 2, 8, false},  // opens during the third wait: waits for its end, however long
  };
  for (const Case& c : cases) {
    ConfigModel config;
    config.OnInit();
    config.splashAdWaitDuration = c.waitDuration;
    double now = 0;
    bool timedOut = false;
    Hooks().config = [&]() -> const ConfigModel& { return config; };
    Hooks().isAndroid = [&] { return c.android; };
    // True only once the time has passed opensAfter; with -1 the ad never opens.
    Hooks().isOpenedSplashAd = [&] { return c.opensAfter >= 0 && now > c.opensAfter; };
    // The ad ends at 8 s, later than the 5 s limit, so the last case shows that an ad once open is
    // waited for beyond the limit without a time-out.
    Hooks().isFinishSplashAd = [&] { return now >= 8; };
    Hooks().splashAdWaitTimedOut = [&] { timedOut = true; };
    bool ended = false;
    // The flag is passed as a parameter because the lambda object is gone after this statement: a
    // capture would dangle when the routine resumes, while the parameter lives in the coroutine's
    // own frame.
    GameRoot::Run([](bool& flag) -> Routine {
      co_await GlobalModule::LoadSplashAd();
      flag = true;
    }(ended));
    // The 20 s bound ends the loop if the wait never does; the time check below then fails.
    while (!ended && now < 20) {
      Frames(1, 0.1);
      now += 0.1;
    }
    EXPECT_NEAR(now, c.endsAfter, 0.25) << c.waitDuration << " " << c.opensAfter;
    EXPECT_EQ(timedOut, c.timedOut) << c.waitDuration << " " << c.opensAfter;
  }
}

TEST(QualityAdapt, AndroidAt2100MegabytesOrLessRunsAt30AtTheLowestQuality) {
  struct Case {
    bool android;
    int memory;
    int fps;
    bool safeMode;
  };
  // 2100 and 2101 lie on either side of the limit; the 512 case shows that memory does not matter
  // off Android.
  for (const Case c : {Case{true, 2100, 30, false}, Case{true, 2101, 60, true}, Case{false, 512, 60, true}}) {
    Hooks().platformIsAndroid = [&] { return c.android; };
    Hooks().systemMemoryMB = [&] { return c.memory; };
    // Starting from -1 tells a level left alone from one set to the lowest, 0.
    GlobalModule::qualityLevel = -1;
    GlobalModule::QualityAdapt();
    EXPECT_EQ(GlobalModule::targetFrameRate, c.fps) << c.memory;
    EXPECT_EQ(GlobalModule::tweenSafeMode, c.safeMode) << c.memory;
    EXPECT_EQ(GlobalModule::qualityLevel, c.fps == 30 ? 0 : -1) << c.memory;
  }
  // The hooks refer to the loop's own variable, which no longer exists here, so they must not
  // outlive the test.
  Hooks().Reset();
}

}  // namespace
}  // namespace velmo
