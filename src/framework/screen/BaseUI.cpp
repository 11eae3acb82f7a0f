#include "framework/screen/BaseUI.h"

#include "engine/scene/Node.h"
#include "engine/ui/Panel.h"
#include "framework/res/ResMgr.h"
#include "framework/screen/UIMgr.h"
#include "framework/util/UtilScreen.h"

namespace velmo {

void BaseUI::OnCreated() {}

bool BaseUI::activeSelf() const { return GetNode().ActiveSelf(); }

void BaseUI::OnInit(const UIAttribute& uiAttribute) {
  _uiAttribute = uiAttribute;
  // Once it starts closing nothing in it takes the finger, and a second close does nothing.
  if (!GetNode().Get<Panel>()) GetNode().Add<Panel>();
  GetNode().SetActive(false);
}

void BaseUI::OnOpen(const ArgTuple&) {
  EndClosingAnimation();
  GetNode().SetActive(true);
}

void BaseUI::CloseAfter(Tween animation) {
  Panel* panel = GetNode().Get<Panel>();
  if (closingAnimation_.Active() || (panel && panel->Closing()) || GetNode().Destroying() || !GetNode().ActiveSelf()) {
    animation.Kill();
    return;
  }
  if (panel) panel->Hold(true);
  closingAnimation_ = animation;
  closingAnimation_.OnComplete(*this, [this] {
    closingAnimation_ = {};
    if (Panel* held = GetNode().Get<Panel>()) held->Hold(false);
    FinishClose();
  });
}

void BaseUI::EndClosingAnimation() {
  if (!closingAnimation_.Active()) return;
  Tween animation = closingAnimation_;
  closingAnimation_ = {};
  animation.Kill();
  if (Panel* panel = GetNode().Get<Panel>()) panel->Hold(false);
}

void BaseUI::OnClose() {
  if (closingAnimation_.Active()) return;
  FinishClose();
}

void BaseUI::FinishClose() {
  if (IsCache()) {
    GetNode().SetActive(false);
  } else {
    Panel* panel = GetNode().Get<Panel>();
    if ((panel && panel->Closing()) || GetNode().Destroying()) return;
    if (!aaHandle.empty()) ResMgr::Release(aaHandle);
    if (UIMgr* ui = UIMgr::Ins()) ui->MemoryListRemoveItem(*this);
    if (panel)
      panel->Close();
    else
      GetNode().Destroy();
  }
  Util::ClearMemory();
}

}  // namespace velmo
