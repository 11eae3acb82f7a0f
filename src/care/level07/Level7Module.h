#pragma once
#include "care/level07/Role7Controller.h"
#include "caretools/endcompare/BaseEndCompare.h"
#include "caretools/step/CareModule.h"

namespace velmo::Logic::Level7 {

using Level7StepMgr = RoleBlinkStepMgr<Role7Controller>;

// The ear-care level: eleven steps from a dirty, hairy, pierced ear to a clean and soothed one.
class Level7Module : public CareModule<Role7Controller, Level7StepMgr> {
 public:
  static constexpr const char* kModuleName = "Level7Module";
  Level7Module();
};

// The finish screen's before view shows the ear as its layout draws it; the scene's ear parts come back on.
class EndCompare : public BaseEndCompare {
 public:
  VELMO_COMPONENT("Level7::EndCompare")
  void OnInit() override;
};

}  // namespace velmo::Logic::Level7
