/*
 * Gives each test a small running game: real screens opened by type, driven by taps and played
 * time, and judged by the stored models and a journal of platform calls. A test usually enters a
 * stub module, opens a screen, presses something, lets time pass and reads the outcome. Much of
 * the state lives in process-wide singletons, so the constructor resets them before it builds on
 * them and the destructor resets most of them again. Within the constructor, platform, services
 * and resources come before the screen manager.
 */
#pragma once
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/TempFolder.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/content/ContentLibrary.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/LanguageTable.h"
#include "engine/ui/UiFixture.h"
#include "framework/audio/AudioMgr.h"
#include "framework/config/ConfigMgr.h"
#include "framework/events/EventMgr.h"
#include "framework/module/ModuleMgr.h"
#include "framework/res/ResMgr.h"
#include "framework/screen/UIMgr.h"
#include "framework/startup/FrameworkHooks.h"
#include "framework/timers/TimerMgr.h"
#include "platform/DesktopPlatform.h"
#include "platform/Install.h"
#include "screens/game/PlayLinks.h"
#include "services/ServiceContext.h"
#include "services/Services.h"
#include "services/ads/AdMgr.h"
#include "services/sdk/SDKManager.h"

namespace velmo::test {

// A module that only takes its attribute: its scene name gives the role index, and nothing is loaded.
class StubModule : public BaseModule {
 public:
  void OnLoad(const ModuleAttribute& attribute, const ArgTuple&) override { moduleAttribute = attribute; }
};

// A base class and not a member, and listed before UiTest: bases are built in that order and
// destroyed in reverse. The folder therefore exists when the preferences open it and is removed
// only after UiTest has gone.
struct GameScreensFolders {
  TempFolder data;
};

// The game's own baked screens over an engine with the screen manager, a save, the test platform (journal on,
// rewarded videos granted unless told otherwise) and fresh framework, service and link state.
class GameScreensTest : protected GameScreensFolders, public UiTest {
 protected:
  GameScreensTest()
      : prefs(engine().Provide<Preferences>(engine(), data.path())),
        assets(engine().Provide<Assets>(engine(), AssetsOptions{.contentRoot = VELMO_CONTENT_DIR})) {
    engine().Provide<Audio>(engine());
    library = &engine().Provide<ContentLibrary>(engine(), assets, VELMO_CONTENT_DIR);
    texts = &engine().Provide<Texts>();
    std::ifstream table(std::filesystem::path(VELMO_CONTENT_DIR) / "texts.json");
    texts->SetTable(MemoryLanguageTable::FromJson(std::string(std::istreambuf_iterator<char>(table), {})));
    Hooks().Reset();
    // Must follow the Reset above, which would drop it. Photos and other saved files then land in
    // the test's own folder.
    Hooks().persistentDataPath = [this] { return data.path().string(); };
    ModuleMgr::Ins().Reset();
    AudioMgr::Ins().Reset();
    EventMgr::Reset();
    TimerMgr::Reset();
    Logic::Global::UI::PlayLinks::Reset();
    NimboSDK::SDKManager::Reset();
    Logic::Global::AdMgr::Ins().Reset();
    // A new model with its defaults set up again, so that switches a former test changed through
    // config() do not carry over.
    ConfigMgr::Ins().ConfigModel = ConfigModel{};
    ConfigMgr::Ins().ConfigModel.OnInit();
    services::ServiceContext::Get() = {};
    host = &platform::Install(engine(), platform::Kind::Test, {.dataFolder = data.path().string(), .journal = true});
    platform = dynamic_cast<platform::TestPlatform*>(host->Get());
    services::CreateBridgeObjects();
    Logic::Global::AdMgr::Ins().OnInit();
    ResMgr::Init({.contentRoot = VELMO_CONTENT_DIR, .content = library});
    ui_ = &UIMgr::Build();
    ui_->OnInit();
    Frames(2);
  }
  ~GameScreensTest() override {
    // Undone newest first. A loop that enters the same scene twice overrides one name twice, and
    // only the reverse order brings back what was there before the first.
    for (auto it = restores_.rbegin(); it != restores_.rend(); ++it) (*it)();
    // Repeats resets of the constructor because links, hooks and handlers may hold lambdas that
    // capture this test, which is about to go.
    Logic::Global::AdMgr::Ins().Reset();
    NimboSDK::SDKManager::Reset();
    Logic::Global::UI::PlayLinks::Reset();
    ModuleMgr::Ins().Reset();
    EventMgr::Reset();
    TimerMgr::Reset();
    Hooks().Reset();
  }

  ConfigModel& config() { return ConfigMgr::Ins().ConfigModel; }

  // Makes a module of that scene current, without loading anything.
  void EnterModule(const std::string& scene, ModuleType type) {
    // Scene and type together make the name, so one scene entered as two module types gets two
    // registrations.
    const std::string name = "Stub" + scene + std::to_string(static_cast<int>(type));
    restores_.push_back(
        ModuleRegistry::Override(name, ModuleAttribute(scene, type), [] { return std::make_unique<StubModule>(); }));
    ModuleMgr::Ins().LoadModule(name);
  }

  // Opens a screen and lets its layout arrive.
  template <class T>
  T& OpenScreen(const ArgTuple& tuple = {}) {
    UIMgr::Open(T::kTypeName, tuple);
    Frames(3);
    T* screen = dynamic_cast<T*>(UIMgr::Get(T::kTypeName));
    EXPECT_NE(screen, nullptr) << T::kTypeName;
    // ASSERT_NE cannot be used in a function that returns a value, so the throw ends the test here
    // and no null reference is returned.
    if (!screen) throw std::runtime_error("screen did not open");
    return *screen;
  }

  // The analytics calls of the platform journal, method and arguments joined by " | ".
  std::vector<std::string> Analytics() const {
    std::vector<std::string> out;
    for (const auto& c : platform->calls) {
      if (c.area != platform::Area::Analytics) continue;
      // A method m called with a and b becomes "m | a | b", so tests can search for a run of
      // neighbouring arguments.
      std::string line = c.method;
      for (const auto& a : c.args) line += " | " + platform::AsString(a, "?");
      out.push_back(line);
    }
    return out;
  }
  bool Logged(std::string_view part) const {
    for (const auto& line : Analytics())
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
  void ClearCalls() { platform->calls.clear(); }
  // Taps the centre of a widget.
  void TapOn(const Node& node) {
    auto* rect = node.Get<RectTransform>();
    ASSERT_NE(rect, nullptr);
    Tap(ui.WorldToScreen(rect->WorldCenter()));
  }

  Preferences& prefs;
  Assets& assets;
  ContentLibrary* library = nullptr;
  Texts* texts = nullptr;
  platform::PlatformHost* host = nullptr;
  // The same object that host holds, seen as the test platform to reach its journal.
  platform::TestPlatform* platform = nullptr;

 private:
  UIMgr* ui_ = nullptr;
  // One undo step for each EnterModule, run by the destructor.
  std::vector<std::function<void()>> restores_;
};

}  // namespace velmo::test
