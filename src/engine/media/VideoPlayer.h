#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace velmo {

class Picture;
class VideoDecoder;

// Plays a video held in memory into the `Picture` of its node, at the stream's own pace, from the first picture
// on, over and over unless `loop` is off. One texture is kept and refilled.
class VideoPlayer : public Component {
 public:
  VELMO_COMPONENT("VideoPlayer")
  bool loop = true;

  // Starts the video from its first picture, shown at once. False (and nothing shown) when the bytes hold no
  // decodable video; what played before is stopped either way.
  bool Play(std::string bytes);
  void Stop();
  bool Playing() const { return decoder_ != nullptr; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Pictures shown since Play.
  int Shown() const { return shown_; }

  void Update(float dt) override;
  void Describe(Fields& f) override;

 private:
  bool ShowNext();
  std::unique_ptr<VideoDecoder> decoder_;
  std::vector<std::uint8_t> pixels_;
  double clock_ = 0, due_ = 0;
  int width_ = 0, height_ = 0, shown_ = 0;
};

}  // namespace velmo
