#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Registry.h"
#include "framework/screen/BaseUI.h"

namespace velmo {
class Button;
class Image;
class Slider;
}  // namespace velmo

namespace velmo::MakeUp::Scripts::UI {

// One step of the makeup: its icon, marked while it is the chosen step.
class StepCard : public Component {
 public:
  VELMO_COMPONENT("MakeUp::StepCard")
  Ref<Image> imgIcon;
  Ref<Node> objChoosedImg;
  Ref<Button> btnBody;
  std::string StepName;

  bool IsChoosed() const { return _isChoosed; }
  void IsChoosed(bool value);
  void OnInit(const std::string& stepName, std::function<void(std::string)> OnChoosed);
  void Describe(Fields& f) override;

 private:
  bool _isChoosed = true;
  std::function<void(std::string)> _onChoosed;
};

// The makeup's step screen: a card per step, the match bar and the photo button.
class StepSelectUI : public BaseUI {
 public:
  VELMO_COMPONENT("StepSelectUI")
  static constexpr double kCaptureAfter = 1;
  Ref<Button> btnCapture;
  Ref<StepCard> prefabStepCard;
  Ref<Node> content;
  Ref<Slider> sliderGameScore;

  void OnInit(const UIAttribute& attribute) override;
  void OnOpen(const ArgTuple& tuple) override;

  void OnStepChoosed(const std::string& stepName);
  void ClickCaputerBtn();
  void OnGameScoreChanged(const ArgTuple* payload);
  void Describe(Fields& f) override;

  // The steps a customer is offered, in order.
  static std::vector<std::string> StepsOf(const std::string& role);

 private:
  void TweenBar(float to);
  std::vector<Ref<StepCard>> _allCard;
  std::function<void(std::string)> _onChangeStep;
  std::string role_;
};

// A decorative frame over the makeup, from the step screen's opening until the result screen closes.
class DIYUI : public BaseUI {
 public:
  VELMO_COMPONENT("DIYUI")
};

}  // namespace velmo::MakeUp::Scripts::UI
