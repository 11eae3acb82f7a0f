/*
 * Shows a popup whose body grows from nothing as it opens and whose single button closes it by
 * type name.
 */
#include "screens/popups/SingleBtnPopupUI.h"

#include "engine/scene/Fields.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/screen/UIMgr.h"
#include "framework/stage/StageExtension.h"

namespace velmo::Logic::Global::UI {

void SingleBtnPopupUI::OnInit(const UIAttribute& uiAttribute) {
  BaseUI::OnInit(uiAttribute);
  if (btnConfirm) StageExtension::BindEvent(btnConfirm.Get(), [this] { OnBtnConfirmClick(); });
  GetNode().SetPosition(glm::vec3(0));
}

void SingleBtnPopupUI::OnOpen(const ArgTuple& tuple) {
  BaseUI::OnOpen(tuple);
  if (!bodyTrans) return;
  // Has to be zero before the tween starts, so the body grows from 0 to 1 in 0.3 seconds. Without
  // a body the popup simply appears unanimated.
  bodyTrans->GetNode().SetScale(0.0f);
  ScaleTo(bodyTrans->GetNode(), 1.0f, kPop);
}

void SingleBtnPopupUI::OnBtnConfirmClick() { UIMgr::Close(kTypeName); }

void SingleBtnPopupUI::Describe(Fields& f) {
  f("txt", txt)("buttonText", buttonText)("btnConfirm", btnConfirm)("bodyTrans", bodyTrans);
}

VELMO_REGISTER(SingleBtnPopupUI);

}  // namespace velmo::Logic::Global::UI
