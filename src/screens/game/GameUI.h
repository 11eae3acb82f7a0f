#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Registry.h"
#include "engine/tween/Tween.h"
#include "framework/screen/BaseUI.h"

namespace velmo {
class Button;
class Slider;
}  // namespace velmo

namespace velmo::Logic::Global::UI {

// The head-up screen over a care level and the makeup game: next and back buttons, the progress bar the tools
// drive, the star counter, the guide hand, and a few objects that single levels borrow.
class GameUI : public BaseUI {
 public:
  VELMO_COMPONENT("GameUI")

  Ref<Button> btnNextStep;
  Ref<Button> btnBackHome;
  Ref<Node> rigWuXianShou;
  Ref<Slider> slider;
  Ref<Node> role6XueJia;
  Ref<Node> starCount;  // its first child is where a won star flies to
  Ref<Node> btnSkip;    // shown and bound by the levels that offer a skip
  Ref<Button> btnCap;
  Ref<Node> adInsideCtrl;
  std::vector<SpritePtr> _sprites;  // icons for the bubble offer

  void OnInit(const UIAttribute& uiAttribute) override;
  void OnOpen(const ArgTuple& tuple) override;
  void Describe(Fields& f) override;

  // The looping hand that tells the player to hold, for a tool to show and hide; none while the screen is closed.
  static Ref<Node> HoldHand();

  void OpeanRole6XueJia(Node* worldLocal, std::function<void()> start, std::function<void()> finish);
  void CloseRole6XueJia();
  void OpenStar(const ArgTuple* tuple);
  void CloseStar(const ArgTuple* tuple);
  void ChangeStarCount();
  void OnStepFinish(const ArgTuple* tuple);
  void OnBackStep(const ArgTuple* tuple);
  // Starts the cross-promotion control 7 s from now.
  void ShowAdInside();
  // Shows the guide hand where the layout put it, or with its fingertip on a point of the world that the game
  // camera shows (where the step's action is). `OpenRigWuXianShou` with a glm::vec3 does the same.
  void ShowGuideHand(const glm::vec3* over = nullptr);

 private:
  void OnStartNextStep(const ArgTuple* tuple);
  void OnLevelEnd(const ArgTuple* tuple);
  void UpdateProgress(const ArgTuple* tuple);
  void HideProgress(const ArgTuple* tuple);
  void OpenRigWuXianShou(const ArgTuple* tuple);
  void CloseRigWuXianShou(const ArgTuple* tuple);
  void OnBtnNextStepClick();
  void OnBtnBackHomeClick();
  void OnClickBtnCap();
  void QiPaoUIRelated();
  void PlanCorD();
  void ShowInterstitial();
  void OpenQiPaoUI(const ArgTuple* tuple);
  void OpennBtnSkip();
  void CloseBtnSkip();
  void LogOverTool();

  Tween progressTween_;
  std::optional<glm::vec2> handHome_;  // the guide hand's place in the layout
};

}  // namespace velmo::Logic::Global::UI
