/*
 * Keeps the foot's scene parts in one record and shows them through the role's rig. Tools switch
 * and fade the record's sprites directly; RefreshFace then captures the area of `foot` into the
 * rig's "jiaojiao" slot, so a change shows on the role only after that call. ResetFoot restores
 * the record for the finish screen.
 */
#include "care/level06/Role6Controller.h"

#include "caretools/endcompare/CaptureTool.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/rig/RigExtension.h"

namespace velmo::Logic::Level6 {

VELMO_REGISTER(footController);
VELMO_REGISTER(Role6Controller);

void footController::Describe(Fields& f) {
  f("milatie", milatie)("foot", foot)("footCenter", footCenter)("penhuTransfrom", penhuTransfrom)("Shui", Shui)(
      "hanMao", hanMao)("hongZhong", hongZhong)("jiaoZheng", jiaoZheng)("objBackGround", objBackGround)(
      "MianHua", MianHua)("shangKou", shangKou)("zangZangZhiJia", zangZangZhiJia)("siPi", siPi)(
      "moHouZhiJia", moHouZhiJia)("liangLiangCen", liangLiangCen)("jianHou", jianHou)("jianDiaoZhiJia", jianDiaoZhiJia)(
      "huLiPenSaTransform", huLiPenSaTransform)("DaMuZhiXueJiaQuYuTransform", DaMuZhiXueJiaQuYuTransform)(
      "DaMuZhiTransform", DaMuZhiTransform)("ZhiJiaTransform", ZhiJiaTransform)("HanMaoTransform", HanMaoTransform)(
      "ShoushiTransform", ShoushiTransform)("DaMoQuYuTransform", DaMoQuYuTransform);
}

void Role6Controller::OnInit() { BaseRoleController::OnInit(); }

// Does nothing while the capture tool, the record, its `foot` or the main rig is missing, so
// callers need not test for these.
void Role6Controller::RefreshFace() {
  CaptureTool* capture = CaptureTool::Ins();
  if (!capture || !footLayer || !footLayer->foot || !mainRig) return;
  capture->CaptureInto(*footLayer->foot, *mainRig, "jiaojiao");
}

// Changes the record without capturing it, so the role's picture stays as it was and the caller
// chooses which rig receives the dirty foot.
void Role6Controller::ResetFoot() {
  if (!footLayer) return;
  footController& layer = *footLayer;
  if (layer.hongZhong) {
    layer.hongZhong->GetNode().SetActive(true);
    layer.hongZhong->color = glm::vec4(1);
  }
  for (auto& shine : layer.liangLiangCen)
    if (shine) shine->SetActive(false);
  for (std::size_t i = 0; i < layer.zangZangZhiJia.size() && i < 5; ++i) {
    if (!layer.zangZangZhiJia[i]) continue;
    layer.zangZangZhiJia[i]->SetActive(true);
    // Switching the node on is not enough, since the file step leaves the sprite faded. Nail 2,
    // for example, ends at alpha 0.3 and would come back almost invisible without full white.
    if (auto* sr = layer.zangZangZhiJia[i]->Get<SpriteRenderer>()) sr->color = glm::vec4(1);
  }
  for (std::size_t i = 0; i < layer.shangKou.size() && i < 3; ++i)
    if (layer.shangKou[i]) layer.shangKou[i]->SetActive(true);
  if (layer.hanMao) layer.hanMao->SetActive(true);
}

void Role6Controller::OnDestroyed() {
  // The winks are stopped before the base tears the role down.
  winkMgr.StopWink();
  BaseRoleController::OnDestroyed();
}

void Role6Controller::Describe(Fields& f) {
  BaseRoleController::Describe(f);
  f("footLayer", footLayer)("rigRuChang", rigRuChang)("rigLevelTarget", rigLevelTarget);
}

}  // namespace velmo::Logic::Level6
