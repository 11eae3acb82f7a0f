// The colour level by finger, from a new player's start: the hand tutorial, four colours picked off the photo and
// painted into the palette, mixed, and the first pattern painted on both lids, to the photo and the finish screen.
// On the way, the own-photo button, still locked, says how many plays are left.
#include "../Walkthrough.h"
#include "../care/CareLevels.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

VELMO_LONG_WALKTHROUGH(level9, 1200) {
  using namespace velmo;
  playtest::CareHand hand(play);
  co_await playtest::ReachColourLevel(hand);
  playtest::CarePlay plan = playtest::ColourPlay();
  int lids = 0;
  bool galleryTried = false;
  plan.before = [&](int step, Gesture) -> Routine {
    if (step != 0 || galleryTried) co_return;
    galleryTried = true;
    co_await hand.Tap("BtnGallery");
    co_await Seconds(0.3);
    // A toast that shows, saying how many plays are left.
    bool told = false;
    for (const auto& root : play.game.GetEngine().world.Roots()) {
      std::vector<Text*> texts;
      root->GetAllInChildren(texts, false);
      for (Text* text : texts) told = told || text->Shown().find("3 more plays") != std::string::npos;
    }
    if (!told) log::Error("the locked own-photo button does not say that three plays are left");
    co_await Seconds(2.5);  // the toast goes
  };
  // Each lid as it is once painted, before next.
  plan.after = [&](int step, Gesture gesture) -> Routine {
    if (step == 2 && gesture == Gesture::Rub) play.Step(++lids == 1 ? "right lid" : "left lid");
    co_return;
  };
  co_await hand.PlayLevel(plan);
}
