#pragma once
#include "engine/scene/Registry.h"
#include "framework/core/Singleton.h"
#include "framework/screen/BaseUI.h"

namespace velmo {
class Button;
class Slider;
class Text;
}  // namespace velmo

namespace velmo::Logic::MaoZhan {

// The felt game's heads-up screen: which shell of how many, the poking bar, the skip button and the two hands.
class MaoZhanGameUI : public BaseUI {
 public:
  VELMO_COMPONENT("MaoZhanGameUI")
  Ref<Text> txtStepLeft, txtStepRight;
  Ref<Node> objTextStep;
  Ref<Slider> sliderProgress, sliderInstallProgress;
  Ref<Node> objRigGuide1, objRigGuide2, rigGuangXiao;
  Ref<Button> btnSkip;
  Ref<Button> btnBackHome;  // leaves for the hub; the figure in hand is not kept

  void OnOpen(const ArgTuple& tuple) override;
  void Describe(Fields& f) override;

  static MaoZhanGameUI* Find();

 private:
  void OnClickBtnSkip();
  void OnGameStart();
  void OnGameWin();
};

// The play scene's way to the screen's hands and light.
class SkeletonAnimController : public Component {
 public:
  VELMO_COMPONENT("Logic::MaoZhan::SkeletonAnimController")
  Node* objRigGuide1() const;
  Node* objRigGuide2() const;
  Node* rigGuangXiao() const;
};

// The play scene's skip offer: armed once for each shell.
class GamingUI : public SingletonMono<GamingUI> {
 public:
  VELMO_COMPONENT("Logic::MaoZhan::GamingUI")
  bool fillAmount = true;
  Node* skipButton() const;
  // Finishes the current shell at once and moves on.
  void CompleteCurModel();
};

}  // namespace velmo::Logic::MaoZhan
