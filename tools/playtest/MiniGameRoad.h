#pragma once
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Walkthrough.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

// What the mini games' walkthroughs share: the road from the home screen to a game's card on the mini-game list,
// and the taps and looks along it.
namespace velmo::playtest {

// The components of that kind on nodes that are shown and not on their way out.
template <class T>
std::vector<T*> AllShown() {
  std::vector<T*> out;
  for (const auto& root : Engine::Get().world.Roots()) root->GetAllInChildren(out, false);
  std::erase_if(out, [](T* c) { return !c->GetNode().ActiveInHierarchy() || c->GetNode().Destroying(); });
  return out;
}

// The mini-game tickets the player has.
int Tickets();

// Taps the screen at `at`; false, logged as `missing` (what is not on the screen), when there is nothing to tap.
Routine TapAt(Play& play, std::optional<glm::vec2> at, std::string missing, bool& tapped);

// Waits up to `seconds` for a visible node of that name or path, then taps it; false (logged) if it never shows.
Routine TapWhenShown(Play& play, const char* name, bool& tapped, double seconds = 8);

// How a walkthrough goes along the road to a card.
struct CardRoad {
  const char* step = "card";           // the step the list is played as; null: none of its own
  std::optional<double> confirmPause;  // none: leaving a level asks first; else a pause, and confirm if asked
};

// From the home screen, the first care level a new player starts in, or the care-level list, to the mini-game list,
// and where the card of the game `moduleKey` shows on it. Nothing, logged, when the road or the card was not found;
// nothing, silently, when the run was asked to stop at the list's step.
Routine ToMiniGameCard(Play& play, std::string moduleKey, std::optional<glm::vec2>& at, CardRoad road = {});

}  // namespace velmo::playtest
