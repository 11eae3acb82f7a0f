#include "Finger.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiSystem.h"

namespace velmo::playtest {

namespace {
constexpr double kTapHold = 0.08;
constexpr double kLongestClose = 2;  // no screen takes longer to play out its close

// Whether what is on top at `at` belongs to a screen that is playing out its close, and so spends the finger.
bool ClosingOver(glm::vec2 at) {
  const auto* ui = Engine::Get().Find<UiSystem>();
  const UiSystem::Hit hit = ui ? ui->HitTest(at) : UiSystem::Hit{};
  for (const Node* n = hit.graphic ? &hit.graphic->GetNode() : nullptr; n; n = n->Parent())
    if (const auto* panel = n->Get<Panel>(); panel && panel->Closing()) return true;
  return false;
}
}  // namespace

Routine Finger::Press(glm::vec2 at) {
  if (down_) co_await Release();
  // As a player would, wait for a screen fading or sliding away over the spot to be gone.
  for (const double until = Engine::Get().time.now + kLongestClose; ClosingOver(at) && Engine::Get().time.now < until;)
    co_await NextFrame();
  at_ = at;
  down_ = true;
  input_.Press(at);
  co_await NextFrame();
}

Routine Finger::MoveTo(glm::vec2 to, double seconds) {
  const glm::vec2 from = at_;
  const double start = Engine::Get().time.now;
  for (;;) {
    co_await NextFrame();
    const double t = seconds > 0 ? std::min(1.0, (Engine::Get().time.now - start) / seconds) : 1.0;
    at_ = from + (to - from) * static_cast<float>(t);
    input_.Move(at_);
    if (t >= 1) break;
  }
  co_await NextFrame();
}

Routine Finger::Release() {
  if (!down_) co_return;
  down_ = false;
  input_.Release();
  co_await NextFrame();
}

Routine Finger::Tap(glm::vec2 at) {
  co_await Press(at);
  co_await Seconds(kTapHold);
  co_await Release();
}

Routine Finger::Drag(glm::vec2 from, glm::vec2 to, double seconds) {
  co_await Press(from);
  co_await MoveTo(to, seconds);
  co_await Release();
}

Routine Finger::Rub(glm::vec2 centre, glm::vec2 radius, double seconds) {
  if (!down_) co_await Press(centre);
  const double start = Engine::Get().time.now;
  constexpr double kStroke = 0.35;  // seconds for one pass
  while (Engine::Get().time.now - start < seconds) {
    const double t = (Engine::Get().time.now - start) / kStroke;
    const float s = static_cast<float>(std::sin(t * 3.14159265));
    at_ = centre + radius * glm::vec2(s, std::cos(static_cast<float>(t * 1.7)) * 0.5f);
    input_.Move(at_);
    co_await NextFrame();
  }
}

}  // namespace velmo::playtest
