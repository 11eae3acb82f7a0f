#pragma once
#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Rect.h"

namespace velmo {

// A node's rectangle on a canvas, in canvas units, y up. Anchors are fractions of the parent's rectangle; the
// pivot is a fraction of this one and is where the node stands. Computed from the parent on every question, so
// inactive nodes answer for position and size too.
class RectTransform : public Component {
 public:
  VELMO_COMPONENT("RectTransform")

  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0};  // of the pivot, from the point the anchors give it
  glm::vec2 sizeDelta{100};       // size beyond what the anchors span

  // The parent's rectangle, or none at a canvas root.
  RectTransform* Parent() const;
  glm::vec2 Size() const;
  // The rectangle in the node's own space; the pivot is at (0, 0).
  Rect LocalRect() const;
  // Where the pivot stands in the parent's space.
  glm::vec2 LocalPosition() const;
  // Sets anchoredPosition so that the pivot stands at `position` (x and y) in the parent's space.
  void SetLocalPosition(glm::vec2 position) { anchoredPosition += position - LocalPosition(); }
  // Sets sizeDelta so that the size comes out as `size`.
  void SetSize(glm::vec2 size);
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  // Fills the parent, inset by `inset` on every side.
  void Stretch(float inset = 0);

  // Moves the node (x and y) to where its anchors put it; the ui pass does this each frame.
  void Apply();
  // Applies this rectangle and every one above it, so the node's world transform is current now.
  void ApplyUpward();
  // World positions, current even mid-frame and on inactive nodes.
  glm::vec3 WorldPoint(glm::vec2 fraction);
  glm::vec3 WorldCenter() { return WorldPoint({0.5f, 0.5f}); }
  // Lower left, lower right, upper right, upper left.
  std::array<glm::vec3, 4> WorldCorners();

  // The node's RectTransform, added if it has none.
  static RectTransform& On(Node& node);

  void Describe(Fields& f) override;
};

}  // namespace velmo
