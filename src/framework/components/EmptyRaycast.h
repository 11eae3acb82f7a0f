#pragma once
#include "engine/ui/Graphic.h"

namespace velmo {

// A widget that draws nothing but still catches the finger in its rectangle.
class EmptyRaycast : public Graphic {
 public:
  VELMO_COMPONENT("EmptyRaycast")
  void Draw(DrawList& /*list*/) const override {}
};

}  // namespace velmo
