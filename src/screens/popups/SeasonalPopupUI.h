#pragma once
#include <functional>

#include "engine/scene/Registry.h"
#include "framework/screen/BaseUI.h"

namespace velmo {
class Button;
}

namespace velmo::Logic::Global::UI {

// A seasonal greeting with a close button; what was given at open runs once it has closed.
class SeasonalPopupUI : public BaseUI {
 public:
  Ref<Button> btnClose;
  std::function<void()> onClose;

  void OnInit(const UIAttribute& uiAttribute) override;
  void OnOpen(const ArgTuple& tuple) override;
  void close();
  void Describe(Fields& f) override;
};

class ShengDanUI : public SeasonalPopupUI {
 public:
  VELMO_COMPONENT("ShengDanUI")
};

class ShiJieBeiUI : public SeasonalPopupUI {
 public:
  VELMO_COMPONENT("ShiJieBeiUI")
};

// A screen with nothing of its own, kept for layouts that name it.
class TopNotifyUI : public BaseUI {
 public:
  VELMO_COMPONENT("Logic::Global::UI::TopNotifyUI::TopNotifyUI")
};

}  // namespace velmo::Logic::Global::UI
