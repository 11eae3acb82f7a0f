#pragma once
#include "engine/audio/Audio.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"

namespace velmo::app {

// The first scene until the salon opens: pressing the button makes the puppy wag for joy.
class EngineDemo : public Component {
 public:
  VELMO_COMPONENT("App::EngineDemo")
  Ref<Rig> puppy;
  Ref<Button> button;
  SoundPtr cheer;
  int presses = 0;

  void Describe(Fields& f) override;

 protected:
  void OnStart() override;
};

}  // namespace velmo::app
