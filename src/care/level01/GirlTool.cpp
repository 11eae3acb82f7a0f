/*
 * Gives the level's tools the building blocks their routines await. A clip stop and a finished
 * peel each become a latch that a callback opens, and a played clip becomes a Done that its end
 * completes. Rubbing ties the hand, its sound and her clip to the finger.
 */
#include "care/level01/Tools.h"
#include "caretools/peel/TearOffPlus.h"
#include "engine/input/Input.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Node.h"
#include "framework/rig/RigExtension.h"
#include "screens/game/GameUI.h"

namespace velmo::Logic::Level1::HuLiTool {

void GirlTool::Grab(Node& obj, bool curTool, int access) {
  MoveToolObj = Ref<Node>(obj);
  isCurTool = curTool;
  accessToAll = access;
  isBoxCollider = true;
}

// Arm this before her clip can reach the stop, as OnStartLeftMeiTong does before ResumeRig.
// Role().OnStop holds one handler, so arming again replaces the earlier one.
Latch GirlTool::ArmStop(bool pause) {
  Latch stopped;
  Role().OnStop = [pause, stopped] {
    if (pause && Role1Controller::Ins()) Role().PauseRig();
    stopped.Open();
  };
  return stopped;
}

Latch GirlTool::Peel(SpriteRenderer& layer, float sensitivity, std::function<void()> started,
                     std::function<void(Node*)> shown) {
  Latch off;
  TearOffPlus::OnInit(layer, [off] { off.Open(); }, std::move(started), std::move(shown), 0.5f, sensitivity, true);
  return off;
}

Done<> GirlTool::PlayRole(const char* clip) {
  return Done<>([clip](std::function<void()> done) {
    // Without a rig, done is called at once, so an awaiting routine goes on instead of hanging.
    if (Rig* rig = RoleRig())
      rig->Play(0, clip, false, std::move(done), Owner(*rig));
    else
      done();
  });
}

Rubbing::Rubbing(GirlTool& /*tool*/, Ref<Rig> hand, Clip loop) : hand_(std::move(hand)) {
  auto& audio = AudioMgr::Ins();
  sound_ = loop ? audio.PlaySound(loop, 1, true) : nullptr;
  if (sound_) audio.PauseSound(sound_);
  // The hand stands still until Frame sees the first press.
  if (hand_) hand_->speed = 0;
}

Rubbing::~Rubbing() {
  if (sound_) AudioMgr::Ins().StopSound(sound_);
}

// Sound and rigs switch only when held_ changes; the result tells the caller whether this frame
// counts as rubbing.
bool Rubbing::Frame() {
  const Pointer& finger = Input::Get().GetPointer();
  auto& audio = AudioMgr::Ins();
  Role1Controller* role = Role1Controller::Ins();
  if (finger.pressed && !held_) {
    held_ = true;
    if (sound_) audio.UnPauseSound(sound_);
    if (hand_) hand_->speed = 1;
    if (role) role->ResumeRig();
  } else if (finger.released && held_) {
    held_ = false;
    if (sound_) audio.PauseSound(sound_);
    if (hand_) hand_->speed = 0;
    if (role) role->PauseRig();
  }
  return held_;
}

}  // namespace velmo::Logic::Level1::HuLiTool
