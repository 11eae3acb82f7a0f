/*
 * Closes a greeting from its button and then runs the callback handed over at open. Closing goes
 * by TypeName(), so one method serves each derived popup.
 */
#include "screens/popups/SeasonalPopupUI.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "framework/screen/UIMgr.h"
#include "framework/stage/StageExtension.h"

namespace velmo::Logic::Global::UI {

void SeasonalPopupUI::OnInit(const UIAttribute& uiAttribute) {
  BaseUI::OnInit(uiAttribute);
  if (btnClose) StageExtension::BindEvent(btnClose.Get(), [this] { close(); });
}

void SeasonalPopupUI::OnOpen(const ArgTuple& tuple) {
  BaseUI::OnOpen(tuple);
  onClose = tuple.Get<std::function<void()>>(0);
}

void SeasonalPopupUI::close() {
  // Copied first, because the member may be gone with the popup after Close.
  auto then = onClose;
  UIMgr::Close(TypeName());
  if (then) then();
}

void SeasonalPopupUI::Describe(Fields& f) { f("btnClose", btnClose); }

VELMO_REGISTER(ShengDanUI);
VELMO_REGISTER(ShiJieBeiUI);
VELMO_REGISTER(TopNotifyUI);

}  // namespace velmo::Logic::Global::UI
