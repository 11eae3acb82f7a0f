#include "care/level05/Level5Module.h"

#include <memory>

#include "care/level05/Role5Controller.h"
#include "engine/scene/Node.h"
#include "framework/camera/GameCamera.h"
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

WinkMgr* Level5StepMgr::Wink() {
  Role5Controller* role = Role5Controller::Ins();
  return role ? &role->winkMgr : nullptr;
}

void Level5StepMgr::OnLevelEnd() {
  BaseStepMgr::OnLevelEnd();
  if (GameCamera* cam = GameCamera::Ins()) {
    cam->FocusTo(glm::vec2(0, 5), 0.5f);
    cam->ResizeCamera(17.1f, 0.5f, {}, Ease::OutQuad);
  }
}

}  // namespace _StepMgr

WinkMgr* EndCompare::RoleWink() {
  Role5Controller* role = Role5Controller::Ins();
  return role ? &role->winkMgr : nullptr;
}

}  // namespace velmo::Logic::Level5
