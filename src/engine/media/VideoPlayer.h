#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace velmo {

class Picture;
class VideoDecoder;

// Plays a video held in memory into the `Picture` of its node, at the stream's own pace times `playbackSpeed`,
// over and over unless `loop` is off. One texture is kept and refilled.
class VideoPlayer : public Component {
 public:
  VELMO_COMPONENT("VideoPlayer")
  bool loop = true;
  float playbackSpeed = 1;
  // Called each time the last picture has been shown, before the video starts over or stops.
  std::function<void(VideoPlayer&)> loopPointReached;
  VideoPlayer();
  ~VideoPlayer() override;

  // Starts the video from picture `fromFrame` (0 is the first; a video that short starts from its first), shown
  // at once. False (and nothing shown) when the bytes hold no decodable video; what played before is stopped
  // either way.
  bool Play(std::string bytes, int fromFrame = 0);
  void Stop();
  bool Playing() const { return decoder_ != nullptr; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Pictures shown since Play.
  int Shown() const { return shown_; }
  // The picture on show, counted from the video's first.
  int Frame() const { return frame_; }

  void Update(float dt) override;
  void Describe(Fields& f) override;

 private:
  bool ShowNext();
  std::unique_ptr<VideoDecoder> decoder_;
  std::vector<std::uint8_t> pixels_;
  double clock_ = 0, due_ = 0;
  int width_ = 0, height_ = 0, shown_ = 0, frame_ = -1;
};

}  // namespace velmo
