#pragma once
#include "engine/scene/Registry.h"
#include "engine/ui/Pointer.h"
#include "framework/core/Singleton.h"

namespace velmo {

// A flag on a screen element: whether the finger is over it now.
class DetectionMouse : public SingletonMono<DetectionMouse>, public PointerHandler {
 public:
  VELMO_COMPONENT("DetectionMouse")
  bool isEnter = false;

  unsigned Handles() const override { return PointerKind::Enter | PointerKind::Exit; }
  void OnPointer(const PointerEvent& event) override;
  void Describe(Fields& f) override;
};

// The same flag, on the element where a slide starts.
class DetectionMouseEnter : public DetectionMouse {
 public:
  VELMO_COMPONENT("DetectionMouseEnter")
};

}  // namespace velmo
