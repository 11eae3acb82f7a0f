/*
 * Ties the face care level together: it registers the module with its ordered steps and camera
 * framings, puts her into her waiting clip at the end, and builds the "before" face for the finish
 * screen from the same girl's layers.
 */
#include "care/level01/Level1Module.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Node.h"
#include "framework/module/ModuleMgr.h"
#include "framework/rig/RigExtension.h"

namespace velmo::Logic::Level1 {

VELMO_MODULE(Level1Module, "Level1", ModuleType::Care);
VELMO_REGISTER(EndCompare);

// The base ending runs first, so that her waiting clip is the last one set.
void Level1StepMgr::OnLevelEnd() {
  RoleStepMgr::OnLevelEnd();
  Role1Controller* role = Role1Controller::Ins();
  if (role && role->mainRig) RigExtension::SetAnimation(*role->mainRig, kEndClip, true, 0);
}

// The steps are named by strings, which must match the registered tool names.
Level1Module::Level1Module()
    : CareModule({.steps = {"RuChangTool", "YanBuHuLiTool", "ZhaiShouShiTool", "ShuFaTool", "XieZhuangMianTool",
                            "QuanLianXieZhuangTool", "ReFuTool", "QuDouTool", "QuFenCiTool", "MianMoTool",
                            "JingHuaTool", "HairChangeTool", "YiFuChangeTool"},
                  .start = Framing{18, {0, -3}},
                  .end = Framing{16.54f, {0, 4.4f}}}) {}

void EndCompare::OnInit() {
  BaseEndCompare::OnInit();
  Node* before = GetNode().Find("BeforeRole");
  Rig* rig = before ? before->Get<Rig>() : nullptr;
  Role1Controller* role = Role1Controller::Ins();
  if (!rig || !role || !role->roleLayers) {
    log::Error("Level1's comparison lacks {}", !rig ? "the rig of its BeforeRole" : "the girl's layers");
    return;
  }
  // This is a reference to the girl's own layers, not a copy. They must be switched before the
  // capture, which takes the face from them.
  RoleLayers& layers = *role->roleLayers;
  for (SpriteRenderer* layer : layers.Makeup()) layer->GetNode().SetActive(true);
  if (layers.jingHuaLian) layers.jingHuaLian->GetNode().SetActive(false);
  Role1Controller::CaptureFaceInto(layers, *rig);
}

}  // namespace velmo::Logic::Level1
