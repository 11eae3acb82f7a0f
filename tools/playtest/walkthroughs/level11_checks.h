// What the scalp care walkthroughs watch as they play: the fades to black of each step, and that every switch of
// view, background or customer falls while the screen is black.
#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>

#include "../Walkthrough.h"
#include "../care/CareLevels.h"
#include "caretools/step/BaseStepMgr.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace velmo::playtest::level11 {

struct Transitions {
  int step = -1;
  std::map<int, int> fades;  // by step: how often the screen went fully black
  bool done = false;
};

// Which of her views, backgrounds and the customer show now, as one word.
inline std::string Shown(World& world) {
  std::string out;
  Node* role = world.FindDeep("Role");
  for (const char* name : {"Role", "Front", "Crown", "Side", "Back", "CloseUp", "MainBg", "WashBg"}) {
    const std::string_view n(name);
    Node* node = n == "Role" ? role : n.ends_with("Bg") ? world.FindDeep(name) : role ? role->Find(name) : nullptr;
    out += node && node->ActiveInHierarchy() ? '1' : '0';
  }
  return out;
}

inline Routine WatchBlack(Play& play, std::shared_ptr<Transitions> seen) {
  World& world = play.game.GetEngine().world;
  float before = 0;
  std::string shown;
  while (!seen->done) {
    co_await NextFrame();
    if (!CareHand::InLevel("Level11")) {
      shown.clear();
      before = 0;
      continue;
    }
    // The step the game plays, as its step manager counts.
    seen->step = BaseStepMgr::CurStepIndex;
    Node* black = world.FindDeep("BlackBg");
    const auto* overlay = black ? black->Get<SpriteRenderer>() : nullptr;
    const float alpha = overlay ? overlay->color.w : 0;
    if (alpha >= 0.999f && before < 0.999f) ++seen->fades[seen->step];
    const std::string now = Shown(world);
    // Steps 2, 3 and 7 to 9 switch what shows only behind the black.
    const bool behindBlack = seen->step == 2 || seen->step == 3 || (seen->step >= 7 && seen->step <= 9);
    if (!shown.empty() && now != shown && behindBlack && std::max(alpha, before) < 0.95f)
      log::Error("step {}: the scene switched ({} to {}) while the black was at {:.2f}", seen->step, shown, now,
                 std::max(alpha, before));
    shown = now;
    before = alpha;
  }
}

// Starts watching for `plan`'s run; call Check once the level is finished.
inline std::shared_ptr<Transitions> WatchTransitions(Play& play, CarePlay& plan) {
  auto seen = std::make_shared<Transitions>();
  (void)plan;
  play.game.GetEngine().routines.Start(Owner::Run(), WatchBlack(play, seen));
  return seen;
}

inline void Check(const Transitions& seen) {
  const std::map<int, int> want{{2, 1}, {3, 1}, {7, 1}, {8, 2}, {9, 1}};
  for (int step = 0; step < 11; ++step) {
    const auto at = seen.fades.find(step);
    const int got = at == seen.fades.end() ? 0 : at->second;
    const auto expected = want.find(step);
    const int should = expected == want.end() ? 0 : expected->second;
    if (got != should) log::Error("step {} went to black {} times, not {}", step, got, should);
  }
}

}  // namespace velmo::playtest::level11
