#pragma once
#include "caretools/role/WinkMgr.h"
#include "caretools/step/BaseStepMgr.h"

namespace velmo {

// The step manager of a level whose girl is a stack of layers: she blinks only while no tool is at work, from a
// step's finish to the next step's start, since the eye tools switch her eye layers themselves.
class BlinkStepMgr : public BaseStepMgr {
 public:
  void OnStepFinish(const ArgTuple* tuple) override;
  void OnStartNextStep(const ArgTuple* tuple) override;

 protected:
  // The girl's blinking, while her scene is there.
  virtual WinkMgr* Wink() = 0;
};

}  // namespace velmo
