#pragma once
#include "engine/scene/Registry.h"
#include "engine/tween/Tween.h"
#include "framework/screen/BaseUI.h"

namespace velmo::DefaultNamespace::Guide {

// A hand that glides to the in-game screen's home button; layouts show and hide it.
class Guide1 : public BaseUI {
 public:
  VELMO_COMPONENT("Guide1")
  static constexpr double kGlide = 2;
  Ref<Node> handleGuide;
  Tween myTweener;

  // Makes the glide, paused. Needed before OpeanHandle and CloseHandle.
  void HandleInit();
  void OpeanHandle();
  void CloseHandle();
  void Describe(Fields& f) override;
};

// A hand that glides to a mark again and again.
class Guide2_Hand : public BaseUI {
 public:
  VELMO_COMPONENT("Guide2_Hand")
  static constexpr double kGlide = 2.5;
  Ref<Node> guideHandle, MoveToTran;
  Tween myTweener;

  void OnInit(const UIAttribute& uiAttribute) override;
  void HandleInit();
  void OpeanHandle();
  void CloseHandle();
  void Describe(Fields& f) override;
};

}  // namespace velmo::DefaultNamespace::Guide
