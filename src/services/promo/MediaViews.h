#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace velmo {
class Picture;
class Texture;
class VideoPlayer;
}  // namespace velmo

namespace velmo::ADInsideUI_UI {

// The promoted app's icon.
class UniIcon : public Component {
 public:
  VELMO_COMPONENT("ADInsideUI_UI::UniIcon")
  Ref<Picture> icon;
  // `loaded` runs for every location that yields a picture.
  Routine SetIconFromUrlCoroutine(std::string url, bool isLoadServer, double timeout, std::function<void()> loaded);
  void Describe(Fields& f) override;
};

// The promoted app's video, looping.
class UniVideo : public Component {
 public:
  VELMO_COMPONENT("ADInsideUI_UI::UniVideo")
  Ref<VideoPlayer> player;
  // `started` before the load, `loaded` for every location that holds a playable video.
  Routine UseUrl(std::string url, bool isLoadServer, double timeout, std::function<void()> started,
                 std::function<void()> loaded);
  void Describe(Fields& f) override;
};

// Plays a GIF into a picture, a given number of passes (0: for ever), leaving the last frame up at the end.
class LoopixImage : public Component {
 public:
  VELMO_COMPONENT("ADInsideUI_UI::LoopixImage")
  enum class State { None = 0, Loading = 1, Ready = 2, Playing = 3, Pause = 4 };
  struct Frame {
    std::shared_ptr<Texture> texture;
    float delay = 0.1f;
  };

  Ref<Picture> m_rawImage;
  bool m_outputDebugLog = false;

  State nowState() const { return state_; }
  int loopCount() const { return loopCount_; }
  int width() const { return width_; }
  int height() const { return height_; }
  int frameIndex() const { return m_gifTextureIndex; }

  Routine SetGifFromUrlCoroutine(std::string url, bool isLoadLocal, double timeout, bool autoPlay,
                                 std::function<void()> loaded);
  // Takes decoded GIF bytes; false (state None) when they hold no animation.
  bool SetGif(const std::string& bytes);
  void Play();
  void Stop();
  void Clear();

  void Update(float dt) override;
  void Describe(Fields& f) override;

 protected:
  void OnDestroyed() override;

 private:
  void ShowFrame();
  std::vector<Frame> m_gifTextureList;
  double m_delayTime = 0;
  int m_gifTextureIndex = 0, m_nowLoopCount = 0;
  State state_ = State::None;
  int loopCount_ = 0, width_ = 0, height_ = 0;
};

// Opens the promoted app's page in the device's browser or store.
struct BtnJumpApp {
  // Runs `callBack`, then asks the device to open `url`; only http and https addresses are opened.
  static void JumpAppStore(const std::string& url, const std::string& name, const std::function<void()>& callBack);
};

}  // namespace velmo::ADInsideUI_UI
