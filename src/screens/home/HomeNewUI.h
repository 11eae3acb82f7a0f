#pragma once
#include "engine/scene/Registry.h"
#include "framework/screen/BaseUI.h"

namespace velmo {

class Button;
class Node;
class RectTransform;
class Text;

// The main home screen: the day's care level, decoration, the mini-game list and the care-level list, under the
// top bar, over its own background or the decorated room chosen as home.
class HomeNewUI : public BaseUI {
 public:
  VELMO_COMPONENT("HomeNewUI")
  Ref<Button> btn_startGame, btn_zhuangXiu, btn_miniGame, btn_huLi;
  Ref<Node> DayGroupObj;
  Ref<Text> text_Day;
  Ref<Node> bg;
  Ref<Node> adInsideCtrl;         // where the cross-promotion slot goes
  Ref<RectTransform> bubbleLane;  // where the reward bubble may drift

  // Non-zero: the decorated room chosen as home stands behind the screen instead of `bg`.
  static int ShowZhXHome();
  static int DayNum();
  static void DayNum(int value);

  void OnInit(const UIAttribute& attribute) override;
  void OnOpen(const ArgTuple& tuple) override;
  void OnClose() override;
  void JobSystemInitialize();
  void Describe(Fields& f) override;

 private:
  // Whether a module the buttons lead to is in this build.
  static bool Built(std::string_view moduleName);
};

}  // namespace velmo
