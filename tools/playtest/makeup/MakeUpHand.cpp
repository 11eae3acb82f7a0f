#include "makeup/MakeUpHand.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "MiniGameRoad.h"
#include "caretools/paint/DrawableExt.h"
#include "caretools/select/SelectCard.h"
#include "caretools/select/ToolSelectUI.h"
#include "caretools/tool/BaseTool.h"
#include "caretools/tool/PlayerWait.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "framework/screen/UIMgr.h"
#include "framework/util/UtilFiles.h"
#include "makeup/RoleLayerMode.h"
#include "makeup/StepMgr.h"
#include "makeup/data/ProgressMgr.h"
#include "makeup/ui/RoleSelectUI.h"
#include "makeup/ui/StepSelectUI.h"
#include "screens/models/MakeUpDataModel.h"

namespace velmo::playtest::makeup {
namespace {

using MakeUp::Scripts::RoleLayerMode;
using MakeUp::Scripts::StepMgr;

std::string Bare(std::string name) {
  for (std::size_t at; (at = name.find("(Clone)")) != std::string::npos;) name.erase(at, 7);
  return name;
}

Routine TapName(Play& play, const char* name, bool& ok, double seconds = 10) {
  return TapWhenShown(play, name, ok, seconds);
}

Routine TapNode(Play& play, const Node& node, const std::string& what, bool& ok) {
  return TapAt(play, play.game.ScreenPointOf(node), what + " is not on the screen", ok);
}

ToolSelectUI* Strip() { return dynamic_cast<ToolSelectUI*>(UIMgr::Get(ToolSelectUI::kTypeName)); }

// The strip's cards in the order they were made, which is their look's index.
std::vector<SelectCard*> Cards() {
  std::vector<SelectCard*> cards;
  if (ToolSelectUI* strip = Strip())
    for (const auto& card : strip->allSelectCard)
      if (card) cards.push_back(card.Get());
  return cards;
}

const RoleLayerMode::List* Layers(const std::string& step) {
  const RoleLayerMode* role = StepMgr::Ins().RoleLayer();
  return role ? role->StepList(step) : nullptr;
}

// The rub a painting tool waits for now, if any.
std::optional<PlayerWait> RubWanted() {
  for (const PlayerWait& w : PlayerWaits::Now())
    if (w.gesture == Gesture::Rub && w.layer && w.tool) return w;
  return std::nullopt;
}

bool StillWanted(const PlayerWait& wait) {
  for (const PlayerWait& w : PlayerWaits::Now())
    if (w.gesture == Gesture::Rub && w.layer.Get() == wait.layer.Get() && w.tool.Get() == wait.tool.Get()) return true;
  return false;
}

// A finger's pace while rubbing, in screen pixels a second.
constexpr float kRubPace = 1100;

}  // namespace

bool Painted(const std::string& step) {
  return step == "SaiHong" || TwoSided(step) || step == "JiaJieMao" || step == "KouHong" || step == "MeiTong";
}

bool TwoSided(const std::string& step) { return step == "YanYing" || step == "YanXian" || step == "HuaMei"; }

namespace {

// Rubs the layer `wait` asks for until it is won, row by row over its rectangle as a player colouring it in would;
// `rubbed` the seconds it took.
Routine RubOn(Play& play, PlayerWait wait, std::string what, double& rubbed) {
  rubbed = 0;
  const Ref<Node> tip(wait.part ? wait.part : wait.tool->DragTarget);
  const Ref<Node> sprite(wait.layer->GetNode());
  const Ref<DrawableExt> painter = wait.painter;
  const auto from = tip ? play.game.ScreenPointOf(*tip) : std::nullopt;
  if (!from) {
    log::Error("step {}: the tool for {} is off the screen", play.step, what);
    co_return;
  }
  const glm::vec2 size = wait.layer->Size() * glm::abs(glm::vec2(sprite->WorldScale()));
  const auto full = [&] { return painter && painter->GetDrawPercent() > painter->finishPercent + 0.03f; };
  co_await play.finger.Press(*from);
  const double start = Engine::Get().time.now;
  for (int row = 0; Engine::Get().time.now < start + 15 && StillWanted(wait) && !full(); ++row) {
    // Five strokes down the layer, and the next five between them: a player colours in the stripes left bare
    // rather than going over the same lines again.
    const float v = (static_cast<float>(row % 5) + ((row / 5) % 2 ? 0.75f : 0.25f)) / 5 - 0.5f;
    for (const float u : {-0.45f, 0.45f}) {
      while (StillWanted(wait) && !full() && tip && sprite) {
        const glm::vec3 goal =
            sprite->WorldPosition() + glm::vec3(u * size.x * ((row % 2) ? -1.0f : 1.0f), v * size.y, 0);
        const auto at = play.game.ScreenPointOf(*tip);
        const auto to = play.game.ScreenPointOfWorld(goal, tip->Layer());
        if (!at || !to || glm::length(*to - *at) < 20) break;
        const float stride = kRubPace * static_cast<float>(Engine::Get().time.delta);
        const glm::vec2 gap = *to - *at;
        co_await play.finger.MoveTo(play.finger.Position() + gap * std::min(1.0f, stride / glm::length(gap)), 0);
      }
      if (!tip || !sprite) break;
    }
  }
  rubbed = Engine::Get().time.now - start;
  co_await play.finger.Release();
}

// The drag a placing tool waits for now, if any.
std::optional<PlayerWait> DragWanted() {
  for (const PlayerWait& w : PlayerWaits::Now())
    if (w.gesture == Gesture::Drag && w.target && w.tool) return w;
  return std::nullopt;
}

bool DragStillWanted(const PlayerWait& wait) {
  for (const PlayerWait& w : PlayerWaits::Now())
    if (w.gesture == Gesture::Drag && w.target.Get() == wait.target.Get() && w.tool.Get() == wait.tool.Get())
      return true;
  return false;
}

// Taps look `card` and waits until its tool asks for the finger: a rub, or with `drag` a drag.
Routine TapUntilAsked(Play& play, const std::string& step, int card, bool drag, std::optional<PlayerWait>& wait,
                      bool& ok) {
  ok = false;
  const auto cards = Cards();
  if (card >= static_cast<int>(cards.size())) {
    log::Error("the strip of {} has {} cards, no card {}", step, cards.size(), card);
    co_return;
  }
  // The tool comes up to her face by itself; the finger can start once it may be dragged. A tap the game did not
  // take (it came as the camera settled) is tapped again, as a player would.
  const auto up = [&] { return wait && wait->tool && wait->tool->IsCanDrag; };
  for (int tap = 0; tap < 2 && !up(); ++tap) {
    if (tap > 0) log::Warn("step {}: {} card {} was tapped again", play.step, step, card);
    co_await TapNode(play, cards[static_cast<std::size_t>(card)]->GetNode(), step + " card " + std::to_string(card),
                     ok);
    if (!ok) co_return;
    const double ready = Engine::Get().time.now + 6;
    while (Engine::Get().time.now < ready && !up()) {
      co_await NextFrame();
      wait = drag ? DragWanted() : RubWanted();
    }
  }
  ok = up() && wait->tool->DragTarget;
  if (!ok)
    log::Error("step {}: {} look {} never came up (step {}, card {} chosen: {})", play.step, step, card,
               StepMgr::Ins().CurStepName(), card, cards[static_cast<std::size_t>(card)]->Selected());
}

// Waits up to `seconds` for the tool to ask for the finger again, on another target than `last`.
Routine NextAsked(bool drag, const Node* last, double seconds, std::optional<PlayerWait>& wait) {
  const double until = Engine::Get().time.now + seconds;
  wait.reset();
  while (Engine::Get().time.now < until) {
    co_await NextFrame();
    auto now = drag ? DragWanted() : RubWanted();
    const Node* at = now ? (drag ? now->target.Get() : &now->layer->GetNode()) : nullptr;
    if (now && now->tool && now->tool->IsCanDrag && at != last) {
      wait = now;
      co_return;
    }
  }
}

// Drags the tool from where it rests toward the target at a finger's pace until it snaps on.
Routine DragOn(Play& play, const PlayerWait& wait, bool& ok) {
  ok = false;
  const Ref<Node> tip(wait.part ? wait.part : wait.tool->DragTarget);
  const Ref<Node> target(wait.target);
  const auto from = tip ? play.game.ScreenPointOf(*tip) : std::nullopt;
  if (!from || !target) {
    log::Error("step {}: the tool to drag is off the screen", play.step);
    co_return;
  }
  co_await play.finger.Press(*from);
  const double until = Engine::Get().time.now + 8;
  while (Engine::Get().time.now < until && DragStillWanted(wait) && tip && target) {
    const auto at = play.game.ScreenPointOf(*tip);
    const auto to = play.game.ScreenPointOfWorld(target->WorldPosition(), tip->Layer());
    if (!at || !to) break;
    const glm::vec2 gap = *to - *at;
    if (glm::length(gap) < 2) break;
    const float stride = 0.6f * kRubPace * static_cast<float>(Engine::Get().time.delta);
    co_await play.finger.MoveTo(play.finger.Position() + gap * std::min(1.0f, stride / glm::length(gap)), 0);
  }
  ok = !DragStillWanted(wait);
  co_await play.finger.Release();
  if (!ok) log::Error("step {}: the tool never snapped onto '{}'", play.step, target ? target->Name() : "?");
}

}  // namespace

Routine PaintLook(Play& play, const std::string& step, int card, bool& ok) {
  std::optional<PlayerWait> wait;
  co_await TapUntilAsked(play, step, card, false, wait, ok);
  if (!ok) co_return;
  ok = false;
  co_await Seconds(0.3);
  for (int side = 0; side < (TwoSided(step) ? 2 : 1); ++side) {
    if (side > 0) {
      // The tool goes, the camera moves to her other side and the tool comes in there.
      const Node* last = &wait->layer->GetNode();
      co_await NextAsked(false, last, 6, wait);
      if (!wait) {
        log::Error("step {}: {} look {} was never asked for on her left", play.step, step, card);
        co_return;
      }
      co_await Seconds(0.3);
    }
    const std::string what = step + " look " + std::to_string(card) + (side ? " left" : "");
    double rubbed = 0;
    co_await RubOn(play, *wait, what, rubbed);
    log::Info("{} won after {:.1f} s of rubbing", what, rubbed);
    if (rubbed < 3 || rubbed > 8)
      log::Error("step {}: {} took {:.1f} s of rubbing, not three to eight", play.step, what, rubbed);
  }
  co_await Seconds(1.2);  // the tool goes and the camera comes back to her face
  const int stored = MakeUp::Data::ProgressMgr::Ins().GetMakeUpIndex(StepMgr::Ins().RoleName(), step);
  ok = Shown(step) == card && stored == card;
  if (!ok)
    log::Error("step {}: after rubbing {} look {} she shows look {}, look {} kept", play.step, step, card, Shown(step),
               stored);
  if (!EyesOpen()) {
    ok = false;
    log::Error("step {}: her eyes stay half closed after {} look {}", play.step, step, card);
  }
}

Routine PlaceLook(Play& play, const std::string& step, int card, bool& ok) {
  std::optional<PlayerWait> wait;
  co_await TapUntilAsked(play, step, card, true, wait, ok);
  if (!ok) co_return;
  const RoleLayerMode* role = StepMgr::Ins().RoleLayer();
  // The tweezers to her upper right lashes, the brush to the lower right, then the same on her left.
  const std::vector<const RoleLayerMode::List*> order = {&role->shangbanzhengjmRightSR, &role->xiajmRightSR,
                                                         &role->shangbanzhengjmLeftSR, &role->xiajmLeftSR};
  for (std::size_t move = 0; move < order.size(); ++move) {
    ok = false;
    if (move > 0) {
      co_await NextAsked(true, nullptr, 8, wait);
      if (!wait) {
        log::Error("step {}: {} look {} stopped before move {}", play.step, step, card, move + 1);
        co_return;
      }
    }
    const auto& list = *order[move];
    const Node* expected = card < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(card)].Get() : nullptr;
    if (wait->target.Get() != expected) {
      log::Error("step {}: move {} of {} look {} aims at '{}'", play.step, move + 1, step, card,
                 wait->target ? wait->target->Name() : "?");
      co_return;
    }
    co_await Seconds(0.2);
    co_await DragOn(play, *wait, ok);
    if (!ok) co_return;
    // The tool works on the lashes; they show when it is done.
    const double until = Engine::Get().time.now + 4;
    co_await WaitUntil([&] { return (expected && expected->ActiveSelf()) || Engine::Get().time.now > until; });
    if (!expected || !expected->ActiveSelf()) {
      ok = false;
      log::Error("step {}: move {} of {} look {} left its lashes off", play.step, move + 1, step, card);
      co_return;
    }
  }
  co_await Seconds(1.6);  // the tool goes and the camera comes back to her face
  const int stored = MakeUp::Data::ProgressMgr::Ins().GetMakeUpIndex(StepMgr::Ins().RoleName(), step);
  ok = Shown(step) == card && stored == card && EyesOpen();
  if (!ok)
    log::Error("step {}: after placing {} look {} she shows look {}, look {} kept, eyes open: {}", play.step, step,
               card, Shown(step), stored, EyesOpen());
}

Routine LeaveMidPick(Play& play, const std::string& step, int card, std::function<Routine()> leave, bool& ok) {
  std::optional<PlayerWait> wait;
  const bool drag = step == "JiaJieMao";
  co_await TapUntilAsked(play, step, card, drag, wait, ok);
  if (!ok) co_return;
  co_await Seconds(0.5);
  if (EyesOpen() && step != "HuaMei")
    log::Error("step {}: her eyes are open while {} is being put on", play.step, step);
  co_await leave();
}

Routine PlaceLens(Play& play, const std::string& step, int card, int moves, bool& ok) {
  std::optional<PlayerWait> wait;
  co_await TapUntilAsked(play, step, card, true, wait, ok);
  if (!ok) co_return;
  for (int move = 0; move < moves; ++move) {
    ok = false;
    if (move > 0) {
      co_await NextAsked(true, wait->target.Get(), 8, wait);
      if (!wait) {
        log::Error("step {}: {} look {} asked for no lens {}", play.step, step, card, move + 1);
        co_return;
      }
    }
    // Each lens a step of the run of its own, so that its picture shows it carried up and laid on.
    if (!play.Step(step + " " + std::to_string(card) + " lens " + std::to_string(move + 1))) co_return;
    co_await Seconds(0.2);
    co_await DragOn(play, *wait, ok);
    if (!ok) co_return;
  }
}

Routine PlaceLens(Play& play, const std::string& step, int card, bool& ok) {
  co_await PlaceLens(play, step, card, 2, ok);
  if (!ok) co_return;
  co_await Seconds(1.5);  // the last lens settles, the case goes and the camera comes back to her face
  const int stored = MakeUp::Data::ProgressMgr::Ins().GetMakeUpIndex(StepMgr::Ins().RoleName(), step);
  ok = Shown(step) == card && stored == card && !DragWanted();
  if (!ok)
    log::Error("step {}: after placing {} look {} she shows look {}, look {} kept", play.step, step, card, Shown(step),
               stored);
}

Routine BeginLook(Play& play, const std::string& step, int card, bool& ok) {
  if (step == "MeiTong") {
    co_await PlaceLens(play, step, card, 1, ok);
    co_return;
  }
  std::optional<PlayerWait> wait;
  co_await TapUntilAsked(play, step, card, false, wait, ok);
  if (!ok) co_return;
  co_await Seconds(0.3);
  const Ref<Node> tip(wait->part ? wait->part : wait->tool->DragTarget);
  const auto from = tip ? play.game.ScreenPointOf(*tip) : std::nullopt;
  ok = false;
  if (!from) co_return;
  // A stroke or two across, not enough to finish it.
  co_await play.finger.Press(*from);
  for (const float dx : {-120.0f, 240.0f, -240.0f})
    co_await play.finger.MoveTo(play.finger.Position() + glm::vec2(dx, 0), 0.35);
  co_await play.finger.Release();
  ok = StillWanted(*wait);
  if (!ok) log::Error("step {}: a short rub of {} look {} finished it", play.step, step, card);
}

bool EyesOpen() {
  const RoleLayerMode* role = StepMgr::Ins().RoleLayer();
  if (!role) return true;
  const auto shut = [](const Ref<Node>& lid) { return lid && lid->ActiveSelf(); };
  return !shut(role->yanpiRightSR) && !shut(role->yanpiLeftSR);
}

Routine Apply(Play& play, const std::string& step, int card, bool& ok) {
  if (step == "JiaJieMao")
    co_await PlaceLook(play, step, card, ok);
  else if (step == "MeiTong")
    co_await PlaceLens(play, step, card, ok);
  else if (Painted(step))
    co_await PaintLook(play, step, card, ok);
  else
    co_await Wear(play, step, card, ok);
}

int Shown(const std::string& step) {
  // The eye looks as she wears them with her eyes open: both sides of the same look.
  if (const RoleLayerMode* role = StepMgr::Ins().RoleLayer()) {
    const auto both = [](const RoleLayerMode::List& right, const RoleLayerMode::List& left) {
      for (std::size_t i = 0; i < right.size() && i < left.size(); ++i)
        if (right[i] && right[i]->ActiveSelf() && left[i] && left[i]->ActiveSelf()) return static_cast<int>(i);
      return -1;
    };
    if (step == "YanYing") return both(role->zhengdayanyingRightSR, role->zhengdayanyingLeftSR);
    if (step == "YanXian") return both(role->zhengdayanxianRightSR, role->zhengdayanxianLeftSR);
    if (step == "HuaMei") return both(role->huameiRightSR, role->huameiLeftSR);
    if (step == "JiaJieMao") {
      const int upper = both(role->shangzhengdajmRightSR, role->shangzhengdajmLeftSR);
      return upper == both(role->xiajmRightSR, role->xiajmLeftSR) ? upper : -1;
    }
  }
  // Finished lips are shown in place of the painted ones.
  const RoleLayerMode* role = StepMgr::Ins().RoleLayer();
  const auto* list = step == "KouHong" && role ? &role->kouhongzhangSR : Layers(step);
  if (!list) return -1;
  for (std::size_t i = 0; i < list->size(); ++i)
    if ((*list)[i] && (*list)[i]->ActiveSelf()) return static_cast<int>(i);
  return -1;
}

int Percent(const std::string& role) { return MakeUp::Data::MakeUpDataModel::GetRoleSchedule(role); }

std::vector<std::string> OfferedSteps() {
  std::vector<std::string> steps;
  for (auto* card : AllShown<MakeUp::Scripts::UI::StepCard>()) steps.push_back(Bare(card->StepName));
  return steps;
}

Routine ToCustomerList(Play& play, bool& ok) {
  ok = false;
  std::optional<glm::vec2> cardAt;
  co_await ToMiniGameCard(play, "MakeUp", cardAt, {.step = nullptr, .confirmPause = 0.6});
  if (!cardAt) co_return;
  co_await play.finger.Tap(*cardAt);
  ok = true;
  co_await WaitUntil([] { return !AllShown<MakeUp::Scripts::UI::RoleCard>().empty(); });
  co_await Seconds(0.6);
}

Routine PickCustomer(Play& play, const std::string& role, bool costs, bool& ok) {
  ok = false;
  MakeUp::Scripts::UI::RoleCard* card = nullptr;
  for (auto* c : AllShown<MakeUp::Scripts::UI::RoleCard>())
    if (c->_roleName == role) card = c;
  if (!card) {
    log::Error("the customer list shows no card for {}", role);
    co_return;
  }
  // A card below the fold is brought up by dragging the list, as a player scrolls it.
  const Ref<Node> node(card->GetNode());
  for (int drag = 0; drag < 10 && node; ++drag) {
    const auto at = play.game.ScreenPointOf(*node);
    if (at && at->y > 450 && at->y < 1450) break;
    const float way = at && at->y <= 450 ? 1.0f : -1.0f;
    co_await play.finger.Drag({540, 1000}, {540, 1000 + way * 450}, 0.6);
    co_await Seconds(0.8);
  }
  if (!node) co_return;
  const int before = Tickets();
  co_await TapNode(play, *node, "the card of " + role, ok);
  if (!ok) co_return;
  co_await WaitUntil([] { return StepMgr::Ins().RoleLayer() != nullptr || UIMgr::Get("TaskUI"); });
  const int spent = before - Tickets();
  if (spent != (costs ? 1 : 0)) log::Error("{} cost {} tickets, {} expected", role, spent, costs ? 1 : 0);
}

Routine StartFromChat(Play& play, bool& ok) {
  ok = false;
  const double until = Engine::Get().time.now + 40;
  // The chat plays bubble by bubble; its button can be pressed once it has grown in. A running task has none.
  while (Engine::Get().time.now < until && !UIMgr::Get("StepSelectUI")) {
    if (BaseUI* chat = UIMgr::Get("TaskUI"))
      if (Node* start = chat->GetNode().FindDeep("Start"); start && start->Scale().x > 0.99f) {
        co_await Seconds(0.3);
        co_await TapNode(play, *start, "the chat's start button", ok);
        if (!ok) co_return;
      }
    co_await Seconds(0.2);
  }
  ok = UIMgr::Get("StepSelectUI") != nullptr;
  if (!ok) log::Error("step {}: the step screen never opened", play.step);
  co_await WaitUntil([] { return Strip() && !Cards().empty(); });
  co_await Seconds(1.2);
}

Routine ChooseStep(Play& play, const std::string& step, bool& ok) {
  ok = false;
  MakeUp::Scripts::UI::StepCard* card = nullptr;
  for (auto* c : AllShown<MakeUp::Scripts::UI::StepCard>())
    if (Bare(c->StepName) == step) card = c;
  if (!card) {
    log::Error("the step screen has no card for {}", step);
    co_return;
  }
  // The column scrolls under the tool strip: a card low in it (or off the screen) is brought up well above the strip
  // first, as a finger scrolls it.
  if (const Node* column = Engine::Get().world.FindDeep("StepList")) {
    for (int tries = 0; tries < 4; ++tries) {
      const auto middle = play.game.ScreenPointOf(*column);
      const auto at = play.game.ScreenPointOf(card->GetNode());
      const auto cards = Cards();
      const auto strip = cards.empty() ? std::nullopt : play.game.ScreenPointOf(cards.front()->GetNode());
      if (!middle || !strip) break;
      const float lowest = strip->y - 320;
      if (!at) {
        // Off the screen: below the cards that show when one before it shows, else above them.
        bool below = false;
        for (auto* other : AllShown<MakeUp::Scripts::UI::StepCard>())
          below |= other->GetNode().SiblingIndex() < card->GetNode().SiblingIndex() &&
                   play.game.ScreenPointOf(other->GetNode()).has_value();
        co_await play.finger.Drag({middle->x, lowest}, {middle->x, lowest + (below ? -500.0f : 500.0f)}, 0.6);
        co_await Seconds(0.8);
        continue;
      }
      if (at->y < lowest) break;
      const float by = std::min(at->y - (lowest - 200), 500.0f);
      co_await play.finger.Drag({middle->x, lowest}, {middle->x, lowest - by}, 0.6);
      co_await Seconds(0.8);
    }
  }
  if (!card->IsChoosed()) {
    co_await TapNode(play, card->GetNode(), "the step card " + step, ok);
    if (!ok) co_return;
  }
  const double until = Engine::Get().time.now + 10;
  co_await WaitUntil([&] {
    return (StepMgr::Ins().CurStepName() == step && Strip() && !Cards().empty()) || Engine::Get().time.now > until;
  });
  ok = StepMgr::Ins().CurStepName() == step && Strip();
  if (!ok) log::Error("step {}: the strip of {} never opened", play.step, step);
  co_await Seconds(1.5);  // the strip slides up and a stored look is put back on
}

Routine Wear(Play& play, const std::string& step, int card, bool& ok) {
  ok = false;
  const auto cards = Cards();
  if (card >= static_cast<int>(cards.size())) {
    log::Error("the strip of {} has {} cards, no card {}", step, cards.size(), card);
    co_return;
  }
  co_await TapNode(play, cards[static_cast<std::size_t>(card)]->GetNode(), step + " card " + std::to_string(card), ok);
  if (!ok) co_return;
  co_await Seconds(0.8);
  if (Shown(step) != card) {
    ok = false;
    log::Error("step {}: after a tap on {} card {} she shows look {}", play.step, step, card, Shown(step));
  }
}

Routine TakeOff(Play& play, const std::string& step, int card, bool& ok) {
  const auto cards = Cards();
  ok = false;
  if (card < 0 || card >= static_cast<int>(cards.size())) co_return;
  co_await TapNode(play, cards[static_cast<std::size_t>(card)]->GetNode(), step + " card again", ok);
  co_await Seconds(0.8);
  if (Shown(step) != -1) {
    ok = false;
    log::Error("step {}: a second tap on {} card {} left look {} on", play.step, step, card, Shown(step));
  }
}

Routine DressEveryLook(Play& play, const std::vector<std::string>& steps, bool& ok,
                       std::function<int(const std::string& step, int count)> paintOne) {
  ok = false;
  for (const std::string& step : steps) {
    if (!play.Step(step)) co_return;
    co_await ChooseStep(play, step, ok);
    if (!ok) co_return;
    const int count = static_cast<int>(Cards().size());
    if (count < 4) log::Error("the strip of {} offers {} looks, fewer than four", step, count);
    if (count == 0) {
      ok = false;
      co_return;
    }
    const bool painted = Painted(step);
    if (paintOne && std::ranges::none_of(Cards(), [](SelectCard* c) { return c->IsMatchMakeup(); }))
      log::Error("step {}: no look of {} suits her occasion", play.step, step);
    if (painted && paintOne && count > 0) {
      const int look = paintOne(step, count) % count;
      if (!play.Step(step + " " + std::to_string(look))) co_return;
      co_await Apply(play, step, look, ok);
      if (!ok) co_return;
      continue;
    }
    for (int i = 0; i < count; ++i) {
      // Each look a step of the run of its own, so that its picture is taken.
      if (!play.Step(step + " " + std::to_string(i))) co_return;
      co_await Apply(play, step, i, ok);
      if (!ok) co_return;
    }
    if (!painted) {
      co_await TakeOff(play, step, count - 1, ok);
      if (!ok) co_return;
    }
    // A look that suits the occasion, marked on its card, stays on for the photo.
    int keep = 0;
    const auto cards = Cards();
    for (int i = 0; i < count; ++i)
      if (cards[static_cast<std::size_t>(i)]->IsMatchMakeup()) keep = i;
    // A painted look already on is kept as it is: its card, chosen, takes no second tap.
    if (painted && keep == count - 1) {
      ok = Shown(step) == keep;
      if (!ok) log::Error("step {}: {} look {} did not stay on", play.step, step, keep);
    } else {
      co_await Apply(play, step, keep, ok);
    }
    if (!ok) co_return;
  }
}

Routine TakePhoto(Play& play, const std::string& role, bool& ok) {
  ok = false;
  if (!play.Step("photo")) co_return;
  co_await TapName(play, "Capture", ok);
  if (!ok) co_return;
  co_await Seconds(1.5);
  co_await TapName(play, "BtnCapture", ok);
  if (!ok) co_return;
  co_await WaitUntil([] { return UIMgr::Get("WinUI_MakeUp") != nullptr; });
  if (!play.Step("result")) co_return;
  co_await Seconds(3);
  const std::filesystem::path file = std::filesystem::path(Util::GetFolderInPersist("gallery")) / (role + ".jpg");
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  const auto picture = Bitmap::Decode(bytes);
  if (bytes.size() < 2 || bytes[0] != 0xFF || bytes[1] != 0xD8 || !picture || picture->width != 520 ||
      picture->height != 660) {
    log::Error("{} is not a 520 x 660 JPEG", file.string());
    ok = false;
  }
  if (MakeUp::Data::MakeUpDataModel::GetRoleState(role) != 2) {
    log::Error("{} is not done after her photo", role);
    ok = false;
  }
}

}  // namespace velmo::playtest::makeup
