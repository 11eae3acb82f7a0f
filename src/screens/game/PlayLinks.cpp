/*
 * Puts the static links back to empty, because they outlive the level parts that set them and
 * could otherwise call into parts already gone.
 */
#include "screens/game/PlayLinks.h"

namespace velmo::Logic::Global::UI {

// A link added to the struct needs its line here too, or it survives the reset.
void PlayLinks::Reset() {
  curStepIndex = nullptr;
  toolStripApplies = nullptr;
  takeToolStripLocation = nullptr;
  haveDiTanRv = nullptr;
  takeYanYingSkip = nullptr;
  initScabSheet = nullptr;
  toolIsUnlocked = nullptr;
  setToolUnlock = nullptr;
  openAssessUI = nullptr;
  isFirstOpenAssess = nullptr;
  firstOpenAssessUI = nullptr;
  startAdInside = nullptr;
  showAntiAddiction = nullptr;
  showAgeWarning = nullptr;
  miniGameId = nullptr;
  ticketsCheck = nullptr;
  capture = nullptr;
  captureReady = nullptr;
  captureDone = nullptr;
  makeUpBeforeShots = nullptr;
  makeUpBetweenShots = nullptr;
  makeUpBack = nullptr;
  initEndCompare = nullptr;
}

}  // namespace velmo::Logic::Global::UI
