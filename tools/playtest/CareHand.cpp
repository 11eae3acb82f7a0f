#include "CareHand.h"

#include <cmath>

#include "caretools/peel/TearOffPlus.h"
#include "caretools/peel/TearOffTool.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/pick/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/AudioMgr.h"
#include "framework/module/ModuleMgr.h"
#include "framework/util/UtilScreen.h"

namespace velmo::playtest {

namespace {

double Now() { return Engine::Get().time.now; }

// How fast a finger steers a tool, in screen pixels a second.
constexpr float kSteer = 1100;

}  // namespace

Node* CareHand::Find(const std::string& name) const {
  Node* found = nullptr;
  for (const auto& root : play_.game.GetEngine().world.Roots())
    if ((found = root->FindDeep(name)) && found->ActiveInHierarchy()) return found;
  return found && found->ActiveInHierarchy() ? found : nullptr;
}

std::optional<glm::vec2> CareHand::At(const std::string& name) const {
  Node* node = Find(name);
  if (!node) return std::nullopt;
  // A tap target is aimed at its collider's middle, which may lie off its node.
  if (const auto* collider = node->Get<Collider>())
    return play_.game.ScreenPointOfWorld(node->ToWorld(glm::vec3(collider->offset, 0)), node->Layer());
  return play_.game.ScreenPointOf(*node);
}

Done<bool> CareHand::Await(const std::string& name, double seconds) {
  return Done<bool>([hand = std::weak_ptr(self_), name, seconds](std::function<void(bool)> done) {
    Engine::Get().routines.Start(
        Owner::Run(),
        [](std::weak_ptr<const CareHand*> hand, std::string n, double s, std::function<void(bool)> d) -> Routine {
          const double until = Now() + s;
          const auto at = [&]() -> std::optional<std::optional<glm::vec2>> {
            if (const auto self = hand.lock()) return (*self)->At(n);
            return std::nullopt;
          };
          for (auto seen = at(); seen && !*seen && Now() < until; seen = at()) co_await NextFrame();
          const auto seen = at();
          if (!seen) co_return;
          if (!*seen) log::Error("'{}' never showed", n);
          d(seen->has_value());
        }(hand, name, seconds, std::move(done)));
  });
}

Routine CareHand::Tap(const std::string& name, double wait) {
  if (!co_await Await(name, wait)) co_return;
  // As a player would: once it has come to rest where it slides in.
  const double until = Now() + 3;
  for (auto before = At(name); Now() < until;) {
    co_await Seconds(0.15);
    const auto now = At(name);
    if (!now) break;
    if (before && glm::length(*now - *before) < 2) break;
    before = now;
  }
  if (const auto at = At(name)) co_await play_.finger.Tap(*at);
}

glm::vec2 CareHand::EmptySpot() const { return {540, 1000}; }

Routine CareHand::Hold(double seconds, std::function<bool()> until) {
  co_await play_.finger.Press(EmptySpot());
  const double end = Now() + seconds;
  while (Now() < end && !(until && until())) co_await NextFrame();
  co_await play_.finger.Release();
}

Routine CareHand::DragTo(const std::string& tip, const std::string& target, double seconds) {
  if (!co_await Await(tip, 5) || !co_await Await(target, 5)) co_return;
  Finger& finger = play_.finger;
  co_await finger.Press(*At(tip));
  const double end = Now() + seconds;
  glm::vec2 last{0};
  while (Now() < end) {
    const auto from = At(tip);
    const auto to = At(target);
    if (!from || !to) break;  // the tool has gone: the check passed
    const glm::vec2 gap = *to - *from;
    if (glm::length(gap) < 6 && glm::length(*from - last) < 1) break;
    last = *from;
    const float step = kSteer * static_cast<float>(Engine::Get().time.delta);
    const glm::vec2 move = glm::length(gap) > step ? gap / glm::length(gap) * step : gap;
    co_await finger.MoveTo(finger.Position() + move, 0);
  }
  co_await Seconds(0.1);
  co_await finger.Release();
}

Routine CareHand::RubOver(const std::string& tip, const std::string& layer, std::function<bool()> done,
                          double seconds) {
  if (!co_await Await(tip, 5)) co_return;
  Node* sprite = Find(layer);
  auto* renderer = sprite ? sprite->Get<SpriteRenderer>() : nullptr;
  if (!renderer || !renderer->GetSprite()) {
    log::Error("there is no layer '{}' to rub", layer);
    co_return;
  }
  Finger& finger = play_.finger;
  co_await finger.Press(*At(tip));
  const double start = Now();
  // Sweeps row by row over the layer's rectangle, as a player colouring it in would.
  const glm::vec2 size = renderer->Size() * glm::vec2(sprite->WorldScale());
  int row = 0;
  while (Now() - start < seconds && !(done && done())) {
    const float rows = 6;
    const float v = (static_cast<float>(row % 6) + 0.5f) / rows - 0.5f;
    for (const float u : {-0.45f, 0.45f}) {
      const glm::vec3 centre = sprite->WorldPosition();
      const glm::vec3 goal = centre + glm::vec3(u * size.x * ((row % 2) ? -1.0f : 1.0f), v * size.y, 0);
      const double leg = Now() + 1.5;
      while (Now() < leg && !(done && done())) {
        const auto from = At(tip);
        Node* probe = Find(layer);
        if (!from || !probe) co_return;
        const auto to = play_.game.ScreenPointOfWorld(goal);
        if (!to) break;
        const glm::vec2 gap = *to - *from;
        if (glm::length(gap) < 20) break;
        const float step = kSteer * static_cast<float>(Engine::Get().time.delta);
        co_await finger.MoveTo(finger.Position() + (glm::length(gap) > step ? gap / glm::length(gap) * step : gap), 0);
      }
    }
    ++row;
  }
  co_await finger.Release();
}

namespace {

// The sheet being peeled: one on the base canvas or one in the world, whichever is live (those peeled are gone).
Node* LiveSheet() {
  for (const auto* sheets : {&TearOffPlus::Sheets(), &TearOffTool::Sheets()})
    for (auto it = sheets->rbegin(); it != sheets->rend(); ++it)
      if (*it && (*it)->ActiveInHierarchy()) return it->Get();
  return nullptr;
}

}  // namespace

Routine CareHand::Peel(double seconds) {
  const double until = Now() + 10;
  while (!LiveSheet() && Now() < until) co_await NextFrame();
  if (!LiveSheet()) {
    log::Error("no sheet to peel");
    co_return;
  }
  co_await Seconds(0.3);
  Node* sheet = LiveSheet();
  if (!sheet) co_return;
  auto& rect = RectTransform::On(*sheet);
  const auto from = play_.game.ScreenPointOfWorld(rect.WorldPoint({0.1f, 0.5f}), sheet->Layer());
  // Over to the right page's far side, or as far as the screen goes: a sheet as wide as her face runs off it.
  std::optional<glm::vec2> to;
  for (int far = 19; !to && far >= 10; --far)
    to = play_.game.ScreenPointOfWorld(rect.WorldPoint({static_cast<float>(far) / 20, 0.5f}), sheet->Layer());
  if (!from || !to) {
    log::Error("the sheet to peel is off the screen");
    co_return;
  }
  co_await play_.finger.Drag(*from, *to, seconds);
}

Routine CareHand::PickCard(int n, double wait) {
  const double until = Now() + wait;
  Node* cards = nullptr;
  while (Now() < until) {
    if (Node* strip = Find("ToolSelectUI"))
      if ((cards = strip->FindDeep("Cards")) && cards->ChildCount() > static_cast<std::size_t>(n + 1)) break;
    co_await NextFrame();
  }
  co_await Seconds(0.8);  // the strip slides up
  if (!cards) {
    log::Error("no tool strip opened");
    co_return;
  }
  int seen = 0;
  for (const auto& child : cards->Children()) {
    if (!child->ActiveSelf()) continue;
    if (seen++ != n) continue;
    if (const auto at = play_.game.ScreenPointOf(*child)) co_await play_.finger.Tap(*at);
    co_return;
  }
  log::Error("the tool strip has no card {}", n);
}

Routine CareHand::PickEach(const std::string& label, std::vector<int> cards) {
  for (const int n : cards) {
    play_.Step(label + " " + std::to_string(n + 1));
    co_await PickCard(n);
    co_await Seconds(1.2);
  }
}

Routine CareHand::PressNext(double wait) {
  if (!co_await Await("BtnNextStep", wait)) co_return;
  // As a player would: wait for the screen to settle, press, and press again if nothing happened.
  for (int tries = 0; tries < 3 && At("BtnNextStep"); ++tries) {
    const double until = Now() + 3;
    while (Util::RayMaskOpen() && Now() < until) co_await NextFrame();
    if (const auto at = At("BtnNextStep")) co_await play_.finger.Tap(*at);
    co_await Seconds(0.6);
  }
  if (At("BtnNextStep")) log::Error("the next button did not answer");
}

}  // namespace velmo::playtest

namespace velmo::playtest {

bool CareHand::InLevel(std::string_view scene) {
  const BaseModule* level = ModuleMgr::Ins().CurModule();
  return level && level->SceneName() == scene;
}

std::string CareHand::SlotPicture(const std::string& rigNode, const std::string& slot) const {
  Node* node = play_.game.GetEngine().world.FindDeep(rigNode);
  const Rig* rig = node ? node->Get<Rig>() : nullptr;
  const SpriteRenderer* picture = rig ? rig->Slot(slot) : nullptr;
  return picture && picture->GetSprite() ? picture->GetSprite()->name : "";
}

Routine CareHand::LeaveAndComeBack(std::string scene, int step, std::function<void()> atHome) {
  co_await Tap("BtnBackHome");
  co_await Tap("BtnConfirm");
  co_await WaitUntil([scene] { return !InLevel(scene); });
  if (!co_await Await("Play", 20)) co_return;
  co_await Seconds(1);
  if (Util::RayMaskOpen()) log::Error("the blocker is still up at home after leaving at step {}", step);
  for (const EffectSource* source : AudioMgr::Ins().workPool())
    if (source->isPlaying() && source->loop) log::Error("a looping sound plays on at home after step {}", step);
  if (atHome) atHome();
  co_await Tap("Play");
  co_await WaitUntil([scene] { return InLevel(scene); });
  co_await Seconds(1.5);
}

}  // namespace velmo::playtest
