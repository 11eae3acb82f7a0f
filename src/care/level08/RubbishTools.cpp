// The rubbish picked off the carpet.
#include <algorithm>

#include "care/level08/ToolHelpers.h"
#include "caretools/select/ToolSelectUI.h"
#include "engine/input/Input.h"
#include "engine/rig/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/tween/NodeTweens.h"
#include "framework/audio/AudioMgr.h"
#include "framework/events/EventMgr.h"
#include "framework/util/UtilScreen.h"

namespace velmo::Logic::Level8::HuLiTool {

VELMO_REGISTER(QingLiRubbishTool_Z);

// ---- rubbish -----------------------------------------------------------------------------------------------------

void QingLiRubbishTool_Z::OnInit() {
  CarpetTool::OnInit();
  if (!_roleLayer || Lacks({{Step1Tools.size() < 2 || !Step1Tools[0] || !Step1Tools[1], "Step1Tools"},
                            {ToolChangeIcon.size() < 2, "ToolChangeIcon"}}))
    return;
  Role().Loaded();
  EventExtension::RegHandler(*this, ::velmo::Level8::collectObj,
                             EventHandler::Of(this, &QingLiRubbishTool_Z::CollectObj));
  // Takes the size of the whole list, the two stains included, which is why GetRubbish ends the
  // step at 2 and not at 0: a list of 7 holds five pieces.
  activeRubbishNum =
      static_cast<int>(Carpet().FrontUp() ? Carpet().carpetZRubbishLists.size() : Carpet().carpetFRubbishLists.size());
  HideAndPlay(Step1Tools, Play());
}

std::vector<Ref<Node>> QingLiRubbishTool_Z::Pieces() {
  const auto& list = Carpet().FrontUp() ? Carpet().carpetZRubbishLists : Carpet().carpetFRubbishLists;
  // Skips the two stains. The result is a copy, so Play can go on walking it across its waits even
  // if the carpet's list changes.
  return list.size() > 2 ? std::vector<Ref<Node>>(list.begin() + 2, list.end()) : std::vector<Ref<Node>>{};
}

Routine QingLiRubbishTool_Z::Play() {
  co_await Frame(0);
  isOnClick = true;
  int pick = 0;
  // The choice is offered only when the second tool's state is not 0; otherwise the first tool is
  // taken without asking.
  if (Role8Controller::IsUnlockTool(Plain(ToolChangeIcon[1]->name)) != 0) {
    auto picked = PickCard(ToolChangeIcon, ToolSelectModule::StepBack);
    const SpritePtr sprite = co_await picked;
    pick = std::max(0, CardIndex(ToolChangeIcon, sprite));  // none of them: the first tool
  }
  _curTool = pick;
  const Ref<Node> tool = Step1Tools[pick];
  const bool vacuum = pick == 1;
  _adsorptionPoints = tool->FindDeep("AdsorptionPoints");
  dust_ = tool->FindDeep("Dust");
  if (Lacks({{!_adsorptionPoints, "AdsorptionPoints on the implement"}})) co_return;
  // The vacuum moves by its Skeleton node, the rake as a whole; without a Skeleton the tool node
  // itself is used.
  MoveToolObj = vacuum ? Ref<Node>(tool->FindDeep("Skeleton")) : tool;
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
    if (state && state->CurState() == RubishList::State::Collect) continue;
    // Holds on one piece until it is collected, by this guide or by a sweep that caught it in
    // passing. While the piece is already flying to the mouth it only waits. The piece is tested
    // again after each wait, before its state is read, as it may be gone by then.
    while (piece && state && state->CurState() != RubishList::State::Collect && !isFinishRubbishObj) {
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
    // Reached only in frames where the pointer is held, neither just pressed nor just released.
    GetRubbish(vacuum);
  }
}

void QingLiRubbishTool_Z::GetRubbish(bool swallow) {
  const glm::vec3 from = _adsorptionPoints->WorldPosition();
  // The tiny offset keeps normalize from dividing by zero if the mouth's up axis has no length in
  // the world.
  const glm::vec3 up = glm::normalize(_adsorptionPoints->ToWorld({0, 1, 0}) - from + glm::vec3(0, 1e-6f, 0));
  for (const Ref<Node>& piece : Pieces()) {
    if (!piece || !piece->ActiveInHierarchy()) continue;
    auto* state = piece->Get<RubishList>();
    if (!state || state->follow() || state->moving) continue;
    // Within reach of the implement's mouth: a short ray up from it, and a piece's width round it.
    const glm::vec3 d = piece->WorldPosition() - from;
    // Finds the nearest point on a line from 1 behind the mouth to 3 ahead of it, then allows 2.5
    // around that point. With up as (0, 1, 0), a piece at (2, 4, 0) is measured from 3 up, is
    // about 2.24 away and is taken; one at (0, 6, 0) is 3 away and is left.
    const float along = glm::clamp(glm::dot(d, up), -1.0f, 3.0f);
    if (glm::length(d - up * along) > 2.5f) continue;
    // Set before the flight starts, so the next frame's sweep does not start a second one for the
    // same piece.
    state->moving = true;
    const Ref<Node> point = _adsorptionPoints;
    const Ref<QingLiRubbishTool_Z> self(*this);
    const Ref<RubishList> held(state);
    // The flight lasts 0.3 and heads for where the mouth was when it began. Tool and piece are
    // held as Refs, since either may be gone when it ends.
    MoveTo(*piece, from, 0.3).OnComplete(*piece, [self, held, point, swallow] {
      if (!held) return;
      held->moving = false;
      if (swallow)
        held->GetNode().SetActive(false);
      else {
        held->followPoints = point;
        held->follow(true);
      }
      // Sends collectObj, which this tool handles in CollectObj, so the count must be read after
      // this line.
      held->CurState(RubishList::State::Collect);
      if (self) self->Puff();
      if (self && self->activeRubbishNum <= 2 && !self->isFinishRubbishObj) self->FinishStep();
    });
  }
}

// A puff of dust at the mouth as a piece is taken.
void QingLiRubbishTool_Z::Puff() {
  Animator* puff = dust_ ? dust_->Get<Animator>() : nullptr;
  if (!puff) return;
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
  // Set first: it ends both loops of Play and stops other pieces still in flight from finishing
  // the step a second time.
  isFinishRubbishObj = true;
  loop_.Stop();
  MoveOut();
  Finish();
  // From here Update returns early, so the pointer no longer starts sound or collects.
  isOnClick = false;
}

void QingLiRubbishTool_Z::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("ToolChangeIcon", ToolChangeIcon)("Step1Tools", Step1Tools)("audioClip", audioClip)("step1Effect", step1Effect);
}

}  // namespace velmo::Logic::Level8::HuLiTool
