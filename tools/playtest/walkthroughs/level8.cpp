// The carpet level by finger, home from the dog level: the front cleared, foamed, scrubbed, squeegeed, watered,
// scrubbed, rinsed and dried, the carpet turned, the back's rubbish raked, the rest of the back skipped by a video,
// and the carpet turned back, to the photo and the finish screen. Played at the narrowest window (CMake gives it
// the size): before the first rake, the finger sweeps the rake to the corners of what it can reach, which must take
// in every place the rubbish may be put, and the rinse must reach its share of the carpet.
#include <algorithm>

#include "../Walkthrough.h"
#include "../care/CareLevels.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace {

using namespace velmo;

Node* Named(std::string_view name) {
  for (const auto& root : Engine::Get().world.Roots())
    if (Node* found = root->Name() == name ? root.get() : root->FindDeep(name)) return found;
  return nullptr;
}

// Drags the rake by its handle round the edges of the view and back, and checks that its mouth reaches every
// place of the rubbish area (within the pick-up reach of the mouth: 2.5 units to each side, 3 ahead, 1 behind).
Routine MeasureRakeReach(playtest::CareHand& hand) {
  playtest::Play& play = hand.play();
  Node* mouth = Named("AdsorptionPoints");
  Node* area = Named("Area");
  const auto grip = hand.At("Rake");
  if (!mouth || !area || !grip || !area->Find("Top") || !area->Find("Left")) {
    log::Error("the rake's reach cannot be measured: no rake, mouth or rubbish area");
    co_return;
  }
  const float top = area->Find("Top")->WorldPosition().y, bottom = area->Find("Bottom")->WorldPosition().y;
  const float left = area->Find("Left")->WorldPosition().x, right = area->Find("Right")->WorldPosition().x;
  glm::vec2 lo(1e9f), hi(-1e9f);
  const auto note = [&] {
    const glm::vec3 at = mouth->WorldPosition();
    lo = glm::min(lo, glm::vec2(at));
    hi = glm::max(hi, glm::vec2(at));
  };
  // The rake moves twice as far as the finger, so half the screen's way to each edge takes it to its limit.
  co_await play.finger.Press(*grip);
  for (const glm::vec2 to : {glm::vec2(40, 960), glm::vec2(40, 40), glm::vec2(1040, 40), glm::vec2(1040, 1880),
                             glm::vec2(40, 1880), glm::vec2(540, 1500)}) {
    co_await play.finger.MoveTo(to, 0.8);
    co_await Seconds(0.2);
    note();
  }
  co_await play.finger.Release();
  log::Info(
      "the rake's mouth reaches x {:.1f} to {:.1f}, y {:.1f} to {:.1f}; the rubbish lies in x {:.1f} to {:.1f}, y "
      "{:.1f} to {:.1f}",
      lo.x, hi.x, lo.y, hi.y, left, right, bottom, top);
  if (lo.x - 2.5f > left || hi.x + 2.5f < right || lo.y - 3 > bottom || hi.y + 1 < top)
    log::Error("at this window the rake cannot reach every place the rubbish may lie");
}

}  // namespace

// Played at the narrowest window a phone gives, where the carpet's reach is tightest.
VELMO_WALKTHROUGH_WITH(level8, 1800, "--size", "540x1260") {
  playtest::CareHand hand(play);
  if (!play.Step("dog level")) co_return;
  co_await playtest::ReachCarpetLevel(hand);
  playtest::CarePlay plan = playtest::CarpetPlay();
  // After the back's rubbish, the skip: the video plays, the sweeper crosses, and next leads to the last turn.
  plan.steps = {"rubbish", "foam", "scrub", "squeegee",     "water",     "scrub again",
                "rinse",   "dry",  "turn",  "back rubbish", "turn back", "photo"};
  bool measured = false;
  plan.before = [&](int step, Gesture gesture) -> Routine {
    if (step == 0 && gesture == Gesture::Drag && !measured) {
      measured = true;
      hand.play().Step("rake's reach");
      co_await MeasureRakeReach(hand);
      hand.play().Step("rubbish");
    }
    if (step == 9 && gesture == Gesture::Drag && hand.At("BtnSkip")) {
      hand.play().Step("skip by video");
      co_await hand.Tap("BtnSkip");
      co_await Seconds(3);
    }
  };
  co_await hand.PlayLevel(plan);
}
