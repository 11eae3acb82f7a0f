/*
 * Starts the prop's looping sound silently, then turns work on and off by changing the volume and
 * the rig's clip, so the loop itself runs on between strokes. OnInit comes first, since later
 * volume changes act on the handle it fills.
 */
#include "caretools/guide/BaseProp.h"

#include "engine/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/rig/RigExtension.h"

namespace velmo {

VELMO_REGISTER(BaseProp);

void BaseProp::OnInit() {
  // A second OnInit stops the earlier loop before its handle is replaced.
  if (sound) {
    _source.Stop();
    if (Audio* audio = Engine::Get().Find<Audio>()) _source = audio->Play(sound, {.volume = 0, .loop = true});
  }
  interactable_ = true;
  GetNode().SetActive(true);
}

void BaseProp::StartWork() {
  // Repeated starts return here, so the work clip is not set again.
  if (inWorking_) return;
  if (mainRig && !workAnimName.empty()) RigExtension::SetAnimation(*mainRig, workAnimName, animIsLoop, 0);
  inWorking_ = true;
  SetSoundHeard(true);
}

void BaseProp::StopWork() {
  if (!inWorking_) return;
  if (mainRig && !workAnimName.empty()) RigExtension::SetAnimation(*mainRig, idleAnimName, true, 0);
  inWorking_ = false;
  SetSoundHeard(false);
}

void BaseProp::SetSoundHeard(bool heard) { _source.SetVolume(heard ? soundVolumeScale : 0); }

void BaseProp::OnDestroyed() {
  _source.Stop();
  _source = {};
}

void BaseProp::Describe(Fields& f) {
  f("sound", sound)("mainRig", mainRig)("drawableExt", drawableExt)("workAnimName", workAnimName)(
      "idleAnimName", idleAnimName)("animIsLoop", animIsLoop)("soundVolumeScale", soundVolumeScale);
}

}  // namespace velmo
