/*
 * Drives a VideoDecoder from the node's update and copies its pictures into the Picture's texture.
 * Play opens the video, makes the texture and shows the first picture; Update advances `clock_`
 * and calls ShowNext whenever it reaches `due_`, the time at which the next picture is wanted.
 */
#include "engine/media/VideoPlayer.h"

#include <algorithm>

#include "engine/media/VideoDecoder.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace velmo {

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

bool VideoPlayer::Play(std::string bytes, int fromFrame) {
  Stop();
  decoder_ = VideoDecoder::Open(std::move(bytes));
  if (!decoder_) return false;
  // Skipped pictures are still decoded, but neither shown nor counted in `shown_`.
  for (int k = 0; k < fromFrame; ++k) {
    if (decoder_->Next(pixels_)) {
      ++frame_;
      continue;
    }
    frame_ = -1;
    if (!decoder_->Rewind()) {
      Stop();
      return false;
    }
    break;
  }
  width_ = decoder_->Width();
  height_ = decoder_->Height();
  clock_ = 0;
  due_ = 0;
  // A transparent texture of the video's size, which ShowNext refills.
  if (Picture* picture = GetNode().Get<Picture>())
    picture->SetTexture(Texture::FromPixels({width_, height_}, std::vector<std::uint8_t>(width_ * height_ * 4u)));
  if (!ShowNext()) {
    Stop();
    return false;
  }
  return true;
}

void VideoPlayer::Stop() {
  decoder_.reset();
  shown_ = 0;
  frame_ = -1;
}

bool VideoPlayer::ShowNext() {
  if (decoder_->Next(pixels_)) {
    ++frame_;
  } else {
    // Only past a picture of its own: a video that shows none has no end to report.
    if (frame_ >= 0 && loopPointReached) loopPointReached(*this);
    // `decoder_` is tested again because the callback may have called Stop.
    if (!decoder_ || !loop || !decoder_->Rewind() || !decoder_->Next(pixels_)) return false;
    frame_ = 0;
  }
  ++shown_;
  due_ += decoder_->FrameDuration();
  if (Picture* picture = GetNode().Get<Picture>(); picture && picture->GetTexture())
    picture->GetTexture()->Upload(pixels_, {0, 0, width_, height_});
  return true;
}

void VideoPlayer::Update(float dt) {
  if (!decoder_) return;
  clock_ += dt * std::max(playbackSpeed, 0.0f);
  // A slow frame skips pictures rather than falling behind for good.
  for (int n = 0; clock_ >= due_ && n < 4; ++n) {
    if (!ShowNext()) {
      decoder_.reset();  // the last picture stays up
      return;
    }
  }
  // Drops what four pictures could not catch up. At 0.04 s a picture, with `due_` at 0.04, a step
  // of 1 s from zero shows four, moves `due_` to 0.20 and sets `clock_` back from 1 to 0.20.
  if (clock_ >= due_) clock_ = due_;
}

void VideoPlayer::Describe(Fields& f) { f("loop", loop)("playbackSpeed", playbackSpeed); }

VELMO_REGISTER(VideoPlayer);

}  // namespace velmo
