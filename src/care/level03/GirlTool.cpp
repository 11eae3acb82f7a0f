// What every tool of the lip care level shares: its sounds, the grab and the mouth.
#include "care/level03/Tools.h"
#include "engine/scene/Node.h"
#include "framework/audio/AudioMgr.h"

namespace velmo::Logic::Level3::HuLiTool {

bool PlayedSound::Playing() const { return source && clip && source->clip == clip && source->isPlaying(); }

void PlayedSound::Stop() {
  if (source && clip && source->clip == clip) AudioMgr::Ins().StopSound(source);
  source = nullptr;
}

void PlayedSound::Pause() {
  if (Playing()) AudioMgr::Ins().PauseSound(source);
}

PlayedSound GirlTool::Sound(const Clip& clip, bool loop) {
  if (!clip) return {};
  PlayedSound played{AudioMgr::Ins().PlaySound(clip, 1, loop), clip};
  if (played.source) sounds_.push_back(played);
  return played;
}

void GirlTool::Grab(Node& obj, bool boxCollider, int access, float scale) {
  MoveToolObj = Ref<Node>(obj);
  isBoxCollider = boxCollider;
  isCurTool = false;
  accessToAll = access;
  toolScale = scale;
}

Done<> GirlTool::ReachMouth(bool snap) { return Reach(*_roleLayer->zuiBuPosMark, 1, {.dotLine = true, .snap = snap}); }

void GirlTool::OnDestroyed() {
  // The loops it started, wherever its routine was when it went.
  for (auto& sound : sounds_) sound.Stop();
  sounds_.clear();
  RoleTool::OnDestroyed();
}

}  // namespace velmo::Logic::Level3::HuLiTool
