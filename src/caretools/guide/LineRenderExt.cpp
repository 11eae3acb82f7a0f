/*
 * Each frame rebuilds a four-point line between two bound nodes, and leaves it as it was while a
 * reference is missing.
 */
#include "caretools/guide/LineRenderExt.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace velmo {

VELMO_REGISTER(LineRenderExt);

void LineRenderExt::Update(float /*dt*/) {
  if (!lineRenderer || !transTopBind || !transBottomBind) return;
  const glm::vec3 towardCamera(0, 0, -1);
  const glm::vec3 top = transTopBind->WorldPosition(), bottom = transBottomBind->WorldPosition();
  lineRenderer->width = kWidth;
  lineRenderer->worldSpace = true;
  // Each inner point is its end shifted in y: a top at 5 with an offset of -1 bends at 4. The step
  // of -1 in z applies to all four.
  lineRenderer->points = {top + towardCamera, top + glm::vec3(0, topOffset, 0) + towardCamera,
                          bottom + glm::vec3(0, bottomOffset, 0) + towardCamera, bottom + towardCamera};
}

void LineRenderExt::Describe(Fields& f) {
  f("transTopBind", transTopBind)("transBottomBind", transBottomBind)("lineRenderer", lineRenderer)(
      "topOffset", topOffset)("bottomOffset", bottomOffset);
}

}  // namespace velmo
