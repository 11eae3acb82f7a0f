#pragma once
#include "engine/core/Signal.h"
#include "engine/ui/Pointer.h"

namespace velmo {

class RectTransform;

// A value picked by pressing or dragging along its rectangle. The fill grows to the value and the handle stands
// at it.
class Slider : public Component, public PointerHandler {
 public:
  VELMO_COMPONENT("Slider")
  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  bool vertical = false;  // bottom to top; otherwise left to right
  bool interactable = true;
  Ref<RectTransform> fill;
  Ref<RectTransform> handle;
  Signal<float> onChanged;

  float Value() const { return value_; }
  void SetValue(float value, bool notify = true);
  // 0 at the start, 1 at the end.
  float Fraction() const;

  unsigned Handles() const override;
  void OnPointer(const PointerEvent& event) override;
  void Describe(Fields& f) override;

 protected:
  void OnCreated() override;

 private:
  void Show();
  float value_ = 0;
};

}  // namespace velmo
