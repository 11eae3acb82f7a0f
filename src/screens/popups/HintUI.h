#pragma once
#include "engine/scene/Registry.h"
#include "framework/screen/BaseUI.h"

namespace velmo {
class Image;
class Button;
}  // namespace velmo

namespace velmo::Logic::Global::UI::HintUI {

// The picture of the solution of the mini-game level being played, with a close button.
class HintUI : public BaseUI {
 public:
  VELMO_COMPONENT("HintUI")
  Ref<Image> imgHint;
  Ref<Button> btnClose;
  Ref<Node> objLoading;

  // Where the picture of a configured level lies: ten levels to a folder.
  static std::string HintAddress(std::string_view sceneName, int configLevel);

  void OnInit(const UIAttribute& uiAttribute) override;
  void OnOpen(const ArgTuple& tuple) override;
  void Describe(Fields& f) override;
};

}  // namespace velmo::Logic::Global::UI::HintUI
