/*
 * Sets up the lip care level around the live girl and her role controller. The module lists the
 * tool steps in the order they are played and frames her face at the start; EndCompare, for the
 * finish screen, changes her mouth and brow layers and then has the controller capture them into a
 * second rig.
 */
#include "care/level03/Level3Module.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Node.h"
#include "framework/module/ModuleMgr.h"

namespace velmo::Logic::Level3 {

VELMO_MODULE(Level3Module, "Level3", ModuleType::Care);
VELMO_REGISTER(EndCompare);

Level3Module::Level3Module()
    : CareModule({.steps = {"RuChangTool", "XieChunZhuangTool", "JiuJingMianTool", "MoShaGaoTool", "PaoZhenGaoTool",
                            "RunChunTool", "KouHongTool"},
                  .end = Framing{14, {0, 4.2f}}}) {}

// Her face, wherever the scene has put it.
void Level3Module::FrameStart(GameCamera& cam, Role3Controller* role) {
  if (!role || !role->roleLayer) return;  // no character: its first tool says so
  if (!role->roleLayer->mianBuCenter) {
    log::Error("Level3 has no mianBuCenter to frame her face by");
    return;
  }
  cam.FocusTo(*role->roleLayer->mianBuCenter, 0);
  cam.ResizeCamera(14, 0, {}, Ease::OutQuad);
}

void EndCompare::OnInit() {
  BaseEndCompare::OnInit();
  Node* before = GetNode().Find("BeforeRole");
  Rig* rig = before ? before->Get<Rig>() : nullptr;
  Role3Controller* role = Role3Controller::Ins();
  if (!rig || !role || !role->roleLayer) {
    log::Error("Level3 EndCompare: {}", !rig ? "no BeforeRole rig" : "no girl in the scene");
    return;
  }
  RoleLayer& layer = *role->roleLayer;
  // Hides the mouth looks first: the hard skin look switched on below is one of them, so the other
  // order would hide it again.
  layer.ResetZuiBu();
  layer.EaseBrows(false);
  if (layer.zuiYingSiPiPaoZhen) layer.zuiYingSiPiPaoZhen->GetNode().SetActive(true);
  role->CaptureFaceInto(*rig);
}

}  // namespace velmo::Logic::Level3
