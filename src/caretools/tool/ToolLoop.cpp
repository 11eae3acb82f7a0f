/*
 * Drives at most one looping source; while there is none, pausing, resuming and stopping do
 * nothing.
 */
#include "caretools/tool/ToolLoop.h"

#include "framework/audio/AudioMgr.h"

namespace velmo {

void ToolLoop::Ready(const std::shared_ptr<const AudioClip>& clip) {
  Start(clip);
  if (source_) AudioMgr::Ins().PauseSound(source_);
}

void ToolLoop::Start(const std::shared_ptr<const AudioClip>& clip) {
  // Without this the old source would loop on with nothing left pointing at it. A null clip
  // therefore just stops.
  Stop();
  if (clip) source_ = AudioMgr::Ins().PlaySound(clip, 1, true);
}

void ToolLoop::Resume() {
  if (source_) AudioMgr::Ins().UnPauseSound(source_);
}

void ToolLoop::Pause() {
  if (source_) AudioMgr::Ins().PauseSound(source_);
}

void ToolLoop::Stop() {
  if (source_) AudioMgr::Ins().StopSound(source_);
  source_ = nullptr;
}

}  // namespace velmo
