/*
 * Keeps a two-state button, its two check nodes and its group in step. A click passes through
 * Clicked to SetOn, which stores the state, has the group turn its other members off, then
 * refreshes the check nodes and tells the listeners. A toggle joins its group on enable or through
 * SetGroup, and one that is on gives way if the group already has an active toggle.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace velmo {

void Toggle::SetOn(bool on, bool notify) {
  if (on == on_) return;
  on_ = on;
  // The others go off through SetOn(false), which skips this branch, so the calls don't recurse.
  // Their listeners run before this toggle's own.
  if (on && group_) group_->TurnedOn(*this);
  Show();
  if (notify) onChanged(on);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (group_.Get() == group) return;
  if (group_) group_->Leave(*this);
  group_ = group;
  if (group) group->Join(*this);
}

void Toggle::OnCreated() { Show(); }

void Toggle::OnEnable() {
  if (group_) group_->Join(*this);
  Show();
}

void Toggle::Clicked() {
  if (on_ && group_ && !group_->allowSwitchOff) return;
  PlaySound();
  SetOn(!on_);
  onClick();
}

void Toggle::Show() const {
  if (check) check->SetActive(on_);
  if (offCheck) offCheck->SetActive(!on_);
}

void Toggle::Describe(Fields& f) {
  Button::Describe(f);
  f("isOn", on_)("check", check)("offCheck", offCheck)("group", group_);
}

Toggle* ToggleGroup::ActiveToggle() const {
  for (const auto& t : toggles_)
    if (t && t->IsOn() && t->Group() == this) return t.Get();
  return nullptr;
}

void ToggleGroup::Join(Toggle& toggle) {
  // OnEnable calls Join again for a toggle already listed, which must not be added twice.
  for (const auto& t : toggles_)
    if (t.Get() == &toggle) return;
  // The first one on stays on.
  if (toggle.IsOn() && ActiveToggle()) toggle.SetOn(false, false);
  toggles_.emplace_back(&toggle);
}

void ToggleGroup::Leave(Toggle& toggle) {
  std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.Get() == &toggle; });
}

void ToggleGroup::TurnedOn(Toggle& toggle) {
  const auto members = toggles_;  // turning one off may change the list
  for (const auto& t : members)
    if (t && t.Get() != &toggle && t->Group() == this) t->SetOn(false);
}

void ToggleGroup::Describe(Fields& f) { f("allowSwitchOff", allowSwitchOff); }

VELMO_REGISTER(Toggle);
VELMO_REGISTER(ToggleGroup);

}  // namespace velmo
