#pragma once
#include <memory>

#include "caretools/endcompare/BlinkEndCompare.h"
#include "caretools/step/BlinkStepMgr.h"
#include "framework/module/BaseModule.h"

namespace velmo::Logic::Level5 {

// The skin care and makeup level: twelve steps from a tired, oily face to a made-up, restyled girl.
namespace _StepMgr {

class Level5StepMgr : public BlinkStepMgr {
 public:
  void OnInit() override;
  void OnLevelEnd() override;

 protected:
  WinkMgr* Wink() override;
};

}  // namespace _StepMgr

class Level5Module : public BaseModule {
 public:
  static constexpr const char* kModuleName = "Level5Module";

 protected:
  void OnLoadFinished(const ArgTuple& tuple) override;

 private:
  std::unique_ptr<_StepMgr::Level5StepMgr> stepMgr_;  // its handlers end with the module
};

// The girl before and after on the finish screen, both blinking.
class EndCompare : public BlinkEndCompare {
 public:
  VELMO_COMPONENT("Level5::EndCompare")

 protected:
  WinkMgr* RoleWink() override;
  bool Lashes() const override { return true; }
};

}  // namespace velmo::Logic::Level5
