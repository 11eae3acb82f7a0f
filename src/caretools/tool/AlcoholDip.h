#pragma once
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/core/Routine.h"

namespace velmo {

class BaseTool;
class Node;
class Rig;
struct AudioClip;

// The cotton tweezers dipped into the alcohol bottle, as the levels that clean a wound or an ear begin.
namespace AlcoholDip {

// Shows the bottle, closes the camera in on it (on `center` when there is one) and shows the tweezers, which the
// tool then moves and drags at a third of its size.
Routine BringIn(BaseTool& tool, Ref<Rig> bottle, Ref<Node> tweezers, Ref<Node> center);
// The tweezers gone into the bottle: its soaking clip to the end, with the first two of `sounds` 0.5 and 1.2
// seconds in.
Routine Soak(BaseTool& tool, Ref<Rig> bottle, Ref<Node> tweezers,
             const std::vector<std::shared_ptr<const AudioClip>>& sounds);

}  // namespace AlcoholDip
}  // namespace velmo
