// The colour level's looks: with all 21 patterns on the strip, each is tapped in turn (the strip scrolled as a
// player scrolls it) and shown on both eyes; the last, a symmetric one, is painted: each of the nine mixed colours
// is tapped before the first lid is painted, and the second lid is the first one mirrored for a video.
#include "../Walkthrough.h"
#include "../care/CareLevels.h"
#include "care/level09/Level9DataModel.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

VELMO_LONG_WALKTHROUGH(level9_looks, 1800) {
  using namespace velmo;
  playtest::CareHand hand(play);
  co_await playtest::ReachColourLevel(hand);
  play.probe.SetPref("TiaoSe_CurUnlockYanYingIndex", "21");
  playtest::CarePlay plan = playtest::ColourPlay();
  std::vector<int> cards;
  for (int i = 0; i < 21; ++i) cards.push_back(i);
  cards.push_back(9);  // the butterfly, symmetric: its second lid may be mirrored
  plan.cards[2] = cards;
  std::size_t picked = 0;
  int rubs = 0;
  plan.before = [&](int step, Gesture gesture) -> Routine {
    if (step != 2) co_return;
    if (gesture == Gesture::Pick && picked < cards.size()) {
      // Brings the next card into the middle of the strip, as a finger scrolls it.
      co_await Seconds(0.8);
      Node* strip = play.game.GetEngine().world.FindDeep("Cards");
      const int want = cards[picked++];
      int seen = 0;
      for (std::size_t c = 0; strip && c < strip->ChildCount(); ++c) {
        Node* child = &strip->Child(c);
        if (!child->ActiveSelf() || seen++ != want) continue;
        const auto at = play.game.ScreenPointOf(*child);
        if (at && (at->x < 140 || at->x > 940)) {
          const float by = std::clamp(540 - at->x, -700.0f, 700.0f);
          co_await play.finger.Drag({540 - by / 2, at->y}, {540 + by / 2, at->y}, 0.8);
          co_await Seconds(0.8);
        }
        break;
      }
    }
    if (gesture == Gesture::Rub && ++rubs == 1) {
      // Every mixed colour in turn; the brush takes the last.
      for (int i = 0; i < 9; ++i) {
        co_await hand.Tap("HunSeFinishArea_" + std::to_string(i));
        co_await Seconds(0.4);
        play.Step("colour " + std::to_string(i + 1));
      }
    } else if (gesture == Gesture::Rub && rubs == 2) {
      co_await hand.Tap("BtnMirror");
      co_await Seconds(1.5);
      play.Step("mirrored");
    }
  };
  co_await hand.PlayLevel(plan);
  if (Logic::Level9::Level9DataModel::FinishCount() != 1) log::Error("the looks run did not count its play");
}
