#pragma once
#include "engine/render/LineRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace velmo {

// Keeps a line (a hose, a cord) between two objects, bent up or down at each end by its offset.
class LineRenderExt : public Component {
 public:
  VELMO_COMPONENT("LineRenderExt")
  static constexpr float kWidth = 0.6f;

  Ref<Node> transTopBind;
  Ref<Node> transBottomBind;
  Ref<LineRenderer> lineRenderer;
  float topOffset = 0;
  float bottomOffset = 0;

  void Describe(Fields& f) override;

 protected:
  void Update(float dt) override;
};

}  // namespace velmo
