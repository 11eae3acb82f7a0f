/*
 * Derives a widget's size and position from its parent's rectangle, its anchors and its pivot.
 * Size climbs the chain of parents on every call and nothing is cached, so changed fields show up
 * in it at once. The node itself moves only when Apply runs, and world points are right only once
 * all the ancestors are applied, which is why the world queries call ApplyUpward first.
 */
#include "engine/ui/RectTransform.h"

#include "engine/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace velmo {

RectTransform* RectTransform::Parent() const {
  // Only the direct parent counts: a node without a RectTransform in between ends the chain.
  const Node* parent = GetNode().Parent();
  return parent ? parent->Get<RectTransform>() : nullptr;
}

glm::vec2 RectTransform::Size() const {
  const RectTransform* parent = Parent();
  // A root screen canvas takes its size from the ui system; other roots have just their sizeDelta.
  if (!parent)
    if (const auto* canvas = GetNode().Get<Canvas>(); canvas && canvas->ScreenSpace() && Engine::Exists())
      if (const auto* ui = Engine::Get().Find<UiSystem>()) return ui->CanvasSize(*canvas);
  const glm::vec2 span = parent ? parent->Size() * (anchorMax - anchorMin) : glm::vec2(0);
  return span + sizeDelta;
}

Rect RectTransform::LocalRect() const {
  const glm::vec2 size = Size();
  // The pivot lies at the node's origin: size 200 by 100 with a centred pivot spans (-100, -50) to
  // (100, 50).
  return Rect::FromSize(-pivot * size, size);
}

glm::vec2 RectTransform::LocalPosition() const {
  const RectTransform* parent = Parent();
  if (!parent) {
    const glm::vec3 p = GetNode().Position();
    return {p.x, p.y};
  }
  const Rect area = parent->LocalRect();
  const glm::vec2 lo = area.At(anchorMin), hi = area.At(anchorMax);
  return lo + (hi - lo) * pivot + anchoredPosition;
}

void RectTransform::SetSize(glm::vec2 size) {
  const RectTransform* parent = Parent();
  // Undoes the sum in Size: for a width of 150 across a parent of 200 with anchors 0 and 1,
  // sizeDelta becomes -50.
  sizeDelta = size - (parent ? parent->Size() * (anchorMax - anchorMin) : glm::vec2(0));
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  anchorMin = min;
  anchorMax = max;
}

void RectTransform::Stretch(float inset) {
  SetAnchors({0, 0}, {1, 1});
  pivot = {0.5f, 0.5f};
  anchoredPosition = {0, 0};
  // The inset counts on both sides: 10 in a parent 200 wide leaves 180.
  sizeDelta = glm::vec2(-2 * inset);
}

void RectTransform::Apply() {
  if (!Parent()) {
    // A screen canvas stands where the screen camera looks, at its size.
    if (auto* canvas = GetNode().Get<Canvas>(); canvas && canvas->ScreenSpace() && Engine::Exists())
      if (auto* ui = Engine::Get().Find<UiSystem>()) ui->Place(*canvas);
    return;
  }
  GetNode().SetPosition(LocalPosition());
}

void RectTransform::ApplyUpward() {
  // Parents go first, so that the nodes above are in place before a point is taken to the world.
  if (RectTransform* parent = Parent()) parent->ApplyUpward();
  Apply();
}

glm::vec3 RectTransform::WorldPoint(glm::vec2 fraction) {
  ApplyUpward();
  return GetNode().ToWorld(glm::vec3(LocalRect().At(fraction), 0));
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() {
  ApplyUpward();
  const Rect r = LocalRect();
  const Node& n = GetNode();
  return {n.ToWorld({r.min.x, r.min.y, 0}), n.ToWorld({r.max.x, r.min.y, 0}), n.ToWorld({r.max.x, r.max.y, 0}),
          n.ToWorld({r.min.x, r.max.y, 0})};
}

RectTransform& RectTransform::On(Node& node) {
  if (auto* existing = node.Get<RectTransform>()) return *existing;
  return node.Add<RectTransform>();
}

void RectTransform::Describe(Fields& f) {
  f("anchorMin", anchorMin)("anchorMax", anchorMax)("pivot", pivot)("anchoredPosition", anchoredPosition)("sizeDelta",
                                                                                                          sizeDelta);
}

VELMO_REGISTER(RectTransform);

}  // namespace velmo
