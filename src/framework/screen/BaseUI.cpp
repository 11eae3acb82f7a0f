/*
 * Takes a screen through hiding, showing and closing, with the Panel on its node recording whether
 * a close has begun. CloseAfter parks a tween and an undo function in the screen; OnOpen and the
 * base OnClose both start with EndAnimation, which empties the two, so neither outlives the next
 * change of state.
 */
#include "framework/screen/BaseUI.h"

#include "engine/Engine.h"
#include "engine/core/Routine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiSystem.h"
#include "framework/res/ResMgr.h"
#include "framework/screen/UIMgr.h"
#include "framework/util/UtilScreen.h"

namespace velmo {

namespace {

Routine Wait(double seconds, std::function<void()> fn, UiSystem::Blocker hold) {
  co_await Seconds(seconds);
  // The hold goes before `fn` runs, so whatever `fn` shows can be touched at once.
  hold.Release();
  fn();
}

}  // namespace

void BaseUI::OnCreated() {}

bool BaseUI::activeSelf() const { return GetNode().ActiveSelf(); }

bool BaseUI::Closing() const {
  const Panel* panel = GetNode().Get<Panel>();
  return (panel && panel->Closing()) || GetNode().Destroying();
}

void BaseUI::OnInit(const UIAttribute& uiAttribute) {
  _uiAttribute = uiAttribute;
  // Once it starts closing nothing in it takes the finger, and a second close does nothing.
  if (!GetNode().Get<Panel>()) GetNode().Add<Panel>();
  GetNode().SetActive(false);
}

void BaseUI::EndAnimation() {
  // Both members are emptied before anything runs, so a callback that comes back here finds
  // nothing to kill or undo twice.
  Tween animation = std::exchange(closing_, {});
  auto putBack = std::exchange(putBack_, {});
  animation.Kill();
  if (putBack) putBack();
}

void BaseUI::OnOpen(const ArgTuple&) {
  EndAnimation();
  // A close still playing, or a cached screen that was only hidden, takes the finger again.
  if (Panel* panel = GetNode().Get<Panel>(); panel && !panel->Closed()) panel->Reopen();
  GetNode().SetActive(true);
}

void BaseUI::OnClose() {
  EndAnimation();
  if (IsCache()) {
    GetNode().SetActive(false);
  } else {
    Panel* panel = GetNode().Get<Panel>();
    // A screen already closed or being destroyed leaves before the release below, so its address
    // is not let go twice.
    if ((panel && panel->Closed()) || GetNode().Destroying()) return;
    if (!aaHandle.empty()) ResMgr::Release(aaHandle);
    if (UIMgr* ui = UIMgr::Ins()) ui->MemoryListRemoveItem(*this);
    if (panel)
      panel->Close();
    else
      GetNode().Destroy();
  }
  Util::ClearMemory();
}

void BaseUI::CloseAfter(Tween animation, std::function<void()> putBack) {
  Panel* panel = GetNode().Get<Panel>();
  if (!panel) panel = &GetNode().Add<Panel>();
  if (!panel->BeginClosing() || GetNode().Destroying()) {
    animation.Kill();  // already closing: the first close goes on
    return;
  }
  closing_ = animation;
  putBack_ = std::move(putBack);
  // Names the base version, so an override that itself calls CloseAfter is not entered again when
  // the tween ends.
  closing_.OnComplete(*this, [this] { BaseUI::OnClose(); });
}

void BaseUI::Delay(double seconds, std::function<void()> fn, bool holdInput) {
  UiSystem::Blocker hold;
  if (holdInput)
    if (auto* ui = Engine::Get().Find<UiSystem>()) hold = ui->RaiseBlocker();
  StartRoutine(Wait(seconds, std::move(fn), std::move(hold)), {.stopOnDisable = true});
}

std::function<void()> BaseUI::Grant(const Component& shownBy, std::function<void()> store, std::function<void()> show) {
  // `done` is shared because copies of this std::function must count as one grant. `life` is
  // checked before `by` is touched, as the component may be gone by then.
  return [done = std::make_shared<bool>(false), life = shownBy.GetLife(), by = &shownBy, store = std::move(store),
          show = std::move(show)] {
    if (*done) return;
    *done = true;
    if (store) store();
    if (show && life->alive && !by->Destroying() && !by->GetNode().Destroying()) show();
  };
}

}  // namespace velmo
