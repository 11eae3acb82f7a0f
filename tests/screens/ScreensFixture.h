#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/TempFolder.h"
#include "engine/assets/Assets.h"
#include "engine/content/ContentLibrary.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFixture.h"
#include "framework/config/AppConst.h"
#include "framework/config/ConfigMgr.h"
#include "framework/events/EventMgr.h"
#include "framework/localize/LocalizeMgr.h"
#include "framework/module/ModuleMgr.h"
#include "framework/res/ResMgr.h"
#include "framework/screen/UIMgr.h"
#include "framework/startup/FrameworkHooks.h"
#include "framework/timers/TimerMgr.h"
#include "screens/ScreenHooks.h"
#include "screens/models/CareLevelDataModel.h"
#include "screens/models/MiniGameDataModel.h"
#include "screens/models/ModelHooks.h"

namespace velmo::test {

// The real screens over the baked content, with a save of their own, the screen manager as the start scene builds
// it and the progression models made from the default configuration.
struct ScreensSave {
  TempFolder data;  // outlives the engine, which saves into it as it ends
};

class ScreensTest : protected ScreensSave, public UiTest {
 protected:
  ScreensTest()
      : prefs(engine().Provide<Preferences>(engine(), data.path())),
        assets(engine().Provide<Assets>(engine(), AssetsOptions{.contentRoot = VELMO_CONTENT_DIR})),
        library(engine().Provide<ContentLibrary>(engine(), assets, VELMO_CONTENT_DIR)) {
    Hooks().Reset();
    AppConst::UseSettings({});  // a player's settings: a development build would open locked levels
    ModuleMgr::Ins().Reset();
    EventMgr::Reset();
    TimerMgr::Reset();
    ModelHooks::Reset();
    screens::ScreenHooks::Reset();
    ConfigMgr::Ins().ConfigModel = ConfigModel{};
    ConfigMgr::Ins().ConfigModel.OnInit();
    Logic::Global::UI::HomePageUI::CareLevelDataModel::OnInit();
    Logic::Global::UI::PackMasterGameUI::MiniGameDataModel::OnInit();
    ResMgr::Init({.contentRoot = VELMO_CONTENT_DIR, .content = &library});
    UIMgr::Build().OnInit();
    if (const auto table = assets.Get<std::string>("framework/config/MultiLanguage.txt"))
      LocalizeMgr::Ins().OnInit(*table);
  }
  ~ScreensTest() override {
    for (auto& restore : restores_) restore();
    ModuleMgr::Ins().Reset();
    EventMgr::Reset();
    TimerMgr::Reset();
    ModelHooks::Reset();
    screens::ScreenHooks::Reset();
    Hooks().Reset();
  }

  // Opens a screen and lets its layout land.
  template <class T>
  T& Open(const ArgTuple& tuple = {}) {
    UIMgr::Open(T::kTypeName, tuple);
    Frames(3);
    T* screen = UIMgr::Ins()->GetUI<T>();
    if (!screen) throw std::runtime_error(std::string(T::kTypeName) + " did not open");
    return *screen;
  }
  // Taps the middle of a widget.
  void TapOn(Node& node) {
    RectTransform& rect = *node.Get<RectTransform>();
    Tap(ui.WorldToScreen(rect.WorldCenter()));
    Frames(2);
  }
  // A module class for this test only, in place of any built one of that name; it notes its loads and loads
  // no scene.
  void AddModule(const std::string& name, ModuleType kind, std::string scene, std::vector<std::string>& loaded) {
    struct Noted : BaseModule {
      std::vector<std::string>* loaded = nullptr;
      void OnLoad(const ModuleAttribute& attribute, const ArgTuple&) override {
        moduleAttribute = attribute;
        loaded->push_back(SceneName());
      }
    };
    restores_.push_back(ModuleRegistry::Override(name, ModuleAttribute(std::move(scene), kind), [&loaded] {
      auto made = std::make_unique<Noted>();
      made->loaded = &loaded;
      return made;
    }));
  }
  static bool IsOpen(std::string_view screen) {
    const BaseUI* ui = UIMgr::Get(screen);
    return ui && ui->activeSelf();
  }

  Preferences& prefs;
  Assets& assets;
  ContentLibrary& library;

 private:
  std::vector<std::function<void()>> restores_;
};

}  // namespace velmo::test
