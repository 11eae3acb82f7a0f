#pragma once
#include <memory>

#include "caretools/endcompare/BlinkEndCompare.h"
#include "caretools/step/BlinkStepMgr.h"
#include "framework/module/BaseModule.h"

namespace velmo::Logic::Level4 {

// The face, brow and hair care level: thirteen steps from a grubby, spotty girl to a made-up, restyled one.
namespace _StepMgr {

class Level4StepMgr : public BlinkStepMgr {
 public:
  void OnInit() override;
  void OnLevelEnd() override;

 protected:
  WinkMgr* Wink() override;
};

}  // namespace _StepMgr

class Level4Module : public BaseModule {
 public:
  static constexpr const char* kModuleName = "Level4Module";

 protected:
  void OnLoadFinished(const ArgTuple& tuple) override;

 private:
  std::unique_ptr<_StepMgr::Level4StepMgr> stepMgr_;  // its handlers end with the module
};

// The girl before and after on the finish screen, both blinking.
class EndCompare : public BlinkEndCompare {
 public:
  VELMO_COMPONENT("Level4::EndCompare")

 protected:
  WinkMgr* RoleWink() override;
};

}  // namespace velmo::Logic::Level4
