#pragma once
#include "care/level05/Role5Controller.h"
#include "caretools/endcompare/BlinkEndCompare.h"
#include "caretools/step/CareModule.h"

namespace velmo::Logic::Level5 {

using Level5StepMgr = RoleBlinkStepMgr<Role5Controller>;

// The skin care and makeup level: twelve steps from a tired, oily face to a made-up, restyled girl.
class Level5Module : public CareModule<Role5Controller, Level5StepMgr> {
 public:
  static constexpr const char* kModuleName = "Level5Module";
  Level5Module();
};

// The girl before and after on the finish screen, both blinking, lashes and all.
class EndCompare : public RoleBlinkEndCompare<Role5Controller> {
 public:
  VELMO_COMPONENT("Level5::EndCompare")

 protected:
  bool Lashes() const override { return true; }
};

}  // namespace velmo::Logic::Level5
