#pragma once
#include <functional>
#include <vector>

#include "caretools/select/IconDataClass.h"
#include "caretools/select/SelectCard.h"
#include "caretools/tool/PlayerWait.h"
#include "engine/core/Routine.h"
#include "framework/screen/BaseUI.h"

namespace velmo {

class Button;
class LayoutGroup;
class RectTransform;

// How the strip reports the choice: StepFront ends the step at the pick; StepBack closes the strip and then tells
// the tool; InStep tells the tool and the step goes on.
enum class ToolSelectModule { StepFront = 0, StepBack = 1, InStep = 2 };

// The strip of cards at the bottom of the screen from which a tool's variant is chosen. Opened through the screen
// manager with (icons, click, cancel, mode, unLockToolIndex).
class ToolSelectUI : public BaseUI {
 public:
  VELMO_COMPONENT("ToolSelectUI")
  using SpriteAction = SelectCard::SpriteAction;

  Ref<Button> btnNextStep;
  Ref<SelectCard> prefabSelectCard;
  Ref<RectTransform> bodyRectTrans;
  Ref<LayoutGroup> horizontalLayoutGroup;
  Ref<LayoutGroup> contentSizeFitter;  // the layout's fitting of its own rectangle
  Ref<RectTransform> contentRectTrans;
  std::vector<Ref<SelectCard>> allSelectCard;
  bool isCanCancel = false;
  static inline bool LOGErrorLocation = false;

  ToolSelectModule toolSelectModule() const { return _toolSelectModule; }

  void OnInit(const UIAttribute& attribute) override;
  void OnOpen(const ArgTuple& tuple) override;
  void OnClose() override;

  void OpenBtnNextStep(int num, int index, const SpritePtr& sprite, bool flag);
  void NextStep(const ArgTuple* tuple);
  void ChangeCardState(const ArgTuple* tuple);
  void OnCardClick(const SpritePtr& sprite);
  void OnbtnNextStepClick();
  static void StartSelect(std::vector<SpritePtr> allIcon, SpriteAction OnCardSelect, SpriteAction OnCardCancel);

  // Opens the strip and waits for the pick: `const SpritePtr icon = co_await ToolSelectUI::Pick(icons);`. With
  // StepBack the strip has closed by then. A later pick of the same strip supersedes this one.
  static Done<SpritePtr> Pick(std::vector<SpritePtr> icons, ToolSelectModule mode = ToolSelectModule::StepBack,
                              SpriteAction cancel = {}, std::function<void(ToolSelectUI&)> opened = {});
  // Opens it with callbacks, as the tools of the levels do.
  static void Open(std::vector<SpritePtr> icons, SpriteAction click, SpriteAction cancel, ToolSelectModule mode,
                   int unLockToolIndex, std::function<void(ToolSelectUI&)> opened = {});
  static void Close();
  // Marks the open strip's cards from the second on whose icons are unlocked.
  static void MarkUnlocked(const std::vector<SpritePtr>& icons);

  void Describe(Fields& f) override;

 private:
  static constexpr float kTrayMargin = 80;  // the tray's rim, both sides together
  void FitRow();
  std::vector<SpritePtr> _allIcon;
  ToolSelectModule _toolSelectModule = ToolSelectModule::StepBack;
  SpriteAction _clickCb;
  SpriteAction _curToolAction;
  SpritePtr _curSprite;
  bool picked_ = false;      // a card has asked to go on since the strip opened
  PlayerWaits::Token wait_;  // while open, a card may be picked
};

}  // namespace velmo
