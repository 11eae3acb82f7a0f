#pragma once
#include <memory>

#include "caretools/endcompare/BaseEndCompare.h"
#include "caretools/role/WinkMgr.h"
#include "caretools/step/BaseStepMgr.h"
#include "framework/module/BaseModule.h"

namespace velmo::Logic::Level4 {

// The face, brow and hair care level: thirteen steps from a grubby, spotty girl to a made-up, restyled one.
namespace _StepMgr {

class Level4StepMgr : public BaseStepMgr {
 public:
  void OnInit() override;
  void OnStepFinish(const ArgTuple* tuple) override;
  void OnStartNextStep(const ArgTuple* tuple) override;
  void OnLevelEnd() override;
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
class EndCompare : public BaseEndCompare {
 public:
  VELMO_COMPONENT("Level4::EndCompare")
  void OnInit() override;

 protected:
  void OnDestroyed() override;

 private:
  std::unique_ptr<WinkMgr> _winkMgr;
};

}  // namespace velmo::Logic::Level4
