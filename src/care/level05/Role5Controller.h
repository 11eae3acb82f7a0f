#pragma once
#include <vector>

#include "caretools/role/LayeredRoleController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"

namespace velmo::Logic::Level5 {

// The lists the level's steps read besides the girl's layers: guide points, spots, styles and skins.
struct ToolChangeClass {
  Ref<Node> handMoveToTran, handMoveToTranForEyes;
  std::vector<Ref<Node>> cameraCenter;
  std::vector<Ref<Node>> heiyanquanTPRightSR, heiyanquanTPLeftSR;
  std::vector<Ref<Node>> yiFu, qTouFa, houTouFa;
  std::vector<Ref<SpriteRenderer>> renLian, zYanPi, yYanPi;
  void Describe(Fields& f);
};

// The girl: her layers, her blinking, the opening and the goal banner.
class Role5Controller : public LayeredRoleController<Role5Controller> {
 public:
  VELMO_COMPONENT("Level5::Role5Controller")
  Ref<Rig> rigRuChang, rigLevelTarget;
  ToolChangeClass toolChangeClass;

  // The face as it was before any concealer.
  void RestoreOriginal();
  void Describe(Fields& f) override;
};

}  // namespace velmo::Logic::Level5
