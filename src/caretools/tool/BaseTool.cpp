/*
 * Gives a care tool its shared behaviour: sliding in and out, following the finger and waiting for
 * the player to reach, tap, hold or paint something. Update feeds OnDrag while IsCanDrag is set;
 * slides switch that flag off, and distance checks switch it on at their start and off once
 * passed. DragTarget is the node that moves and, unless a part is given, the one whose distance is
 * measured. The callback checks do the work, and the Reach, Tap and Paint forms wrap them so that
 * a routine can await them. Finish and NextStep only send events; the tool reacts to those same
 * events through the handlers made in OnInit.
 */
#include "caretools/tool/BaseTool.h"

#include <algorithm>
#include <cmath>

#include "caretools/guide/DotLine.h"
#include "caretools/paint/DrawableExt.h"
#include "caretools/select/ToolSelectUI.h"
#include "caretools/step/BaseStepMgr.h"
#include "caretools/tool/PlayerWait.h"
#include "caretools/tool/ToolLoop.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/pick/Collider.h"
#include "engine/pick/Pick.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Image.h"
#include "framework/audio/AudioMgr.h"
#include "framework/camera/GameCamera.h"
#include "framework/config/ConfigMgr.h"
#include "framework/events/EventMgr.h"
#include "framework/rig/RigExtension.h"
#include "framework/screen/UIMgr.h"
#include "framework/stage/StageExtension.h"
#include "framework/util/UtilLog.h"

namespace velmo {

VELMO_REGISTER(BaseTool);

namespace {

// Where a drag target counts as lying when there is none: so far that no check passes.
constexpr glm::vec3 kNowhere{999999, 999999, 0};

// Depth is left out, so nodes drawn on different layers can still meet.
float Distance2D(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a) - glm::vec2(b)); }

GameCamera* Cam() { return GameCamera::Ins(); }

const Pointer& Finger() { return Input::Get().GetPointer(); }

}  // namespace

// ---- the step's life -------------------------------------------------------------------------------------------

void BaseTool::OnInit() {
  EventExtension::RegHandler(*this, EStep::OnStepFinish, EventHandler::Of(this, &BaseTool::OnStepFinish));
  EventExtension::RegHandler(*this, EStep::OnStartNextStep, EventHandler::Of(this, &BaseTool::OnStartNextStep));
  EventExtension::RegHandler(*this, EToolSelectEvent::CardSorting, EventHandler::Of(this, &BaseTool::CardSorting));
  // The tool's own node is dragged unless a subclass or helper sets another target afterwards.
  DragTarget = Ref<Node>(GetNode());
  if (BaseStepMgr::randomStep == 0) {
    BaseStepMgr::randomStep = 2;
    Util::Log("<Color=blue>当前礼包随机数为</Color>{}", BaseStepMgr::randomStep);
  }
}

void BaseTool::OnStepFinish(const ArgTuple*) {
  IsFinish = true;
  EventMgr::Notify(EGameUI::HideProgress);
}

// A finished tool stays in the scene until the next step starts; only then is its node destroyed.
void BaseTool::OnStartNextStep(const ArgTuple*) { UnloadTool(); }

void BaseTool::UnloadTool() { GetNode().Destroy(); }

void BaseTool::Finish() { EventMgr::Notify(EStep::OnStepFinish); }

void BaseTool::NextStep() { EventMgr::Notify(EStep::OnStartNextStep); }

void BaseTool::CardSorting(const ArgTuple* tuple) {
  const auto* cards = tuple ? tuple->Find<std::vector<Ref<SelectCard>>>(0) : nullptr;
  if (!cards) return;
  // Matching cards are placed from sibling index 2 on, in list order. For the names "ty_1", "ab",
  // "ty_nv1" and "ty_2", the first goes to 2 and the last to 3, while the other two are not moved
  // by this loop.
  int position = 2;
  for (const auto& card : *cards) {
    if (!card || !card->imgIcon || !card->imgIcon->GetSprite()) continue;
    const std::string& name = card->imgIcon->GetSprite()->name;
    if (name.find("ty") == std::string::npos || name.find("ty_nv") != std::string::npos) continue;
    card->GetNode().SetSiblingIndex(position++);
  }
}

// ---- moving in and out -----------------------------------------------------------------------------------------

Latch BaseTool::MoveIn(std::function<void()> endCb, float duration, float posX, float posY, bool isSetShow) {
  // The latch opens when the slide ends. With no target or camera it opens at once, so a waiting
  // routine goes on, but endCb is not called.
  Latch done;
  if (!DragTarget || Lacks({{!Cam(), "a game camera"}})) {
    done.Open();
    return done;
  }
  Node& target = *DragTarget;
  // A slide out still under way is dropped: it would hide the tool once it has come in.
  ++moveSerial_;
  // The serial goes up before the kill, so if the kill runs the old slide's end callback, that
  // callback finds itself outdated, skips the hiding and only opens its latch.
  Tweens::Get().Kill(target);
  if (isSetShow) StageExtension::SetShow(target);
  // Cleared after the kill, because the end callback of an earlier slide in sets it to true.
  IsCanDrag = false;
  InsidePos = glm::vec3(Cam()->GetPos(posX, posY), 0);
  // Shares posY with InsidePos, so the slide is level. The point is kept, and the MoveOut forms
  // send the tool back to it.
  OutsidePos = glm::vec3(Cam()->GetPos(1.5f, posY), 0);
  target.SetWorldPosition(OutsidePos);
  MoveTo(target, InsidePos, duration).OnKill(*this, [this, endCb = std::move(endCb), done] {
    IsCanDrag = true;
    if (endCb) endCb();
    done.Open();
  });
  return done;
}

// Relies on the OutsidePos left by an earlier MoveIn. Unlike MoveIn, it still calls endCb when
// there is no target, so a sequence that continues in the callback does not stop here.
Latch BaseTool::MoveOut(std::function<void()> endCb, float duration) {
  Latch done;
  IsCanDrag = false;
  if (!DragTarget) {
    if (endCb) endCb();
    done.Open();
    return done;
  }
  Ref<Node> target = DragTarget;
  MoveTo(*target, OutsidePos, duration).OnKill(*this, OutEnd(target, std::move(endCb), done));
  return done;
}

Latch BaseTool::MoveOut(Node& targetTool, std::function<void()> endCb, float duration) {
  Latch done;
  // With no target left, OnDrag does nothing and DragPosition reports kNowhere, so a distance
  // check still running on DragTarget cannot pass during the slide.
  DragTarget = nullptr;
  IsCanDrag = false;
  MoveTo(targetTool, OutsidePos, duration).OnKill(*this, OutEnd(Ref<Node>(targetTool), std::move(endCb), done));
  return done;
}

// Builds the end callback of a slide out and stamps it with a new serial. If this one gets 4 and a
// later slide raises the counter to 5, the callback neither hides the node nor calls endCb. The
// latch opens either way, so a routine waiting on a replaced slide is not left hanging.
std::function<void()> BaseTool::OutEnd(Ref<Node> target, std::function<void()> endCb, Latch done) {
  return [this, serial = ++moveSerial_, target, endCb = std::move(endCb), done] {
    if (serial == moveSerial_) {
      if (target) StageExtension::SetHide(*target);
      if (endCb) endCb();
    }
    done.Open();
  };
}

// This form has no end callback: the target is neither hidden nor destroyed when it arrives.
// `iskill` only sends it 10 units further to the right.
void BaseTool::MoveOut(bool iskill, float duration) {
  IsCanDrag = false;
  if (!DragTarget) return;
  MoveTo(*DragTarget, OutsidePos + (iskill ? glm::vec3(10, 0, 0) : glm::vec3(0)), duration);
}

// ---- dragging --------------------------------------------------------------------------------------------------

void BaseTool::Update(float) {
  const Pointer& finger = Finger();
  // The press frame only clears the previous point. The first OnDrag after it then records a point
  // without applying a step; otherwise the tool would jump by the gap between the last release and
  // this press.
  if (finger.pressed)
    _preMousePos = glm::vec3(0);
  else if (IsCanDrag && finger.down)
    OnDrag();
}

void BaseTool::OnDrag() {
  GameCamera* cam = Cam();
  if (!cam || !cam->gameCamera || !DragTarget) return;
  const glm::vec3 p = cam->gameCamera->ScreenToWorld(Finger().position);
  Node& target = *DragTarget;
  glm::vec3 at = target.WorldPosition();
  // With IsAdsorption the target sits at the finger plus dragOffset. Without it the target keeps
  // its distance from the finger and moves by the finger's step times mouseMoveNum: at 2, a step
  // of 0.3 moves it 0.6. Its depth is kept in both cases.
  if (IsAdsorption) {
    at = {p.x + dragOffset.x, p.y + dragOffset.y, at.z};
  } else {
    // A zero vector stands for "no previous point yet".
    if (_preMousePos != glm::vec3(0)) {
      at.x += (p.x - _preMousePos.x) * static_cast<float>(mouseMoveNum);
      at.y += (p.y - _preMousePos.y) * static_cast<float>(mouseMoveNum);
    }
    _preMousePos = p;
  }
  // The borders limit the target's origin, not its outline.
  at.x = std::clamp(at.x, cam->CurLeftBorder(), cam->CurRightBorder());
  at.y = std::clamp(at.y, cam->CurDownBorder(), cam->CurUpBorder());
  target.SetWorldPosition(at);
  // Called for its side effect as well as its result: it can lift DragTarget again after the
  // clamp.
  if (!IsContactBannner(MoveToolObj.Get())) Util::Log("VAR");
}

void BaseTool::DragAboveRaisedBottom(float raise) {
  // The qualified call runs this class's own drag even when an override of OnDrag is the caller,
  // so the two cannot call each other endlessly.
  BaseTool::OnDrag();
  GameCamera* cam = GameCamera::Ins();
  if (!cam || !DragTarget) return;
  glm::vec3 at = DragTarget->WorldPosition();
  at.x = std::clamp(at.x, cam->CurLeftBorder(), cam->CurRightBorder());
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
  // not allow. With borders -5 and 5, a raise of 2 gives -3 to 5, and a raise of 12 pins y at 7.
  at.y = std::clamp(at.y, cam->CurDownBorder() + raise, std::max(cam->CurDownBorder() + raise, cam->CurUpBorder()));
  DragTarget->SetWorldPosition(at);
}

// Returns true when the tool's lower edge is above the line, or when there is nothing to measure.
// Otherwise it lifts DragTarget by the shortfall and returns false; an edge exactly on the line
// also gives false, with a lift of 0.
bool BaseTool::IsContactBannner(Node* obj) {
  if (!obj || !Cam()) return true;
  // A toolScale of 1 means "not measured yet". The y scales of the node and its parents are
  // multiplied, so 0.5 under 0.8 gives 0.4. The product is then kept, and later scale changes are
  // not seen unless toolScale is set back to 1.
  if (toolScale == 1) {
    toolScale = 1;
    for (const Node* n = obj; n; n = n->Parent()) toolScale *= n->Scale().y;
  }
  float theta = std::fmod(obj->Turn(), 360.0f);
  // fmod keeps the sign, so a turn of -90 has to become 270 for the sideways test to match.
  if (theta < 0) theta += 360;
  const bool sideways = theta == 90 || theta == 270;
  // The angle's number taken as radians, as the rule has always measured it.
  const float c = std::cos(theta);
  // `a` is how far the lower edge lies below the reference node's origin. accessToAll 1 takes the
  // full extent, other non-zero values take half, and 0 leaves the origin itself as the edge; in
  // the box branch isCurTool comes first and takes half. An upright sprite 4 high at toolScale 0.5
  // gives 2 for accessToAll 1 and 1 for accessToAll 2.
  float a = 0;
  if (isBoxCollider) {
    auto* box = obj->Get<BoxCollider>();
    if (!box) box = &obj->Add<BoxCollider>();
    // The box is wanted only for its size, so it is switched off, including one just added.
    box->SetEnabled(false);
    const float s = sideways ? box->size.x : box->size.y;
    if (isCurTool)
      a = c * s * toolScale * 0.5f;
    else if (accessToAll == 1)
      a = s * toolScale;
    else if (accessToAll != 0)
      a = c * s * toolScale * 0.5f;
  } else {
    const auto* sr = obj->Get<SpriteRenderer>();
    const glm::vec2 size = sr ? sr->Size() : glm::vec2(0);
    if (accessToAll == 1)
      a = (sideways ? size.x : size.y) * toolScale;
    else if (accessToAll != 0)
      a = sideways ? size.x * 0.5f * toolScale : c * size.y * toolScale * 0.5f;
  }
  const float line = Cam()->GetPos(0, -0.83f).y;
  // The edge is measured from the tool object or from DragTarget, but the lift is applied to
  // DragTarget in both cases.
  Node* ref = isCurTool ? obj : DragTarget.Get();
  if (!ref) return true;
  const float bottom = ref->WorldPosition().y - a;
  if (bottom > line) return true;
  if (DragTarget) {
    glm::vec3 at = DragTarget->WorldPosition();
    // With the line at -8.3 and the lower edge at -9, the target rises by 0.7.
    at.y += line - bottom;
    DragTarget->SetWorldPosition(at);
  }
  return false;
}

// ---- checks ----------------------------------------------------------------------------------------------------

glm::vec3 BaseTool::DragPosition() const { return DragTarget ? DragTarget->WorldPosition() : kNowhere; }

RoutineHandle BaseTool::StartDistanceCheck(Node& triggerTarget, float triggerDistance, std::function<void()> cb,
                                           bool isLoadDotline, bool isAutoAdsorption) {
  IsCanDrag = true;
  auto handle = StartRoutine(
      DistanceRoutine(Ref<Node>(triggerTarget), triggerDistance, std::move(cb), isLoadDotline, isAutoAdsorption));
  // Kept so that StopCoroutine can end the check early.
  _coroutines.push_back(handle);
  if (isLoadDotline) DotLine::LoadDotLineRect(triggerTarget, false, 1);
  return handle;
}

Routine BaseTool::DistanceRoutine(Ref<Node> trigger, float distance, std::function<void()> cb, bool dotLine,
                                  bool snap) {
  auto wait = PlayerWaits::Publish(
      {.gesture = Gesture::Drag, .tool = this, .target = trigger, .radius = distance, .what = GetNode().Name()});
  // The limit is inclusive: with a distance of 5, a tool at (3, 4) from the trigger passes. A
  // missing trigger or holdChecks keeps the routine waiting, and a tool already in range passes
  // without waiting a frame.
  while (!trigger || holdChecks || Distance2D(trigger->WorldPosition(), DragPosition()) > distance)
    co_await NextFrame();
  wait.Withdraw();
  IsCanDrag = false;
  if (dotLine) DotLine::Unload();
  // Dragging is already off here, so the finger cannot pull against the half-second glide. The
  // callback runs after the glide.
  if (snap && DragTarget) {
    MoveTo(*DragTarget, trigger->WorldPosition(), 0.5);
    co_await Seconds(0.5);
  }
  if (cb) cb();
}

// Measures from parts of the tool instead of DragTarget. A list takes precedence over itselfTarget
// and turns judgeY off; it is copied, so the caller need not keep it. An empty list, or no part at
// all, never passes.
RoutineHandle BaseTool::StartDistanceCheck(Node& triggerTarget, Node* itselfTarget, float triggerDistance,
                                           std::function<void()> cb, bool isLoadDotline, bool isAutoAdsorption,
                                           bool judgeY, const std::vector<Ref<Node>>* itselfTargetList) {
  IsCanDrag = true;
  std::vector<Ref<Node>> parts = itselfTargetList ? *itselfTargetList : std::vector<Ref<Node>>{};
  RoutineHandle handle;
  if (itselfTargetList)
    // A list snaps like the first form; a single part never does.
    handle = StartRoutine(PartRoutine(
        Ref<Node>(triggerTarget), {}, triggerDistance,
        [this, trigger = Ref<Node>(triggerTarget), snap = isAutoAdsorption, cb = std::move(cb)]() mutable {
          // If either node has gone there is nothing to glide to, so the callback runs at once and
          // the step still moves on.
          if (!snap || !DragTarget || !trigger) {
            if (cb) cb();
            return;
          }
          MoveTo(*DragTarget, trigger->WorldPosition(), 0.5);
          After(0.5, cb);
        },
        isLoadDotline, false, std::move(parts), true));
  else
    handle = StartRoutine(PartRoutine(Ref<Node>(triggerTarget), itselfTarget ? Ref<Node>(*itselfTarget) : Ref<Node>(),
                                      triggerDistance, std::move(cb), isLoadDotline, judgeY, {}, false));
  _coroutines.push_back(handle);
  if (isLoadDotline) DotLine::LoadDotLineRect(triggerTarget, false, 1);
  return handle;
}

Routine BaseTool::PartRoutine(Ref<Node> trigger, Ref<Node> part, float distance, std::function<void()> cb, bool dotLine,
                              bool judgeY, std::vector<Ref<Node>> parts, bool hasList) {
  auto passed = [&] {
    if (!trigger || holdChecks) return false;
    const glm::vec3 t = trigger->WorldPosition();
    if (hasList) {
      for (const auto& p : parts)
        if (p && Distance2D(t, p->WorldPosition()) <= distance) return true;
      return false;
    }
    if (!part) return false;
    // The height test is one-sided. With the trigger at y 2 and a distance of 0.5, a part at 1
    // fails and one at 1.5 passes, as does one anywhere above that, whatever its x.
    if (judgeY) return t.y - part->WorldPosition().y <= distance;
    return Distance2D(t, part->WorldPosition()) <= distance;
  };
  // Any part in the list can pass the check, but the published wait names just the first.
  Ref<Node> moved = hasList ? (parts.empty() ? Ref<Node>() : parts.front()) : part;
  auto wait = PlayerWaits::Publish({.gesture = Gesture::Drag,
                                    .tool = this,
                                    .part = moved,
                                    .target = trigger,
                                    .radius = distance,
                                    .heightOnly = judgeY,
                                    .what = GetNode().Name()});
  while (!passed()) co_await NextFrame();
  wait.Withdraw();
  IsCanDrag = false;
  if (dotLine) DotLine::Unload();
  if (cb) cb();
}

// Ends the distance checks only; click checks are not in this list. A check stopped while waiting
// does not reach its ending, so its callback is not called, IsCanDrag stays as it was and its dot
// line is not unloaded.
void BaseTool::StopCoroutine() {
  for (auto& handle : _coroutines) handle.Stop();
}

void BaseTool::StartClickCheck(Node& triggerTarget, std::function<void()> cb) {
  StartRoutine(ClickRoutine(Ref<Node>(triggerTarget), std::move(cb)));
}

Routine BaseTool::ClickRoutine(Ref<Node> trigger, std::function<void()> cb) {
  const auto wait =
      PlayerWaits::Publish({.gesture = Gesture::Tap, .tool = this, .target = trigger, .what = GetNode().Name()});
  for (;;) {
    // A trigger that is gone or switched off ends the check without calling cb.
    if (!trigger || !trigger->ActiveSelf()) co_return;
    const Pointer& finger = Finger();
    GameCamera* cam = Cam();
    if (finger.pressed && cam && cam->gameCamera) {
      const glm::vec3 from = cam->gameCamera->ScreenToWorld(finger.position);
      const auto hits = Raycast(Engine::Get().world, Ray3{from, {0, 0, 1}}, 300);
      // Only the first hit counts, so another collider ahead of the trigger takes the tap and the
      // check goes on waiting.
      if (!hits.empty() && &hits.front().collider->GetNode() == trigger.Get()) {
        AudioMgr::Ins().PlaySound("btnClick", EAudioSuffix::wav, 0.25f);
        if (cb) cb();
        co_return;
      }
    }
    co_await NextFrame();
  }
}

void BaseTool::ChangeIconState(const std::vector<SpritePtr>& ToolChangeIcon) {
  ToolSelectUI::MarkUnlocked(ToolChangeIcon);
}

void BaseTool::OpenStrip(std::vector<SpritePtr> cards, std::function<void(const SpritePtr&)> pick,
                         ToolSelectModule mode, std::function<void(const SpritePtr&)> cancel) {
  const Ref<BaseTool> self(*this);
  // Read before `cancel` is moved into putBack, since a moved-from function can no longer be
  // relied on to tell whether one was given.
  const bool cancellable = static_cast<bool>(cancel);
  ToolSelectUI::SpriteAction putBack;
  if (cancellable)
    putBack = [self, cancel = std::move(cancel)](const SpritePtr& s) {
      if (self) cancel(s);
    };
  ToolSelectUI::Open(
      cards,
      [self, pick = std::move(pick)](const SpritePtr& s) {
        // The strip may still call back after the tool is destroyed; the Ref makes that do
        // nothing.
        if (self) pick(s);
      },
      std::move(putBack), mode, 0,
      [self, cards, cancellable](ToolSelectUI& strip) {
        if (!self) return;
        self->ChangeIconState(cards);
        if (cancellable) strip.isCanCancel = true;
      });
}

Done<SpritePtr> BaseTool::PickCard(std::vector<SpritePtr> cards, ToolSelectModule mode) {
  return ToolSelectUI::Pick(cards, mode, {}, [self = Ref<BaseTool>(*this), cards](ToolSelectUI&) {
    if (self) self->ChangeIconState(cards);
  });
}

void BaseTool::DropHolidayCards(std::vector<SpritePtr>& cards) {
  if (ConfigMgr::Ins().ConfigModel.SDSwitch != 0) return;
  // Edits the caller's list in place and keeps null entries. Later cards move down, so a CardIndex
  // taken before this call may no longer fit.
  std::erase_if(cards, [](const SpritePtr& s) { return s && s->name.find("sd") != std::string::npos; });
}

// Gives the first match, or -1 for a card that is not in the list, so check the result before
// indexing with it.
int BaseTool::CardIndex(const std::vector<SpritePtr>& cards, const SpritePtr& card) {
  const auto it = std::find(cards.begin(), cards.end(), card);
  return it == cards.end() ? -1 : static_cast<int>(it - cards.begin());
}

// ---- awaited forms ---------------------------------------------------------------------------------------------

Done<> BaseTool::Reach(Node& target, float distance, ReachOptions options) {
  Ref<Node> t(target);
  return Done<>([this, t, distance, options](std::function<void()> done) {
    // If the target has gone by now no check starts, and nothing here calls `done`.
    if (t) StartDistanceCheck(*t, distance, std::move(done), options.dotLine, options.snap);
  });
}

Done<> BaseTool::Reach(Node& part, Node& target, float distance, ReachOptions options) {
  Ref<Node> p(part), t(target);
  return Done<>([this, p, t, distance, options](std::function<void()> done) {
    // options.snap has no effect in this form, because a single part does not snap.
    if (p && t) StartDistanceCheck(*t, p.Get(), distance, std::move(done), options.dotLine, false, false);
  });
}

Done<> BaseTool::Tap(Node& target) {
  Ref<Node> t(target);
  return Done<>([this, t](std::function<void()> done) {
    if (t) StartClickCheck(*t, std::move(done));
  });
}

PaintOptions BaseTool::RubWithMainRig(std::shared_ptr<const AudioClip> sound) {
  Ref<BaseTool> self(*this);
  const auto play = [self](const char* clip) {
    // Both clips loop, so the rig holds its rubbing or resting pose until the next press or
    // release.
    if (self && self->mainRig) RigExtension::SetAnimation(*self->mainRig, clip, true);
  };
  return {.sound = std::move(sound), .mouseDownCb = [play] { play("action1"); }, .mouseUpCb = [play] { play("idle"); }};
}

Done<> BaseTool::Paint(DrawableExt& drawableExt, SpriteRenderer& targetSr, Node& drawTrans, PaintOptions o, bool poll) {
  Ref<DrawableExt> painter(drawableExt);
  Ref<SpriteRenderer> layer(targetSr);
  Ref<Node> nib(drawTrans);
  return Done<>([this, painter, layer, nib, o = std::move(o), poll](std::function<void()> done) {
    // Each missing part is logged and painting does not start; `done` is then not called, so the
    // step does not count as painted.
    if (Lacks({{!painter, "a painter"}, {!layer, "a layer to paint"}, {!nib, "a nib"}})) return;
    if (poll)
      StartDrawable(*painter, *layer, *nib, true, o.sound, done, o.mouseDownCb, o.mouseUpCb, o.mouseCb, o.soundNum,
                    o.endManually, o.showProgress);
    else
      StartDrawable(*painter, *layer, *nib, o.sound, done, o.mouseDownCb, o.mouseUpCb, o.mouseCb, o.soundNum,
                    o.endManually, o.showProgress);
  });
}

Routine BaseTool::HoldToPlay(Rig& rig, std::string clip, std::shared_ptr<const AudioClip> sound, float volume,
                             std::function<void()> onPress, std::function<void()> onRelease,
                             std::function<void()> onHeld) {
  Ref<Rig> r(rig);
  // Shared with the clip's end callback, which may outlive this routine's frame.
  auto ended = std::make_shared<bool>(false);
  r->Play(0, clip, false, [ended] { *ended = true; }, *this);
  // Clip and sound are started and paused at once, so the first press only has to resume them.
  r->Pause();
  auto& audio = AudioMgr::Ins();
  EffectSource* source = sound ? audio.PlaySound(sound, volume, true) : nullptr;
  if (source) audio.PauseSound(source);
  auto wait = PlayerWaits::Publish({.gesture = Gesture::Hold, .tool = this, .what = GetNode().Name()});
  // Progress survives a release: a 2 second clip held for 1.2 seconds needs 0.8 more. Losing the
  // rig also ends the loop.
  while (!*ended && r) {
    const Pointer& finger = Finger();
    // Only a fresh press resumes the clip; a finger already down when the routine starts has to
    // lift and press again. onHeld skips the press frame.
    if (finger.pressed) {
      r->Resume();
      if (source) audio.UnPauseSound(source);
      if (onPress) onPress();
    } else if (finger.released) {
      r->Pause();
      if (source) audio.PauseSound(source);
      if (onRelease) onRelease();
    } else if (finger.down && onHeld) {
      onHeld();
    }
    co_await NextFrame();
  }
  wait.Withdraw();
  // The sound was started as a loop and would not end by itself.
  if (source) audio.StopSound(source);
}

bool BaseTool::Lacks(std::initializer_list<std::pair<bool, std::string_view>> parts) const {
  bool lacks = false;
  // Goes through the whole list rather than stopping at the first gap, so one run logs every
  // missing part.
  for (const auto& [missing, what] : parts)
    if (missing) {
      log::Error("{}: its content has no {}", GetNode().Name(), what);
      lacks = true;
    }
  return lacks;
}

PlayerWaits::Token BaseTool::Awaits(Gesture gesture, Node* target) {
  return PlayerWaits::Publish({.gesture = gesture, .tool = this, .target = target, .what = GetNode().Name()});
}

void BaseTool::Describe(Fields& f) {
  f("mainRig", mainRig)("mouseMoveNum", mouseMoveNum)("MoveToolObj", MoveToolObj)("isCurTool", isCurTool)(
      "accessToAll", accessToAll)("isBoxCollider", isBoxCollider)("IsAdsorption", IsAdsorption)("dragOffset",
                                                                                                dragOffset);
}

// A null clip is silent, which pairs with ClipAt: asking for index 5 of two clips gives null and
// plays nothing.
void BaseTool::PlayOnce(const std::shared_ptr<const AudioClip>& clip, float volume) {
  if (clip) AudioMgr::Ins().PlaySound(clip, volume, false);
}

std::shared_ptr<const AudioClip> BaseTool::ClipAt(const std::vector<std::shared_ptr<const AudioClip>>& clips,
                                                  std::size_t i) {
  return i < clips.size() ? clips[i] : nullptr;
}

void BaseTool::OnDestroyed() {
  // Loops and painting sounds run outside the tool's node, so they are stopped here by hand.
  for (ToolLoop* loop : loops_) loop->Stop();
  for (auto& [painter, source] : allDrawAudioSource)
    if (source) AudioMgr::Ins().StopSound(source);
  allDrawAudioSource.clear();
}

}  // namespace velmo
