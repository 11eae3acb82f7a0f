#pragma once
#include <glm/glm.hpp>

#include "engine/core/Life.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace velmo {

class Node;
class SpriteRenderer;

// The one dotted guide that shows where to drag the current tool: a closed rectangle around the target, five
// points clockwise from the top left, drawn with softly rounded corners. Placed once in the scene on the node of its
// line, whose look (the dotted material, order, colour) comes from the layout, with the dots' rim colour and how
// fast they walk round.
class DotLine : public Component {
 public:
  VELMO_COMPONENT("DotLine")

  static constexpr int kPointCount = 5;
  static constexpr float kRaise = 4;  // how far `isOffset` lifts the guide
  // The line's width as a share of the view's height, so the dots look the same at any zoom.
  static constexpr float kWidthShare = 1.0f / 95;
  // Dots, in line widths: their radius and about the distance between their centres (fitted so that a whole
  // number of dots goes round). The outer share of a dot's radius that is its rim.
  static constexpr float kDotRadius = 0.45f, kDotSpacing = 2.4f, kRimShare = 0.42f;
  // The corners' rounding: a share of the shorter half side, and at most a share of the view's height.
  static constexpr float kCornerShare = 0.6f, kCornerMost = 0.05f;

  glm::vec4 rim{0.247f, 0.710f, 0.639f, 1};  // the dots' rim, the teal of what to do next; none when clear
  float march = 0.6f;                        // dots a second that the guide walks round, clockwise

  // Draws the guide around `target` (its box collider when it has one, else its sprite) and shows it; the line,
  // or null when there is no guide in the scene or the target has neither.
  static LineRenderer* LoadDotLineRect(Node& target, bool isOffset, float scale = 1);
  static void Unload();

  static void InitFromBoxCollider(Node& target, glm::vec3 offset, float scale);
  static void InitFromSprite(const SpriteRenderer& spriteRenderer, glm::vec3 offset, float scale);

  static LineRenderer* Line() { return _lineRenderer.Get(); }

  void Describe(Fields& f) override;
  void Update(float dt) override;

 protected:
  void OnCreated() override;

 private:
  static void FitDots(float viewHeight);
  static void Place(glm::vec2 centre, glm::vec2 half, glm::vec3 offset);
  static inline Ref<LineRenderer> _lineRenderer;
  static inline Ref<DotLine> _guide;
  float offset_ = 0;
};

}  // namespace velmo
