#pragma once
#include <string>

#include "engine/scene/Registry.h"
#include "framework/screen/BaseUI.h"

namespace velmo {
class Button;
class Image;
class Picture;
class RectTransform;
class Text;
}  // namespace velmo

namespace velmo::MakeUp::Scripts::UI {

// One customer of the list: locked (dark, a lock), open (her portrait) or done (the photo of her last look and
// its match percentage). A press starts her visit; an open customer costs a ticket.
class RoleCard : public Component {
 public:
  VELMO_COMPONENT("MakeUp::RoleCard")
  Ref<Picture> imgBackground;
  Ref<Node> backgroundMask;
  Ref<Image> imgIcon;
  Ref<Button> btnBody, btnLock;
  Ref<Text> txtSchedule;
  Ref<Node> schedule, wenHao, mask_black;
  Ref<Button> btnCardBody;
  std::string _roleName;

  void OnInit(const std::string& roleName);
  void OnClickBtnBody();
  void ChangeScheduletxt();
  void Describe(Fields& f) override;
};

// The makeup game's customers in list order, sliding in from the right.
class RoleSelectUI : public BaseUI {
 public:
  VELMO_COMPONENT("RoleSelectUI")
  Ref<RoleCard> prefabRoleCard;
  Ref<Node> roleCardParent;
  Ref<Button> btnBack;
  Ref<RectTransform> _rectTransform;

  void OnInit(const UIAttribute& attribute) override;
  void OnOpen(const ArgTuple& tuple) override;
  void ClickBackBtn();
  void Describe(Fields& f) override;
};

}  // namespace velmo::MakeUp::Scripts::UI
