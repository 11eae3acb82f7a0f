/*
 * Drives a slider either from the finger's way along a line or from a timed move that runs on a
 * press. OnInit sizes the background and locks the slider, and one of the two start methods
 * unlocks it. For the slide, Update waits for a press on the enter circle, lets ComputeValue
 * project the finger onto the line, and calls Finish at the exit circle.
 */
#include "caretools/guide/SliderCheckLine.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "framework/camera/GameCamera.h"

namespace velmo {

VELMO_REGISTER(SliderCheckLine);

void SliderCheckLine::OnInit() {
  GetNode().SetActive(true);
  GameCamera::TakeWorldCanvasInput();
  if (!slider || !recttransformRoot || !recttransformBg) {
    log::Error("check line '{}' lacks its slider or rectangles", GetNode().Name());
    return;
  }
  const float w = recttransformRoot->Size().x, h = recttransformBg->Size().y;
  recttransformBg->SetSize({w, h});
  Ref<RectTransform> bg = recttransformBg;
  slider->onChanged.Add(*this, [bg, w, h](float v) {
    // The background shrinks as the value grows: with a width of 400, a value of 0.25 leaves 300.
    // Width and height are those measured in OnInit.
    if (bg) bg->SetSize({(1 - v) * w, h});
  });
  slider->interactable = false;
}

void SliderCheckLine::StartSliderCheck(std::function<void()> finishCb, bool slidingLock) {
  _finishCb = std::move(finishCb);
  _slidingLock = slidingLock;
  isMouseSlide = true;
  if (slider) slider->interactable = true;
  // The token is kept so that Finish can withdraw the wait.
  wait_ = PlayerWaits::Publish({.gesture = Gesture::Drag,
                                .part = EnterCircle ? Ref<Node>(EnterCircle->GetNode()) : Ref<Node>(),
                                .target = ExitCircle ? Ref<Node>(ExitCircle->GetNode()) : Ref<Node>(),
                                .what = GetNode().Name()});
  if (imgEnterCircle) imgEnterCircle->SetSprite(imgLineCircleFinish);
}

void SliderCheckLine::StartPressingAndSliding(std::function<void()> finishCb, bool isPress) {
  if (!slider) return;
  Ref<Slider> s = slider;
  To(
      *slider, [s] { return s ? s->Value() : 0.0f; },
      [s](float v) {
        if (s) s->SetValue(v);
      },
      0.5f, 0.3)
      .OnComplete(*this, [this, finishCb = std::move(finishCb), isPress] {
        // Set only when the opening move to 0.5 has ended, so Update ignores presses for the timed
        // move until then.
        _isPress = isPress;
        _finishCb = finishCb;
        if (slider) slider->interactable = true;
      });
}

void SliderCheckLine::Update(float /*dt*/) {
  const Pointer& pointer = Input::Get().GetPointer();
  if (_isPress && slider && slider->interactable) {
    // Letting go pauses the move by its id; a press starts one towards 1 from the value the slider
    // has at that moment.
    if (pointer.released) Tweens::Get().Pause(kMoveId);
    if (pointer.pressed) {
      Ref<Slider> s = slider;
      To(
          *slider, [s] { return s ? s->Value() : 0.0f; },
          [s](float v) {
            if (s) s->SetValue(v);
          },
          1.0f, 1)
          .SetId(kMoveId)
          .OnComplete(*this, [this] {
            if (slider) slider->interactable = true;
          });
    }
  }
  // The start latches: after one press on the enter circle the finger is followed without testing
  // the circle again.
  if (pointer.pressed && EnterCircle && EnterCircle->isEnter) isStart = true;
  if (!isMouseSlide) return;
  // With the sliding lock the value follows the finger at once, with no press on the enter circle
  // needed.
  if ((isStart && !_slidingLock) || _slidingLock) ComputeValue();
  if (ExitCircle && ExitCircle->isEnter && slider && slider->Value() > kDoneAbove) Finish();
}

void SliderCheckLine::ComputeValue() {
  const GameCamera* camera = GameCamera::Ins();
  if (!slider || !imgEnterCircle || !imgExitCircle || !camera || !camera->gameCamera) return;
  const Pointer& pointer = Input::Get().GetPointer();
  if (!pointer.HasPosition()) return;
  start_ = imgEnterCircle->GetNode().WorldPosition();
  end_ = imgExitCircle->GetNode().WorldPosition();
  along_ = end_ - start_;
  mouseScreen_ = pointer.position;
  mouseWorld_ = camera->gameCamera->ScreenToWorld(mouseScreen_);
  // The finger is put at the start's depth, so the camera's z has no part in the projection.
  mouseWorld_.z = start_.z;
  const float lengthSq = glm::dot(along_, along_);
  // Projects the finger onto the line: from (0, 0) to (10, 0), a finger at (4, 3) gives 40 / 100,
  // so q is (4, 0) and the value 0.4. Circles in the same place would divide by zero, hence the
  // test.
  const glm::vec3 q = lengthSq < std::numeric_limits<float>::min()
                          ? glm::vec3(0)
                          : along_ * (glm::dot(mouseWorld_ - start_, along_) / lengthSq);
  const float length = glm::length(start_ - end_);
  slider->SetValue(length > 0 ? glm::length(q) / length : 0);
}

// Update calls this only after testing the slider, which the first use here relies on. The value
// is set to 1 because the exit circle accepts anything above 0.9. The slider is tested again after
// the callback, which may have removed it.
void SliderCheckLine::Finish() {
  wait_.Withdraw();
  slider->SetValue(1);
  if (_finishCb) _finishCb();
  if (imgBackGround) imgBackGround->GetNode().SetActive(false);
  if (slider) slider->interactable = false;
  isMouseSlide = false;
  if (imgExitCircle) imgExitCircle->SetSprite(imgLineCircleFinish);
}

void SliderCheckLine::Describe(Fields& f) {
  f("ExitCircle", ExitCircle)("EnterCircle", EnterCircle)("imgLineCircleFinish", imgLineCircleFinish)(
      "imgBackGround", imgBackGround)("slider", slider)("recttransformBg", recttransformBg)(
      "recttransformRoot", recttransformRoot)("imgEnterCircle", imgEnterCircle)("imgExitCircle", imgExitCircle)(
      "colorSuccess", colorSuccess)("canvas", canvas);
}

}  // namespace velmo
