#pragma once
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/content/ContentLibrary.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiSystem.h"
#include "framework/module/ModuleMgr.h"
#include "framework/res/ResMgr.h"
#include "framework/screen/UIMgr.h"
#include "framework/startup/FrameworkHooks.h"
#include "services/LoopbackServer.h"
#include "services/ServicesFixture.h"

namespace velmo::test {

// The services with the baked content, the screens' subsystem, the finger and a loopback web server; the
// services' start objects built as start-up builds them.
class ServiceScreensTest : public ServicesTest {
 protected:
  explicit ServiceScreensTest(std::string channel = "Android")
      : ServicesTest(platform::Kind::Test, std::move(channel)),
        input(engine().Provide<Input>()),
        ui(engine().Provide<UiSystem>(engine(), input)) {
    engine().OnPhase(Phase::Input, Owner::Run(), [this] { input.BeginFrame(); });
    auto& assets = engine().Provide<Assets>(engine(), AssetsOptions{.contentRoot = VELMO_CONTENT_DIR});
    engine().Provide<Audio>(engine());
    auto& library = engine().Provide<ContentLibrary>(engine(), assets, VELMO_CONTENT_DIR);
    ResMgr::Init({VELMO_CONTENT_DIR, {}, &library});
    ModuleMgr::Ins().Reset();
    engine().Provide<Http>(engine(), HttpOptions{.waitForTransfers = true});
    Hooks().Reset();
    Hooks().persistentDataPath = [this] { return folder.path().string(); };
  }
  ~ServiceScreensTest() override {
    ModuleMgr::Ins().Reset();
    Hooks().Reset();
  }

  // The screen manager, as the start scene builds it.
  UIMgr& Screens() {
    UIMgr& screens = UIMgr::Build();
    screens.OnInit();
    return screens;
  }
  template <class T>
  T* Screen() {
    return dynamic_cast<T*>(UIMgr::Get(T::kTypeName));
  }

  // Frames until `done` holds, at most `seconds` of game time.
  template <class F>
  bool Until(F done, double seconds = 30) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) Frames(1);
    return done();
  }
  // Where the middle of a widget is on the screen.
  glm::vec2 ScreenOf(const Node& node) { return ui.WorldToScreen(node.WorldPosition()); }
  void Tap(const Node& node) {
    input.Press(ScreenOf(node));
    Frames(1);
    input.Release();
    Frames(1);
  }
  // Every file under the data folder, whole, one after the other.
  std::string DataFiles() const {
    std::string all;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder.path()))
      if (e.is_regular_file()) all += ReadFile(e.path());
    return all;
  }

  Input& input;
  UiSystem& ui;
  LoopbackServer server;
};

}  // namespace velmo::test
