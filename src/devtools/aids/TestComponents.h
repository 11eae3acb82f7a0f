#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace velmo::devtools {

// A test scene's trigger for the peel-off sheet: Space lays one over "ToolSprite_MianMoNv" and hides the layer
// once the sheet shows it.
class TearOffMain : public Component {
 public:
  VELMO_COMPONENT("devtools::TearOffMain")
  static constexpr const char* kTarget = "ToolSprite_MianMoNv";

 protected:
  void Update(float dt) override;
};

// The care level 9 test scene's placeholder: it does nothing.
class Level9Test : public Component {
 public:
  VELMO_COMPONENT("devtools::Level9Test")

 protected:
  void OnCreated() override {}
  void Update(float) override {}
};

}  // namespace velmo::devtools
