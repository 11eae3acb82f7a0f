/*
 * Drives the loading screen between modules. Progress arrives as an event and is only stored;
 * Update moves the bar toward the stored value frame by frame and runs the periodic network check.
 * OnOpen and OnClose send a matching pair of analytics events that share the source string chosen
 * at open, and closing fades the group out before the screen goes.
 */
#include "screens/popups/LoadUI.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "framework/events/EventMgr.h"
#include "framework/module/ModuleMgr.h"
#include "framework/screen/UIMgr.h"
#include "framework/stage/StageExtension.h"
#include "framework/util/UtilScreen.h"
#include "screens/game/PlayLinks.h"
#include "services/analytics/DaDianMgr.h"

namespace velmo::Logic::Global::UI {

namespace {
BaseModule* Current() { return ModuleMgr::Ins().CurModule(); }
// With no current module the events carry -999 as the role.
int RoleIndex() { return Current() ? Current()->RoleIndex() : -999; }
}  // namespace

void LoadUI::Describe(Fields& f) {
  f("slider", slider)("canvasGroup", canvasGroup)("objAntiAddiction", objAntiAddiction)("btnAgeHint", btnAgeHint);
}

void LoadUI::OnInit(const UIAttribute& uiAttribute) {
  BaseUI::OnInit(uiAttribute);
  const bool ageHint = PlayLinks::Call(PlayLinks::showAntiAddiction);
  if (objAntiAddiction) objAntiAddiction->SetActive(ageHint);
  if (btnAgeHint) btnAgeHint->GetNode().SetActive(ageHint);
  EventExtension::RegHandler(*this, ELoadUI::OnUpdateProgress, EventHandler::Of(this, &LoadUI::OnUpdateProgress));
  StageExtension::BindEvent(btnAgeHint.Get(), [this] { OnClickBtnAgeHint(); });
}

void LoadUI::OnOpen(const ArgTuple& tuple) {
  BaseUI::OnOpen(tuple);
  if (slider) slider->SetValue(0);
  if (canvasGroup) canvasGroup->alpha = 1;
  _sourceStr = Current() && Current()->CurModuleType() == ModuleType::Care ? "jieya" : "tiaozhan";
  DaDianMgr::ClickEvent("loading", "content", "loading_in", "source", _sourceStr, "role", RoleIndex());
}

void LoadUI::OnUpdateProgress(const ArgTuple* tuple) {
  // A null tuple, or one without a float in first place, leaves the last progress standing.
  if (const float* progress = tuple ? tuple->Find<float>(0) : nullptr) _curProgress = *progress;
}

void LoadUI::Update(float dt) {
  if (ClosingAnimated()) return;
  if (slider) {
    // Covers a share of the remaining gap: at dt 0.02 the share is 0.2, so a bar at 0.5 heading
    // for 1 moves to 0.6. From dt 0.1 up the clamp lands it exactly on the target instead of past
    // it.
    const float t = std::clamp(kFollow * dt, 0.0f, 1.0f);
    slider->SetValue(slider->Value() + (_curProgress - slider->Value()) * t);
  }
  loadtimer += dt;
  if (loadtimer > kCheckEvery) {
    loadtimer = 0;
    if (!Util::NetAvailable()) UIMgr::Open("SingleBtnPopupUI");
  }
}

void LoadUI::OnClose() {
  // A repeated call during the fade, or one on an inactive screen, must not send the closing event
  // again or start a second fade.
  if (ClosingAnimated() || !GetNode().ActiveSelf()) return;
  DaDianMgr::TaskEvent("loading", "content", "loading_out", "source", _sourceStr, "role", RoleIndex());
  Ref<GroupAlpha> group = canvasGroup;
  // Without a group there is nothing to fade, so the screen closes at once.
  if (!group) return BaseUI::OnClose();
  CloseAfter(To(
      *this, [group] { return group ? group->alpha : 0.0f; },
      [group](float a) {
        if (group) group->alpha = a;
      },
      0.0f, kFadeOut));
}

void LoadUI::OnClickBtnAgeHint() {
  if (PlayLinks::showAgeWarning) PlayLinks::showAgeWarning();
}

VELMO_REGISTER(LoadUI);

}  // namespace velmo::Logic::Global::UI
