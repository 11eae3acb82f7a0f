#pragma once
#include "care/level06/Role6Controller.h"
#include "caretools/endcompare/BaseEndCompare.h"
#include "caretools/step/CareModule.h"
#include "engine/rig/Rig.h"

namespace velmo::Logic::Level6 {

using Level6StepMgr = RoleBlinkStepMgr<Role6Controller>;

// The foot-care level: eleven steps from a red, hurt, dirty foot to a clean one with oiled nails.
class Level6Module : public CareModule<Role6Controller, Level6StepMgr> {
 public:
  static constexpr const char* kModuleName = "Level6Module";
  Level6Module();

 protected:
  void OnLoadFinished(const ArgTuple& tuple) override;
};

// The foot as it came, left of the divider on the finish screen, beside the treated foot of the scene.
class EndCompare : public BaseEndCompare {
 public:
  VELMO_COMPONENT("Level6::EndCompare")
  void OnInit() override;
};

}  // namespace velmo::Logic::Level6
