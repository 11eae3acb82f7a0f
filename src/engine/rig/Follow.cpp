#include "engine/rig/Follow.h"

#include "engine/core/Log.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace velmo {

void Follow::Describe(Fields& f) { f("bone", bone); }

void Follow::OnCreated() {
  Node& node = GetNode();
  Rig* rig = node.Parent() ? node.Parent()->GetInParents<Rig>() : nullptr;
  Node* target = rig ? rig->Bone(bone) : nullptr;
  if (!target) {
    log::Error("{} follows '{}', but no rig above it has that part", node.Name(), bone);
    return;
  }
  // Created with the rig in its setup pose, so keeping the world pose keeps the drawn place.
  node.SetParent(target, true);
}

VELMO_REGISTER(Follow);

}  // namespace velmo
