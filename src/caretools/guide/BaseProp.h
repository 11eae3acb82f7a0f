#pragma once
#include <string>

#include "engine/audio/Audio.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace velmo {

// A prop that works while held (a dryer, a shower head): a work and an idle clip, and a looping sound heard only
// while it works. Subclasses decide when work starts and stops.
class BaseProp : public Component {
 public:
  VELMO_COMPONENT("BaseProp")

  SoundPtr sound;
  Ref<Rig> mainRig;
  Ref<Component> drawableExt;  // the mask painter a subclass paints with (its DrawableExt)
  std::string workAnimName;
  std::string idleAnimName;
  bool animIsLoop = true;
  float soundVolumeScale = 0.3f;

  bool InWorking() const { return inWorking_; }
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }

  virtual void OnInit();
  virtual void StartWork();
  virtual void StopWork();

  void Describe(Fields& f) override;

 protected:
  void OnDestroyed() override;
  // The work sound, heard or held silent.
  void SetSoundHeard(bool heard);

  bool inWorking_ = false;
  bool interactable_ = false;
  SoundHandle _source;
};

}  // namespace velmo
