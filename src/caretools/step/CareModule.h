#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "caretools/step/RoleStepMgr.h"
#include "framework/camera/GameCamera.h"
#include "framework/module/BaseModule.h"

namespace velmo {

// What a care level plays: its tools in playing order, the framing the camera takes at once on load and the one
// it moves to for the photo at the end (none: it stays where the last step left it).
struct CarePlan {
  std::vector<std::string> steps;
  std::optional<Framing> start, end;
};

// A care level's module. On load the character of the role controller `Role` is readied before the first tool
// starts, the steps begin and the camera takes the level's first framing.
//     class Level5Module : public CareModule<Role5Controller, RoleBlinkStepMgr<Role5Controller>> { ... };
template <class Role, class Steps = RoleStepMgr<Role>>
class CareModule : public BaseModule {
 protected:
  explicit CareModule(CarePlan plan) : plan_(std::move(plan)) {}

  void OnLoadFinished(const ArgTuple& tuple) override {
    BaseModule::OnLoadFinished(tuple);
    Role* role = Role::Ins();
    if (role) role->OnInit();
    steps_ = std::make_unique<Steps>();
    steps_->stepList = plan_.steps;
    steps_->endFraming = plan_.end;
    steps_->OnInit();
    if (GameCamera* cam = GameCamera::Ins()) FrameStart(*cam, role);
  }
  // A level whose first framing follows its character frames it here.
  virtual void FrameStart(GameCamera& cam, Role*) {
    if (plan_.start) cam.Set(plan_.start->size, plan_.start->focus, 0);
  }

 private:
  CarePlan plan_;
  std::unique_ptr<Steps> steps_;  // its handlers end with the module
};

}  // namespace velmo
