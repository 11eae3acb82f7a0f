#pragma once
#include <optional>

#include <glm/glm.hpp>

#include "caretools/step/BaseStepMgr.h"
#include "caretools/step/BlinkStepMgr.h"
#include "framework/camera/GameCamera.h"

namespace velmo {

class WinkMgr;

// Where the camera looks: half the view's height, and the view's centre.
struct Framing {
  float size = 12;
  glm::vec2 focus{0};
};

// The steps of a care level whose character has the role controller `Role`: stepList plays from the first, the
// character takes its idle after each step and at the end, and the end moves the camera to `endFraming`, when
// the level gives one, for the photo.
template <class Role, class Base = BaseStepMgr>
class RoleStepMgr : public Base {
 public:
  std::optional<Framing> endFraming;

  void OnInit() override {
    Base::OnInit();
    this->StartStep(0);
  }
  void OnStepFinish(const ArgTuple* tuple) override {
    Base::OnStepFinish(tuple);
    if (Role* role = Role::Ins()) role->PlayIdleRig();
  }
  void OnLevelEnd() override {
    Base::OnLevelEnd();
    if (GameCamera* cam = GameCamera::Ins(); cam && endFraming) cam->Set(endFraming->size, endFraming->focus, 0.5f);
    if (Role* role = Role::Ins()) role->PlayIdleRig();
  }
};

// The same for a girl drawn as a stack of layers: she blinks, by her controller's `winkMgr`, between steps.
template <class Role>
class RoleBlinkStepMgr : public RoleStepMgr<Role, BlinkStepMgr> {
 protected:
  WinkMgr* Wink() override {
    Role* role = Role::Ins();
    return role ? &role->winkMgr : nullptr;
  }
};

}  // namespace velmo
