/*
 * Runs the star-rating screen. OnInit marks today as shown, wires the buttons and leaves the
 * rating button disabled until OnBtnStarClick enables it. The rating is not held in a field:
 * OpenStar sets the star sprites, and Stars counts them back when OnBtnAssessClick needs the
 * number. The screen then either closes at once or shows the thanks window for a while first.
 */
#include "services/rating/AssessUI.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/stage/StageExtension.h"
#include "framework/startup/FrameworkHooks.h"
#include "framework/util/UtilScreen.h"
#include "services/device/PluginMgr.h"
#include "services/rating/AppAssess.h"

namespace velmo::Logic::Global {

void AssessUI::Describe(Fields& f) {
  f("btnGoEmail", btnGoEmail)("btnCancel", btnCancel)("btnClose", btnClose)("btnAssess", btnAssess)(
      "button_Mask", button_Mask)("objAssess", objAssess)("obj_TipsWindow", obj_TipsWindow)("imgStarList", imgStarList)(
      "spriteStarNormal", spriteStarNormal)("spriteStarHighlight", spriteStarHighlight);
}

void AssessUI::OnInit(const UIAttribute& uiAttribute) {
  BaseUI::OnInit(uiAttribute);
  AppAssess::ToDayShownAssess(true);
  if (btnAssess) btnAssess->interactable = false;
  for (const Ref<Button>* b : {&btnGoEmail, &btnCancel, &btnClose})
    if (*b) StageExtension::BindEvent(b->Get(), [this] { Close(); });
  if (btnAssess) StageExtension::BindEvent(btnAssess.Get(), [this] { OnBtnAssessClick(); });
  // k is captured by value, so each star keeps its own index once the loop has moved on.
  for (int k = 0; k < static_cast<int>(imgStarList.size()); ++k)
    if (imgStarList[k]) StageExtension::BindEvent(imgStarList[k]->GetNode(), [this, k] { OnBtnStarClick(k); });
  // -1 lies below every index, so all stars start out normal.
  OpenStar(-1);
  if (button_Mask) StageExtension::BindEvent(button_Mask.Get(), [this] { MaskTips(); }, false);
}

void AssessUI::OnOpen(const ArgTuple& tuple) {
  BaseUI::OnOpen(tuple);
  GetNode().SetSiblingIndex(0);
}

void AssessUI::OnClose() { BaseUI::OnClose(); }

// Index 2 highlights stars 0, 1 and 2, which Stars then counts as 3.
void AssessUI::OpenStar(int index) {
  for (int k = 0; k < static_cast<int>(imgStarList.size()); ++k)
    if (imgStarList[k]) imgStarList[k]->SetSprite(k <= index ? spriteStarHighlight : spriteStarNormal);
}

void AssessUI::OnBtnStarClick(int index) {
  OpenStar(index);
  if (btnAssess) btnAssess->interactable = true;
  if (button_Mask) button_Mask->GetNode().SetActive(false);
}

int AssessUI::Stars() const {
  int stars = 0;
  // Without the spriteStarHighlight test, stars with no sprite would equal a missing highlight and
  // be counted.
  for (const Ref<Image>& star : imgStarList)
    if (star && spriteStarHighlight && star->GetSprite() == spriteStarHighlight) ++stars;
  return stars;
}

void AssessUI::OnBtnAssessClick() {
  // Set before the stars are counted, so SecondOpenAssessUI and OpenAssessUI stay closed
  // afterwards whatever the rating was.
  AppAssess::IsFinishAssess(true);
  if (Stars() > 3) {
    if (auto* plugin = Core::Mgr::TimerMgr::PluginMgr::Ins()) plugin->StartAppReview();
    Close();
    return;
  }
  if (objAssess) objAssess->SetActive(false);
  if (obj_TipsWindow) obj_TipsWindow->SetActive(true);
  // The screen is passed as a parameter and not captured: parameters are kept in the coroutine's
  // frame, whereas captures belong to the temporary lambda, which is gone before the wait ends.
  StartRoutine([](Ref<AssessUI> self) -> Routine {
    co_await Seconds(kThanksSeconds);
    if (self) self->Close();
  }(Ref<AssessUI>(this)));
}

void AssessUI::Close() { OnClose(); }

void AssessUI::MaskTips() { Util::ShowTips(Hooks().localizedValue("ID_316")); }

VELMO_REGISTER(AssessUI);

}  // namespace velmo::Logic::Global
