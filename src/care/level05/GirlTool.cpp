// What every tool of the skin care and makeup level shares: the grab.
#include "care/level05/Tools.h"
#include "engine/scene/Node.h"

namespace velmo::Logic::Level5::HuLiTool {

void GirlTool::Grab(Node& obj, bool boxCollider) {
  DragTarget = Ref<Node>(obj);
  MoveToolObj = Ref<Node>(obj);
  isBoxCollider = boxCollider;
  isCurTool = true;
  accessToAll = 2;
}

}  // namespace velmo::Logic::Level5::HuLiTool
