#pragma once
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Registry.h"
#include "engine/tween/Tween.h"
#include "framework/screen/BaseUI.h"

namespace velmo {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace velmo

namespace velmo::MakeUp::Scripts::UI {

// One line of the chat: the salon's, plain, or the customer's, with her head beside it.
class ViewChat : public Component {
 public:
  VELMO_COMPONENT("MakeUp::ViewChat")
  static constexpr int TopPadding = 50, BottomPadding = 100;
  Ref<RectTransform> rectTransBody, rectTransMaskHead;
  Ref<Image> imgHead;
  Ref<RectTransform> rectTransChatBar_User, rectTransChatBar_System;
  Ref<Text> txtMsg_User, txtMsg_System;

  bool IsUserView() const;
  // `spHead` null: a line of the salon.
  void OnInit(const std::string& infoIndex, SpritePtr spHead);
  void PlayShowAnim();
  void Describe(Fields& f) override;
};

// The customer's photo of her occasion, with her head beside it.
class ViewChatPhoto : public Component {
 public:
  VELMO_COMPONENT("MakeUp::ViewChatPhoto")
  Ref<Image> head, imgContent;
  Ref<RectTransform> maskPhotoRectTrans, maskHeadRectTrans;

  void OnInit(int spIndex, SpritePtr spHead);
  void PlayShowAnim();
  void Describe(Fields& f) override;
};

// The chat that opens a visit: bubble after bubble the customer tells what she wants for her occasion, then the
// start button pulses. A customer whose task is running goes straight to the steps.
class TaskUI : public BaseUI {
 public:
  VELMO_COMPONENT("TaskUI")
  Ref<Button> btnStartTask;
  Ref<Text> txtName, txtTime;
  Ref<RectTransform> chatViewParent, bodyRectTrans;
  Ref<ViewChat> viewChatPrefab;
  Ref<ViewChatPhoto> viewChatPhotoPrefab;
  Ref<Node> objWhiteMask;

  void OnInit(const UIAttribute& attribute) override;
  void OnOpen(const ArgTuple& tuple) override;
  void OnClose() override;

  void InitUI(const std::vector<std::string>& detailInfoList, const std::string& timeStr);
  void MatchRoleName();
  void OnBtnStartTaskClick();
  void Describe(Fields& f) override;

  // The header's name of a customer, a text id.
  static std::string NameId(const std::string& role);

 private:
  Routine ChatViewFlyIn();
  std::vector<Ref<Node>> allChatView;
  Tween tweener_StartTaskBtn;
  bool started_ = false;
};

}  // namespace velmo::MakeUp::Scripts::UI
