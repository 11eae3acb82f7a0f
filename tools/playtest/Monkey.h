#pragma once
#include <functional>
#include <string>

#include "Walkthrough.h"

namespace velmo::playtest {

// Plays `walk` to a random point, lets loose random taps, drags and holds for `seconds`, then finds the way
// back to the home screen by touch with the route the screens register. `sabotage` breaks the game on purpose
// as the mischief starts, to show that the monkey tells: "blocker" leaves the input blocker up, "tool" takes a
// care level's tool away.
Routine Monkey(Play& play, const Walkthrough& walk, double seconds, std::string sabotage = {});

// How to get back to the home screen by touch from anywhere, and whether it is showing. Registered by the
// screens; without one, mischief ends the run.
struct HomeRoute {
  std::function<Routine(Play&)> goHome;
  std::function<bool(Play&)> atHome;
};
HomeRoute& GetHomeRoute();

}  // namespace velmo::playtest
