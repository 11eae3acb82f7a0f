#pragma once
#include "engine/scene/Registry.h"
#include "framework/screen/BaseUI.h"
#include "framework/util/UtilScreen.h"

namespace velmo {
class Text;
class RectTransform;
class GroupAlpha;
}  // namespace velmo

namespace velmo::Logic::Global::UI::TipsUI {

// One toast: a short line that fades in, rises from near the bottom of the screen, rests and fades away.
class Tip : public Component {
 public:
  VELMO_COMPONENT("Logic::Global::UI::TipsUI::Tip")
  static constexpr float hidePosY = 1900;
  static constexpr double AnimDuration = 2.5;
  static constexpr double kFade = 0.5, kRest = 0.5;
  Ref<Text> txt;
  Ref<RectTransform> rectTrans;
  Ref<GroupAlpha> canvasGroup;
  glm::vec2 startPoint{0, 600};  // from the bottom of the screen

  void OnInit(const std::string& msg);
  void Describe(Fields& f) override;
};

// The toasts' screen, open for the whole run on the tips canvas.
class TipsUI : public BaseUI, public ITipsScreen {
 public:
  VELMO_COMPONENT("TipsUI")
  Ref<Tip> tip;

  void ShowTip(const std::string& msg) override;
  void Describe(Fields& f) override;
};

}  // namespace velmo::Logic::Global::UI::TipsUI
