#pragma once
#include "engine/ui/Button.h"

namespace velmo {

class Node;
class ToggleGroup;

// A button that stays on or off. Its `check` node shows while it is on (and `offCheck` while it is off). In a
// group, turning one on turns the others off.
class Toggle : public Button {
 public:
  VELMO_COMPONENT("Toggle")
  Ref<Node> check;
  Ref<Node> offCheck;
  Signal<bool> onChanged;

  bool IsOn() const { return on_; }
  // Changes the state; `notify` off changes it without telling the listeners (restoring a saved choice).
  void SetOn(bool on, bool notify = true);
  void SetGroup(ToggleGroup* group);
  ToggleGroup* Group() const { return group_.Get(); }
  void Describe(Fields& f) override;

 protected:
  void OnCreated() override;
  void OnEnable() override;
  void Clicked() override;

 private:
  friend class ToggleGroup;
  void Show() const;
  bool on_ = false;
  Ref<ToggleGroup> group_;
};

// At most one of its toggles is on; unless it allows switching off, clicking the one that is on keeps it on.
class ToggleGroup : public Component {
 public:
  VELMO_COMPONENT("ToggleGroup")
  bool allowSwitchOff = false;

  Toggle* ActiveToggle() const;
  void Describe(Fields& f) override;

 private:
  friend class Toggle;
  void Join(Toggle& toggle);
  void Leave(Toggle& toggle);
  void TurnedOn(Toggle& toggle);
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace velmo
