/*
 * Fits the painting of EyePaintTool to a thin line by giving it a style, a sound and the
 * customer's layer lists for each eye; the sequence itself belongs to the base.
 */
#include "makeup/tools/YanXianTool.h"

#include "engine/scene/Fields.h"

namespace velmo::MakeUp::Scripts::Tool {

VELMO_REGISTER(YanXianTool);

void YanXianTool::OnInit() {
  // The base set-up goes first, so the flag set below has the last word.
  EyePaintTool::OnInit();
  // A fine line is drawn where the finger is, not pushed along by it.
  IsAdsorption = true;
}

EyePaintTool::Style YanXianTool::Kind() const { return {.inPoint = {0, -0.2f}, .volume = 0.3f}; }

const RoleLayerMode::List& YanXianTool::RightSide(const RoleLayerMode& l) const { return l.banzhengyanxianRightSR; }
const RoleLayerMode::List& YanXianTool::LeftSide(const RoleLayerMode& l) const { return l.banzhengyanxianLeftSR; }

// Painting aims at the first two lists; the other two reach the base only through here.
std::vector<const RoleLayerMode::List*> YanXianTool::AllLists(const RoleLayerMode& l) const {
  return {&l.banzhengyanxianRightSR, &l.banzhengyanxianLeftSR, &l.zhengdayanxianLeftSR, &l.zhengdayanxianRightSR};
}

void YanXianTool::Describe(Fields& f) {
  EyePaintTool::Describe(f);
  f("sound", sound);
}

}  // namespace velmo::MakeUp::Scripts::Tool
