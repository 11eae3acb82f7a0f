#pragma once
#include "care/level04/Role4Controller.h"
#include "caretools/endcompare/BlinkEndCompare.h"
#include "caretools/step/CareModule.h"

namespace velmo::Logic::Level4 {

using Level4StepMgr = RoleBlinkStepMgr<Role4Controller>;

// The face, brow and hair care level: thirteen steps from a grubby, spotty girl to a made-up, restyled one.
class Level4Module : public CareModule<Role4Controller, Level4StepMgr> {
 public:
  static constexpr const char* kModuleName = "Level4Module";
  Level4Module();

 protected:
  void OnLoadFinished(const ArgTuple& tuple) override;
};

// The girl before and after on the finish screen, both blinking.
class EndCompare : public RoleBlinkEndCompare<Role4Controller> {
 public:
  VELMO_COMPONENT("Level4::EndCompare")
};

}  // namespace velmo::Logic::Level4
