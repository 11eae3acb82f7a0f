// The back side's steps and their skip.
#include <algorithm>

#include "care/level08/ToolHelpers.h"
#include "caretools/select/ToolSelectUI.h"
#include "caretools/step/BaseStepMgr.h"
#include "engine/scene/Fields.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "framework/events/EventMgr.h"
#include "framework/stage/StageExtension.h"
#include "framework/util/UtilScreen.h"
#include "services/ads/AdMgr.h"
#include "services/analytics/DaDianMgr.h"

namespace velmo::Logic::Level8::HuLiTool {

// Lets the player skip a back-side carpet step by watching a reward video. BackSide wraps an
// existing carpet tool: OnInit binds the skip button, ClickBtnSkip asks for the video, and
// OnReward stops the step and sends a machine across the carpet. SweepUp hides the rubbish the
// machine passes while the clean back fades in. When the machine arrives, EDestroyObj leads to
// DestroyThis, which cleans up and removes the tool shortly after. skipping_ makes the reward
// count once.
VELMO_REGISTER(QingLiRubbishTool_F);
VELMO_REGISTER(QingXiDiTanTool_F);
VELMO_REGISTER(PenSaDiTanTool_F);
VELMO_REGISTER(ChongXiDiTanTool_F);
VELMO_REGISTER(ChuiGanDiTanTool_F);

namespace {

// The function is taken by value so that the coroutine's frame owns it through the wait; a
// reference to the caller's temporary would dangle.
Routine Delayed(std::function<void()> fn, double seconds) {
  co_await Seconds(seconds);
  fn();
}

}  // namespace

// ---- the back side's skip ----------------------------------------------------------------------------------------

template <class Base, int extraCount, int index>
void BackSide<Base, extraCount, index>::OnInit() {
  Base::OnInit();
  if (auto* game = Game(); game && game->btnSkip) {
    game->btnSkip->SetActive(true);
    // The button belongs to the game and is used by several steps, so earlier handlers are cleared
    // or one tap would reach them too.
    if (auto* button = game->btnSkip->Get<Button>()) button->onClick.Clear();
    const Ref<BackSide> self(this);
    StageExtension::BindEvent(*game->btnSkip, [self] {
      if (self) self->ClickBtnSkip();
    });
  }
  BaseStepMgr::HaveDiTanRv = true;
  Global::AdMgr::Ins().OnEnterRewardLocation(Global::ERewardPosition::dttiaoguo);
  // ganJingDiTan takes the sprite and place of the carpet's entry 1, and stays hidden until
  // OnReward fades it in.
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
  // The flag is set only by a reward, so a video closed without one leaves the button working.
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
  // Two requests made before the first pays could both bring a reward; the second ends here.
  if (skipping_) return;
  skipping_ = true;
  // Stopped only once the video has paid: without a reward the step goes on with its bar and its sound.
  this->SkipStops();
  BaseStepMgr::HaveDiTanRv = false;
  DaDianMgr::TaskEvent("adshow", "content", "triger2", "source", 1, "role", 8, "name", BaseStepMgr::CurStepName,
                       "location", "dttiaoguo");
  // Stays open through the sweep; DestroyThis closes it.
  Util::OpenRayMask();
  if (this->DragTarget.Get() == &this->GetNode())
    ToolSelectUI::Close();
  else
    this->MoveOut();
  if (auto* game = Game(); game && game->btnSkip) game->btnSkip->SetActive(false);
  Role8Controller* role = Role8Controller::Ins();
  if (!diTanDaZhao || !role || role->daZhaoTrans.size() < 2 || !role->daZhaoTrans[0] || !role->daZhaoTrans[1]) {
    log::Error("{}: the sweep needs diTanDaZhao and two daZhaoTrans", this->GetNode().Name());
    return;
  }
  Node& machine = *diTanDaZhao;
  machine.SetWorldPosition(role->daZhaoTrans[0]->WorldPosition());
  machine.SetActive(true);
  // The clean back comes up as the machine crosses, and it takes the rubbish it passes.
  if (ganJingDiTan) {
    // Alpha is zeroed before the node is switched on so the clean back does not flash. The fade
    // takes 2 seconds, the same as the machine's move below.
    ganJingDiTan->SetAlpha(0);
    ganJingDiTan->GetNode().SetActive(true);
    FadeTo(*ganJingDiTan, 1, 2).OwnedBy(*this);
  }
  this->StartRoutine(SweepUp(Ref<Node>(machine)));
  // Start leaves the loop paused, so it is silent without the Resume.
  sweep_.Start(diTanAudioClip);
  sweep_.Resume();
  PlayClip(RigOf(diTanDaZhao), "animation", true);
  SetActive(diTanDaZhaoEffect, true);
  const Ref<BackSide> self(this);
  MoveTo(machine, role->daZhaoTrans[1]->WorldPosition(), 2).OnComplete(*this, [self] {
    if (!self) return;
    self->sweep_.Stop();
    SetActive(self->diTanDaZhaoEffect, false);
    // DestroyThis waits 0.1 seconds before it destroys the tool, which leaves it alive for the
    // notifications that follow.
    EventMgr::Notify(::velmo::Level8::EDestroyObj);
    // With an extraCount of -1, as for ChuiGanDiTanTool_Z, this is compiled out and only the
    // finish is sent.
    if constexpr (extraCount >= 0) EventMgr::Notify(::velmo::Level8::ESkipStep, ArgTuple(extraCount, index));
    EventMgr::Notify(EStep::OnStepFinish);
  });
}

template <class Base, int extraCount, int index>
Routine BackSide<Base, extraCount, index>::SweepUp(Ref<Node> machine) {
  // Entries 0 and 1 are left out: a list of five gives pieces 2, 3 and 4, and a list of two or
  // fewer gives none. Working on a copy keeps the carpet's own list whole.
  const auto& list = this->Carpet().carpetFRubbishLists;
  std::vector<Ref<Node>> pieces(list.size() > 2 ? list.begin() + 2 : list.end(), list.end());
  while (machine && machine->ActiveInHierarchy() && !pieces.empty()) {
    const float front = machine->WorldPosition().x;
    // The machine moves towards larger x. With its front at 3.5 a piece at 4 stays; once the front
    // reaches 4.2 the piece is hidden and dropped, so later frames skip it. Pieces that no longer
    // exist are dropped too.
    std::erase_if(pieces, [front](const Ref<Node>& piece) {
      if (!piece) return true;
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
  // The tool may go by other means during the delay, so it is tested first. Destroy comes last
  // because the cleanup still uses the tool.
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
// be instantiated here. The first number falls from 3 to -1 along the list, and the last tool has
// no ESkipStep to send.
template class BackSide<QingLiRubbishTool_Z, 3, 10>;
template class BackSide<PenSaDiTanTool_Z, 2, 11>;
template class BackSide<QingXiDiTanTool_Z, 1, 12>;
template class BackSide<ChongXiDiTanTool_Z, 0, 13>;
template class BackSide<ChuiGanDiTanTool_Z, -1, 0>;

}  // namespace velmo::Logic::Level8::HuLiTool
