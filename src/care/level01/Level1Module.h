#pragma once
#include "care/level01/Role1Controller.h"
#include "caretools/endcompare/BaseEndCompare.h"
#include "caretools/step/CareModule.h"

namespace velmo::Logic::Level1 {

// The steps of the face care level. Her idle is no part of this level: after a step she goes on with what she was
// playing, and at the end she waits for the photo with her own clip.
class Level1StepMgr : public RoleStepMgr<Role1Controller> {
 public:
  static constexpr const char* kEndClip = "10_jieshudaiji";
  void OnLevelEnd() override;
};

// The face care level: thirteen steps from a made-up girl with lenses, lashes and jewellery to a bare, glowing face
// and a new look.
class Level1Module : public CareModule<Role1Controller, Level1StepMgr> {
 public:
  static constexpr const char* kModuleName = "Level1Module";
  Level1Module();
};

// The finish screen's girl as she came: her face captured again with all its makeup on and without the glow.
class EndCompare : public BaseEndCompare {
 public:
  VELMO_COMPONENT("Level1::EndCompare")
  void OnInit() override;
};

}  // namespace velmo::Logic::Level1
