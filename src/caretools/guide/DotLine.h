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
// points clockwise from the top left. Placed once in the scene on the node of its line, whose look (the dotted
// material, order, colour) comes from the layout.
class DotLine : public Component {
 public:
  VELMO_COMPONENT("DotLine")

  static constexpr int kPointCount = 5;
  static constexpr float kRaise = 4;  // how far `isOffset` lifts the guide
  // Dots, in line widths: their radius and the distance between their centres.
  static constexpr float kDotRadius = 0.45f, kDotSpacing = 3;

  // Draws the guide around `target` (its box collider when it has one, else its sprite) and shows it; the line,
  // or null when there is no guide in the scene or the target has neither.
  static LineRenderer* LoadDotLineRect(Node& target, bool isOffset, float scale = 1);
  static void Unload();

  static void InitFromBoxCollider(Node& target, glm::vec3 offset, float scale);
  static void InitFromSprite(const SpriteRenderer& spriteRenderer, glm::vec3 offset, float scale);

  static LineRenderer* Line() { return _lineRenderer.Get(); }

 protected:
  void OnCreated() override;

 private:
  static void FitDots(float width);
  static void Place(glm::vec2 centre, glm::vec2 half, glm::vec3 offset);
  static inline Ref<LineRenderer> _lineRenderer;
};

}  // namespace velmo
