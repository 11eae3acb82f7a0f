// Leaving the colour level during each of its steps: the way home is clean (no error, no sound left playing, no
// blocker), and playing again starts over as it came: the tutorial's hand back (the level was never finished), the
// pen on a photo that is not the one just left, the palette's progress at nothing; after the last, the level is
// played to its end.
#include "../Walkthrough.h"
#include "../care/CareLevels.h"
#include "care/level09/Level9DataModel.h"
#include "care/level09/Level9Scene.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

VELMO_LONG_WALKTHROUGH(level9_leave, 2400) {
  using namespace velmo;
  using namespace velmo::Logic::Level9;
  playtest::CareHand hand(play);
  co_await playtest::ReachColourLevel(hand);
  playtest::CarePlay plan = playtest::ColourPlay();
  for (int step = 0; step < 3; ++step) plan.leaveAt.push_back(step);
  int leftPhoto = -1;
  plan.atHome = [&](int) { leftPhoto = Level9DataModel::LastPhotoIndex(); };
  plan.back = [&](int step) {
    const Photo* photo = Photo::Ins();
    const SePan* pan = SePan::Ins();
    if (!photo || !pan || !BrushPen::Ins()) {
      log::Error("playing again after step {} finds no photo, palette or pen", step);
      return;
    }
    if (photo->photoIndex == leftPhoto) log::Error("playing again after step {} shows the photo just left", step);
    if (Level9DataModel::IsFinishGuide()) log::Error("leaving at step {} counted the tutorial as done", step);
    if (Level9GuideMgr::Step() != EGuideStep::XiSeGuide && Level9GuideMgr::Step() != EGuideStep::XiSeFinish)
      log::Error("playing again after step {} starts without the tutorial", step);
    if (pan->CountedCells() != 0) log::Error("playing again after step {} starts with painted cells", step);
  };
  co_await hand.PlayLevel(plan);
}
