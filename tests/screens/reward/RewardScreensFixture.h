#pragma once
#include <gtest/gtest.h>

#include "engine/TempFolder.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/content/ContentLibrary.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/LanguageTable.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFixture.h"
#include "framework/audio/AudioMgr.h"
#include "framework/config/AppConst.h"
#include "framework/config/ConfigMgr.h"
#include "framework/events/EventMgr.h"
#include "framework/module/ModuleMgr.h"
#include "framework/pool/ObjectPool.h"
#include "framework/res/ResMgr.h"
#include "framework/screen/UIMgr.h"
#include "framework/startup/FrameworkHooks.h"
#include "framework/timers/TimerMgr.h"
#include "platform/DesktopPlatform.h"
#include "platform/Install.h"
#include "screens/models/MiniGameDataModel.h"
#include "screens/models/ModelHooks.h"
#include "screens/reward/ScreenHooks.h"
#include "services/Services.h"
#include "services/ads/AdMgr.h"
#include "services/sdk/SDKManager.h"

namespace velmo::test {

struct RewardScreensFolders {
  TempFolder data;  // outlives the engine, which saves into it as it ends
};

// The game's real screens over the baked content, with a save, the language table and the test platform, whose
// rewarded videos are watched to the end a few frames after they are asked for.
class RewardScreensTest : protected RewardScreensFolders, public UiTest {
 protected:
  RewardScreensTest() {
    NimboSDK::SDKManager::Reset();
    Logic::Global::AdMgr::Ins().Reset();
    EventMgr::Reset();
    TimerMgr::Reset();
    Hooks().Reset();
    ModelHooks::Reset();
    Logic::Global::UI::ScreenHooks::Reset();
    ModuleMgr::Ins().Reset();
    AudioMgr::Ins().Reset();
    ObjectPool::Ins().ClearAll();
    config() = ConfigModel{};
    config().OnInit();
    Settings settings;
    settings.channel = "Android";
    AppConst::UseSettings(settings);

    engine().Provide<Preferences>(engine(), data.path());
    auto& assets = engine().Provide<Assets>(engine(), AssetsOptions{.contentRoot = VELMO_CONTENT_DIR});
    auto& library = engine().Provide<ContentLibrary>(engine(), assets, VELMO_CONTENT_DIR);
    engine().Provide<Audio>(engine());
    auto& texts = engine().Provide<Texts>();
    if (const auto table = assets.Get<std::string>("texts.json")) texts.SetTable(MemoryLanguageTable::FromJson(*table));
    ResMgr::Init({.contentRoot = VELMO_CONTENT_DIR, .content = &library});
    host_ = &platform::Install(engine(), platform::Kind::Test, {.dataFolder = data.path().string()});
    platform_ = dynamic_cast<platform::TestPlatform*>(host_->Get());
    services::CreateBridgeObjects();
    prefs().SetInt("RequestDeviceInfoPermission", 1);  // asked before, so a video plays at once
    Logic::Global::AdMgr::Ins().OnInit();
    ui_ = &UIMgr::Build();
    ui_->OnInit();
    Frames(2);
  }
  ~RewardScreensTest() override {
    Frames(1);
    TimerMgr::Reset();
    EventMgr::Reset();
    Logic::Global::AdMgr::Ins().Reset();
    NimboSDK::SDKManager::Reset();
    ModelHooks::Reset();
    Logic::Global::UI::ScreenHooks::Reset();
    Hooks().Reset();
    ObjectPool::Ins().ClearAll();
  }

  static ConfigModel& config() { return ConfigMgr::Ins().ConfigModel; }
  Preferences& prefs() { return engine().Service<Preferences>(); }
  platform::TestPlatform& device() { return *platform_; }

  // The screen of that class, opened and laid out.
  template <class T>
  T& Open(const ArgTuple& tuple = {}) {
    EXPECT_TRUE(ui_->OnOpen(T::kTypeName, tuple));
    Frames(3);
    T* screen = ui_->GetUI<T>();
    if (!screen) ADD_FAILURE() << T::kTypeName << " did not open";
    return *screen;
  }
  // A node of the screen by name or path, which must be there.
  static Node& Part(const Component& screen, std::string_view path) {
    Node* node = screen.GetNode().Find(path);
    if (!node) node = const_cast<Node&>(screen.GetNode()).FindDeep(path);
    if (!node) throw std::runtime_error("no " + std::string(path));
    return *node;
  }
  // Taps the middle of a widget by finger, `times` times in a row at a thumb's pace.
  // A widget that goes with its screen meanwhile is tapped where it was.
  void TapOn(Node& node, int times = 1) {
    Ref<Node> target(node);
    glm::vec2 at = ui.WorldToScreen(RectTransform::On(node).WorldCenter());
    for (int i = 0; i < times; ++i) {
      if (target) at = ui.WorldToScreen(RectTransform::On(*target).WorldCenter());
      Tap(at);
      Frames(3);
    }
  }
  static int Stars() { return Logic::Global::UI::PackMasterGameUI::MiniGameDataModel::CurTotalStarCount(); }
  // A mini game's level being played, as its module would tell.
  static void Playing(std::string scene, int level = 0) {
    ModelHooks::runningModule = [scene, level] {
      return RunningModule{.sceneName = scene, .isMiniGame = true, .levelIndex = level};
    };
  }

 private:
  UIMgr* ui_ = nullptr;
  platform::PlatformHost* host_ = nullptr;
  platform::TestPlatform* platform_ = nullptr;
};

}  // namespace velmo::test
