#include "care/level03/Role3Controller.h"

#include "caretools/endcompare/CaptureTool.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/rig/RigExtension.h"

namespace velmo::Logic::Level3 {

VELMO_REGISTER(RoleLayer);
VELMO_REGISTER(Role3Controller);

void RoleLayer::ResetZuiBu() {
  for (const auto* layer : {&zuiKouHongZuiWen, &zuiSiPiPaoZhen, &zuiYingSiPiPaoZhen, &zuiPaoZhenZuiWen, &zuiZuiWen,
                            &zuiChunGao, &zuiRunChun, &zuiKouHong})
    if (*layer) (*layer)->GetNode().SetActive(false);
  for (const auto& layer : otherKouHong)
    if (layer) layer->GetNode().SetActive(false);
}

void RoleLayer::EaseBrows(bool eased) {
  if (browsSore) browsSore->GetNode().SetActive(!eased);
  if (browsEased) browsEased->GetNode().SetActive(eased);
}

void RoleLayer::Describe(Fields& f) {
  f("renLian", renLian)("zuiKouHongZuiWen", zuiKouHongZuiWen)("zuiSiPiPaoZhen", zuiSiPiPaoZhen)(
      "zuiYingSiPiPaoZhen", zuiYingSiPiPaoZhen)("zuiPaoZhenZuiWen", zuiPaoZhenZuiWen)("zuiZuiWen", zuiZuiWen)(
      "zuiChunGao", zuiChunGao)("zuiRunChun", zuiRunChun)("zuiKouHong", zuiKouHong)("zuiBuPosMark", zuiBuPosMark)(
      "allMoShaGao", allMoShaGao)("moShaGaoQiPao", moShaGaoQiPao)("allPaoZhenGao", allPaoZhenGao)(
      "chunGaoPos", chunGaoPos)("kouHongPos", kouHongPos)("mianBuCenter", mianBuCenter)("otherKouHong", otherKouHong)(
      "mouthFrame", mouthFrame)("browsSore", browsSore)("browsEased", browsEased);
}

void Role3Controller::PlayIdleRig() {
  BaseRoleController::PlayIdleRig();
  SetAnimation("0_daiji", true);
}

void Role3Controller::RefreshFace() {
  if (mainRig) CaptureFaceInto(*mainRig);
}

void Role3Controller::CaptureFaceInto(Rig& rig) {
  CaptureTool* capture = CaptureTool::Ins();
  if (!capture || !roleLayer || !roleLayer->renLian) return;
  Ref<Rig> target(rig);
  const auto into = [target](const char* slot) {
    return [target, slot](SpritePtr picture) {
      if (target && picture) RigExtension::ChangeCapturedSkin(*target, slot, picture);
    };
  };
  capture->Capture(*roleLayer->renLian, into(kFaceSlot), false);
  if (roleLayer->mouthFrame) capture->Capture(*roleLayer->mouthFrame, into(kMouthSlot), false);
}

void Role3Controller::Describe(Fields& f) {
  BaseRoleController::Describe(f);
  f("roleLayer", roleLayer)("rigLevelTarget", rigLevelTarget);
}

}  // namespace velmo::Logic::Level3
