#pragma once
#include "care/level11/Role11Controller.h"
#include "caretools/endcompare/BaseEndCompare.h"
#include "caretools/step/CareModule.h"
#include "engine/rig/Rig.h"

namespace velmo::Logic::Level11 {

using Level11StepMgr = RoleStepMgr<Role11Controller>;

// The scalp and hair care level: eleven steps from an itchy, flaky scalp to washed, dried hair.
class Level11Module : public CareModule<Role11Controller, Level11StepMgr> {
 public:
  static constexpr const char* kModuleName = "Level11Module";
  Level11Module();
};

// Her as the care left her, on the finish screen: dry hair only.
class Level11EndCompare : public BaseEndCompare {
 public:
  VELMO_COMPONENT("Level11::Level11EndCompare")
  Ref<Rig> rigRole;
  void OnInit() override;
  void Describe(Fields& f) override;
};

}  // namespace velmo::Logic::Level11
