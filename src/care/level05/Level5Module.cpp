#include "care/level05/Level5Module.h"

#include <memory>

#include "care/level05/Role5Controller.h"
#include "caretools/camera/GameCamera.h"
#include "engine/scene/Node.h"
#include "framework/module/ModuleMgr.h"

namespace velmo::Logic::Level5 {

VELMO_MODULE(Level5Module, "Level5", ModuleType::Care);
VELMO_REGISTER(EndCompare);

void Level5Module::OnLoadFinished(const ArgTuple& tuple) {
  BaseModule::OnLoadFinished(tuple);
  // The girl is ready before the first tool starts.
  if (Role5Controller* role = Role5Controller::Ins()) role->OnInit();
  stepMgr_ = std::make_unique<_StepMgr::Level5StepMgr>();
  stepMgr_->OnInit();
  if (GameCamera* cam = GameCamera::Ins()) {
    cam->FocusReset(0);
    cam->ResizeCamera(10.2f, 0, {}, Ease::OutQuad);
  }
}

namespace _StepMgr {

void Level5StepMgr::OnInit() {
  BaseStepMgr::OnInit();
  stepList = {"RuChangTool", "PiFuHuLiTool", "HeiYanQuanTool", "ZheXiaTool",  "YinYingTool", "BiZiYinYingTool",
              "SaiHongTool", "MeiTongTool",  "YanYingTool",    "KouHongTool", "TouFaTool",   "YiFuTool"};
  StartStep(0);
}

// She blinks only while no tool is at work: the eye tools switch her eye layers themselves.
void Level5StepMgr::OnStepFinish(const ArgTuple* tuple) {
  BaseStepMgr::OnStepFinish(tuple);
  if (Role5Controller* role = Role5Controller::Ins()) role->winkMgr.StartWink();
}

void Level5StepMgr::OnStartNextStep(const ArgTuple* tuple) {
  BaseStepMgr::OnStartNextStep(tuple);
  if (Role5Controller* role = Role5Controller::Ins()) role->winkMgr.StopWink();
}

void Level5StepMgr::OnLevelEnd() {
  BaseStepMgr::OnLevelEnd();
  if (GameCamera* cam = GameCamera::Ins()) {
    cam->FocusTo(glm::vec2(0, 5), 0.5f);
    cam->ResizeCamera(17.1f, 0.5f, {}, Ease::OutQuad);
  }
}

}  // namespace _StepMgr

void EndCompare::OnInit() {
  BaseEndCompare::OnInit();
  if (Node* before = GetNode().Find("BeforeRole"))
    if (auto* layer = before->Get<CharacteLayerMode>()) {
      _winkMgr = std::make_unique<WinkMgr>();
      _winkMgr->OnInit(layer);
      _winkMgr->StartWink();
    }
  if (Role5Controller* role = Role5Controller::Ins()) {
    role->winkMgr.StartWink();
    role->winkMgr.IsShowJieMaoYanXian = true;
  }
}

void EndCompare::OnDestroyed() {
  // The girl may be gone already with her scene.
  if (Role5Controller* role = Role5Controller::Ins()) role->winkMgr.StopWink();
  if (_winkMgr) _winkMgr->StopWink();
  BaseEndCompare::OnDestroyed();
}

}  // namespace velmo::Logic::Level5
