#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "engine/tween/Tween.h"
#include "framework/core/Singleton.h"

namespace velmo {
class Button;
class Text;
}  // namespace velmo

namespace velmo::ADInsideUI_UI {

class ADInsideUI;

// A screen's cross-promotion panel: decides whether it may show at the screen's position, and runs its
// countdown, after which it closes itself.
class ADInsideCtrl : public SingletonMono<ADInsideCtrl> {
 public:
  VELMO_COMPONENT("ADInsideUI_UI::ADInsideCtrl")
  Ref<ADInsideUI> adInside;
  Ref<Text> txt_CountDown;
  Ref<Button> btn_close;
  int showPosition = 0;

  void Init(int pos);
  void TimeCountDown();
  void ADInsideDaDian(const std::string& action);
  void Describe(Fields& f) override;

 private:
  Tween countdown_;
  bool closeBound_ = false;
};

}  // namespace velmo::ADInsideUI_UI
