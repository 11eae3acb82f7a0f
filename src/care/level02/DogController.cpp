/*
 * Registers the layer and the controller as components, binds their scene references by name and
 * sets the puppy's starting picture. Init shows the body rig and leaves the ear close-up stopped
 * and hidden until the ear tools bring it up. Those tools then call RefreshErDuo whenever the ear
 * changes, because the close-up shows a capture, not the live sprites.
 */
#include "care/level02/DogController.h"

#include "caretools/endcompare/CaptureTool.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/rig/RigExtension.h"
#include "framework/stage/StageExtension.h"

namespace velmo::Logic::Level2 {

VELMO_REGISTER(DogLayer);
VELMO_REGISTER(DogController);

void DogLayer::Describe(Fields& f) {
  f("jianDaoCenter", jianDaoCenter)("tiMaoCenter", tiMaoCenter)("diShuiEffect", diShuiEffect)("dogCenter", dogCenter)(
      "allChanMao", allChanMao)("allChanMaoPosMark", allChanMaoPosMark)("shuMaoPosMark", shuMaoPosMark)(
      "allQuChongPosMark", allQuChongPosMark)("erDuoPosMark", erDuoPosMark)("srErDuo", srErDuo)(
      "allJianMaoPosMark", allJianMaoPosMark)("allErDuoNi", allErDuoNi)("erDuoNiPosMark", erDuoNiPosMark)(
      "srPaoMo", srPaoMo)("transShunMaoShua", transShunMaoShua)("srShiShui", srShiShui)("objHongGanBtn", objHongGanBtn)(
      "srJianZiZaMao", srJianZiZaMao)("srTuiZiZaMao", srTuiZiZaMao)("transDianTuiZi", transDianTuiZi)("allYiFu",
                                                                                                      allYiFu);
}

void DogController::OnInit() {
  BaseRoleController::OnInit();
  // Not looped here; PlayIdleRig starts the same clip looping.
  SetAnimation("1_tuizangmao", false);
  if (rigErDao) {
    rigErDao->Stop(0);
    StageExtension::SetHide(rigErDao->GetNode());
    RigExtension::ClearCacheSkin(*rigErDao);
  }
  if (mainRig) StageExtension::SetShow(mainRig->GetNode());
}

void DogController::PlayIdleRig() {
  BaseRoleController::PlayIdleRig();
  SetAnimation("1_tuizangmao", true);
}

void DogController::RefreshErDuo() {
  CaptureTool* capture = CaptureTool::Ins();
  // With any of these missing the call does nothing, so a timer can repeat it without checking the
  // scene first. The close-up then keeps its last capture.
  if (!capture || !dogLayer || !dogLayer->srErDuo || !rigErDao) return;
  capture->CaptureInto(*dogLayer->srErDuo, *rigErDao, "erdao");
}

void DogController::Describe(Fields& f) {
  BaseRoleController::Describe(f);
  f("dogLayer", dogLayer)("rigErDao", rigErDao)("rigRuChang", rigRuChang)("rigLevelTarget", rigLevelTarget)("objBG",
                                                                                                            objBG);
}

}  // namespace velmo::Logic::Level2
