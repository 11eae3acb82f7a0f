#pragma once
#include <string>

#include "care/level10/Role10Controller.h"
#include "caretools/endcompare/BaseEndCompare.h"
#include "caretools/step/CareModule.h"
#include "engine/rig/Rig.h"

namespace velmo::Logic::Level10 {

namespace StepMgr {

class Level10StepMgr : public RoleStepMgr<Role10Controller> {
 public:
  // Drops the first step of that name; an unknown name changes nothing.
  void SkipStep(const std::string& stepName);
};

}  // namespace StepMgr

// The wound-care level: fish and insects off, hair and face washed, the wounds treated, then a story choice that
// ends the level or leads to three dress-up steps.
class Level10Module : public CareModule<Role10Controller, StepMgr::Level10StepMgr> {
 public:
  static constexpr const char* kModuleName = "Level10Module";
  Level10Module();
};

// The girl before and after on the finish screen, never with her necklace.
class EndCompare : public BaseEndCompare {
 public:
  VELMO_COMPONENT("EndCompare")
  Ref<Rig> mRig;
  void OnInit() override;
  void Describe(Fields& f) override;
};

}  // namespace velmo::Logic::Level10
