#include "makeup/tools/HuaMeiTool.h"

#include "engine/scene/Fields.h"

namespace velmo::MakeUp::Scripts::Tool {

VELMO_REGISTER(HuaMeiTool);

// The brows keep her stored look through a pick and keep the camera's size: after a finished pick the next one is
// painted at the face's framing.
EyePaintTool::Style HuaMeiTool::Kind() const {
  return {.inPoint = {0, 0}, .volume = 1, .idleLoops = true, .halfEyes = false, .zoom = false};
}

const RoleLayerMode::List& HuaMeiTool::RightSide(const RoleLayerMode& l) const { return l.huameiRightSR; }
const RoleLayerMode::List& HuaMeiTool::LeftSide(const RoleLayerMode& l) const { return l.huameiLeftSR; }

std::vector<const RoleLayerMode::List*> HuaMeiTool::AllLists(const RoleLayerMode& l) const {
  return {&l.huameiRightSR, &l.huameiLeftSR};
}

void HuaMeiTool::Describe(Fields& f) {
  EyePaintTool::Describe(f);
  f("soundShuaFen", soundShuaFen);
}

}  // namespace velmo::MakeUp::Scripts::Tool
