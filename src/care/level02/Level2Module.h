#pragma once
#include <memory>

#include "caretools/step/BaseStepMgr.h"
#include "framework/module/BaseModule.h"

namespace velmo::Logic::Level2 {

// The dog-grooming level: fourteen steps from a dirty, tangled puppy to a dressed one.
namespace _StepMgr {

class Level2StepMgr : public BaseStepMgr {
 public:
  void OnInit() override;
  void OnStepFinish(const ArgTuple* tuple) override;
  void OnLevelEnd() override;
};

}  // namespace _StepMgr

class Level2Module : public BaseModule {
 public:
  static constexpr const char* kModuleName = "Level2Module";

 protected:
  void OnLoadFinished(const ArgTuple& tuple) override;

 private:
  std::unique_ptr<_StepMgr::Level2StepMgr> stepMgr_;  // its handlers end with the module
};
}  // namespace velmo::Logic::Level2
