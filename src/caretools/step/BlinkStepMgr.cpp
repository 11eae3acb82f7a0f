/*
 * Adds blinking around the base step handling, which runs first; a null Wink() leaves just the
 * base behaviour.
 */
#include "caretools/step/BlinkStepMgr.h"

namespace velmo {

void BlinkStepMgr::OnStepFinish(const ArgTuple* tuple) {
  BaseStepMgr::OnStepFinish(tuple);
  if (WinkMgr* wink = Wink()) wink->StartWink();
}

void BlinkStepMgr::OnStartNextStep(const ArgTuple* tuple) {
  BaseStepMgr::OnStartNextStep(tuple);
  if (WinkMgr* wink = Wink()) wink->StopWink();
}

}  // namespace velmo
