/*
 * Names the girl's fields for Describe and puts her face back as it was before the concealer
 * changed its skins and blends.
 */
#include "care/level05/Role5Controller.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"

namespace velmo::Logic::Level5 {

VELMO_REGISTER(Role5Controller);

void ToolChangeClass::Describe(Fields& f) {
  f("handMoveToTran", handMoveToTran)("handMoveToTranForEyes", handMoveToTranForEyes)("cameraCenter", cameraCenter)(
      "heiyanquanTPRightSR", heiyanquanTPRightSR)("heiyanquanTPLeftSR", heiyanquanTPLeftSR)("yiFu", yiFu)(
      "qTouFa", qTouFa)("houTouFa", houTouFa)("renLian", renLian)("zYanPi", zYanPi)("yYanPi", yYanPi);
}

void Role5Controller::RestoreOriginal() {
  auto& skins = toolChangeClass.renLian;
  if (!skins.empty() && skins[0]) {
    // Only the alpha is changed, so the skin keeps its tint.
    glm::vec4 c = skins[0]->color;
    c.w = 1;
    skins[0]->color = c;
  }
  // Skins 1 and 2 fade out over a second, while the base skin is already full beneath them.
  for (std::size_t i = 1; i < skins.size() && i < 3; ++i)
    if (skins[i]) FadeTo(*skins[i], 0, 1);
  if (roleLayer)
    for (auto& blend : roleLayer->zhexiablenderSR)
      if (blend) {
        glm::vec4 c = blend->color;
        c.w = 0;
        blend->color = c;
      }
}

void Role5Controller::Describe(Fields& f) {
  LayeredRoleController::Describe(f);
  f("rigRuChang", rigRuChang)("rigLevelTarget", rigLevelTarget);
  // These names go into the same Fields as the girl's own, so they must not clash.
  toolChangeClass.Describe(f);
}

}  // namespace velmo::Logic::Level5
