// The engine's own walkthrough: the first scene answers a finger.
#include "../Walkthrough.h"

VELMO_WALKTHROUGH(engine) {
  if (!play.Step("start")) co_return;
  co_await velmo::Seconds(0.5);
  co_await play.finger.Tap({540, 960});
}
