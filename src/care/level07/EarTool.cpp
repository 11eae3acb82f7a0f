// What every ear-care tool shares: the record, the handler of the next press and the hint hand.
#include <cmath>

#include "care/level07/Tools.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "framework/events/EventMgr.h"

namespace velmo::Logic::Level7::HuLiTool {

// The record is copied after the base has run and can still be empty, so a derived tool calls this
// first and tests _earController before using it.
void EarTool::OnInit() {
  RoleTool::OnInit();
  _earController = _roleLayer;
}

void EarTool::OnLeave(std::function<void()> leave) {
  leave_ = std::move(leave);
  EventExtension::RegHandler(*this, EStep::OnStartNextStep, EventHandler::Of(this, &EarTool::LeaveStep));
}

void EarTool::LeaveStep(const ArgTuple*) {
  // The callback is moved into a local so that it stays alive while it runs, even if it sets
  // leave_ again.
  if (auto leave = std::move(leave_)) leave();
}

// Both positions are read once, here, so the loop does not follow points that move later. It
// repeats without end and is owned by the tool; callers hide the hand and leave the loop alone.
void EarTool::HintLoop(Node& hand, Node& from, Node& to) {
  hand.SetWorldPosition(from.WorldPosition());
  Sequence loop(*this);
  loop.Append(MoveTo(hand, from.WorldPosition(), 0.5)).Join(MoveTo(hand, to.WorldPosition(), 1.5));
  loop.SetLoops(-1, LoopType::Restart);
  loop.OwnedBy(*this);
}

// Gives the degrees to add in one call. fmod keeps the sign, so -10 becomes 350 and gives 0, while
// 45 gives 2. Exactly 90 still gives 2, so a turn can stop slightly past 90.
float ThreadTurn(float zDegrees) {
  float z = std::fmod(zDegrees, 360.f);
  if (z < 0) z += 360;
  return z <= 90 ? 2.f : 0.f;
}

// Reads corner 0 for the left, 1 for the right and 3 for the bottom; there is no upper limit, and
// z is kept. With left -2, right 3 and bottom -1, the point (5, -4) becomes (3, -1). Fewer than
// four corners leave the point as it is.
glm::vec3 KeepInBox(glm::vec3 at, const std::vector<glm::vec3>& corners) {
  if (corners.size() < 4) return at;
  const float left = corners[0].x, right = corners[1].x, bottom = corners[3].y;
  if (left <= right) at.x = std::min(std::max(at.x, left), right);
  at.y = std::max(at.y, bottom);
  return at;
}

}  // namespace velmo::Logic::Level7::HuLiTool
