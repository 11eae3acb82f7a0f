/*
 * Sets up the foot-care level with its ordered steps and its start and end camera framings, and
 * fills the before picture of the finish screen. For that picture EndCompare has Role6Controller
 * put the shared foot record back to its dirty state, then captures the record into a rig of its
 * own.
 */
#include "care/level06/Level6Module.h"

#include "caretools/endcompare/CaptureTool.h"
#include "engine/scene/Node.h"
#include "framework/module/ModuleMgr.h"
#include "framework/rig/RigExtension.h"

namespace velmo::Logic::Level6 {

VELMO_MODULE(Level6Module, "Level6", ModuleType::Care);
VELMO_REGISTER(EndCompare);

// The order of the names is the order of the steps, counted from 0: "RuChangTool" is step 0 and
// "TuHuJiaYouTool" is step 10.
Level6Module::Level6Module()
    : CareModule({.steps = {"RuChangTool", "PenHuLiYeTool", "ZhiLiaoJiaoZhiTool", "JiaoZhiXiaoDuZhunBeiTool",
                            "JiaoZhiXiaoDuTool", "DaMoTool", "JianZhiJiaTool", "QuChuMianHuaTool",
                            "JIaoZhengQianJiaTool", "BaHanMaoTool", "TuHuJiaYouTool"},
                  .start = Framing{10.2f, {0, 0}},
                  .end = Framing{9.67f, {0, -7.41f}}}) {}

void Level6Module::OnLoadFinished(const ArgTuple& tuple) {
  CareModule::OnLoadFinished(tuple);
  // The wax strip peels off on a canvas in the world, through this level's camera also when it is played again.
  GameCamera::TakeWorldCanvasInput();
}

void EndCompare::OnInit() {
  BaseEndCompare::OnInit();
  Node* beforeNode = GetNode().Find("BeforeRole");
  Ref<Rig> before(beforeNode ? beforeNode->Get<Rig>() : nullptr);
  Role6Controller* role = Role6Controller::Ins();
  if (!role) return;
  // The reset must come before the capture below. RefreshFace is not called here, as it would put
  // the dirty foot into the role's own rig too.
  role->ResetFoot();
  role->SetAnimation("jiao_daiji");
  CaptureTool* capture = CaptureTool::Ins();
  if (!capture || !before || !role->footLayer || !role->footLayer->foot) return;
  capture->CaptureInto(*role->footLayer->foot, *before, "jiaojiao");
}

}  // namespace velmo::Logic::Level6
