// Switching modules: the same class twice, reloads, the way back to the hub, care-level positions, a scene that
// does not load, and what a module owns ending with it.
#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "engine/LogCapture.h"
#include "framework/data/PrefsFormat.h"
#include "framework/startup/GlobalModule.h"

namespace velmo {
namespace {

// Runs module switches through the real module manager and checks them by a shared journal.
// Modules and screens both write to that one list, so its order shows how unloading, the loading
// screen and scene loading interleave. The fixture registers probe modules over tiny scenes and
// redirects the hooks for interstitials, analytics and progress into vectors. Part of a switch
// happens inside the call and the rest over later frames, so the tests step frames before they
// look at scenes, and clear the journal to look at one switch alone.
std::vector<std::string>& Journal() { return test::ProbeUI::Journal(); }

// A module that does the base class's work and leaves a trace of it. Each override calls the base
// first, so an entry means that the base step has ended, and whatever the base wrote to the
// journal stands before it. The load entry carries the first argument when there is one, as in
// "FwMini:load:first", which tells two loads of the same class apart.
class ProbeModule : public BaseModule {
 public:
  void OnLoad(const ModuleAttribute& attribute, const ArgTuple& tuple) override {
    BaseModule::OnLoad(attribute, tuple);
    Journal().push_back(ClassName() + ":load" + (tuple.Size() ? ":" + tuple.Get<std::string>(0) : ""));
  }
  void OnUnload() override {
    BaseModule::OnUnload();
    Journal().push_back(ClassName() + ":unload");
  }

 protected:
  void OnLoadFinished(const ArgTuple& tuple) override {
    BaseModule::OnLoadFinished(tuple);
    Journal().push_back(ClassName() + ":finished");
  }
};

class ModuleMgrTest : public test::FrameworkTest {
 protected:
  // Prepares all that a switch may ask for before a test starts one: screens, scene files, module
  // classes and hooks. FwMini and FwDeco share a scene and differ only in type, so a difference
  // between them comes from the type. FwLost names a scene that is not written here.
  ModuleMgrTest() {
    for (const char* screen : {"LoadUI", "GameUI", "HomeNewUI", "TipsUI", "GameTicketsConsumeUI", "HomePageUI"})
      AddScreen(screen);
    content.Write("CareScene", R"({"name": "CareScene", "children": [{"name": "Sink"}, {"name": "EditorCamera"}]})");
    content.Write("MiniScene", R"({"name": "MiniScene", "children": [{"name": "Board"}]})");
    AddModule<ProbeModule>("FwCare", ModuleAttribute("CareScene", ModuleType::Care));
    AddModule<ProbeModule>("FwMini", ModuleAttribute("MiniScene", ModuleType::MiniGame));
    AddModule<ProbeModule>("FwDeco", ModuleAttribute("MiniScene", ModuleType::ZhuangXiuGame));
    AddModule<ProbeModule>("FwLost", ModuleAttribute("NoSuchScene", ModuleType::Care));
    Hooks().showInterstitial = [this](std::string_view kind) { interstitials.emplace_back(kind); };
    // Keeps just the "again" pair of a click, joined to its action, so that other analytics values
    // do not disturb the comparisons.
    Hooks().analyticsClick = [this](auto, auto, std::string_view action, const auto& pairs) {
      for (const auto& [key, value] : pairs)
        if (key == "again") clicks.push_back(std::string(action) + ":again=" + std::to_string(value));
    };
    // The handler is bound to the fixture and collects every progress value in order, which lets a
    // test check that the bar never runs backwards.
    EventMgr::RegHandler(
        ToId(ELoadUI::OnUpdateProgress),
        EventHandler::Bind(this, "progress", [this](const ArgTuple* a) { progress.push_back(a->Get<float>(0)); }));
  }

  ModuleMgr& modules() { return ModuleMgr::Ins(); }
  // The hub as start-up leaves it, with the journal cleared.
  void StartHub() {
    modules().LoadModule<GlobalModule>();
    // The hub's own screens and scene need frames to arrive; clearing the journal sooner would let
    // their entries leak into the test.
    Frames(3);
    Journal().clear();
  }
  bool Has(const std::string& entry) const {
    return std::find(Journal().begin(), Journal().end(), entry) != Journal().end();
  }

  std::vector<std::string> interstitials, clicks;
  std::vector<float> progress;
};

TEST_F(ModuleMgrTest, TheCurrentClassAgainDoesNothingAndAReloadStartsAFreshOne) {
  modules().LoadModule("FwMini", ArgTuple(std::string("first")));
  BaseModule* first = modules().CurModule();
  modules().LoadModule("FwMini", ArgTuple(std::string("second")));
  EXPECT_EQ(modules().CurModule(), first);
  // The second call leaves no trace at all: neither an unload nor a load with "second". The
  // loading screen is missing too, as it has yet to be loaded and comes in the frames below.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"FwMini:load:first"}));
  Frames(3);
  EXPECT_EQ(Journal(),
            (std::vector<std::string>{"FwMini:load:first", "LoadUI:init", "LoadUI:open", "FwMini:finished"}));

  Journal().clear();
  modules().ReloadCurModule(ArgTuple(std::string("again")));
  // This time the loading screen is already loaded, so it opens within the call, without an init
  // entry and ahead of the new load entry. The old module is unloaded before either.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"FwMini:unload", "LoadUI:open", "FwMini:load:again"}));
  EXPECT_EQ(BaseModule::EnterCareOrigin, 2);
  EXPECT_EQ(modules().CurModule()->ClassName(), "FwMini");
}

TEST_F(ModuleMgrTest, AClassThatIsNotBuiltIsNotEntered) {
  modules().LoadModule("FwMini");
  // No module is registered under this name, and the refusal must come before the running module
  // is unloaded.
  modules().LoadModule("Level99Module");
  EXPECT_EQ(modules().CurModule()->ClassName(), "FwMini");
}

TEST_F(ModuleMgrTest, ACareLevelLoadsItsSceneBehindTheLoadingScreenAndCountsFirstEntries) {
  world().Create("OldScene");
  modules().LoadModule("FwCare");
  // Right after the call the screen may be there or still on its way; both are fine.
  EXPECT_TRUE(mgr().GetUI("LoadUI") || mgr().IsLoading("LoadUI"));
  Frames(4);
  EXPECT_TRUE(Has("FwCare:finished"));
  EXPECT_FALSE(progress.empty());
  EXPECT_EQ(world().Find("OldScene"), nullptr);
  ASSERT_NE(world().Find("Sink"), nullptr);
  // The scene file lists this node like the others, but loading a module's scene leaves it
  // switched off.
  EXPECT_FALSE(world().Find("EditorCamera")->ActiveSelf());
  EXPECT_TRUE(mgr().GetUI("GameUI") && mgr().GetUI("GameUI")->activeSelf());
  // The loading screen stays for the level to close.
  EXPECT_TRUE(mgr().GetUI("LoadUI")->activeSelf());

  modules().ReloadCurModule();
  // The first entry reports 1 and the reload -1, told apart by the stored flag whose key ends in
  // the role index.
  Frames(4);
  // FwCare's scene carries no "Level" number: its role index is -999 both times.
  EXPECT_EQ(clicks, (std::vector<std::string>{"huli_open:again=1", "huli_open:again=-1"}));
  EXPECT_EQ(prefs.GetInt("isFirstPlayLevel-999"), 1);
}

TEST_F(ModuleMgrTest, LeavingACareLevelShowsTheLoadingScreenWithRisingProgressThenTheHub) {
  StartHub();
  BaseModule* hub = modules().CurModule();
  modules().LoadModule("FwCare");
  Frames(4);
  Journal().clear();
  // Entering the level also reported progress; without this the values would start again from the
  // beginning and not be sorted.
  progress.clear();

  modules().UnloadCurModule(false);
  // The loading screen is cached and already open: the hub is back at once, behind it.
  EXPECT_EQ(modules().CurModule(), hub);
  EXPECT_TRUE(Has("FwCare:unload"));
  double shown = 0;
  // Steps of 0.05 s measure how long the screen stays up. The limit of 5 s ends the loop if it
  // never closes.
  while (mgr().GetUI("LoadUI")->activeSelf() && shown < 5) {
    Frames(1, 0.05);
    shown += 0.05;
  }
  EXPECT_GE(shown, 1.0 - 1e-6);
  // The screen may stay between 1 and 2.5 s; the extra 0.06 covers the one step by which the loop
  // can overshoot, and rounding.
  EXPECT_LE(shown, 2.5 + 0.06);
  ASSERT_GE(progress.size(), 10u);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_GE(progress.front(), 0.0f);
  EXPECT_FLOAT_EQ(progress.back(), 1.0f);
  EXPECT_TRUE(Has("HomeNewUI:open"));
  // The level was left with false, so no interstitial is asked for.
  EXPECT_TRUE(interstitials.empty());
}

TEST_F(ModuleMgrTest, LeavingACareLevelWithoutALoadingScreenStillReachesTheHub) {
  test::LogCapture logs;
  // Removed before the hub starts, since a screen that had been loaded once would be cached and
  // the case would not arise.
  std::filesystem::remove(content.path() / "UI/LoadUI");
  StartHub();
  BaseModule* hub = modules().CurModule();
  modules().LoadModule("FwCare");
  Frames(4);
  modules().UnloadCurModule(false);
  // Just past the 2.5 s that the loading screen may last, so a return that waits for that time has
  // happened too.
  Play(2.6);
  EXPECT_EQ(modules().CurModule(), hub);
  EXPECT_TRUE(Has("FwCare:unload"));
}

TEST_F(ModuleMgrTest, OtherModulesReturnToTheHubInTheSameCallWithTheirKindOfInterstitial) {
  struct Case {
    const char* module;
    const char* kind;
  };
  for (const Case& c : {Case{"FwDeco", "zhuangxiu"}, Case{"FwMini", "youxi"}}) {
    StartHub();
    BaseModule* hub = modules().CurModule();
    modules().LoadModule(c.module);
    Frames(3);
    interstitials.clear();
    // Closed by hand, so that the check at the end shows that leaving did not open it again.
    mgr().OnClose("LoadUI");
    modules().UnloadCurModule(true);
    EXPECT_EQ(modules().CurModule(), hub) << c.module;
    // The hook gets its kind from the type of the module being left, once for each leaving; the
    // list was emptied after entering so that it holds this one alone.
    EXPECT_EQ(interstitials, std::vector<std::string>{c.kind});
    EXPECT_FALSE(mgr().GetUI("LoadUI")->activeSelf()) << c.module;
  }
}

TEST_F(ModuleMgrTest, LeavingWhenNoModuleRunsDoesNothing) {
  ASSERT_EQ(modules().CurModule(), nullptr);
  modules().UnloadCurModule(true);
  EXPECT_EQ(modules().CurModule(), nullptr);
  EXPECT_TRUE(interstitials.empty());
}

TEST_F(ModuleMgrTest, CarePositionsFollowTheConfiguredOrderAndWrapAtItsEnd) {
  ConfigModel config;
  config.OnInit();
  // Set after OnInit, so that this is the list in force. Positions count from 1 into it: 1 is
  // level 2, 2 is level 10 and 3 is level 5.
  config.CareGameOrder = {2, 10, 5};
  Hooks().config = [&config]() -> const ConfigModel& { return config; };
  int milestones = 0;
  Hooks().completeLevelMilestone = [&] { ++milestones; };
  AddModule<ProbeModule>("Level2Module", ModuleAttribute("CareScene", ModuleType::Care));
  AddModule<ProbeModule>("Level5Module", ModuleAttribute("CareScene", ModuleType::Care));

  struct Case {
    int set, stored;
  };
  // With three entries, 3 is kept and 4 wraps to 1.
  for (const Case c : {Case{3, 3}, Case{4, 1}, Case{1, 1}}) {
    modules().careLv(c.set);
    EXPECT_EQ(modules().careLv(), c.stored) << c.set;
  }
  // Each set counts as a milestone, the one that wraps and the one that changes nothing included.
  EXPECT_EQ(milestones, 3);

  modules().LoadCareGame();
  EXPECT_EQ(modules().CurModule()->ClassName(), "Level2Module");
  // This is the position in the order, not the level's number: level 2 stands first. After level 5
  // is entered below it is 3.
  EXPECT_EQ(modules().nowlv(), 1);
  EXPECT_EQ(BaseModule::EnterCareOrigin, 0);

  // The level already being played is started again rather than ignored.
  BaseModule* first = modules().CurModule();
  Journal().clear();
  modules().LoadCareGame();
  // LoadModule would ignore the class that is running, so this path has to unload it and build
  // another module.
  EXPECT_NE(modules().CurModule(), first);
  EXPECT_EQ(Journal().front(), "Level2Module:unload");
  EXPECT_TRUE(Has("Level2Module:load"));

  // What the next care level would be, built or not, is told before anything is entered.
  modules().careLv(2);
  // Level 10 has no class registered here, yet its name is given: the name is made from the order
  // alone.
  EXPECT_EQ(modules().NextCareModule(), "Level10Module");
  modules().careLv(3);
  EXPECT_EQ(modules().NextCareModule(), "Level5Module");
  modules().LoadCareGame();
  EXPECT_EQ(modules().CurModule()->ClassName(), "Level5Module");
  EXPECT_EQ(modules().nowlv(), 3);
}

TEST_F(ModuleMgrTest, ASceneThatFailsToLoadReturnsToTheHub) {
  test::LogCapture logs;
  StartHub();
  BaseModule* hub = modules().CurModule();
  modules().LoadModule("FwLost");
  // Long enough for the failure to be noticed and for the loading screen to run out and close.
  Play(3.5);
  EXPECT_EQ(modules().CurModule(), hub);
  EXPECT_FALSE(Has("FwLost:finished"));
  EXPECT_TRUE(Has("HomeNewUI:open"));
  EXPECT_FALSE(mgr().GetUI("LoadUI")->activeSelf());
  EXPECT_TRUE(logs.HasError({"NoSuchScene"}));
}

TEST_F(ModuleMgrTest, ASwitchAbandonsTheSceneOfTheModuleItLeaves) {
  modules().LoadModule("FwCare");
  // Called in the same frame, while the first scene is still pending. When that load ends, its
  // result must be dropped: no finished entry, and no Sink beside the second module's Board.
  modules().LoadModule("FwMini");
  Frames(4);
  EXPECT_FALSE(Has("FwCare:finished"));
  EXPECT_TRUE(Has("FwMini:finished"));
  EXPECT_EQ(world().Find("Sink"), nullptr);
  EXPECT_NE(world().Find("Board"), nullptr);
}

TEST_F(ModuleMgrTest, LeavingAModuleClosesItsPopupsToo) {
  for (const char* screen : {"SelectUI", "SelectUI_2"}) AddScreen(screen);
  modules().LoadModule("FwMini");
  mgr().OnOpen("SelectUI");
  mgr().OnOpen("SelectUI_2");
  // Lets both screens finish loading and open, so that the switch has something to close.
  Frames(3);
  modules().LoadModule("FwDeco");
  EXPECT_TRUE(Has("SelectUI:close"));
  EXPECT_TRUE(Has("SelectUI_2:close"));
}

TEST_F(ModuleMgrTest, LeavingTheHubClosesItsListAndTheRewardBubbleOverIt) {
  for (const char* screen : {"GameListUI", "BubbleAD"}) AddScreen(screen);
  StartHub();
  mgr().OnOpen("GameListUI");
  mgr().OnOpen("BubbleAD");
  Frames(3);
  modules().LoadModule("FwMini");
  EXPECT_TRUE(Has("GameListUI:close"));
  EXPECT_TRUE(Has("BubbleAD:close"));
}

TEST_F(ModuleMgrTest, EnteringAModuleLetsTheHubsKeptScreensGoUnlessShownAndTheyLoadAgainOnTheWayBack) {
  StartHub();
  // The care-level list is kept loaded once closed; the loading screen is kept too, and shown over the switch.
  mgr().OnOpen("HomePageUI");
  Frames(2);
  // The reference turns empty when its node is destroyed, which tells a screen that was let go
  // from one merely hidden.
  const Ref<Node> list = mgr().GetUI("HomePageUI")->GetNode();
  mgr().OnClose("HomePageUI");
  Frames(1);
  ASSERT_TRUE(list);
  // The first pass leaves the hub, the second goes from one module to another; a closed screen is
  // dropped both times.
  for (const char* module : {"FwCare", "FwDeco"}) {
    modules().LoadModule(module);
    Frames(4);
    EXPECT_EQ(mgr().GetUI("HomePageUI"), nullptr) << module;
    EXPECT_FALSE(list) << module;
    EXPECT_TRUE(mgr().GetUI("LoadUI") && mgr().GetUI("LoadUI")->activeSelf()) << module << ": shown, so kept";
    Journal().clear();
    mgr().OnOpen("HomePageUI");
    Frames(2);
    // The init entry proves that the screen was built anew and not taken from the cache.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"HomePageUI:init", "HomePageUI:open"})) << module;
    mgr().OnClose("HomePageUI");
  }
  // One still open when a module is entered stays.
  mgr().OnOpen("HomePageUI");
  const Ref<Node> open = mgr().GetUI("HomePageUI")->GetNode();
  modules().LoadModule("FwMini");
  Frames(4);
  EXPECT_TRUE(open);
  ASSERT_NE(mgr().GetUI("HomePageUI"), nullptr);
  // The same node, not a new one under the same name.
  EXPECT_EQ(&mgr().GetUI("HomePageUI")->GetNode(), open.Get());
}

TEST_F(ModuleMgrTest, HandlersAndTimersBoundToAModuleEndWhenItUnloads) {
  modules().LoadModule("FwMini");
  BaseModule& module = *modules().CurModule();
  int notified = 0, ticks = 0;
  // Handler and timer are both tied to the module's address, and nothing here removes them; the
  // unload has to find them by that owner.
  EventExtension::RegHandler(module, EStep::OnStepFinish,
                             EventHandler::Bind(&module, "step", [&](const ArgTuple*) { ++notified; }));
  const int timer = TimerExtension::StartTimer(&module, [&] { ++ticks; }, 0, -1, 0);
  Frames(2);
  EventMgr::Notify(EStep::OnStepFinish);
  EXPECT_EQ(notified, 1);
  EXPECT_GT(ticks, 0);

  modules().LoadModule("FwDeco");
  // Read after the switch, so that ticks made up to the unload are allowed and later ones are not.
  const int ticksAtUnload = ticks;
  Frames(3);
  EventMgr::Notify(EStep::OnStepFinish);
  EXPECT_EQ(notified, 1);
  EXPECT_EQ(ticks, ticksAtUnload);
  EXPECT_FALSE(TimerMgr::IsRunning(timer));
}

TEST_F(ModuleMgrTest, TheCrossPromotionLatchSetsOnYesterdaysPlayOrEnoughPlayTodayAndStays) {
  // Month and day are joined without leading zeros: 2024, 3, 1 gives 2024 followed by 31. Stored
  // entries are found by this exact text.
  EXPECT_EQ(ModuleMgr::PlayTimeKey(2024, 3, 1), "time202431");
  EXPECT_FALSE(modules().canShowADInside());
  modules().playGameTime(Hooks().config().ADInside.insideDelay + 1);
  EXPECT_TRUE(modules().canShowADInside());
  // Zero alone would not reach the delay, so a true answer here comes from the latch.
  modules().playGameTime(0);
  EXPECT_TRUE(modules().canShowADInside());

  modules().Reset();
  auto& calendar = engine().calendar;
  // One day of 86400 s back, turned into a date with the calendar's UTC offset, because the keys
  // go by the local day.
  const DateTime yesterday = DateTime::FromUnix(calendar.UnixSeconds() - 86400, calendar.UtcOffsetSeconds());
  prefs.SetInt(ModuleMgr::PlayTimeKey(yesterday.year, yesterday.month, yesterday.day), 5);
  EXPECT_TRUE(modules().canShowADInside());
}

// The number is read whole, so "Level10" gives 10 and not 1, and a name without it, the empty one
// included, gives -999.
TEST(ModuleRoleIndex, IsTheNumberAfterLevelOrMinus999) {
  struct Case {
    const char* scene;
    int index;
  };
  for (const Case c :
       {Case{"Level8", 8}, Case{"Level10", 10}, Case{"MakeUp", -999}, Case{"", -999}, Case{"ZhuangXiu", -999}}) {
    BaseModule module;
    module.moduleAttribute = ModuleAttribute(c.scene, ModuleType::Care);
    EXPECT_EQ(module.RoleIndex(), c.index) << c.scene;
  }
}

}  // namespace
}  // namespace velmo
