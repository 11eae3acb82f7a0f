#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Rect.h"

namespace velmo::curl {

// One corner of a curled page, in the page's own plane.
struct CurlVertex {
  glm::vec2 pos;   // where it is seen from above
  glm::vec2 page;  // where it lay on the flat page, as fractions of the page (0, 0 lower left)
  float shade;     // 1 lit, less where the paper turns away from the light
  float lift;      // height above the page's plane, 0 to twice the curl's radius
};

enum class Face { Front, Back };

// A convex polygon of the page, drawn as a fan, showing one face.
struct CurlPiece {
  Face face;
  bool lifted;  // off the page's plane: it casts a shadow
  std::vector<CurlVertex> polygon;
};

struct CurlShape {
  // In drawing order: the flat front, the front rolling away, then the back from the roll up to what lies on top.
  std::vector<CurlPiece> pieces;
  glm::vec2 direction{1, 0};  // the way the page is peeled
  float share = 0;            // how much of the page is turned, 0 to 1
};

// Where the page's edge is held when the finger went down at `grab` and moved to `finger`: the page's edge behind
// the grab, along the drag, which catches up with the finger over the distance between them, so that a page held
// anywhere (or a little beyond it) peels from its edge and ends under the finger.
struct Hold {
  glm::vec2 edge;  // the page point that is lifted
  glm::vec2 tip;   // where that point is now
};
Hold HoldFor(const Rect& page, glm::vec2 grab, glm::vec2 finger);

// The page rolled over a cylinder of `radius` so that `edge` lies at `tip`: the page stays flat ahead of the roll,
// turns its back through the roll and lies upside down on top of itself behind it. `segments` pieces make the roll.
CurlShape Roll(const Rect& page, glm::vec2 edge, glm::vec2 tip, float radius, int segments = 8);

// The share of the page turned over when `edge` is carried to `tip`, measured along the peel: a page drawn by its
// corner straight across is half turned when the corner reaches the page's far edge.
float TurnedShare(const Rect& page, glm::vec2 edge, glm::vec2 tip);

}  // namespace velmo::curl
