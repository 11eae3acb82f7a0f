#pragma once
#include <memory>
#include <string>

#include "caretools/endcompare/BaseEndCompare.h"
#include "caretools/step/BaseStepMgr.h"
#include "engine/rig/Rig.h"
#include "framework/module/BaseModule.h"

namespace velmo::Logic::Level10 {

// The wound-care level: fish and insects off, hair and face washed, the wounds treated, then a story choice that
// ends the level or leads to three dress-up steps.
namespace _StepMgr {

class Level10StepMgr : public BaseStepMgr {
 public:
  void OnInit() override;
  void OnStepFinish(const ArgTuple* tuple) override;
  void OnLevelEnd() override;
  // Drops the first step of that name; an unknown name changes nothing.
  void SkipStep(const std::string& stepName);
};

}  // namespace _StepMgr

class Level10Module : public BaseModule {
 public:
  static constexpr const char* kModuleName = "Level10Module";

 protected:
  void OnLoadFinished(const ArgTuple& tuple) override;

 private:
  std::unique_ptr<_StepMgr::Level10StepMgr> stepMgr_;  // its handlers end with the module
};

}  // namespace velmo::Logic::Level10

// The girl before and after on the finish screen, never with her necklace.
class EndCompare : public velmo::BaseEndCompare {
 public:
  VELMO_COMPONENT("EndCompare")
  velmo::Ref<velmo::Rig> mRig;
  void OnInit() override;
  void Describe(velmo::Fields& f) override;
};
