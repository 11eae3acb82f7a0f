/*
 * Turns a press or drag along the node's rectangle into a value, and the value into anchors for
 * the fill and the handle. Pointer input and callers both go through SetValue, which limits the
 * value, updates the visuals and only then notifies, so listeners find the slider already showing
 * it.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"

namespace velmo {

float Slider::Fraction() const { return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0; }

void Slider::SetValue(float value, bool notify) {
  // std::clamp needs its bounds in order, so a reversed range is sorted first.
  float v = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (wholeNumbers) v = std::round(v);
  const bool changed = v != value_;
  value_ = v;
  Show();
  if (changed && notify) onChanged(v);
}

void Slider::Show() {
  const int axis = vertical ? 1 : 0;
  const float t = Fraction();
  if (fill) {
    fill->anchorMin[axis] = 0;
    fill->anchorMax[axis] = t;
  }
  // With both anchors at one point the handle keeps its own size along the axis.
  if (handle) handle->anchorMin[axis] = handle->anchorMax[axis] = t;
}

unsigned Slider::Handles() const {
  return PointerKind::Press | PointerKind::BeginDrag | PointerKind::Drag | PointerKind::EndDrag;
}

void Slider::OnPointer(const PointerEvent& event) {
  if (!interactable || !GroupAlpha::InteractableAt(GetNode())) return;
  if (event.kind != PointerKind::Press && event.kind != PointerKind::Drag) return;
  const int axis = vertical ? 1 : 0;
  const Rect r = RectTransform::On(GetNode()).LocalRect();
  const float span = r.Size()[axis];
  if (span <= 0) return;
  // A centred rectangle 200 wide starts at -100: a pointer at 50 gives 0.75, which is 7.5 in a
  // range of 0 to 10.
  const float t = std::clamp((event.LocalPoint(GetNode())[axis] - r.min[axis]) / span, 0.f, 1.f);
  SetValue(minValue + t * (maxValue - minValue));
}

void Slider::OnCreated() {
  RectTransform::On(GetNode());
  SetValue(value_, false);
}

void Slider::Describe(Fields& f) {
  f("minValue", minValue)("maxValue", maxValue)("value", value_)("wholeNumbers", wholeNumbers)("vertical", vertical)(
      "interactable", interactable)("fill", fill)("handle", handle);
}

VELMO_REGISTER(Slider);

}  // namespace velmo
