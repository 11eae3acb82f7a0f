#pragma once
#include "engine/tween/Tween.h"

namespace velmo {
class Node;
}

namespace velmo::Logic::Global::UI {

// A reward star's flight to a counter: over `duration` it scales to `scale` and moves there, straight up or down
// and with a wind-up sideways. No target: it only scales. Owned by `owner` and by the star.
Tween FlyTo(Owner owner, Node& star, Node* target, float scale, double duration);

}  // namespace velmo::Logic::Global::UI
