/*
 * Keeps a flag in step with pointer events: an enter sets it, an exit clears it, other kinds
 * change nothing.
 */
#include "caretools/guide/Detection.h"

#include "engine/scene/Fields.h"

namespace velmo {

VELMO_REGISTER(DetectionMouse);
VELMO_REGISTER(DetectionMouseEnter);

void DetectionMouse::OnPointer(const PointerEvent& event) {
  if (event.kind == PointerKind::Enter) isEnter = true;
  if (event.kind == PointerKind::Exit) isEnter = false;
}

void DetectionMouse::Describe(Fields& f) { f("isEnter", isEnter); }

}  // namespace velmo
