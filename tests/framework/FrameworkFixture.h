#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bake/sound/Wav.h"
#include "engine/TempFolder.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Registry.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/UiFixture.h"
#include "framework/audio/AudioMgr.h"
#include "framework/events/EventMgr.h"
#include "framework/module/ModuleMgr.h"
#include "framework/res/ResMgr.h"
#include "framework/screen/UIMgr.h"
#include "framework/startup/FrameworkHooks.h"
#include "framework/startup/GameRoot.h"
#include "framework/timers/TimerMgr.h"
#include "framework/util/UtilScreen.h"

namespace velmo::test {

// A screen for tests that answers to any class name and writes what happens to it into a shared journal.
class ProbeUI : public BaseUI, public ITipsScreen {
 public:
  explicit ProbeUI(std::string name) : name_(std::move(name)) {}
  const char* TypeName() const override { return name_.c_str(); }
  static std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
  }
  void OnInit(const UIAttribute& attribute) override {
    BaseUI::OnInit(attribute);
    Journal().push_back(name_ + ":init");
  }
  void OnOpen(const ArgTuple& tuple) override {
    BaseUI::OnOpen(tuple);
    Journal().push_back(name_ + ":open" + (tuple.Size() ? ":" + tuple.Get<std::string>(0) : ""));
  }
  void OnClose() override {
    Journal().push_back(name_ + ":close");
    BaseUI::OnClose();
  }
  void ShowTip(const std::string& msgInfo) override { Journal().push_back(name_ + ":tip:" + msgInfo); }

 private:
  std::string name_;
};

// The folders outlive the engine, which saves into them as it ends.
struct FrameworkFolders {
  TempFolder content, data;
};

// An engine with the screens, the save, the loader and the sound mixer over a content folder of the test's own,
// the screen manager built as the start scene builds it, and every framework singleton fresh.
class FrameworkTest : protected FrameworkFolders, public UiTest {
 protected:
  FrameworkTest()
      : prefs(engine().Provide<Preferences>(engine(), data.path())),
        assets(engine().Provide<Assets>(engine(), AssetsOptions{.contentRoot = content.path()})),
        audio(engine().Provide<Audio>(engine())) {
    Hooks().Reset();
    ModuleMgr::Ins().Reset();
    AudioMgr::Ins().Reset();
    EventMgr::Reset();
    TimerMgr::Reset();
    ProbeUI::Journal().clear();
    ResMgr::Init({.contentRoot = content.path(), .readAtlas = ReadAtlas});
    ui_ = &UIMgr::Build();
    ui_->OnInit();
  }
  ~FrameworkTest() override {
    // Newest first, so a name overridden twice gets back what it stood for before the test.
    for (auto it = restores_.rbegin(); it != restores_.rend(); ++it) (*it)();
    ModuleMgr::Ins().Reset();
    AudioMgr::Ins().Reset();
    EventMgr::Reset();
    TimerMgr::Reset();
    Hooks().Reset();
  }

  UIMgr& mgr() { return *ui_; }

  // A screen of that class with a layout under "UI/", answered by ProbeUI for this test, built or not.
  void AddScreen(const std::string& className) {
    restores_.push_back(
        ComponentRegistry::Override(className, [className] { return std::make_unique<ProbeUI>(className); }));
    const auto attribute = ScreenAttributes::Find(className);
    ASSERT_TRUE(attribute) << className;
    content.Write("UI/" + attribute->UIPath, "{\"name\": \"" + className + "\", \"" + className + "\": {}}");
  }
  // A module class for this test only, in place of any built one of that name.
  template <class T>
  void AddModule(const std::string& name, ModuleAttribute attribute) {
    restores_.push_back(ModuleRegistry::Override(name, std::move(attribute), [] { return std::make_unique<T>(); }));
  }
  // A quiet tone of `seconds` at a content path.
  void WriteSound(const std::string& path, double seconds) {
    std::filesystem::create_directories((content.path() / path).parent_path());
    std::vector<float> samples(static_cast<std::size_t>(seconds * 44100), 0.0f);
    std::string error;
    ASSERT_TRUE(sound::WriteWav((content.path() / path).string(), samples, 44100, error)) << error;
  }
  // The clip of a sound written with WriteSound, loaded as the game loads it: `Audios/<name>.wav`, a frame later.
  std::shared_ptr<const AudioClip> SoundClip(const std::string& name) {
    std::shared_ptr<const AudioClip> clip;
    ResMgr::LoadAssetAsync<AudioClip>("Audios/" + name + ".wav",
                                      ResMgr::Callback<AudioClip>([&](auto c) { clip = std::move(c); }));
    Frames(1);
    return clip;
  }
  // An atlas for the test reader: one sprite name per line.
  static std::shared_ptr<SpriteAtlas> ReadAtlas(const AssetSource& source) {
    auto atlas = std::make_shared<SpriteAtlas>();
    std::string line;
    for (const char c : source.Bytes() + "\n") {
      if (c != '\n') {
        line += c;
      } else if (!line.empty()) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = line;
        atlas->sprites.push_back(sprite);
        line.clear();
      }
    }
    return atlas;
  }

  Preferences& prefs;
  Assets& assets;
  Audio& audio;

 private:
  UIMgr* ui_ = nullptr;
  std::vector<std::function<void()>> restores_;
};

}  // namespace velmo::test
