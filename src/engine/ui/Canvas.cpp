/*
 * Decides how a canvas is matched to the window and where it sorts among the others.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

namespace velmo {

bool Canvas::MatchesWidth() const {
  if (match != CanvasMatch::ByLayer) return match == CanvasMatch::Width;
  return layer != CanvasLayer::BaseByHeight && layer != CanvasLayer::TipsByHeight;
}

int Canvas::DrawOrder() const {
  if (!ScreenSpace()) return sortingOrder;
  // The clamp keeps each layer inside its own band of 1000: Top with sortingOrder 5 gives 103005,
  // and no sortingOrder reaches the next layer.
  return 100000 + static_cast<int>(layer) * 1000 + std::clamp(sortingOrder, -499, 499);
}

Canvas* Canvas::Of(const Node& node) { return node.GetInParents<Canvas>(); }

void Canvas::OnCreated() { RectTransform::On(GetNode()); }

void Canvas::Describe(Fields& f) {
  f("layer", layer)("match", match)("sortingOrder", sortingOrder)("pixelsPerUnit", pixelsPerUnit);
}

VELMO_REGISTER(Canvas);

}  // namespace velmo
