#pragma once
#include "engine/core/Routine.h"

namespace velmo::app {
class Game;
}

namespace velmo::playtest {

// Watches the whole run for a world camera that has the screens in its view: it would draw them a second time, at
// its own zoom, over the world. Reported once, naming the camera.
Routine WatchScreensApart(app::Game& game);

}  // namespace velmo::playtest
