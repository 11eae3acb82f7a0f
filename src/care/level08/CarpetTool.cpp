// The base of the carpet's tools and the held loop of their sounds.
#include "care/level08/ToolHelpers.h"
#include "framework/audio/AudioMgr.h"
#include "framework/camera/GameCamera.h"
#include "framework/events/EventMgr.h"
#include "framework/input/VibrateTool.h"
#include "framework/timers/TimerMgr.h"

namespace velmo::Logic::Level8::HuLiTool {

// ---- shared ------------------------------------------------------------------------------------------------------

void HeldLoop::Start(const Clip& clip) {
  // The old sound ends even when the new clip is null; the loop is then empty and Resume and Pause
  // do nothing.
  Stop();
  if (!clip) return;
  // Played and paused at once, so the sound is ready but unheard until Resume.
  source_ = AudioMgr::Ins().PlaySound(clip, 1, true);
  clip_ = clip;
  if (source_) AudioMgr::Ins().PauseSound(source_);
}

bool HeldLoop::Ours() const {
  // A player stopped by someone else may be playing another sound by now.
  return source_ && clip_ && source_->clip == clip_ && source_->loop;
}

void HeldLoop::Resume() {
  if (Ours()) AudioMgr::Ins().UnPauseSound(source_);
}

void HeldLoop::Pause() {
  if (Ours()) AudioMgr::Ins().PauseSound(source_);
}

void HeldLoop::Stop() {
  if (Ours()) AudioMgr::Ins().StopSound(source_);
  // Forgotten even when the player was no longer ours, so later calls cannot touch someone else's
  // sound.
  source_ = nullptr;
  clip_ = nullptr;
}

void CarpetTool::OnInit() {
  RoleTool::OnInit();
  mouseMoveNum = 2;
}

void CarpetTool::OnDestroyed() {
  loop_.Stop();
  TimerMgr::EndTimer(timeID);
  VibrateTool::Stop();
  RoleTool::OnDestroyed();
}

Latch CarpetTool::Frame(float duration) {
  GameCamera* cam = GameCamera::Ins();
  Role8Controller* role = Role8Controller::Ins();
  // An opened latch lets a caller that awaits the framing go on at once when there is nothing to
  // frame.
  if (!cam || !role || !role->camreaMoveToDown) return Latch::Opened();
  cam->ResizeCamera(30, duration, {}, Ease::OutQuad);
  return cam->FocusTo(*role->camreaMoveToDown, duration);
}

void CarpetTool::StartProgress(std::function<float()> share) {
  // Ends the former timer first, so two shares never compete for the bar.
  TimerMgr::EndTimer(timeID);
  timeID = TimerExtension::StartTimer(
      this, [share] { EventMgr::Notify(EGameUI::UpdateProgress, ArgTuple(share())); }, 0, -1, 0.5f);
}

void CarpetTool::EndProgress(bool hide) {
  TimerMgr::EndTimer(timeID);
  timeID = -1;
  if (hide) EventMgr::Notify(EGameUI::HideProgress);
}

// Gives null both for an index past the end and for an empty entry, so callers need a single test.
SpriteRenderer* CarpetTool::Layer(std::size_t i) {
  return i < Carpet().carpetZFEmpty.size() ? Carpet().carpetZFEmpty[i].Get() : nullptr;
}

// The tools are hidden before the routine starts, so it can show each one in its turn.
void CarpetTool::HideAndPlay(const std::vector<Ref<Node>>& tools, Routine play) {
  for (const auto& tool : tools)
    if (tool) tool->SetActive(false);
  StartRoutine(std::move(play));
}

// The tool must exist, as it is dereferenced untested. The returned latch lets a routine wait for
// the move.
Latch CarpetTool::BringIn(const Ref<Node>& tool, int access) {
  DragTarget = MoveToolObj = tool;
  tool->SetActive(true);
  isBoxCollider = true;
  isCurTool = true;
  accessToAll = access;
  return MoveIn(0, -0.6f, 0.5f, true);
}

// Called by BackSide::DestroyThis just before the tool is destroyed, to clear the layers a skipped
// step may have left showing.
void CarpetTool::SkipCleanup() {
  HideCarpetBut0(Carpet());
  for (const auto& layer : Carpet().carpetZFEmpty)
    if (layer) layer->GetNode().SetActive(false);
  if (Carpet().waterLights) Carpet().waterLights->GetNode().SetActive(false);
}

}  // namespace velmo::Logic::Level8::HuLiTool
