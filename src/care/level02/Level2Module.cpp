#include "care/level02/Level2Module.h"

#include <memory>

#include "care/level02/DogController.h"
#include "engine/scene/Node.h"
#include "framework/camera/GameCamera.h"
#include "framework/module/ModuleMgr.h"

namespace velmo::Logic::Level2 {

VELMO_MODULE(Level2Module, "Level2", ModuleType::Care);

void Level2Module::OnLoadFinished(const ArgTuple& tuple) {
  BaseModule::OnLoadFinished(tuple);
  stepMgr_ = std::make_unique<_StepMgr::Level2StepMgr>();
  stepMgr_->OnInit();
  if (DogController* dog = DogController::Ins()) {
    dog->OnInit();
    if (GameCamera* cam = GameCamera::Ins(); cam && dog->dogLayer && dog->dogLayer->dogCenter) {
      cam->FocusTo(*dog->dogLayer->dogCenter, 0);
      cam->ResizeCamera(26, 0, {}, Ease::OutQuad);
    }
  }
}

namespace _StepMgr {

void Level2StepMgr::OnInit() {
  BaseStepMgr::OnInit();
  stepList = {"RuChangTool",     "TiMaoTool",     "ShuMaoTool",  "QuChongTool",   "JianErMaoTool",
              "ErDuoQingXiTool", "ChongShuiTool", "YuHuaTool",   "ShunMaoTool",   "ChongXiTool",
              "HongGanTool",     "TiBianMaoTool", "JianDaoTool", "HuanZhuangTool"};
  StartStep(0);
}

void Level2StepMgr::OnStepFinish(const ArgTuple* tuple) {
  BaseStepMgr::OnStepFinish(tuple);
  if (DogController* dog = DogController::Ins()) dog->PlayIdleRig();
}

void Level2StepMgr::OnLevelEnd() {
  BaseStepMgr::OnLevelEnd();
  if (GameCamera* cam = GameCamera::Ins()) {
    cam->FocusTo(glm::vec2(0, 4.2f), 0.5f);
    cam->ResizeCamera(32, 0.5f, {}, Ease::OutQuad);
  }
  if (DogController* dog = DogController::Ins()) dog->PlayIdleRig();
}

}  // namespace _StepMgr
}  // namespace velmo::Logic::Level2
