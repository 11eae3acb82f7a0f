#include "CareHand.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "caretools/paint/DrawableExt.h"
#include "caretools/step/BaseStepMgr.h"
#include "caretools/tool/BaseTool.h"
#include "caretools/tool/PlayerWait.h"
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
// The screen, in virtual pixels, and the line that the tools are kept above (83 % of the way down the view).
constexpr glm::vec2 kScreen{1080, 1920};
constexpr float kBottomLine = kScreen.y * (1 + 0.83f) / 2;
// How long a step may wait for nothing a finger can do before the hand calls it stuck: longer than any clip,
// video or camera move between two waits.
constexpr double kStuck = 25;
// How many tries one wait gets before the hand gives up on it.
constexpr int kTries = 8;

float Step(float speed) { return speed * static_cast<float>(Engine::Get().time.delta); }

glm::vec2 Toward(glm::vec2 from, glm::vec2 to, float step) {
  const glm::vec2 gap = to - from;
  return glm::length(gap) > step ? from + gap / glm::length(gap) * step : to;
}

std::string NameOf(const Ref<Node>& node) { return node ? node->Name() : "nothing"; }

// What the tool moves when the wait names no part: its drag target.
Node* Moved(const PlayerWait& w) {
  if (w.part) return w.part.Get();
  return w.tool ? w.tool->DragTarget.Get() : nullptr;
}

bool Same(const PlayerWait& a, const PlayerWait& b) {
  return a.gesture == b.gesture && a.tool.Get() == b.tool.Get() && a.target.Get() == b.target.Get() &&
         a.part.Get() == b.part.Get() && a.layer.Get() == b.layer.Get();
}

bool Published(const PlayerWait& w) {
  const auto now = PlayerWaits::Now();
  return std::any_of(now.begin(), now.end(), [&](const PlayerWait& o) { return Same(o, w); });
}

std::string Describe(const PlayerWait& w) {
  std::string out = fmt::format("{} waits to {}", w.what, GestureName(w.gesture));
  switch (w.gesture) {
    case Gesture::Drag:
      out +=
          fmt::format(" '{}' to '{}' (within {})", Moved(w) ? Moved(w)->Name() : "nothing", NameOf(w.target), w.radius);
      break;
    case Gesture::Rub:
      out += fmt::format(" '{}' over '{}'", NameOf(w.part), w.layer ? w.layer->GetNode().Name() : "");
      // The step's bar: a painting is won once it is full.
      if (w.painter)
        out += fmt::format(" (the bar stays at {:.0f} %)",
                           100 * std::min(1.0f, w.painter->GetDrawPercent() / w.painter->finishPercent));
      break;
    case Gesture::Tap:
    case Gesture::Peel: out += fmt::format(" '{}'", NameOf(w.target)); break;
    default: break;
  }
  return out;
}

std::string Published() {
  std::string out;
  for (const PlayerWait& w : PlayerWaits::Now()) out += (out.empty() ? "" : "; ") + Describe(w);
  return out.empty() ? "nothing" : out;
}

int Rank(Gesture g) {
  switch (g) {
    case Gesture::Answer: return 0;
    case Gesture::Pick: return 1;
    case Gesture::Peel: return 2;
    case Gesture::Next: return 4;
    default: return 3;
  }
}

}  // namespace

namespace {

// The first node of that name that shows, wherever it is: a hidden namesake (a peel sheet's page, a panel's
// face) met first must not hide it.
Node* FindShown(Node& node, const std::string& name) {
  if (!node.ActiveInHierarchy()) return nullptr;
  if (node.Name() == name) return &node;
  for (const auto& child : node.Children())
    if (Node* found = FindShown(*child, name)) return found;
  return nullptr;
}

}  // namespace

Node* CareHand::Find(const std::string& name) const {
  for (const auto& root : play_.game.GetEngine().world.Roots())
    if (Node* found = FindShown(*root, name)) return found;
  return nullptr;
}

std::optional<glm::vec2> CareHand::AtNode(const Node& node) const {
  if (!node.ActiveInHierarchy()) return std::nullopt;
  // A tap target is aimed at its collider's middle, which may lie off its node.
  if (const auto* collider = node.Get<Collider>())
    return play_.game.ScreenPointOfWorld(node.ToWorld(glm::vec3(collider->offset, 0)), node.Layer());
  return play_.game.ScreenPointOf(node);
}

std::optional<glm::vec2> CareHand::At(const std::string& name) const {
  Node* node = Find(name);
  return node ? AtNode(*node) : std::nullopt;
}

bool CareHand::Shows(const std::string& name) const {
  const Node* node = Find(name);
  const auto* sprite = node ? node->Get<SpriteRenderer>() : nullptr;
  return sprite && sprite->color.w > 0.01f;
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
  bool ok = true;
  if (Node* node = Find(name)) co_await TapNode(*node, ok, name);
}

// As a player would: once it has come to rest where it slides in.
Routine CareHand::TapNode(Node& node, bool& ok, const std::string& what) {
  const Ref<Node> target(node);
  const double until = Now() + 3;
  for (auto before = AtNode(node); Now() < until && target;) {
    co_await Seconds(0.15);
    if (!target) break;
    const auto now = AtNode(*target);
    if (!now) break;
    if (before && glm::length(*now - *before) < 2) break;
    before = now;
  }
  const auto at = target ? AtNode(*target) : std::nullopt;
  if (!at) {
    log::Error("{}: '{}' is not on the screen to tap", what, NameOf(target));
    ok = false;
    co_return;
  }
  co_await play_.finger.Tap(*at);
}

// As a player's eye would: until the node shows and has come to rest, or `until`.
Routine CareHand::Settle(Ref<Node> node, double until) {
  std::optional<glm::vec2> before;
  while (node && Now() < until) {
    const auto now = AtNode(*node);
    if (now && before && glm::length(*now - *before) < 2) co_return;
    before = now;
    co_await Seconds(0.15);
  }
}

glm::vec2 CareHand::EmptySpot() const { return {540, 1000}; }

std::string CareHand::Blocked(glm::vec2 point) const {
  if (point.y > kBottomLine) return "below the bottom line";
  // The screen rectangle of a widget that takes the finger over the scene.
  const auto over = [&](const std::string& name) {
    Node* node = Find(name);
    auto* rect = node ? node->Get<RectTransform>() : nullptr;
    if (!rect) return false;
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const glm::vec3& corner : rect->WorldCorners()) {
      const auto px = play_.game.ScreenPointOfWorld(corner, node->Layer());
      if (!px) return false;
      lo = glm::min(lo, *px);
      hi = glm::max(hi, *px);
    }
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y;
  };
  if (over("BtnNextStep")) return "under the next button";
  if (over("Cards")) return "under the tool strip";
  return {};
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

// ---- the gestures of a published wait ---------------------------------------------------------------------------

Routine CareHand::DragWait(const PlayerWait& w, bool& ok) {
  const PlayerWait wait = w;
  Finger& finger = play_.finger;
  if (!wait.target) co_return;
  const Ref<Node> target(wait.target);
  // A tool takes the finger once it has come in and no target's clip is playing.
  const double ready = Now() + 10;
  while (wait.tool && (!wait.tool->IsCanDrag || wait.tool->holdChecks) && Now() < ready && Published(wait))
    co_await NextFrame();
  if (!Published(wait)) co_return;
  if (wait.tool && !wait.tool->IsCanDrag) {
    log::Error("{}, but the tool cannot be dragged", Describe(wait));
    ok = false;
    co_return;
  }
  // What is to be moved may change meanwhile (the next pair of tweezers): the one in the tool's hand once it rests.
  Ref<Node> part;
  std::optional<glm::vec2> before;
  for (const double until = Now() + 10; Now() < until && Published(wait); co_await Seconds(0.15)) {
    const Ref<Node> now(Moved(wait));
    const auto at = now ? AtNode(*now) : std::nullopt;
    if (at && before && now == part && glm::length(*at - *before) < 2) break;
    part = now;
    before = at;
  }
  if (!Published(wait)) co_return;
  // Where it is to go first, as a player looks there first; then whether the tool shows to take.
  const auto to = target ? play_.game.ScreenPointOfWorld(target->WorldPosition(), target->Layer()) : std::nullopt;
  if (!to) {
    log::Error("{}, but '{}' is off the screen", Describe(wait), NameOf(target));
    ok = false;
    co_return;
  }
  if (const std::string why = Blocked(*to); !why.empty()) {
    log::Error("{}, but '{}' lies {}", Describe(wait), NameOf(target), why);
    ok = false;
    co_return;
  }
  const auto from = wait.press ? AtNode(*wait.press) : part ? AtNode(*part) : std::nullopt;
  if (!from) {
    log::Error("{}, but '{}' is off the screen", Describe(wait), NameOf(wait.press ? wait.press : part));
    ok = false;
    co_return;
  }
  co_await finger.Press(*from);
  const double end = Now() + 8;
  glm::vec2 last{-1};
  while (Now() < end && Published(wait) && part && target) {
    const auto at = AtNode(*part);
    const auto goal = play_.game.ScreenPointOfWorld(target->WorldPosition(), target->Layer());
    if (!at || !goal) break;
    if (!wait.tool && !wait.press) {
      // A line traced by the finger alone: from its start to its end at a finger's pace.
      co_await finger.MoveTo(*goal, 0.6);
      co_await Seconds(0.2);
      break;
    }
    // Steers as the tool moves: it may follow the finger with an offset or by how far the finger went.
    if (glm::length(*goal - *at) < 3 && glm::length(*at - last) < 1) break;
    last = *at;
    co_await finger.MoveTo(finger.Position() + (Toward(*at, *goal, Step(kSteer)) - *at), 0);
  }
  co_await Seconds(0.1);
  co_await finger.Release();
}

Routine CareHand::RubWait(const PlayerWait& w, bool& ok) {
  const PlayerWait wait = w;
  Finger& finger = play_.finger;
  Node* moved = Moved(wait);
  if (!moved || !wait.layer) co_return;
  const Ref<Node> tip(moved), sprite(wait.layer->GetNode());
  const Ref<DrawableExt> painter = wait.painter;
  const double ready = Now() + 3;
  while (wait.tool && !wait.tool->IsCanDrag && Now() < ready && Published(wait)) co_await NextFrame();
  co_await Settle(tip, Now() + 10);
  if (!tip || !sprite || !wait.layer) co_return;
  const auto from = wait.press ? AtNode(*wait.press) : AtNode(*tip);
  if (!from) {
    log::Error("{}, but '{}' is off the screen", Describe(wait), NameOf(wait.press ? wait.press : tip));
    ok = false;
    co_return;
  }
  // The bar is full: a release now wins.
  const auto full = [&] { return painter && painter->GetDrawPercent() > painter->finishPercent + 0.03f; };
  // Sweeps row by row over the layer's rectangle, as a player colouring it in would.
  const glm::vec2 size = wait.layer->Size() * glm::abs(glm::vec2(sprite->WorldScale()));
  co_await finger.Press(*from);
  const double end = Now() + 12;
  for (int row = 0; Now() < end && Published(wait) && !full(); ++row) {
    const float v = (static_cast<float>(row % 6) + 0.5f) / 6 - 0.5f;
    for (const float u : {-0.45f, 0.45f}) {
      const double leg = Now() + 1.5;
      while (Now() < leg && Published(wait) && !full() && tip && sprite) {
        const glm::vec3 goal =
            sprite->WorldPosition() + glm::vec3(u * size.x * ((row % 2) ? -1.0f : 1.0f), v * size.y, 0);
        const auto at = AtNode(*tip);
        // Aimed through the nib's camera: it paints where it is in the world, and the layer may be one that only
        // a capture sees, drawn where the player sees its picture.
        const auto to = play_.game.ScreenPointOfWorld(goal, tip->Layer());
        if (!at || !to || glm::length(*to - *at) < 20) break;
        co_await finger.MoveTo(finger.Position() + (Toward(*at, *to, Step(kSteer)) - *at), 0);
      }
      if (!tip || !sprite) break;
    }
  }
  co_await finger.Release();
}

Routine CareHand::HoldWait(const PlayerWait& w, bool&) {
  const PlayerWait wait = w;
  const auto spot = wait.target ? AtNode(*wait.target) : std::nullopt;
  co_await play_.finger.Press(spot ? *spot : EmptySpot());
  const double end = Now() + 6;
  while (Now() < end && Published(wait)) co_await NextFrame();
  co_await play_.finger.Release();
}

// Takes the sheet's page at the left and draws it over to the right.
Routine CareHand::PeelWait(const PlayerWait& w, bool& ok) {
  const PlayerWait wait = w;
  co_await Seconds(0.3);
  Node* sheet = wait.target.Get();
  auto* rect = sheet ? sheet->Get<RectTransform>() : nullptr;
  if (!rect) co_return;
  const auto from = play_.game.ScreenPointOfWorld(rect->WorldPoint({0.1f, 0.5f}), sheet->Layer());
  // Over to the right page's far side, or as far as the screen goes: a sheet as wide as her face runs off it.
  std::optional<glm::vec2> to;
  for (int far = 19; !to && far >= 10; --far)
    to = play_.game.ScreenPointOfWorld(rect->WorldPoint({static_cast<float>(far) / 20, 0.5f}), sheet->Layer());
  if (!from || !to) {
    log::Error("{}, but the sheet is off the screen", Describe(wait));
    ok = false;
    co_return;
  }
  co_await play_.finger.Drag(*from, *to, 0.9);
}

Routine CareHand::PickWait(const PlayerWait& w, const std::string& label, int card, bool& ok) {
  const PlayerWait wait = w;
  co_await Seconds(0.8);  // the strip slides up
  Node* strip = wait.target.Get();
  Node* cards = strip ? strip->FindDeep("Cards") : nullptr;
  if (!cards) co_return;
  if (!label.empty()) play_.Step(label);
  int seen = 0;
  for (const auto& child : cards->Children()) {
    if (!child->ActiveSelf() || seen++ != card) continue;
    const auto at = play_.game.ScreenPointOf(*child);
    if (!at || at->x < 0 || at->x > kScreen.x) {
      log::Error("{}: card {} is off the screen", wait.what, card);
      ok = false;
      co_return;
    }
    co_await play_.finger.Tap(*at);
    co_return;
  }
  log::Error("{} has no card {}", wait.what, card);
  ok = false;
}

Routine CareHand::AnswerWait(const PlayerWait& w, int answer, bool& ok) {
  const PlayerWait wait = w;
  Node* popup = wait.target.Get();
  Node* button = popup ? popup->FindDeep(answer ? "BtnRight" : "BtnLeft") : nullptr;
  if (!button) {
    log::Error("{} has no answer {}", wait.what, answer ? "BtnRight" : "BtnLeft");
    ok = false;
    co_return;
  }
  co_await TapNode(*button, ok, wait.what);
}

Routine CareHand::Act(const PlayerWait& w, CarePlay& plan, int step, bool& ok) {
  const PlayerWait wait = w;
  // A player waits for the blocker to let go of the finger.
  const double until = Now() + 10;
  while (Util::RayMaskOpen() && Now() < until) co_await NextFrame();
  if (!Published(wait)) co_return;
  switch (wait.gesture) {
    case Gesture::Tap: {
      const auto at = AtNode(*wait.target);
      if (!at) {
        log::Error("{}, but it is off the screen", Describe(wait));
        ok = false;
        co_return;
      }
      if (const std::string why = Blocked(*at); !why.empty()) {
        log::Error("{}, but it lies {}", Describe(wait), why);
        ok = false;
        co_return;
      }
      co_await TapNode(*wait.target, ok, wait.what);
      break;
    }
    case Gesture::Drag: co_await DragWait(wait, ok); break;
    case Gesture::Rub: co_await RubWait(wait, ok); break;
    case Gesture::Hold: co_await HoldWait(wait, ok); break;
    case Gesture::Peel: co_await PeelWait(wait, ok); break;
    case Gesture::Answer: {
      const auto it = plan.answers.find(step);
      co_await AnswerWait(wait, it == plan.answers.end() ? 0 : it->second, ok);
      break;
    }
    case Gesture::Next: co_await PressNext(5); break;
    case Gesture::Pick: break;  // chosen by the caller, which knows the step's cards
  }
}

// ---- one level, played from what it waits for -------------------------------------------------------------------

Routine CareHand::PlayLevel(CarePlay plan) {
  const auto label = [&](int step) {
    const auto k = static_cast<std::size_t>(std::clamp(step, 0, static_cast<int>(plan.steps.size())));
    return plan.prefix + (k < plan.steps.size() ? plan.steps[k] : "step " + std::to_string(step));
  };
  round_ = 0;
  co_await WaitUntil([&] { return InLevel(plan.scene); });
  const int photoAt = plan.steps.empty() ? 1 << 20 : static_cast<int>(plan.steps.size()) - 1;
  int step = -1, picks = 0;
  std::string current;
  double idle = Now();
  std::vector<std::pair<PlayerWait, int>> tries;
  bool ok = true;
  finished_ = false;
  while (ok) {
    // A new step, or the level started over. A step begins with its tool, or with the photo after the last; a
    // tool may move the index on ahead of the step it skips (the wand skips the scar).
    const auto key = [&] { return BaseStepMgr::CurStepName + (BaseStepMgr::CurStepIndex >= photoAt ? "#photo" : ""); };
    if (InLevel(plan.scene) && key() != current) {
      // A step counts once it holds: one that moves straight on is never played.
      const std::string next = key();
      co_await Seconds(0.5);
      if (key() != next) continue;
      current = next;
      step = BaseStepMgr::CurStepIndex;
      picks = 0;
      tries.clear();
      idle = Now();
      if (!play_.Step(label(step))) {
        ok = false;  // the run stops here
        break;
      }
      if (plan.started) plan.started(step);
      if (!plan.leaveAt.empty() && plan.leaveAt.front() == step && step < photoAt) {
        co_await Seconds(2.5);  // in the middle of the step
        for (const std::string& name : plan.dismiss)
          if (At(name)) co_await Tap(name, 1);
        std::function<void()> atHome;
        if (plan.atHome) atHome = [&plan, step] { plan.atHome(step); };
        co_await LeaveAndComeBack(plan.scene, step, atHome);
        if (plan.back) plan.back(step);
        plan.leaveAt.erase(plan.leaveAt.begin());
        if (plan.leaveAt.empty() && !plan.toFinish) break;
        ++round_;
        if (plan.newRound) plan.newRound(plan, round_);
        step = -1;
        current.clear();
        continue;
      }
    }
    // The photo, and the finish screen after it.
    if (At("BtnContinue")) {
      co_await Seconds(1);
      break;
    }
    if (At("BtnCapture") && PlayerWaits::Now().empty()) {
      co_await Tap("BtnCapture", 1);
      if (!co_await Await("BtnContinue", 15)) ok = false;
      continue;
    }
    // What may open over the level is closed first.
    bool closed = false;
    for (const std::string& name : plan.dismiss)
      if (At(name)) {
        co_await Tap(name, 1);
        co_await Seconds(1);
        closed = true;
      }
    if (closed) continue;

    auto waits = PlayerWaits::Now();
    const auto cards = plan.cards.find(step);
    const int want = cards == plan.cards.end() ? 1 : static_cast<int>(cards->second.size());
    // A strip stays open in a step that lets the player pick again: it is picked from only as the table says.
    std::erase_if(waits, [&](const PlayerWait& w) { return w.gesture == Gesture::Pick && picks >= want; });
    // The first published of the most pressing kind.
    const auto first = std::min_element(waits.begin(), waits.end(), [](const PlayerWait& a, const PlayerWait& b) {
      return Rank(a.gesture) < Rank(b.gesture);
    });
    if (first == waits.end() || (first->gesture == Gesture::Next && !At("BtnNextStep"))) {
      if (Now() - idle > kStuck) {
        log::Error("{}: step {} has waited {} s for nothing a finger can do (published: {})", plan.scene, label(step),
                   kStuck, Published());
        ok = false;
        break;
      }
      co_await NextFrame();
      continue;
    }
    const PlayerWait wait = *first;
    auto tried = std::find_if(tries.begin(), tries.end(), [&](const auto& t) { return Same(t.first, wait); });
    if (tried == tries.end()) tried = tries.insert(tries.end(), {wait, 0});
    // The picks are as many as the table names; any other wait a few tries end.
    if (wait.gesture != Gesture::Pick && ++tried->second > kTries) {
      log::Error("{}: step {} is stuck: {}, and {} tries did not end it", plan.scene, label(step), Describe(wait),
                 kTries);
      ok = false;
      break;
    }
    if (plan.before) co_await plan.before(step, wait.gesture);
    if (wait.gesture == Gesture::Pick) {
      const int card = cards == plan.cards.end() ? 0 : cards->second[static_cast<std::size_t>(picks)];
      co_await PickWait(wait, want > 1 ? label(step) + " " + std::to_string(card + 1) : std::string(), card, ok);
      ++picks;
      co_await Seconds(want > 1 ? 1.2 : 0.3);
    } else {
      co_await Act(wait, plan, step, ok);
      co_await Seconds(0.3);
    }
    if (plan.after) co_await plan.after(step, wait.gesture);
    idle = Now();
  }
  finished_ = ok;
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
  // As a player would: the back button and the confirmation, pressed again if the screen did not answer (a
  // blocker was up while something opened).
  for (int tries = 0; tries < 3 && InLevel(scene); ++tries) {
    for (const char* button : {"BtnBackHome", "BtnConfirm"}) {
      if (button == std::string_view("BtnBackHome") && At("BtnConfirm")) continue;
      const double until = Now() + 5;
      while (Util::RayMaskOpen() && Now() < until) co_await NextFrame();
      co_await Tap(button, 10);
    }
    for (const double until = Now() + 5; InLevel(scene) && Now() < until;) co_await NextFrame();
  }
  if (InLevel(scene)) {
    log::Error("{}: the back button and the confirmation did not leave the level at step {}", scene, step);
    co_return;
  }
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
