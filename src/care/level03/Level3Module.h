#pragma once
#include "care/level03/Role3Controller.h"
#include "caretools/endcompare/BaseEndCompare.h"
#include "caretools/step/CareModule.h"

namespace velmo::Logic::Level3 {

// The lip-care level: seven steps from sore, chapped lips to a new lipstick.
class Level3Module : public CareModule<Role3Controller> {
 public:
  static constexpr const char* kModuleName = "Level3Module";
  Level3Module();

 protected:
  void FrameStart(GameCamera& cam, Role3Controller* role) override;
};

// The finish screen's girl as she came: the live girl's layers set back to the hard dead skin and blisters, and
// captured into the "BeforeRole" rig's face.
class EndCompare : public BaseEndCompare {
 public:
  VELMO_COMPONENT("Level3::EndCompare")
  void OnInit() override;
};

}  // namespace velmo::Logic::Level3
