#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace velmo {
class Button;
}

namespace velmo::Logic::Global {

// The age-appropriateness notice: slides in when it starts, out and away on its close button.
class WarningPanel : public Component {
 public:
  VELMO_COMPONENT("Logic::Global::WarningPanel")
  Ref<Node> movePanel;
  Ref<Button> btnClose;

  void HidePanel();
  void Describe(Fields& f) override;

 protected:
  void OnStart() override;
};

}  // namespace velmo::Logic::Global
