#pragma once
#include <string>
#include <vector>

#include "engine/scene/Registry.h"
#include "framework/screen/BaseUI.h"

namespace velmo {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace velmo

namespace velmo::Logic::Level8 {

// One carpet of the carpet game: open or clean, it shows the rug and starts it; locked, a question mark.
class DiTanCard : public Component {
 public:
  VELMO_COMPONENT("Level8::DiTanCard")
  Ref<Button> btnBody, btnLock;
  Ref<Node> wenHao, mask_black;
  Ref<Image> diTanImage;
  Ref<Button> btnCardBody;
  Ref<Node> ganJingDiTanBG, notGanJingDiTanBG;
  Ref<Node> diTanStateSprite, bg;
  std::string _roleName;

  void OnInit(const std::string& roleName);
  void OnClickBtnBody();
  void Describe(Fields& f) override;
};

// The carpets of the carpet game, one card each, sliding in from the right.
class DiTanSelectUI : public BaseUI {
 public:
  VELMO_COMPONENT("DiTanSelectUI")
  Ref<DiTanCard> prefabDiTanCard;
  Ref<Node> diTanCardParent;
  Ref<Button> btnBack;
  Ref<RectTransform> _rectTransform;

  void OnInit(const UIAttribute& attribute) override;
  void OnOpen(const ArgTuple& tuple) override;
  void ClickBackBtn();
  void Describe(Fields& f) override;
};

}  // namespace velmo::Logic::Level8
