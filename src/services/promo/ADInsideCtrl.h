#pragma once
#include <string>
#include <vector>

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

  static constexpr const char* kPanelAddress = "services/promo/ADInsidePanel.json";
  // The controller on a screen's cross-promotion spot, built there from the panel template the first time;
  // the panel opens towards the middle of the screen.
  static ADInsideCtrl* On(Node& spot);

  // Where the data files are when neither the configuration nor the settings say: a reserved host that
  // answers nobody, so that the packaged copies stand in.
  static constexpr const char* kDefaultServer = "https://promo.velmo.invalid";
  // The data file of a position: its own entry, else the first, else the file of that position on the
  // settings' cross-promotion server (or the default one).
  static std::string DataAddress(const std::vector<std::string>& jsonPath, int pos);

  void Init(int pos);
  void TimeCountDown();
  void ADInsideDaDian(const std::string& action);
  void Describe(Fields& f) override;

 private:
  Tween countdown_;
  bool closeBound_ = false;
};

}  // namespace velmo::ADInsideUI_UI
