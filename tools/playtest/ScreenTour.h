#pragma once
#include <string>

#include "Walkthrough.h"

namespace velmo {
class Node;
}

// What the walks through the game's screens share: finding what shows by name, reading it, tapping it (once, or
// mashing it as an impatient player does), and the way home from wherever the player is.
namespace velmo::playtest::tour {

// The first visible node of that name or path ("Panel/Close"), if any.
Node* Visible(const std::string& name);
int CountShown(const std::string& name);
// The text a visible node shows, and that text read as a number (-1 when it is none).
std::string TextOf(const std::string& name);
int NumberOf(const std::string& name);

// Waits up to `seconds` for the node to show; `found` false (logged) if it never does.
Routine Until(Play& play, std::string name, bool& found, double seconds = 5);
Routine Until(Play& play, std::string name, double seconds = 5);
// Taps the node once it shows, then lets the screen answer.
Routine TapOn(Play& play, std::string name, double settle = 0.6);
// Ten fast taps on the same spot.
Routine Mash(Play& play, std::string name, int times = 10);

// The main home screen with nothing over it.
bool AtHome(Play& play);
// From wherever the player is: agree to leave, close what is open, go back from a list or out of a level, until
// the home screen shows.
Routine GoHome(Play& play);

}  // namespace velmo::playtest::tour
