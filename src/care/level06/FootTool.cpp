// What every foot-care tool shares: the foot record, captures, role clips and height checks.
#include "care/level06/Tools.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Node.h"
#include "framework/rig/RigExtension.h"
#include "framework/timers/TimerMgr.h"

namespace velmo::Logic::Level6::HuLiTool {

// The layer is copied only after the base has run. Each tool's OnInit calls this first and then
// tests `_footController` before starting its work.
void FootTool::OnInit() {
  RoleTool::OnInit();
  _footController = _roleLayer;
}

// Completes from the clip's end callback. With no rig, or with the tool already gone, `done` is
// not called and an awaiting routine stays where it is.
Done<> FootTool::PlayRole(std::string clip, float from) {
  Ref<FootTool> self(*this);
  return Done<>([self, clip = std::move(clip), from](std::function<void()> done) {
    Rig* rig = RoleRig();
    if (!self || !rig) return;
    RigExtension::SetAnimation(*rig, clip, false, from, [self, done] {
      if (self) done();
    });
  });
}

// Both nodes are tested again when the check starts, and `done` is handed on to it.
Done<> FootTool::ReachHeight(Node& part, Node& target, float distance) {
  Ref<Node> p(part), t(target);
  return Done<>([this, p, t, distance](std::function<void()> done) {
    if (p && t) StartDistanceCheck(*t, p.Get(), distance, std::move(done), true, false, true);
  });
}

}  // namespace velmo::Logic::Level6::HuLiTool
