/*
 * Fits the painting of EyePaintTool to shadow by giving it a style, a sound and the layer lists of
 * each eye.
 */
#include "makeup/tools/YanYingTool.h"

#include "engine/scene/Fields.h"

namespace velmo::MakeUp::Scripts::Tool {

VELMO_REGISTER(YanYingTool);

EyePaintTool::Style YanYingTool::Kind() const { return {.inPoint = {0, 0}, .volume = 1}; }

const RoleLayerMode::List& YanYingTool::RightSide(const RoleLayerMode& l) const { return l.banzhengyanyingRightSR; }
const RoleLayerMode::List& YanYingTool::LeftSide(const RoleLayerMode& l) const { return l.banzhengyanyingLeftSR; }

// The pointers lead into the given layers, so the result is valid only as long as those live.
std::vector<const RoleLayerMode::List*> YanYingTool::AllLists(const RoleLayerMode& l) const {
  return {&l.banzhengyanyingLeftSR, &l.banzhengyanyingRightSR, &l.zhengdayanyingLeftSR, &l.zhengdayanyingRightSR};
}

void YanYingTool::Describe(Fields& f) {
  EyePaintTool::Describe(f);
  f("soundTuMo", soundTuMo);
}

}  // namespace velmo::MakeUp::Scripts::Tool
