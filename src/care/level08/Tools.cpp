// The carpet's tools: rubbish, stamping, wiping, turning, and the back side's skip.
#include "care/level08/Tools.h"

#include <algorithm>

#include "caretools/paint/DrawableExt.h"
#include "caretools/paint/PrintDrawExt.h"
#include "caretools/peel/TearOffPlus.h"
#include "caretools/select/IconDataClass.h"
#include "caretools/select/ToolSelectUI.h"
#include "caretools/step/BaseStepMgr.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/Animator.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "framework/audio/AudioMgr.h"
#include "framework/camera/GameCamera.h"
#include "framework/events/EventMgr.h"
#include "framework/input/VibrateTool.h"
#include "framework/rig/RigExtension.h"
#include "framework/screen/UIMgr.h"
#include "framework/stage/StageExtension.h"
#include "framework/timers/TimerMgr.h"
#include "framework/util/UtilScreen.h"
#include "screens/game/GameUI.h"
#include "screens/models/Level8DataModel.h"
#include "services/ads/AdMgr.h"
#include "services/analytics/DaDianMgr.h"

namespace velmo::Logic::Level8::HuLiTool {

// Runs the carpet's care steps: collecting rubbish, stamping foam, lather and water, wiping them
// off, drying and turning the carpet over. OnInit checks a tool's fields and starts a coroutine
// that frames the carpet and brings the implement in; after that either Update polls the pointer
// or the coroutine awaits Paint. Steps hand work on through the shared carpetController: a layer
// stamped in carpetZFEmpty is wiped later by the painter at the same index of DrawExtObj. BackSide
// wraps five of the tools with a rewarded skip that stops the step, sweeps a machine across and
// then removes the tool.
VELMO_REGISTER(QingLiRubbishTool_Z);
VELMO_REGISTER(QingLiRubbishTool_F);
VELMO_REGISTER(PenSaJiQingXiTool);
VELMO_REGISTER(QingXiDiTanTool_Z);
VELMO_REGISTER(QingXiDiTan2Tool_Z);
VELMO_REGISTER(QingXiDiTanTool_F);
VELMO_REGISTER(PenSaDiTanTool_Z);
VELMO_REGISTER(PenSaDiTanTool_F);
VELMO_REGISTER(ShuaDiTanTool);
VELMO_REGISTER(ChongXiDiTanTool_Z);
VELMO_REGISTER(ChongXiDiTanTool_F);
VELMO_REGISTER(ChuiGanDiTanTool_Z);
VELMO_REGISTER(ChuiGanDiTanTool_F);
VELMO_REGISTER(TurnOverDiTan_Z);
VELMO_REGISTER(TurnOverDiTan_F);

namespace {

SpriteRenderer* RendererOf(const Ref<Node>& node) { return node ? node->Get<SpriteRenderer>() : nullptr; }
DrawableExt* PainterOf(const Ref<Node>& node) { return node ? node->Get<DrawableExt>() : nullptr; }

void SetActive(const Ref<Node>& node, bool on) {
  if (node) node->SetActive(on);
}

// The look of a working point, which stays put itself: what the painters erase at must stay on.
void ShowChildren(const Ref<Node>& node, bool on) {
  if (!node) return;
  for (const auto& child : node->Children()) child->SetActive(on);
}

// A layer wiped under the same implement as the step's own, without a wait of its own: painted while the step's
// painting is held, judged on each release, and tidied when it passes.
struct AlsoWiped {
  Ref<DrawableExt> painter;
  // Runs once, when the layer first passes; it may be left empty.
  std::function<void()> won;
  // Once set, the layer is neither painted nor judged again.
  bool done = false;
};

// Comes before the first Wipe. An entry without a painter or a target renderer is passed over.
void StartWiping(std::vector<AlsoWiped>& layers) {
  for (auto& layer : layers)
    if (layer.painter && layer.painter->TargetRenderer()) layer.painter->InitPaint(*layer.painter->TargetRenderer());
}

void Wipe(std::vector<AlsoWiped>& layers, const Ref<Node>& at) {
  if (!at) return;
  for (auto& layer : layers)
    if (!layer.done && layer.painter) layer.painter->UpdatePaint(glm::vec2(at->WorldPosition()));
}

void JudgeWiped(std::vector<AlsoWiped>& layers) {
  for (auto& layer : layers)
    if (!layer.done && layer.painter && layer.painter->JudgeWin(true)) {
      // Marked before the callback runs, so that a later release cannot call it a second time.
      layer.done = true;
      if (layer.won) layer.won();
    }
}

// Clears the layers that never passed as well, since the step ends on its own layer's result and
// does not wait for these.
void EndWiping(std::vector<AlsoWiped>& layers) {
  for (auto& layer : layers)
    if (layer.painter) layer.painter->ClearRenderTexture();
}

// Every object of the carpet but the always-shown first.
void HideCarpetBut0(carpetController& c) {
  // Starts at 1 to spare the first object; with an empty list the loop does not run.
  for (std::size_t i = 1; i < c.allCarpet.size(); ++i) SetActive(c.allCarpet[i], false);
}

std::string Plain(std::string name) {
  // Repeats until no mark is left, so "Brush(Clone)(Clone)" becomes "Brush". The unlock checks
  // look tools up by this bare name.
  for (std::size_t at; (at = name.find("(Clone)")) != std::string::npos;) name.erase(at, 7);
  return name;
}

// The function is taken by value, because it has to live in the suspended routine until the wait
// is over.
Routine Delayed(std::function<void()> fn, double seconds) {
  co_await Seconds(seconds);
  fn();
}

// Null when no screen is registered under that name or it is of another type, so callers test the
// result.
Global::UI::GameUI* Game() { return dynamic_cast<Global::UI::GameUI*>(UIMgr::Get("GameUI")); }

void PlayClip(const Ref<Rig>& rig, const char* clip, bool loop) {
  if (rig) RigExtension::SetAnimation(*rig, clip, loop);
}

Ref<Rig> RigOf(const Ref<Node>& node) { return node ? Ref<Rig>(node->Get<Rig>()) : Ref<Rig>(); }

}  // namespace

// ---- shared ------------------------------------------------------------------------------------------------------

void HeldLoop::Start(const Clip& clip) {
  // Ends the loop of an earlier Start, so that two never run at once; with an empty clip the
  // object is then simply silent.
  Stop();
  if (!clip) return;
  source_ = AudioMgr::Ins().PlaySound(clip, 1, true);
  clip_ = clip;
  // The sound is started and paused at once, so that a press only has to resume it.
  if (source_) AudioMgr::Ins().PauseSound(source_);
}

bool HeldLoop::Ours() const {
  // A player stopped by someone else may be playing another sound by now.
  return source_ && clip_ && source_->clip == clip_ && source_->loop;
}

void HeldLoop::Resume() {
  if (Ours()) AudioMgr::Ins().UnPauseSound(source_);
}

void HeldLoop::Pause() {
  if (Ours()) AudioMgr::Ins().PauseSound(source_);
}

// Forgets the player even when it is no longer ours. Until the next Start, Resume and Pause then
// do nothing, and a second Stop is harmless.
void HeldLoop::Stop() {
  if (Ours()) AudioMgr::Ins().StopSound(source_);
  source_ = nullptr;
  clip_ = nullptr;
}

void CarpetTool::OnInit() {
  RoleTool::OnInit();
  mouseMoveNum = 2;
}

// The loop, the progress timer and the vibration run outside the tool, so they are ended here
// before the base class lets go of it.
void CarpetTool::OnDestroyed() {
  loop_.Stop();
  TimerMgr::EndTimer(timeID);
  VibrateTool::Stop();
  RoleTool::OnDestroyed();
}

Latch CarpetTool::Frame(float duration) {
  GameCamera* cam = GameCamera::Ins();
  Role8Controller* role = Role8Controller::Ins();
  // Without a camera, a role or a target to look at, the caller gets a latch that is already open
  // and carries on instead of waiting for a move that will not come.
  if (!cam || !role || !role->camreaMoveToDown) return Latch::Opened();
  cam->ResizeCamera(30, duration, {}, Ease::OutQuad);
  return cam->FocusTo(*role->camreaMoveToDown, duration);
}

// Only one timer feeds the bar, so an earlier one is ended first. The function is called long
// after this returns; callers therefore capture Refs and report 0 when the painter is gone.
void CarpetTool::StartProgress(std::function<float()> share) {
  TimerMgr::EndTimer(timeID);
  timeID = TimerExtension::StartTimer(
      this, [share] { EventMgr::Notify(EGameUI::UpdateProgress, ArgTuple(share())); }, 0, -1, 0.5f);
}

void CarpetTool::EndProgress(bool hide) {
  TimerMgr::EndTimer(timeID);
  // Marks that no timer is running, so that the next StartProgress or OnDestroyed does not end one
  // by a stale id.
  timeID = -1;
  if (hide) EventMgr::Notify(EGameUI::HideProgress);
}

// Null for an index past the end as well as for an empty slot, so callers need only one test.
SpriteRenderer* CarpetTool::Layer(std::size_t i) {
  return i < Carpet().carpetZFEmpty.size() ? Carpet().carpetZFEmpty[i].Get() : nullptr;
}

// Puts the carpet back to its first object and hides the paint layers, whatever stage the step had
// reached.
void CarpetTool::SkipCleanup() {
  HideCarpetBut0(Carpet());
  for (const auto& layer : Carpet().carpetZFEmpty)
    if (layer) layer->GetNode().SetActive(false);
}

// ---- rubbish -----------------------------------------------------------------------------------------------------

void QingLiRubbishTool_Z::OnInit() {
  CarpetTool::OnInit();
  // The order matters: the role layer is tested before anything uses it, and the list's size
  // before its entries.
  if (!_roleLayer || Lacks({{Step1Tools.size() < 2 || !Step1Tools[0] || !Step1Tools[1], "Step1Tools"},
                            {ToolChangeIcon.size() < 2, "ToolChangeIcon"}}))
    return;
  Role().Loaded();
  EventExtension::RegHandler(*this, ::velmo::Level8::collectObj,
                             EventHandler::Of(this, &QingLiRubbishTool_Z::CollectObj));
  // Counts the whole list, including the two leading entries that Pieces() leaves out. That is why
  // the step passes at 2 and not at 0: a list of seven means five pieces to collect.
  activeRubbishNum =
      static_cast<int>(Carpet().FrontUp() ? Carpet().carpetZRubbishLists.size() : Carpet().carpetFRubbishLists.size());
  for (const auto& tool : Step1Tools) tool->SetActive(false);
  StartRoutine(Play());
}

std::vector<Ref<Node>> QingLiRubbishTool_Z::Pieces() {
  // The first two entries are stains that the wiping steps deal with, so only what follows them
  // can be picked up. The result is a copy, and loops over it are not disturbed by changes to the
  // carpet's list.
  const auto& list = Carpet().FrontUp() ? Carpet().carpetZRubbishLists : Carpet().carpetFRubbishLists;
  return list.size() > 2 ? std::vector<Ref<Node>>(list.begin() + 2, list.end()) : std::vector<Ref<Node>>{};
}

Routine QingLiRubbishTool_Z::Play() {
  co_await Frame(0);
  isOnClick = true;
  int pick = 0;
  // The choice is offered only when the second implement is unlocked; otherwise the first is used
  // without asking.
  if (Role8Controller::IsUnlockTool(Plain(ToolChangeIcon[1]->name)) != 0) {
    auto picked = PickCard(ToolChangeIcon, ToolSelectModule::StepBack);
    const SpritePtr sprite = co_await picked;
    const auto at = std::find(ToolChangeIcon.begin(), ToolChangeIcon.end(), sprite);
    // A sprite that is not among the icons falls back to the first implement.
    pick = at == ToolChangeIcon.end() ? 0 : static_cast<int>(at - ToolChangeIcon.begin());
  }
  _curTool = pick;
  const Ref<Node> tool = Step1Tools[pick];
  const bool vacuum = pick == 1;
  // Update does nothing while this is null, so an implement without the point never starts
  // collecting.
  _adsorptionPoints = tool->FindDeep("AdsorptionPoints");
  dust_ = tool->FindDeep("Dust");
  if (Lacks({{!_adsorptionPoints, "AdsorptionPoints on the implement"}})) co_return;
  MoveToolObj = vacuum ? Ref<Node>(tool->FindDeep("Skeleton")) : tool;
  // A vacuum without a "Skeleton" child is moved as a whole.
  if (!MoveToolObj) MoveToolObj = tool;
  isBoxCollider = vacuum;
  isCurTool = true;
  accessToAll = vacuum ? 2 : 1;
  if (static_cast<std::size_t>(pick) < audioClip.size()) loop_.Start(audioClip[pick]);
  DragTarget = tool;
  tool->SetActive(true);
  co_await MoveIn(0, -0.3f, 0.5f, false);
  // The player sweeps the implement to each piece in turn.
  for (const Ref<Node>& piece : Pieces()) {
    if (!piece || isFinishRubbishObj) continue;
    auto* state = piece->Get<RubishList>();
    // Pieces can be taken in any order, so one swept up on the way to another is passed over here.
    if (state && state->CurState() == RubishList::State::Collect) continue;
    while (piece && state && state->CurState() != RubishList::State::Collect && !isFinishRubbishObj) {
      // A piece already flying to the mouth needs no more sweeping, so the loop only waits for it
      // to land. The wait for the next frame below keeps the loop from spinning within a single
      // frame.
      if (!state->moving) co_await Reach(*_adsorptionPoints, *piece, 1.5f);
      co_await NextFrame();
    }
  }
}

void QingLiRubbishTool_Z::Update(float dt) {
  CarpetTool::Update(dt);
  if (!isOnClick || !_adsorptionPoints || Util::IsPointerOverUIObject()) return;
  const Pointer& finger = Input::Get().GetPointer();
  const bool vacuum = _curTool == 1;
  const Ref<Rig> rig = vacuum ? RigOf(MoveToolObj) : Ref<Rig>();
  if (finger.pressed) {
    if (!AudioMgr::Ins().isPlaySound()) loop_.Resume();
    if (vacuum) {
      SetActive(step1Effect, true);
      // It runs while held; let go, it plays its run once more to wind down.
      PlayClip(rig, "animation", true);
    }
  } else if (finger.released) {
    loop_.Pause();
    if (vacuum) {
      SetActive(step1Effect, false);
      PlayClip(rig, "animation", false);
    }
  } else if (finger.down) {
    GetRubbish(vacuum);
  }
}

void QingLiRubbishTool_Z::GetRubbish(bool swallow) {
  const glm::vec3 from = _adsorptionPoints->WorldPosition();
  // The mouth's upward direction in world space, taken from a point one unit up in its own space.
  // The tiny offset keeps normalize from dividing by zero if the two points coincide.
  const glm::vec3 up = glm::normalize(_adsorptionPoints->ToWorld({0, 1, 0}) - from + glm::vec3(0, 1e-6f, 0));
  for (const Ref<Node>& piece : Pieces()) {
    if (!piece || !piece->ActiveInHierarchy()) continue;
    auto* state = piece->Get<RubishList>();
    // Skips pieces that already hang on the implement or are on their way to it.
    if (!state || state->follow() || state->moving) continue;
    // Within reach of the implement's mouth: a short ray up from it, and a piece's width round it.
    const glm::vec3 d = piece->WorldPosition() - from;
    // Finds the nearest point on a segment from 1 below the mouth to 3 above it, and the piece
    // must lie within 2.5 of that. With up as (0, 1), a piece at (2, 4) gives 3 and a distance of
    // about 2.24, so it is taken; one at (2, 5) is about 2.83 away and stays.
    const float along = glm::clamp(glm::dot(d, up), -1.0f, 3.0f);
    if (glm::length(d - up * along) > 2.5f) continue;
    // Set before the flight starts, because this method runs again on the next held frame and
    // would launch the piece twice.
    state->moving = true;
    const Ref<Node> point = _adsorptionPoints;
    const Ref<QingLiRubbishTool_Z> self(*this);
    const Ref<RubishList> held(state);
    // The piece flies to where the mouth was at the start. On landing it vanishes into the vacuum
    // or begins to follow the other implement's mouth. The Refs are there because the piece or the
    // tool may be gone when the flight ends.
    MoveTo(*piece, from, 0.3).OnComplete(*piece, [self, held, point, swallow] {
      if (!held) return;
      held->moving = false;
      if (swallow)
        held->GetNode().SetActive(false);
      else {
        held->followPoints = point;
        held->follow(true);
      }
      // This state is what Play waits for before it sends the player to the next piece.
      held->CurState(RubishList::State::Collect);
      if (self) self->Puff();
      // Several pieces can land close together; the flag keeps the later ones from finishing the
      // step again.
      if (self && self->activeRubbishNum <= 2 && !self->isFinishRubbishObj) self->FinishStep();
    });
  }
}

// A puff of dust at the mouth as a piece is taken.
void QingLiRubbishTool_Z::Puff() {
  Animator* puff = dust_ ? dust_->Get<Animator>() : nullptr;
  if (!puff) return;
  // The node is shown only for the length of the clip, and the callback hides it again.
  dust_->SetActive(true);
  const Ref<Node> dust = dust_;
  puff->Play(
      "poof", false,
      [dust] {
        if (dust) dust->SetActive(false);
      },
      *dust_);
}

void QingLiRubbishTool_Z::FinishStep() {
  // Set first: it ends the waiting loop in Play and turns away pieces that are still to land.
  isFinishRubbishObj = true;
  loop_.Stop();
  MoveOut();
  Finish();
  // From here on Update no longer reads the pointer.
  isOnClick = false;
}

void QingLiRubbishTool_Z::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("ToolChangeIcon", ToolChangeIcon)("Step1Tools", Step1Tools)("audioClip", audioClip)("step1Effect", step1Effect);
}

// ---- stamping ----------------------------------------------------------------------------------------------------

Routine StampTool::Stamp(std::size_t layer, std::vector<int> brushes, float factor, Ref<Node> implement,
                         Ref<Node> points, float inY, float duration) {
  // Prepares the layer, frames the carpet, brings the implement in and opens the stamping. It
  // returns before any of this if a needed part is absent, and the tool then never reacts to the
  // pointer.
  carpetController& c = Carpet();
  SpriteRenderer* target = Layer(layer);
  _printDrawExt = layer < c.PrintDrawObj.size() ? c.PrintDrawObj[layer] : nullptr;
  if (Lacks({{!target, "the paint layer"},
             {!_printDrawExt, "its stamp painter"},
             {!implement, "the implement"},
             {!points, "the implement's Points"}}))
    co_return;
  // The painter belongs to the carpet and may still hold brushes from another use, so its list is
  // emptied before it is filled.
  _printDrawExt->brushTexList.clear();
  // Indexes out of range and empty slots are skipped. A repeated index is added again and so takes
  // a larger share of the list.
  for (const int i : brushes)
    if (static_cast<std::size_t>(i) < c.brushLists.size() && c.brushLists[i])
      _printDrawExt->brushTexList.push_back(c.brushLists[i]->GetSprite());
  _printDrawExt->Init(*target, glm::vec4(0));
  co_await Frame(duration);
  implement_ = implement;
  Points = points;
  // Makes the drag act on the implement instead of the tool's own node; BackSide::OnReward also
  // reads this to see whether an implement is out.
  DragTarget = implement;
  implement->SetActive(true);
  co_await MoveIn(0, inY, 0.5f, false);
  const Ref<PrintDrawExt> painter = _printDrawExt;
  // The bar shows the print ratio times the factor. With 1.33 it reports 1 at a ratio of about
  // 0.75, while JudgeWin makes its own decision on release.
  StartProgress([painter, factor] { return painter ? painter->GetPrintRatio() * factor : 0.0f; });
  // The last gate for Update: before this, presses during the camera move or the slide-in have no
  // effect.
  stamping_ = true;
  // Published only once stamping is possible. FinishStep and SkipStops withdraw it, so it does not
  // outlast the step.
  rub_ = PlayerWaits::Publish({.gesture = Gesture::Rub,
                               .tool = Ref<BaseTool>(this),
                               .part = Points,
                               .layer = Ref<SpriteRenderer>(target),
                               .what = GetNode().Name()});
}

void StampTool::Update(float dt) {
  CarpetTool::Update(dt);
  if (!stamping_ || !_printDrawExt) return;
  const Pointer& finger = Input::Get().GetPointer();
  // Presses on the interface do not reach the tool unless the finger is down, and a stroke already
  // going may cross a button.
  if (Util::IsPointerOverUIObject() && !finger.down) return;
  if (finger.pressed) {
    loop_.Resume();
    Press();
  } else if (finger.released) {
    loop_.Pause();
    Release();
    // The only place where the result is checked; a full layer passes when the finger lifts, not
    // before.
    if (_printDrawExt->JudgeWin(false)) FinishStep();
  } else if (finger.down) {
    SetActive(Step5Effect, true);
    // Uses the implement's point, since the drag may hold the implement at the edge of its range
    // while the finger moves on.
    if (Points) _printDrawExt->UpdatePaint(glm::vec2(Points->WorldPosition()));
  }
}

void StampTool::FinishStep() {
  // Stamping stays open after the pass until NextStep runs, so further releases can come here;
  // only the first has an effect.
  if (isFinishStep) return;
  isFinishStep = true;
  rub_.Withdraw();
  EndProgress();
  Finish();
  if (!registered_) {
    registered_ = true;
    // Waits for the pass before listening, so that an earlier step start does not close this one.
    // registered_ keeps the handler from being added twice.
    EventExtension::RegHandler(*this, EStep::OnStartNextStep, EventHandler::Of(this, &StampTool::NextStep));
  }
}

void StampTool::NextStep(const ArgTuple*) {
  loop_.Stop();
  VibrateTool::Stop();
  // Update must not paint any more once the painter is finished below.
  stamping_ = false;
  MoveOut();
  if (_printDrawExt) {
    _printDrawExt->brushTexList.clear();
    _printDrawExt->QuickFinish();
  }
}

// Stops what a skip would otherwise leave running: sound, bar, pointer handling and the published
// wait. The implement is moved out by the caller.
void StampTool::SkipStops() {
  loop_.Pause();
  EndProgress();
  stamping_ = false;
  rub_.Withdraw();
}

void StampTool::SkipCleanup() {
  CarpetTool::SkipCleanup();
  // Null if the skip came before Stamp had found its painter.
  if (_printDrawExt) _printDrawExt->QuickFinish();
}

void PenSaJiQingXiTool::OnInit() {
  StampTool::OnInit();
  if (!_roleLayer || Lacks({{Step2Tools.empty() || !Step2Tools[0], "Step2Tools"}})) return;
  for (const auto& tool : Step2Tools) tool->SetActive(false);
  loop_.Start(audioClip);
  Node& cleaner = *Step2Tools[0];
  Node* skeleton = cleaner.FindDeep("Skeleton");
  // Falls back to the whole cleaner when it has no "Skeleton" child.
  MoveToolObj = skeleton ? skeleton : &cleaner;
  isBoxCollider = true;
  isCurTool = true;
  accessToAll = 1;
  Step5Effect = cleaner.FindDeep("Waterdrops");
  SetActive(Step5Effect, false);
  PlayClip(RigOf(MoveToolObj), "dile0", false);
  StartRoutine(Stamp(kFoamLayer, {0, 1, 2}, 1.8f, Step2Tools[0], cleaner.FindDeep("Points"), -0.3f, 0));
}

// Plays the trigger clip once and queues the looping one behind it. PlayClip accepts a null rig,
// but the direct call to Add needs its own test.
void PenSaJiQingXiTool::Press() {
  SetActive(Step5Effect, true);
  const Ref<Rig> rig = RigOf(MoveToolObj);
  PlayClip(rig, "animation0", false);
  // Once the trigger is in, the held spray buzzes on.
  if (rig) rig->Add(0, "dile1", true);
}

void PenSaJiQingXiTool::Release() {
  SetActive(Step5Effect, false);
  PlayClip(RigOf(MoveToolObj), "dile0", false);
}

void PenSaJiQingXiTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("Step2Tools", Step2Tools)("audioClip", audioClip);
}

void QingXiDiTanTool_Z::OnInit() {
  StampTool::OnInit();
  // Play uses one pick for both lists, so each needs its three entries. A tool slot may still be
  // empty; Play tests the one chosen.
  if (!_roleLayer || Lacks({{Step3Tools.size() < 3, "Step3Tools"}, {ToolChangeIcon.size() < 3, "ToolChangeIcon"}}))
    return;
  for (const auto& tool : Step3Tools)
    if (tool) tool->SetActive(false);
  StartRoutine(Play());
}

Routine QingXiDiTanTool_Z::Play() {
  // The first icon is offered without an unlock check. If no other is unlocked, cards holds one
  // entry and the choice is skipped.
  std::vector<SpritePtr> cards{ToolChangeIcon[0]};
  for (std::size_t i = 1; i < ToolChangeIcon.size(); ++i)
    if (ToolChangeIcon[i] && Role8Controller::IsUnlockTool(Plain(ToolChangeIcon[i]->name)) != 0)
      cards.push_back(ToolChangeIcon[i]);
  co_await Frame(0);
  int pick = 0;
  if (cards.size() > 1) {
    const SpritePtr sprite = co_await PickCard(cards, ToolSelectModule::StepBack);
    // Searched in ToolChangeIcon because cards leaves out locked icons: with icon 1 locked, icon 2
    // sits at position 1 in cards but must still select tool 2.
    const auto at = std::find(ToolChangeIcon.begin(), ToolChangeIcon.end(), sprite);
    pick = at == ToolChangeIcon.end() ? 0 : static_cast<int>(at - ToolChangeIcon.begin());
  }
  _curTool = pick;
  if (static_cast<std::size_t>(pick) < audioClip.size()) loop_.Start(audioClip[pick]);
  struct Brush {
    std::vector<int> stamps;
    glm::vec2 scale, offset;
    bool box;
    float toolScale;
  };
  // The rows follow the order of Step3Tools. Pick 1 alternates between two stamps; the others have
  // a single one.
  static const Brush kBrushes[] = {{{6}, {0.5f, 0.3f}, {0, -3}, false, 1.5f},
                                   {{4, 5}, {0.3f, 0.3f}, {0, 0}, true, 1.2f},
                                   {{7}, {0.5f, 0.5f}, {0, -4}, true, 1}};
  const Brush& brush = kBrushes[pick];
  const Ref<Node> tool = Step3Tools[pick];
  if (Lacks({{!tool, "the implement"}})) co_return;
  MoveToolObj = tool;
  isBoxCollider = brush.box;
  isCurTool = true;
  accessToAll = 2;
  toolScale = brush.toolScale;
  // Shapes the brush on the painter that Stamp is about to use, so it has to happen before that
  // call.
  if (Carpet().PrintDrawObj.size() > kLatherLayer && Carpet().PrintDrawObj[kLatherLayer]) {
    Carpet().PrintDrawObj[kLatherLayer]->brushScale = brush.scale;
    Carpet().PrintDrawObj[kLatherLayer]->brushOffset = brush.offset;
  }
  co_await Stamp(kLatherLayer, brush.stamps, 1.33f, tool, tool->FindDeep("Points"), pick == 0 ? -0.45f : -0.5f, 0);
}

// Gives each implement its own held look: 0 shows a child node, 1 loops a clip, 2 shows another
// child. Release undoes the same branch, so a change to one needs the matching change in the
// other.
void QingXiDiTanTool_Z::Press() {
  const Ref<Node>& tool = Step3Tools[static_cast<std::size_t>(_curTool)];
  if (_curTool != 0) VibrateTool::VibrateContinuous(*this);
  if (_curTool == 0 && tool) SetActive(Ref<Node>(tool->FindDeep("shoushuayin")), true);
  if (_curTool == 1) PlayClip(RigOf(tool), "animation", true);
  if (_curTool == 2 && tool) SetActive(Ref<Node>(tool->FindDeep("chouxiji_kai")), true);
}

void QingXiDiTanTool_Z::Release() {
  const Ref<Node>& tool = Step3Tools[static_cast<std::size_t>(_curTool)];
  // Called for all three implements, although the first never starts the vibration.
  VibrateTool::Stop();
  if (_curTool == 0 && tool) SetActive(Ref<Node>(tool->FindDeep("shoushuayin")), false);
  if (_curTool == 1) PlayClip(RigOf(tool), "dile", false);
  if (_curTool == 2 && tool) SetActive(Ref<Node>(tool->FindDeep("chouxiji_kai")), false);
}

void QingXiDiTanTool_Z::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("ToolChangeIcon", ToolChangeIcon)("Step3Tools", Step3Tools)("audioClip", audioClip);
}

void PenSaDiTanTool_Z::OnInit() {
  StampTool::OnInit();
  if (!_roleLayer || Lacks({{!Step5Tools, "Step5Tools"}})) return;
  Step5Tools->SetActive(false);
  loop_.Start(audioClip);
  Step5Effect = Step5Tools->FindDeep("Waterdrops");
  SetActive(Step5Effect, false);
  // Sets this layer's own pass mark on the shared painter before the stamping begins.
  if (Carpet().PrintDrawObj.size() > kWaterLayer && Carpet().PrintDrawObj[kWaterLayer])
    Carpet().PrintDrawObj[kWaterLayer]->finishPercent = 0.6f;
  // Two plain stamps to one with its light, so that the light falls here and there.
  StartRoutine(Stamp(kWaterLayer, {3, 8, 8}, 1.33f, Step5Tools, Step5Tools->FindDeep("Points"), -0.6f, 0.5f));
}

void PenSaDiTanTool_Z::OnDrag() {
  // The base class moves the implement first and the result is then corrected, so the limits have
  // the last word.
  BaseTool::OnDrag();
  GameCamera* cam = GameCamera::Ins();
  if (!cam || !Step5Tools) return;
  glm::vec3 p = Step5Tools->WorldPosition();
  p.x = std::clamp(p.x, cam->CurLeftBorder(), cam->CurRightBorder());
  // The lower limit is raised by 9: if the border is at -30, the implement stops at -21. The view
  // must be at least 9 units high, since std::clamp requires its bounds in order.
  p.y = std::clamp(p.y, cam->CurDownBorder() + 9, cam->CurUpBorder());
  Step5Tools->SetWorldPosition(p);
}

void PenSaDiTanTool_Z::Press() {
  if (Step5Tools) Step5Tools->SetTurn(60);
}

void PenSaDiTanTool_Z::Release() {
  if (Step5Tools) Step5Tools->SetTurn(0);
  // Update switches the effect on while the finger is held, so only the switching off is needed
  // here.
  SetActive(Step5Effect, false);
}

void PenSaDiTanTool_Z::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("Step5Tools", Step5Tools)("audioClip", audioClip);
}

// ---- wiping ------------------------------------------------------------------------------------------------------

void ShuaDiTanTool::OnInit() {
  CarpetTool::OnInit();
  if (!_roleLayer || Lacks({{!Step4Tools, "Step4Tools"}, {!guaShuiQiYin, "guaShuiQiYin"}})) return;
  Step4Tools->SetActive(false);
  StartRoutine(Play());
}

Routine ShuaDiTanTool::Play() {
  carpetController& c = Carpet();
  // The implement stays hidden until the camera has settled.
  co_await Frame(0.5f);
  DragTarget = MoveToolObj = Step4Tools;
  Step4Tools->SetActive(true);
  isBoxCollider = true;
  isCurTool = true;
  accessToAll = 1;
  co_await MoveIn(0, -0.6f, 0.5f, true);
  if (Lacks({{c.DrawExtObj.size() <= kLatherLayer || !c.DrawExtObj[kFoamLayer] || !c.DrawExtObj[kLatherLayer],
              "DrawExtObj"},
             {!Layer(kFoamLayer) || !Layer(kLatherLayer), "carpetZFEmpty"}}))
    co_return;
  const Ref<DrawableExt> foam = c.DrawExtObj[kFoamLayer];
  // The front's second stain is optional; the fade and the hiding below accept a null node.
  const Ref<Node> stain = c.carpetZRubbishLists.size() > 1 ? c.carpetZRubbishLists[1] : Ref<Node>();
  c.DrawExtObj[kLatherLayer]->InitPaint(*Layer(kLatherLayer));
  // Shared by the press, hold and release callbacks, so that all of them see the same done flags.
  auto also = std::make_shared<std::vector<AlsoWiped>>(std::vector<AlsoWiped>{{c.DrawExtObj[kLatherLayer], {}}});
  StartWiping(*also);
  bool started = false;
  PaintOptions options{.sound = audioClip};
  // started is captured by reference, which works because it lives in this routine's frame while
  // Paint is awaited; the callbacks must not run after the routine ends. Only the first press
  // starts the bar.
  options.mouseDownCb = [this, foam, &started] {
    if (!started && foam) StartProgress([foam] { return foam ? foam->GetDrawPercent() : 0.0f; });
    started = true;
    ShowChildren(guaShuiQiYin, true);
  };
  options.mouseUpCb = [this, also] {
    ShowChildren(guaShuiQiYin, false);
    // The lather is judged on its own at each release, but its result does not hold up the step.
    JudgeWiped(*also);
  };
  options.mouseCb = [this, stain, also] {
    ShowChildren(guaShuiQiYin, true);
    Wipe(*also, guaShuiQiYin);
    if (SpriteRenderer* sr = RendererOf(stain)) FadeTo(*sr, 0, 0.5);
  };
  // Resumes when the foam passes. The lather may be only partly wiped by then, which is why both
  // layers lose their sprites below.
  co_await Paint(*foam, *Layer(kFoamLayer), *guaShuiQiYin, options);
  EndWiping(*also);
  SetActive(stain, false);
  Layer(kFoamLayer)->SetSprite(nullptr);
  Layer(kLatherLayer)->SetSprite(nullptr);
  MoveOut();
  EndProgress();
  Finish();
}

void ShuaDiTanTool::OnDrag() {
  BaseTool::OnDrag();
  GameCamera* cam = GameCamera::Ins();
  if (!cam || !Step4Tools) return;
  glm::vec3 p = Step4Tools->WorldPosition();
  // Only the lower edge is limited: with the border at -30, y stays at -19 or above.
  p.y = std::max(p.y, cam->CurDownBorder() + 11);
  Step4Tools->SetWorldPosition(p);
}

void ShuaDiTanTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("Step4Tools", Step4Tools)("guaShuiQiYin", guaShuiQiYin)("audioClip", audioClip);
}

void ChongXiDiTanTool_Z::OnInit() {
  CarpetTool::OnInit();
  if (!_roleLayer || Lacks({{Step7Tools.empty() || !Step7Tools[0], "Step7Tools"}, {!Step7Effect, "Step7Effect"}}))
    return;
  Step7Tools[0]->SetActive(false);
  StartRoutine(Play());
}

Routine ChongXiDiTanTool_Z::Play() {
  carpetController& c = Carpet();
  co_await Frame(0);
  DragTarget = MoveToolObj = Step7Tools[0];
  Step7Tools[0]->SetActive(true);
  isBoxCollider = true;
  isCurTool = true;
  accessToAll = 2;
  co_await MoveIn(0, -0.6f, 0.5f, true);
  if (Lacks({{c.DrawExtObj.size() <= kWaterLayer || !c.DrawExtObj[kLatherLayer] || !c.DrawExtObj[kWaterLayer],
              "DrawExtObj"},
             {!Layer(kLatherLayer) || !Layer(kWaterLayer), "carpetZFEmpty"},
             {c.carpetWaterLists.size() < 2, "carpetWaterLists"}}))
    co_return;
  const bool front = c.FrontUp();
  ShowChildren(Step7Effect, false);
  SetActive(c.shuzi, true);
  for (const auto& painter : c.DrawExtObj) {
    // All of the carpet's painters get the same small brush and pass mark here; the stains and the
    // wet layer get their larger ones below.
    painter->brushTex = beiyong;
    painter->brushSize = {2, 2};
    painter->finishPercent = finishPercentFoam;
  }
  std::vector<Ref<Node>> stains;
  // On the front only entry 0 is left to wash, since the brushing step has already faded entry 1.
  // On the back both leading entries are washed here.
  if (front && !c.carpetZRubbishLists.empty()) stains.push_back(c.carpetZRubbishLists[0]);
  if (!front)
    for (std::size_t i = 0; i < 2 && i < c.carpetFRubbishLists.size(); ++i) stains.push_back(c.carpetFRubbishLists[i]);
  // Entry 0 belongs to the front and entry 1 to the back, the same rule as in the drying step.
  const Ref<Node> wet = c.carpetWaterLists[front ? 0 : 1];
  for (const Ref<Node>& node : std::vector<Ref<Node>>{stains.begin(), stains.end()}) {
    if (DrawableExt* painter = PainterOf(node)) {
      painter->brushSize = {9, 9};
      painter->finishPercent = finishPercentCap;
    }
  }
  // The wet layer is not wiped in this step, only shown at its end. The brush and pass mark are
  // set here for the drying step, which itself changes only the draw mode.
  if (DrawableExt* painter = PainterOf(wet)) {
    painter->brushSize = {9, 9};
    painter->finishPercent = finishPercentCap;
  }
  const Ref<SpriteRenderer> second = Layer(kLatherLayer);
  auto also = std::make_shared<std::vector<AlsoWiped>>();
  // When a layer passes it disappears at once: the lather loses its sprite, while a stain's whole
  // node is switched off.
  also->push_back({c.DrawExtObj[kLatherLayer], [second] {
                     if (second) second->SetSprite(nullptr);
                   }});
  // A stain without a painter, a renderer or a sprite is not wiped along; it is simply hidden at
  // the end.
  for (const Ref<Node>& node : stains)
    if (DrawableExt* painter = PainterOf(node); painter && RendererOf(node) && RendererOf(node)->GetSprite())
      also->push_back({Ref<DrawableExt>(painter), [node] { SetActive(node, false); }});
  StartWiping(*also);
  // The water layer alone feeds the bar and ends the step.
  const Ref<DrawableExt> water = c.DrawExtObj[kWaterLayer];
  bool started = false;
  PaintOptions options{.sound = audioClip};
  options.mouseDownCb = [this, water, &started] {
    VibrateTool::VibrateContinuous(*this);
    if (!started) StartProgress([water] { return water ? water->GetDrawPercent() : 0.0f; });
    started = true;
    ShowChildren(Step7Effect, true);
  };
  options.mouseUpCb = [this, also] {
    VibrateTool::Stop();
    ShowChildren(Step7Effect, false);
    JudgeWiped(*also);
  };
  const Ref<Node> sheet = c.shuzi;
  // The hold callback comes many times, and the flag starts the growth only once. It is shared so
  // that it outlives the routine's frame if the callback does.
  auto growing = std::make_shared<bool>(false);
  options.mouseCb = [this, sheet, also, growing] {
    Wipe(*also, Step7Effect);
    if (sheet && !*growing) {
      *growing = true;
      ScaleTo(*sheet, 1.0f, 3.5);  // spreads to the rug's edge, never over the floor
    }
  };
  co_await Paint(*water, *Layer(kWaterLayer), *Step7Effect, options);
  EndWiping(*also);
  // Clears every layer, because the ones wiped along may not have passed when the water did.
  for (const auto& layer : c.carpetZFEmpty)
    if (layer) layer->SetSprite(nullptr);
  for (const Ref<Node>& node : stains) SetActive(node, false);
  // Hands over to the drying step, which erases this layer.
  SetActive(wet, true);
  ShowChildren(Step7Effect, false);
  VibrateTool::Stop();
  MoveOut();
  EndProgress();
  Finish();
}

void ChongXiDiTanTool_Z::SkipCleanup() {
  CarpetTool::SkipCleanup();
  // The sheet is switched on only by this step's Play, so the shared clean-up does not deal with
  // it.
  SetActive(Carpet().shuzi, false);
}

void ChongXiDiTanTool_Z::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("Step7Tools", Step7Tools)("Step7Effect", Step7Effect)("beiyong", beiyong)("finishPercentFoam", finishPercentFoam)(
      "finishPercentCap", finishPercentCap)("audioClip", audioClip);
}

void ChuiGanDiTanTool_Z::OnInit() {
  CarpetTool::OnInit();
  if (!_roleLayer || Lacks({{Step8Tools.size() < 2, "Step8Tools"}, {ToolChangeIcon.size() < 2, "ToolChangeIcon"}}))
    return;
  for (const auto& tool : Step8Tools)
    if (tool) tool->SetActive(false);
  StartRoutine(Play());
}

Routine ChuiGanDiTanTool_Z::Play() {
  carpetController& c = Carpet();
  co_await Frame(0.5f);
  int pick = 0;
  if (Role8Controller::IsUnlockTool(Plain(ToolChangeIcon[1]->name)) != 0) {
    const SpritePtr sprite = co_await PickCard(ToolChangeIcon, ToolSelectModule::StepBack);
    const auto at = std::find(ToolChangeIcon.begin(), ToolChangeIcon.end(), sprite);
    pick = at == ToolChangeIcon.end() ? 0 : static_cast<int>(at - ToolChangeIcon.begin());
  }
  _curTool = pick;
  const Ref<Node> tool = Step8Tools[pick];
  // Looked up only if the tool exists, so the one check on points below covers an empty tool slot
  // as well.
  const Ref<Node> points = tool ? Ref<Node>(tool->FindDeep("Points")) : Ref<Node>();
  if (Lacks({{!points, "the implement's Points"}, {c.carpetWaterLists.size() < 2, "carpetWaterLists"}})) co_return;
  DragTarget = MoveToolObj = tool;
  tool->SetActive(true);
  isBoxCollider = true;
  isCurTool = true;
  accessToAll = 2;
  co_await MoveIn(0, -0.6f, 0.5f, true);
  const bool front = c.FrontUp();
  const Ref<Node> wet = c.carpetWaterLists[front ? 0 : 1];
  DrawableExt* painter = PainterOf(wet);
  if (Lacks({{!painter || !RendererOf(wet), "the wet layer's painter"}})) co_return;
  // Drying removes the wet picture, so its painter must erase under the strokes.
  painter->drawMode = DrawMode::Erase;
  const Ref<DrawableExt> drying(painter);
  const Ref<Rig> rig = RigOf(tool);
  const bool blower = pick == 1;
  bool started = false;
  PaintOptions options{.sound = ClipAt(audioClip, static_cast<std::size_t>(pick))};
  // Only the second implement has an air stream; for the first this stays null and SetActive
  // ignores it.
  const Ref<Node> air = blower ? Ref<Node>(tool->FindDeep("Air")) : Ref<Node>();
  options.mouseDownCb = [this, drying, rig, blower, air, &started] {
    VibrateTool::VibrateContinuous(*this);
    if (!started) StartProgress([drying] { return drying ? drying->GetDrawPercent() : 0.0f; });
    started = true;
    SetActive(air, true);
    PlayClip(rig, blower ? "animation2" : "animation01", true);
  };
  options.mouseUpCb = [rig, blower, air] {
    VibrateTool::Stop();
    SetActive(air, false);
    PlayClip(rig, blower ? "dile" : "idle", false);
  };
  const Ref<Node> sheet = c.shuzi;
  options.mouseCb = [sheet] {
    SpriteRenderer* sr = RendererOf(sheet);
    // The hold callback repeats, and this test keeps it from restarting the fade once the sheet
    // has begun to turn transparent.
    if (sr && sr->color.w > 0.99f)
      FadeTo(*sr, 0, 3.5).OnComplete(*sheet, [sheet] {
        if (sheet) sheet->SetScale(glm::vec3(0));
      });
  };
  co_await Paint(*painter, *RendererOf(wet), *points, options);
  VibrateTool::Stop();
  EndProgress();
  MoveOut();
  SetActive(wet, false);
  SetActive(sheet, false);
  // HideCarpetBut0 must come before the loop that shows the sides, or it would hide them again.
  if (front) {
    HideCarpetBut0(c);
    SetActive(c.carpetLists[0], true);
  }
  for (const auto& side : c.carpetLists) SetActive(side, true);
  // With the back up, side 0 is taken away again and side 1 remains; with the front up, both sides
  // stay on.
  if (!front && !c.carpetLists.empty()) SetActive(c.carpetLists[0], false);
  Finish();
}

void ChuiGanDiTanTool_Z::SkipCleanup() {
  // Only the carpet objects and the sheet are put away; the paint layers are not touched here,
  // unlike in CarpetTool::SkipCleanup.
  HideCarpetBut0(Carpet());
  SetActive(Carpet().shuzi, false);
}

void ChuiGanDiTanTool_Z::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("ToolChangeIcon", ToolChangeIcon)("Step8Tools", Step8Tools)("audioClip", audioClip);
}

// ---- turning -----------------------------------------------------------------------------------------------------

void TurnOverDiTan_Z::OnInit() {
  CarpetTool::OnInit();
  if (!_roleLayer || Lacks({{Carpet().carpetLists.size() < 2, "carpetLists"}, {!Carpet().carpetBack, "carpetBack"}}))
    return;
  StartRoutine(Play());
}

Routine TurnOverDiTan_Z::Play() {
  carpetController& c = Carpet();
  co_await Frame(0.5f);
  SpriteRenderer* front = RendererOf(c.carpetLists[0]);
  if (Lacks({{!front, "the front's picture"}})) co_return;
  Role().SlideHandMove();
  // Remembered before the page is torn off, because the back must come to rest on exactly this
  // spot.
  const glm::vec3 place = c.carpetLists[0]->WorldPosition();
  // Turns the tear-off's callback into something the routine can await. It is shared, because the
  // callback may be held beyond this scope.
  auto done = std::make_shared<Latch>();
  TearOffPlus::OnInit(
      *front, c.carpetBack->GetSprite(), place, [done] { done->Open(); },
      [] { VibrateTool::VibrateTransient(100, 20); },
      [c = Ref<carpetController>(c)](Node*) {
        // Hides both sides under the page being turned, so that neither shows through. The carpet
        // may have gone by then, hence the test.
        if (!c) return;
        SetActive(c->carpetLists[0], false);
        SetActive(c->carpetLists[1], false);
      },
      0.5f, 2, 1, true);
  co_await *done;
  // The turned page lies one width to the right, where the back waits with its rubbish: it slides onto the place.
  for (const auto& node : c.allCarpet) SetActive(node, true);
  for (const auto& node : c.carpetFRubbishLists) SetActive(node, true);
  // Comes after the loop over allCarpet, which may have switched the front on again.
  SetActive(c.carpetLists[0], false);
  Node& back = *c.carpetLists[1];
  back.SetActive(true);
  co_await MoveTo(back, place, 0.6).OwnedBy(*this);
  // Closes the hand hint that SlideHandMove opened before the turn.
  Role().CloseHandSlide();
  DaDianMgr::TaskEvent("hlstart", "content", "overtool", "role", 8, "step", BaseStepMgr::CurStepIndex);
  NextStep();
}

void TurnOverDiTan_F::OnInit() {
  CarpetTool::OnInit();
  // Lifts the input mask that a skipped back-side step puts up, since the player has to drag here.
  Util::CloseRayMask();
  // The skip button belongs to the BackSide tools; turning the carpet offers no skip.
  if (auto* game = Game(); game && game->btnSkip) game->btnSkip->SetActive(false);
  if (!_roleLayer || Lacks({{Carpet().carpetLists.size() < 2, "carpetLists"}})) return;
  StartRoutine(Play());
}

Routine TurnOverDiTan_F::Play() {
  carpetController& c = Carpet();
  co_await Frame(0);
  SpriteRenderer* back = RendererOf(c.carpetLists[1]);
  SpriteRenderer* front = RendererOf(c.carpetLists[0]);
  if (Lacks({{!back || !front, "the sides' pictures"}})) co_return;
  SetActive(c.carpetLists[1], true);
  Role().SlideHandMove();
  const glm::vec3 place = c.carpetLists[1]->WorldPosition();
  auto done = std::make_shared<Latch>();
  TearOffPlus::OnInit(
      *back, front->GetSprite(), place, [done] { done->Open(); }, [] { VibrateTool::VibrateTransient(100, 20); },
      [c = Ref<carpetController>(c)](Node*) {
        if (c) SetActive(c->carpetLists[1], false);
      },
      0.5f, 2, 1, true);
  co_await *done;
  // Clears away the back and whatever lies on it before the front comes in.
  HideCarpetBut0(c);
  Node& shown = *c.carpetLists[0];
  // Starts the front one carpet width to the right of its place, so with the place at x = 0 it
  // slides from kCarpetWidth to 0.
  shown.SetWorldPosition(place + glm::vec3(kCarpetWidth, 0, 0));
  shown.SetActive(true);
  co_await MoveTo(shown, place, 0.6).OwnedBy(*this);
  Role().CloseHandSlide();
  DaDianMgr::TaskEvent("hlstart", "content", "overtool", "role", 8, "step", BaseStepMgr::CurStepIndex);
  NextStep();
}

// ---- the back side's skip ----------------------------------------------------------------------------------------

template <class Base, int extraCount, int index>
void BackSide<Base, extraCount, index>::OnInit() {
  Base::OnInit();
  if (auto* game = Game(); game && game->btnSkip) {
    game->btnSkip->SetActive(true);
    // The steps share this button, so the listeners of an earlier one are removed; otherwise one
    // click would reach both.
    if (auto* button = game->btnSkip->Get<Button>()) button->onClick.Clear();
    const Ref<BackSide> self(this);
    StageExtension::BindEvent(*game->btnSkip, [self] {
      if (self) self->ClickBtnSkip();
    });
  }
  BaseStepMgr::HaveDiTanRv = true;
  Global::AdMgr::Ins().OnEnterRewardLocation(Global::ERewardPosition::dttiaoguo);
  // The clean picture copies the back's sprite and position and stays hidden until a reward fades
  // it in.
  if (ganJingDiTan && this->_roleLayer && this->Carpet().carpetLists.size() > 1 && this->Carpet().carpetLists[1]) {
    Node& back = *this->Carpet().carpetLists[1];
    if (auto* sr = back.Get<SpriteRenderer>()) ganJingDiTan->SetSprite(sr->GetSprite());
    ganJingDiTan->GetNode().SetWorldPosition(back.WorldPosition());
    ganJingDiTan->GetNode().SetActive(false);
  }
  EventExtension::RegHandler(*this, ::velmo::Level8::EDestroyObj, EventHandler::Of(this, &BackSide::DestroyThis));
}

template <class Base, int extraCount, int index>
void BackSide<Base, extraCount, index>::ClickBtnSkip() {
  // Only tested here and set in OnReward, so a video closed without a reward leaves the button
  // usable.
  if (skipping_) return;
  const std::string step = BaseStepMgr::CurStepName;
  DaDianMgr::ShowEvent("adshow", "content", "click", "source", 1, "role", 8, "name", step, "location", "dttiaoguo");
  const Ref<BackSide> self(this);
  // A reward that comes after the tool has gone does nothing.
  Global::AdMgr::Ins().ShowRewardVideo(Global::ERewardPosition::dttiaoguo, [self] {
    if (self) self->OnReward();
  });
}

template <class Base, int extraCount, int index>
void BackSide<Base, extraCount, index>::OnReward() {
  // Two clicks can lead to two rewards; the second must not start another sweep.
  if (skipping_) return;
  skipping_ = true;
  // Stopped only once the video has paid: without a reward the step goes on with its bar and its sound.
  this->SkipStops();
  BaseStepMgr::HaveDiTanRv = false;
  DaDianMgr::TaskEvent("adshow", "content", "triger2", "source", 1, "role", 8, "name", BaseStepMgr::CurStepName,
                       "location", "dttiaoguo");
  Util::OpenRayMask();
  // The target is replaced by the implement just before it slides in. While it is still the tool's
  // own node, no implement is out, and the card choice is closed instead.
  if (this->DragTarget.Get() == &this->GetNode())
    ToolSelectUI::Close();
  else
    this->MoveOut();
  if (auto* game = Game(); game && game->btnSkip) game->btnSkip->SetActive(false);
  Role8Controller* role = Role8Controller::Ins();
  // The two transforms are the start and the end of the machine's run, so both are needed.
  if (!diTanDaZhao || !role || role->daZhaoTrans.size() < 2 || !role->daZhaoTrans[0] || !role->daZhaoTrans[1]) {
    log::Error("{}: the sweep needs diTanDaZhao and two daZhaoTrans", this->GetNode().Name());
    return;
  }
  Node& machine = *diTanDaZhao;
  // Placed before it is shown, so that it does not appear for a moment where it last stood.
  machine.SetWorldPosition(role->daZhaoTrans[0]->WorldPosition());
  machine.SetActive(true);
  // The clean back comes up as the machine crosses, and it takes the rubbish it passes.
  if (ganJingDiTan) {
    // Transparent before it is switched on, to avoid a flash. The fade takes 2 seconds, as long as
    // the machine's run.
    ganJingDiTan->SetAlpha(0);
    ganJingDiTan->GetNode().SetActive(true);
    FadeTo(*ganJingDiTan, 1, 2).OwnedBy(*this);
  }
  this->StartRoutine(SweepUp(Ref<Node>(machine)));
  sweep_.Start(diTanAudioClip);
  // Start leaves the loop paused, so it has to be resumed at once.
  sweep_.Resume();
  PlayClip(RigOf(diTanDaZhao), "animation", true);
  SetActive(diTanDaZhaoEffect, true);
  const Ref<BackSide> self(this);
  MoveTo(machine, role->daZhaoTrans[1]->WorldPosition(), 2).OnComplete(*this, [self] {
    if (!self) return;
    self->sweep_.Stop();
    SetActive(self->diTanDaZhaoEffect, false);
    // The handler only schedules the removal, so this tool still exists for the notifications that
    // follow.
    EventMgr::Notify(::velmo::Level8::EDestroyObj);
    // An extraCount of -1 sends no ESkipStep; from 0 upwards the event carries both template
    // numbers.
    if constexpr (extraCount >= 0) EventMgr::Notify(::velmo::Level8::ESkipStep, ArgTuple(extraCount, index));
    EventMgr::Notify(EStep::OnStepFinish);
  });
}

template <class Base, int extraCount, int index>
Routine BackSide<Base, extraCount, index>::SweepUp(Ref<Node> machine) {
  const auto& list = this->Carpet().carpetFRubbishLists;
  // Leaves out the two leading stains, as Pieces() does; a list of two or fewer gives no pieces.
  std::vector<Ref<Node>> pieces(list.size() > 2 ? list.begin() + 2 : list.end(), list.end());
  while (machine && machine->ActiveInHierarchy() && !pieces.empty()) {
    const float front = machine->WorldPosition().x;
    std::erase_if(pieces, [front](const Ref<Node>& piece) {
      if (!piece) return true;
      // The machine takes what lies at or left of it: at x = 3 a piece at 2 disappears and one at
      // 5 waits. This relies on a run from left to right.
      if (piece->WorldPosition().x > front) return false;
      piece->SetActive(false);
      return true;
    });
    co_await NextFrame();
  }
}

template <class Base, int extraCount, int index>
void BackSide<Base, extraCount, index>::DestroyThis(const ArgTuple*) {
  const Ref<BackSide> self(this);
  // The 0.1 second delay keeps the tool from being destroyed while its own event is still being
  // sent. SkipCleanup comes before Destroy because it uses the tool's members, and the mask opened
  // in OnReward is closed here.
  this->StartRoutine(Delayed(
      [self] {
        if (!self) return;
        self->SkipCleanup();
        Util::CloseRayMask();
        self->GetNode().Destroy();
      },
      0.1));
}

template <class Base, int extraCount, int index>
void BackSide<Base, extraCount, index>::Describe(Fields& f) {
  Base::Describe(f);
  f("diTanDaZhao", diTanDaZhao)("ganJingDiTan", ganJingDiTan)("diTanDaZhaoEffect", diTanDaZhaoEffect)("diTanAudioClip",
                                                                                                      diTanAudioClip);
}

// The template's members are defined in this source file, so each combination used elsewhere must
// be instantiated here. The first number falls from 3 to 0 along the steps, and -1 marks the last,
// which announces no skipped steps.
template class BackSide<QingLiRubbishTool_Z, 3, 10>;
template class BackSide<PenSaDiTanTool_Z, 2, 11>;
template class BackSide<QingXiDiTanTool_Z, 1, 12>;
template class BackSide<ChongXiDiTanTool_Z, 0, 13>;
template class BackSide<ChuiGanDiTanTool_Z, -1, 0>;

}  // namespace velmo::Logic::Level8::HuLiTool
