#pragma once
#include <functional>

#include <glm/glm.hpp>

#include "caretools/guide/Detection.h"
#include "caretools/tool/PlayerWait.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace velmo {

// A check in which the finger slides along a line on a world canvas, from the enter circle to the exit circle;
// the slider fills with the finger's way along the line and the slide is done at the exit circle.
class SliderCheckLine : public Component {
 public:
  VELMO_COMPONENT("SliderCheckLine")
  static constexpr float kDoneAbove = 0.9f;  // the slider's value needed at the exit circle
  static constexpr const char* kMoveId = "move";

  Ref<DetectionMouse> ExitCircle;
  Ref<DetectionMouseEnter> EnterCircle;
  SpritePtr imgLineCircleFinish;
  Ref<Image> imgBackGround;
  Ref<Slider> slider;
  Ref<RectTransform> recttransformBg;
  Ref<RectTransform> recttransformRoot;
  Ref<Image> imgEnterCircle;
  Ref<Image> imgExitCircle;
  glm::vec4 colorSuccess{1};
  Ref<Canvas> canvas;

  void OnInit();
  void StartSliderCheck(std::function<void()> finishCb, bool slidingLock = false);
  void StartPressingAndSliding(std::function<void()> finishCb, bool isPress);

  bool Armed() const { return isMouseSlide; }
  bool Started() const { return isStart; }

  void Describe(Fields& f) override;

 protected:
  void Update(float dt) override;

 private:
  void ComputeValue();
  void Finish();

  std::function<void()> _finishCb;
  bool _isPress = false;
  bool isMouseSlide = false;
  bool isStart = false;
  bool _slidingLock = false;
  glm::vec2 mouseScreen_{0};
  glm::vec3 mouseWorld_{0}, start_{0}, end_{0}, along_{0};
  PlayerWaits::Token wait_;  // the finger is to go from the enter circle to the exit circle
};

}  // namespace velmo
