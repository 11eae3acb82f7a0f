#pragma once
#include <memory>

#include "caretools/endcompare/BaseEndCompare.h"
#include "caretools/role/WinkMgr.h"
#include "caretools/step/BaseStepMgr.h"
#include "framework/module/BaseModule.h"

namespace velmo::Logic::Level5 {

// The skin care and makeup level: twelve steps from a tired, oily face to a made-up, restyled girl.
namespace _StepMgr {

class Level5StepMgr : public BaseStepMgr {
 public:
  void OnInit() override;
  void OnStepFinish(const ArgTuple* tuple) override;
  void OnStartNextStep(const ArgTuple* tuple) override;
  void OnLevelEnd() override;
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
class EndCompare : public BaseEndCompare {
 public:
  VELMO_COMPONENT("Level5::EndCompare")
  void OnInit() override;

 protected:
  void OnDestroyed() override;

 private:
  std::unique_ptr<WinkMgr> _winkMgr;
};

}  // namespace velmo::Logic::Level5
