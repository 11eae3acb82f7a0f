#pragma once
#include "care/level02/DogController.h"
#include "caretools/step/CareModule.h"

namespace velmo::Logic::Level2 {

using Level2StepMgr = RoleStepMgr<DogController>;

// The dog-grooming level: fourteen steps from a dirty, tangled puppy to a dressed one.
class Level2Module : public CareModule<DogController, Level2StepMgr> {
 public:
  static constexpr const char* kModuleName = "Level2Module";
  Level2Module();

 protected:
  void FrameStart(GameCamera& cam, DogController* dog) override;
};

}  // namespace velmo::Logic::Level2
