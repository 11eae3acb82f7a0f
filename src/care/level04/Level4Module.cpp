#include "care/level04/Level4Module.h"

#include <memory>

#include "care/level04/Role4Controller.h"
#include "engine/scene/Node.h"
#include "framework/camera/GameCamera.h"
#include "framework/module/ModuleMgr.h"

namespace velmo::Logic::Level4 {

VELMO_MODULE(Level4Module, "Level4", ModuleType::Care);
VELMO_REGISTER(EndCompare);

void Level4Module::OnLoadFinished(const ArgTuple& tuple) {
  BaseModule::OnLoadFinished(tuple);
  // The girl is ready before the first tool starts.
  if (Role4Controller* role = Role4Controller::Ins()) role->OnInit();
  stepMgr_ = std::make_unique<_StepMgr::Level4StepMgr>();
  stepMgr_->OnInit();
  if (GameCamera* cam = GameCamera::Ins()) {
    cam->FocusReset(0);
    cam->ResizeCamera(20, 0, {}, Ease::OutQuad);
  }
  // The nose strip peels off on a canvas in the world.
  GameCamera::TakeWorldCanvasInput();
}

namespace _StepMgr {

void Level4StepMgr::OnInit() {
  BaseStepMgr::OnInit();
  stepList = {"RuChangTool", "XiTouTool",   "QuDouTool",   "HeiTouTool",  "ZuiBuHuLiTool", "MianMoTool", "XiuMeiTool",
              "HuaMeiTool",  "SaiHongTool", "YanYingTool", "KouHongTool", "HairTool",      "YiFuTool"};
  StartStep(0);
}

WinkMgr* Level4StepMgr::Wink() {
  Role4Controller* role = Role4Controller::Ins();
  return role ? &role->winkMgr : nullptr;
}

void Level4StepMgr::OnLevelEnd() {
  BaseStepMgr::OnLevelEnd();
  if (GameCamera* cam = GameCamera::Ins()) {
    cam->FocusTo(glm::vec2(0, 5.18f), 0.5f);
    cam->ResizeCamera(17.75f, 0.5f, {}, Ease::OutQuad);
  }
}

}  // namespace _StepMgr

WinkMgr* EndCompare::RoleWink() {
  Role4Controller* role = Role4Controller::Ins();
  return role ? &role->winkMgr : nullptr;
}

}  // namespace velmo::Logic::Level4
