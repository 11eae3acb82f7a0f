/*
 * Keeps late or finished sheets from lingering: SheetList compares the generation a load began in
 * with the current one, and SetUpCurl ties a sheet's vibration, wait notice and destruction to its
 * curl's callbacks.
 */
#include "caretools/peel/PeelSheet.h"

#include "caretools/tool/PlayerWait.h"

#include "engine/curl/PageCurl.h"
#include "engine/scene/Node.h"
#include "framework/input/VibrateTool.h"

namespace velmo::peel {

bool SheetList::Admit(int ticket, Node& sheet) {
  if (ticket != generation_) {
    sheet.Destroy();
    return false;
  }
  sheets_.emplace_back(sheet);
  return true;
}

// Raising the generation makes tickets already handed out stale: a load begun with ticket 3 is
// refused once this makes it 4. The list is emptied before anything is destroyed, so code run by a
// Destroy sees no old entries.
void SheetList::Clear() {
  ++generation_;
  const auto sheets = std::move(sheets_);
  sheets_.clear();
  for (const auto& sheet : sheets)
    if (sheet) sheet->Destroy();
}

void SetUpCurl(PageCurl& curl, Node& sheet, Flip flip) {
  curl.Init();
  curl.flipDuration = flip.flipDuration;
  curl.flipSensitivity = flip.flipSensitivity;
  const bool vibrate = flip.isVibrate;
  curl.onGrab = [&curl, vibrate] {
    if (vibrate) VibrateTool::VibrateContinuous(curl);
  };
  curl.onFallBack = [vibrate] {
    if (vibrate) VibrateTool::Stop();
  };
  curl.onFlipStart = [start = std::move(flip.onFlipStart)] {
    if (start) start();
  };
  Ref<Node> self(sheet);
  // The sheet waits to be peeled for as long as it lies there.
  PlayerWaits::PublishWhile({.gesture = Gesture::Peel, .target = self, .what = sheet.Name()}, self);
  // The finished callback runs even if the sheet is already gone.
  curl.onFlipFinished = [self, vibrate, finished = std::move(flip.onFlipFinished)] {
    if (vibrate) VibrateTool::Stop();
    if (self) self->Destroy();
    if (finished) finished();
  };
}

}  // namespace velmo::peel
