/*
 * Scrolls a content rectangle under a clipping view. Drag events place the content straight from
 * the finger, while Update measures the speed of that motion and, once the finger is off, spends
 * it on gliding or springing back. Both ask OffsetFor how far a position lies outside the edges,
 * then move the content through MoveTo, which fires onScroll. Update has to run during a drag too,
 * since the release speed comes from the positions it saw.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"

namespace velmo {
namespace {

// How far a pull past the edge shows: less and less, never more than the view.
float Rubber(float over, float view) {
  // An empty view would divide by zero below. In a view of 400, a pull of 100 shows as about 48
  // and one of 400 as about 142.
  if (view <= 0) return 0;
  return (1 - 1 / (std::abs(over) * 0.55f / view + 1)) * view * (over < 0 ? -1.f : 1.f);
}

// One step of a critically damped spring. `decay` approximates exp(-x), so a long frame does not
// blow up; `speed` carries over from call to call.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime, x = omega * dt;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // The step reached or passed the target: stop there rather than swing to the other side.
  if ((target - current > 0) == (out > target)) {
    out = target;
    speed = 0;
  }
  return out;
}

}  // namespace

void ScrollView::OnCreated() {
  RectTransform::On(GetNode());
  if (!GetNode().Get<RectClip>()) GetNode().Add<RectClip>();
}

// The content's move that brings it back within the view, were it first moved by `move`. Content smaller than the
// view rests at the start: the top, or the left.
glm::vec2 ScrollView::OffsetFor(glm::vec2 move) const {
  if (!content) return glm::vec2(0);
  const Rect view = GetNode().Get<RectTransform>()->LocalRect();
  Rect box = content->LocalRect();
  // Shifting the box by where its pivot stands puts it in the view's own space, which holds only
  // while the content is a direct child.
  const glm::vec2 at = content->LocalPosition() + move;
  box.min += at;
  box.max += at;
  glm::vec2 offset{0};
  if (horizontal) {
    if (box.Width() <= view.Width() || box.min.x > view.min.x)
      offset.x = view.min.x - box.min.x;
    else if (box.max.x < view.max.x)
      offset.x = view.max.x - box.max.x;
  }
  if (vertical) {
    if (box.Height() <= view.Height() || box.max.y < view.max.y)
      offset.y = view.max.y - box.max.y;
    else if (box.min.y > view.min.y)
      offset.y = view.min.y - box.min.y;
  }
  return offset;
}

glm::vec2 ScrollView::Overshoot() const { return OffsetFor(glm::vec2(0)); }

void ScrollView::MoveTo(glm::vec2 position) {
  if (!horizontal) position.x = content->anchoredPosition.x;
  if (!vertical) position.y = content->anchoredPosition.y;
  // A locked axis keeps its coordinate, so a purely sideways drag on a vertical list ends here and
  // fires nothing.
  if (position == content->anchoredPosition) return;
  content->anchoredPosition = position;
  content->Apply();
  onScroll();
}

unsigned ScrollView::Handles() const { return PointerKind::BeginDrag | PointerKind::Drag | PointerKind::EndDrag; }

void ScrollView::OnPointer(const PointerEvent& event) {
  if (!content) return;
  const Node& view = GetNode();
  switch (event.kind) {
    case PointerKind::BeginDrag:
      dragging_ = true;
      velocity_ = glm::vec2(0);
      pointerStart_ = event.LocalPoint(view);
      contentStart_ = content->anchoredPosition;
      previous_ = contentStart_;
      break;
    case PointerKind::Drag: {
      if (!dragging_) return;
      glm::vec2 position = contentStart_ + (event.LocalPoint(view) - pointerStart_);
      const glm::vec2 offset = OffsetFor(position - content->anchoredPosition);
      // First back to the edge, then out again by the damped share; `offset` points inward, hence
      // the minus.
      position += offset;
      if (elastic) {
        const glm::vec2 size = view.Get<RectTransform>()->Size();
        for (int a = 0; a < 2; ++a)
          if (offset[a] != 0) position[a] -= Rubber(offset[a], size[a]);
      }
      MoveTo(position);
      break;
    }
    case PointerKind::EndDrag: dragging_ = false; break;
    default: break;
  }
}

void ScrollView::Update(float dt) {
  if (!content || dt <= 0) return;
  glm::vec2 position = content->anchoredPosition;
  if (dragging_) {
    // At 60 frames a second each measurement weighs a sixth. A finger held still wears the speed
    // down, so letting go then does not fling.
    velocity_ = glm::mix(velocity_, (position - previous_) / dt, std::min(1.f, dt * 10));
  } else {
    const glm::vec2 offset = Overshoot();
    for (int a = 0; a < 2; ++a) {
      if (elastic && offset[a] != 0) {
        const float target = position[a] + offset[a];
        position[a] = SmoothDamp(position[a], target, velocity_[a], elasticity, dt);
        if (std::abs(target - position[a]) < 0.5f) {  // close enough to rest, rather than creep for ever
          position[a] = target;
          velocity_[a] = 0;
        }
      } else if (inertia) {
        // The power of `dt` makes the slowdown the same at any frame rate.
        velocity_[a] *= std::pow(decelerationRate, dt);
        if (std::abs(velocity_[a]) < 1) velocity_[a] = 0;
        position[a] += velocity_[a] * dt;
      } else {
        velocity_[a] = 0;
      }
    }
    if (!elastic) {
      // Hard edges: the glide is corrected before it shows, and the speed dies on the axis that
      // hit.
      const glm::vec2 offset2 = OffsetFor(position - content->anchoredPosition);
      for (int a = 0; a < 2; ++a)
        if (offset2[a] != 0) velocity_[a] = 0;
      position += offset2;
    }
    MoveTo(position);
  }
  previous_ = content->anchoredPosition;
}

void ScrollView::OnDisable() {
  dragging_ = false;
  velocity_ = glm::vec2(0);
}

void ScrollView::Describe(Fields& f) {
  f("content", content)("horizontal", horizontal)("vertical", vertical)("elastic", elastic)("inertia", inertia)(
      "elasticity", elasticity)("decelerationRate", decelerationRate);
}

VELMO_REGISTER(ScrollView);

}  // namespace velmo
