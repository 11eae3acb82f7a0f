#pragma once
#include <string>

#include "engine/scene/Registry.h"
#include "framework/screen/BaseUI.h"

namespace velmo {
class Button;
class GroupAlpha;
class Slider;
}  // namespace velmo

namespace velmo::Logic::Global::UI {

// The loading screen of a scene change: its bar follows the reported progress smoothly, and every 5 s of shown
// loading it checks the network and shows the no-network popup while the device is offline. Kept loaded.
class LoadUI : public BaseUI {
 public:
  VELMO_COMPONENT("LoadUI")
  static constexpr float kCheckEvery = 5, kFollow = 10, kFadeOut = 0.3f;

  Ref<Slider> slider;
  Ref<GroupAlpha> canvasGroup;
  Ref<Node> objAntiAddiction;
  Ref<Button> btnAgeHint;
  std::string _sourceStr;
  float _curProgress = 1;
  float loadtimer = 0;

  void OnInit(const UIAttribute& uiAttribute) override;
  void OnOpen(const ArgTuple& tuple) override;
  void OnClose() override;
  void OnUpdateProgress(const ArgTuple* tuple);
  void OnClickBtnAgeHint();
  void Describe(Fields& f) override;

 protected:
  void Update(float dt) override;
};

}  // namespace velmo::Logic::Global::UI
