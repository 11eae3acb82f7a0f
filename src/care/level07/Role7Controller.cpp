/*
 * Gives the level's tools one shared record of scene parts, held by the customer's controller as
 * earLayer. The tools read the record and switch its nodes directly, so what one step turns off
 * stays off until some other code turns it on. The controller itself can bring the ear parts back
 * for the finish screen and copy the ear picture into the main rig. Both actions simply return
 * when the record is absent.
 */
#include "care/level07/Role7Controller.h"

#include "caretools/endcompare/CaptureTool.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/rig/RigExtension.h"

namespace velmo::Logic::Level7 {

VELMO_REGISTER(QingJieXianTran);
VELMO_REGISTER(earController);
VELMO_REGISTER(Role7Controller);

void QingJieXianTran::Describe(Fields& f) { f("qingJieXian", qingJieXian); }

// Some keys differ only by case or a trailing underscore and name separate fields: suiSui and
// SuiSui, cameraCenter3 and cameraCenter3_. Each key must stay paired with its own field.
void earController::Describe(Fields& f) {
  f("ear", ear)("suiSui", suiSui)("dingNings", dingNings)("hongZhong", hongZhong)("allList", allList)("Step1", Step1)(
      "step1RoleAnim", step1RoleAnim)("erHuanList", erHuanList)("cameraCenter", cameraCenter)(
      "erHuanEffect", erHuanEffect)("step2", step2)("wuGou", wuGou)("yunDaoCameraCenter2", yunDaoCameraCenter2)(
      "xiaoDuCameraCenter2", xiaoDuCameraCenter2)("cameraCenter2", cameraCenter2)("erMao", erMao)("step3", step3)(
      "Masks", Masks)("tuoPan", tuoPan)("qingJieXian", qingJieXian)("erDongs", erDongs)("cameraCenter3", cameraCenter3)(
      "tiShiShou", tiShiShou)("Transforms", Transforms)("roleProfile", roleProfile)("roleCurtain", roleCurtain)(
      "temErDao", temErDao)("cameraCenter3_", cameraCenter3_)("qingJieXianTranList", qingJieXianTranList)(
      "Step4", Step4)("step4BackGround", step4BackGround)("neiZiDongHua", neiZiDongHua)("allDingNings", allDingNings)(
      "cameraCenter4", cameraCenter4)("erDao", erDao)("pai_SuiSui", pai_SuiSui)("pai_HongZhong", pai_HongZhong)(
      "erDao_SuiSui", erDao_SuiSui)("hongZhong_6", hongZhong_6)("yaoGao", yaoGao)("erDaoTemplate", erDaoTemplate)(
      "Step7", Step7)("centerTransform", centerTransform)("roleCeLian", roleCeLian)("roleAnim", roleAnim)(
      "erDaoAll", erDaoAll)("eMaoBangTransform", eMaoBangTransform)("SuiSui", SuiSui)("bg", bg);
}

void Role7Controller::OnInit() { BaseRoleController::OnInit(); }

void Role7Controller::Resetear() {
  if (!earLayer) return;
  // Parts are turned on whatever their present state, and empty entries are skipped, so calling
  // this twice changes nothing more.
  for (auto& part : earLayer->allList)
    if (part) part->SetActive(true);
}

// Differs from the canal tool's method of the same name, which copies erDaoTemplate into "erdao"
// on another rig. This one copies ear into "eardao" on mainRig.
void Role7Controller::RefreshFace() {
  CaptureTool* capture = CaptureTool::Ins();
  if (!capture || !earLayer || !earLayer->ear || !mainRig) return;
  capture->CaptureInto(*earLayer->ear, *mainRig, "eardao");
}

void Role7Controller::OnDestroyed() {
  BaseRoleController::OnDestroyed();
  winkMgr.StopWink();
}

void Role7Controller::Describe(Fields& f) {
  BaseRoleController::Describe(f);
  f("earLayer", earLayer)("rigRuChang", rigRuChang)("rigLevelTarget", rigLevelTarget);
}

}  // namespace velmo::Logic::Level7
