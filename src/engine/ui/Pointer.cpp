/*
 * Converts pointer positions into a node's space and routes events to listener lists. Handles
 * reports which kinds are wanted at the moment, and OnPointer fires the list that For picks for
 * the event's kind.
 */
#include "engine/ui/Pointer.h"

#include "engine/scene/Node.h"

namespace velmo {

glm::vec2 PointerEvent::LocalDelta(const Node& node) const {
  // Both points are converted before subtracting, so the node's own position cancels out and its
  // scale and rotation are accounted for.
  return glm::vec2(node.ToLocal(world)) - glm::vec2(node.ToLocal(worldBefore));
}

glm::vec2 PointerEvent::LocalPoint(const Node& node) const { return glm::vec2(node.ToLocal(world)); }

Signal<const PointerEvent&>* PointerEvents::For(PointerKind kind) {
  switch (kind) {
    case PointerKind::Press: return &onPress;
    case PointerKind::Release: return &onRelease;
    case PointerKind::Click: return &onClick;
    case PointerKind::BeginDrag: return &onBeginDrag;
    case PointerKind::Drag: return &onDrag;
    case PointerKind::EndDrag: return &onEndDrag;
    case PointerKind::Enter: return &onEnter;
    case PointerKind::Exit: return &onExit;
  }
  return nullptr;
}

unsigned PointerEvents::Handles() const {
  unsigned mask = 0;
  auto* self = const_cast<PointerEvents*>(this);
  // Walks the single-bit kinds from 1 to 128; this relies on Exit staying the highest.
  for (unsigned bit = 1; bit <= static_cast<unsigned>(PointerKind::Exit); bit <<= 1)
    if (self->For(static_cast<PointerKind>(bit))->Count() > 0) mask |= bit;
  // A drag is delivered to whoever began it; taking one part means taking them all.
  const unsigned drags = PointerKind::BeginDrag | PointerKind::Drag | PointerKind::EndDrag;
  // A listener on onDrag alone therefore also claims the begin and the end.
  if (mask & drags) mask |= drags;
  return mask;
}

void PointerEvents::OnPointer(const PointerEvent& event) {
  if (auto* signal = For(event.kind)) (*signal)(event);
}

VELMO_REGISTER(PointerEvents);

}  // namespace velmo
