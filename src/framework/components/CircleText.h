#pragma once
#include "engine/ui/Text.h"

namespace velmo {

// Text bent into an arch along a circle of `radius` canvas units below it: the part of the text at x = 0 stays
// where it is, and a part whose middle lies x to the side sits at the angle `spaceCoff` * x / `radius` from the
// top of the circle, turned to follow it. The text is cut into upright strips about half a letter wide, each
// placed that way. A radius of 0 draws the text straight.
class CircleText : public Text {
 public:
  VELMO_COMPONENT("CircleText")

  int radius = 100;
  float spaceCoff = 1;

  // Bends the corners of each quad (vertices 4k to 4k + 3) in place.
  static void Bend(std::vector<UiGeometry::Vert>& verts, float radius, float spaceCoff);

  void Draw(DrawList& list) const override;
  void Describe(Fields& f) override;
};

}  // namespace velmo
