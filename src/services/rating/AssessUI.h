#pragma once
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Registry.h"
#include "framework/screen/BaseUI.h"

namespace velmo {
class Button;
class Image;
}  // namespace velmo

namespace velmo::Logic::Global {

// The star-rating prompt. More than three stars hands over to the store's own review; fewer thank the player.
class AssessUI : public BaseUI {
 public:
  VELMO_COMPONENT("AssessUI")
  static constexpr double kThanksSeconds = 3;

  Ref<Button> btnGoEmail, btnCancel, btnClose, btnAssess, button_Mask;
  Ref<Node> objAssess, obj_TipsWindow;
  std::vector<Ref<Image>> imgStarList;
  SpritePtr spriteStarNormal, spriteStarHighlight;

  void OnInit(const UIAttribute& uiAttribute) override;
  void OnOpen(const ArgTuple& tuple) override;
  void OnClose() override;
  void OpenStar(int index);
  void OnBtnStarClick(int index);
  void OnBtnAssessClick();
  void Close();
  void MaskTips();
  // Stars showing the highlight.
  int Stars() const;

  void Describe(Fields& f) override;
};

}  // namespace velmo::Logic::Global
