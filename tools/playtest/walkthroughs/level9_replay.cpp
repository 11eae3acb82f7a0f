// The colour level played twice: the first time with the tutorial, then again from home. The second play shows
// another photo and no tutorial, its strip has the pattern the first finish offered (declined, it is on the strip
// all the same), and its finish offers the next one.
#include "../Walkthrough.h"
#include "../care/CareLevels.h"
#include "care/level09/Level9DataModel.h"
#include "care/level09/Level9Scene.h"
#include "engine/core/Log.h"

VELMO_LONG_WALKTHROUGH(level9_replay, 2400) {
  using namespace velmo;
  using namespace velmo::Logic::Level9;
  playtest::CareHand hand(play);
  co_await playtest::ReachColourLevel(hand);
  co_await hand.PlayLevel(playtest::ColourPlay());
  if (!hand.Finished()) co_return;
  const int firstPhoto = Level9DataModel::LastPhotoIndex();
  // The first finish offered pattern 3: declined, it goes on the strip all the same.
  co_await hand.Tap("Cancel", 8);
  co_await Seconds(1.5);
  play.Step("finish");  // the girl before and after
  if (Level9DataModel::CurUnlockYanYingIndex() != 4 || Level9DataModel::FinishCount() != 1)
    log::Error("after one play the strip offers {} patterns and {} plays count",
               Level9DataModel::CurUnlockYanYingIndex(), Level9DataModel::FinishCount());
  // Home from the finish screen, and the colour level again.
  co_await hand.Tap("BtnBackHomeLeft");
  bool entered = false;
  co_await playtest::PlayFromHome(hand, 9, entered, 30);
  if (!entered) co_return;
  co_await Seconds(2);
  if (const Photo* photo = Photo::Ins(); photo && photo->photoIndex == firstPhoto)
    log::Error("the second play shows the first play's photo again");
  if (Level9GuideMgr::Step() != EGuideStep::No) log::Error("the second play shows the tutorial again");
  playtest::CarePlay again = playtest::ColourPlay();
  again.prefix = "again ";
  again.cards = {{2, {3}}};  // the pattern the first finish offered
  co_await hand.PlayLevel(again);
  // The second finish offers the next pattern, 4; declined, the strip grows to five.
  if (!hand.Finished()) co_return;
  co_await hand.Tap("Cancel", 8);
  co_await Seconds(1.5);
  if (Level9DataModel::FinishCount() != 2 || Level9DataModel::CurUnlockYanYingIndex() != 5 ||
      Level9DataModel::GetYanYingIsUnLock(4))
    log::Error("after two plays {} count and the strip offers {} patterns", Level9DataModel::FinishCount(),
               Level9DataModel::CurUnlockYanYingIndex());
}
