#pragma once
#include "engine/media/VideoPlayer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace velmo::devtools {

// A test scene's trigger for the peel-off sheet: Space lays one over "ToolSprite_MianMoNv" and hides the layer
// once the sheet shows it.
class TearOffMain : public Component {
 public:
  VELMO_COMPONENT("devtools::TearOffMain")
  static constexpr const char* kTarget = "ToolSprite_MianMoNv";

 protected:
  void Update(float dt) override;
};

// The care level 9 test scene's placeholder: it does nothing.
class Level9Test : public Component {
 public:
  VELMO_COMPONENT("devtools::Level9Test")

 protected:
  void OnCreated() override {}
  void Update(float) override {}
};

// A test scene's video check: at start it lays the baked test video over everything "Main Camera" shows, half
// see-through, from picture 100 on, looping, each time it ends at a tenth of the speed it had.
class TestVideoPlayScript : public Component {
 public:
  VELMO_COMPONENT("devtools::TestVideoPlayScript")
  static constexpr const char* kCamera = "Main Camera";
  static constexpr const char* kVideo = "devtools/VideoPlay/mov.mp4";
  static constexpr int kFromFrame = 100;
  static constexpr float kAlpha = 0.5f;

  // The player once the video has loaded; null before, and when the camera or the video is missing.
  VideoPlayer* Player() const { return player_.Get(); }

 protected:
  void OnCreated() override;

 private:
  Ref<VideoPlayer> player_;
};

}  // namespace velmo::devtools
