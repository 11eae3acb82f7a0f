// The wax strip and the nail oil, the last two steps.
#include "care/level06/Tools.h"
#include "caretools/peel/TearOffPlus.h"
#include "caretools/select/ToolSelectUI.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "framework/audio/AudioMgr.h"
#include "framework/camera/GameCamera.h"
#include "framework/events/EventMgr.h"
#include "framework/rig/RigExtension.h"
#include "framework/stage/StageExtension.h"
#include "framework/timers/TimerMgr.h"

namespace velmo::Logic::Level6::HuLiTool {

// Both steps bring a tool to the foot by dragging and then let animations finish the work. The wax
// strip is one chain: drag, role clip, countdown, then a loose sheet whose callbacks show the
// guide and end the step. The nail oil starts from a picked card, which selects the rig clips and
// shine layers; its brushing clip and the nail changes run side by side. Because the player may
// leave the oil early, its routine, timers and tweens are kept so that OnStartNextStep can stop
// them before the role's closing clip.
VELMO_REGISTER(BaHanMaoTool);
VELMO_REGISTER(TuHuJiaYouTool);

// ---- the wax strip ---------------------------------------------------------------------------------------------

void BaHanMaoTool::OnInit() {
  FootTool::OnInit();
  Owns(_audioSource);
  // With three entries guaranteed, Play may index 1 and 2 freely. Only entry 2 is known to be set;
  // entry 1 is tested where it is used.
  if (!_footController || milatie.size() < 3 || !milatie[2] || !daoJiShi || !GameCamera::Ins()) return;
  StartRoutine(Play());
}

Routine BaHanMaoTool::Play() {
  footController& foot = *_footController;
  GameCamera& cam = *GameCamera::Ins();
  cam.ResizeCamera(7.5f, 0.5f, {}, Ease::OutQuad);
  if (foot.footCenter) cam.FocusTo(*foot.footCenter, 0.5f);
  Ref<Node> strip = milatie[2];
  strip->SetActive(true);
  DragTarget = strip;
  MoveToolObj = strip;
  isBoxCollider = false;
  accessToAll = 2;
  isCurTool = true;
  toolScale = 0.3f;
  co_await MoveIn(0, -0.55f, 0.5f, false);
  IsCanDrag = true;
  if (!foot.DaMoQuYuTransform) co_return;
  co_await Reach(*foot.DaMoQuYuTransform, 1.5f, {.dotLine = true, .snap = true});
  // Dragging ends before the strip is hidden and the role's own clip takes over.
  IsCanDrag = false;
  strip->SetActive(false);
  SetActive(foot.hanMao, false);
  co_await PlayRole("9_milatie");
  Node& countdown = daoJiShi->GetNode();
  countdown.SetActive(true);
  DragTarget = Ref<Node>(countdown);
  // Dragging is switched off once the countdown has arrived, as it is only there to be watched.
  MoveIn([this] { IsCanDrag = false; }, 0.5f, 0.45f, 0, true);
  if (allAudioClips.size() > 1 && allAudioClips[1]) {
    _audioSource.Ready(allAudioClips[1]);
    _audioSource.Resume();
    // A clip longer than 1 is cut here, even though the countdown may still be running.
    After(1, [this] { _audioSource.Pause(); });
  }
  // Set before playing so it covers the whole clip: 3 seconds of animation would pass in 2.
  daoJiShi->speed = 1.5f;
  co_await daoJiShi->PlayToEnd(0, "idle");
  countdown.SetActive(false);
  if (!foot.milatie || !foot.HanMaoTransform) co_return;
  // Stays null when there is no node or renderer to take it from, and is passed on like that.
  SpritePtr back;
  if (milatie[1])
    if (auto* sr = milatie[1]->GetInChildren<SpriteRenderer>(true)) back = sr->GetSprite();
  Ref<BaHanMaoTool> self(*this);
  // The first callback hides the hand and finishes the step, the second plays the peel sound, and
  // the third prepares the guide once the sheet exists.
  TearOffPlus::OnInit(
      *foot.milatie, back, foot.HanMaoTransform->WorldPosition(),
      [self] {
        if (!self) return;
        SetActive(self->SlideHand, false);
        Finish();
      },
      [self] {
        if (self && !self->allAudioClips.empty() && self->allAudioClips[0])
          AudioMgr::Ins().PlaySound(self->allAudioClips[0], 1, false);
      },
      [self](Node*) {
        if (self) self->OnSheetReady();
      },
      0.5f, 1.7f, 0.404f, true);
}

// The rig's own strip is hidden only now that the loose sheet can take its place. This and the
// face refresh come before the checks, so they happen even without a guide hand.
void BaHanMaoTool::OnSheetReady() {
  RefreshFace();
  if (Rig* rig = RoleRig()) RigExtension::HideSlot(*rig, "milatie", 0);
  if (!SlideHand || !_footController || !_footController->ShoushiTransform) return;
  // Placed before it is shown, and before the target is read, so the loop starts at the foot and
  // moves only along x.
  SlideHand->SetWorldPosition(_footController->ShoushiTransform->WorldPosition());
  SlideHand->SetActive(true);
  glm::vec3 to = SlideHand->WorldPosition();
  to.x = 6;
  MoveTo(*SlideHand, to, 3).SetLoops(-1, LoopType::Restart).OwnedBy(*this);
}

void BaHanMaoTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("milatie", milatie)("SlideHand", SlideHand)("daoJiShi", daoJiShi)("allAudioClips", allAudioClips);
}

// ---- the nail oil ----------------------------------------------------------------------------------------------

bool OilFor(const std::string& cardName, std::array<std::string, 5>& clips, std::vector<int>& shines) {
  // The row number picks the shine layers and the suffix picks the clips. For "6_hjy_3" the row is
  // 2, giving clips "10_hujiayou0_3" to "10_hujiayou4_3" and layers 10 to 14. The first card has
  // no suffix and takes layers 0 to 4.
  static const std::pair<const char*, const char*> kOils[] = {
      {"6_hjy_1", ""}, {"6_hjy_2", "_2"}, {"6_hjy_3", "_3"}, {"6_hjy_4", "_4"}};
  for (int oil = 0; oil < 4; ++oil) {
    if (cardName != kOils[oil].first) continue;
    // Cleared only after a match, so an unknown card leaves both outputs as they were.
    shines.clear();
    for (int k = 0; k < 5; ++k) {
      clips[static_cast<std::size_t>(k)] = "10_hujiayou" + std::to_string(k) + kOils[oil].second;
      shines.push_back(k + 5 * oil);
    }
    return true;
  }
  return false;
}

void TuHuJiaYouTool::OnInit() {
  FootTool::OnInit();
  Owns(_audioSource);
  _audioSource.Ready(audioClip);
  OpenStrip(ToolChangeIcons, [this](const SpritePtr& s) { OnPick(s); }, ToolSelectModule::StepBack);
  if (GameCamera* cam = GameCamera::Ins()) {
    cam->ResizeCamera(9, 0.5f, {}, Ease::OutQuad);
    if (_footController && _footController->footCenter) cam->FocusTo(*_footController->footCenter, 0.5f);
  }
  if (huJiaYeMainRig) MoveToolObj = Ref<Node>(huJiaYeMainRig->GetNode());
  isCurTool = false;
  isBoxCollider = true;
  accessToAll = 1;
  toolScale = 0.3f;
  // Started without waiting for a pick: the step counts as finished even if no oil is ever used.
  finishTimer_ = TimerExtension::StartTimer(this, [] { Finish(); }, 1, 1, 0);
}

void TuHuJiaYouTool::OnPick(const SpritePtr& sprite) {
  if (leaving_ || !sprite || !huJiaYeMainRig) return;
  liangLiangCengNum.clear();
  EventMgr::Notify(EStep::OnBackStep);
  // An unknown card stops here, with the strip still open for another choice.
  if (!OilFor(sprite->name, huJiaYouAnimName, liangLiangCengNum)) return;
  ToolSelectUI::Close();
  Rig& bottle = *huJiaYeMainRig;
  // The chosen oil's first clip is set while the bottle is still hidden, so it appears in the
  // right look.
  RigExtension::SetAnimation(bottle, huJiaYouAnimName[0]);
  DragTarget = Ref<Node>(bottle.GetNode());
  // A point inside the bottle's rig, so Brush measures the distance from there and not from the
  // bottle's origin.
  tuHuJiaYouTransform = Ref<Node>(bottle.GetNode().FindDeep("hujiayouchufa"));
  bottle.GetNode().SetActive(true);
  RefreshFace();
  brush_ = StartRoutine(Brush());
}

// Clip 1 plays before dragging is allowed, clip 2 stays on during the drag, and clip 3 does the
// brushing.
Routine TuHuJiaYouTool::Brush() {
  Rig& bottle = *huJiaYeMainRig;
  co_await MoveIn(0.3f, -0.3f, 0.5f, true);
  co_await bottle.PlayToEnd(0, huJiaYouAnimName[1]);
  IsCanDrag = true;
  RigExtension::SetAnimation(bottle, huJiaYouAnimName[2]);
  if (!tuHuJiaYouTransform || !_footController || !_footController->ZhiJiaTransform) co_return;
  co_await Reach(*tuHuJiaYouTransform, *_footController->ZhiJiaTransform, 1.5f, {.dotLine = true});
  if (GameCamera* cam = GameCamera::Ins()) cam->ResizeCamera(7.5f, 0.5f, {}, Ease::OutQuad);
  // The drag may end anywhere within reach, so tool and bottle are put at fixed places for the
  // brushing clip.
  GetNode().SetWorldPosition(changeNumber);
  bottle.GetNode().SetPosition(glm::vec3(6.5f, -25.2f, 0));
  bottle.GetNode().SetScale(glm::vec3(1.38f, 1, 1));
  soundTimeID = TimerExtension::StartTimer(this, [this] { _audioSource.Resume(); }, 0.3f, 4, 0.6f);
  stopSoundTimeID = TimerExtension::StartTimer(
      this,
      [this] {
        // The repeating timer goes first; otherwise its next tick would resume the sound just
        // paused.
        TimerMgr::EndTimer(soundTimeID);
        _audioSource.Pause();
      },
      5, 1, 0);
  // Not awaited: the nails change on their own tweens while the brushing clip plays.
  ChangeNails();
  co_await bottle.PlayToEnd(0, huJiaYouAnimName[3]);
  TimerMgr::EndTimer(stopSoundTimeID);
  // The loop ends with the brushing, however long the clip.
  TimerMgr::EndTimer(soundTimeID);
  _audioSource.Pause();
  Finish();
}

// Stores the tween so that leaving can kill it. Callers chain OnComplete on the result at once and
// do not hold on to it.
Tween& TuHuJiaYouTool::Keep(Tween tween) {
  tween.OwnedBy(*this);
  tweens_.push_back(std::move(tween));
  return tweens_.back();
}

// A chain in which each fade's end starts the next stage. With everything present the brace takes
// 2, stage 1 takes 1.5 and stages 2 to 4 take 0.3 each, 4.4 in all.
void TuHuJiaYouTool::ChangeNails() {
  if (!_footController) return;
  footController& foot = *_footController;
  const auto shine = [&foot](int n) {
    if (n >= 0 && static_cast<std::size_t>(n) < foot.liangLiangCen.size()) SetActive(foot.liangLiangCen[n], true);
  };
  const auto cutNail = [&foot](std::size_t i) -> SpriteRenderer* {
    return i < foot.jianHou.size() && foot.jianHou[i] ? foot.jianHou[i]->Get<SpriteRenderer>() : nullptr;
  };
  // Copied because the chain runs on after this call, while a new pick clears the member. Fewer
  // than five entries would put stage 4 out of range.
  const std::vector<int> n = liangLiangCengNum;
  if (n.size() < 5) return;
  // Stage 1: the brace goes while the big toe shines.
  shine(n[0]);
  if (Rig* rig = RoleRig()) RigExtension::HideSlot(*rig, "jianhou_1", 0);
  timers_.push_back(TimerExtension::StartTimer(this, [this] { RefreshFace(); }, 0.45f, 3, 0.5f));
  // The lambda receives itself as an argument to recurse, and each callback keeps its own copy,
  // since the local one is gone when the fade ends.
  const auto next = [this, n, shine, cutNail](std::size_t stage, auto&& self) -> void {
    if (stage > 4) return;
    shine(n[stage]);
    if (stage == 1) timers_.push_back(TimerExtension::StartTimer(this, [this] { RefreshFace(); }, 0.5f, 2, 0.5f));
    SpriteRenderer* nail = cutNail(stage);
    // A missing nail costs no time: its shine is shown and the next stage follows immediately.
    if (!nail) {
      self(stage + 1, self);
      return;
    }
    Ref<SpriteRenderer> keep(*nail);
    // The fade stops at 0.15, and switching the node off removes the rest.
    Keep(FadeTo(*nail, 0.15f, stage == 1 ? 1.5 : 0.3)).OnComplete(*this, [this, keep, stage, self] {
      if (keep) keep->GetNode().SetActive(false);
      RefreshFace();
      self(stage + 1, self);
    });
  };
  SpriteRenderer* brace = foot.jiaoZheng ? foot.jiaoZheng->GetInChildren<SpriteRenderer>(true) : nullptr;
  if (!brace) {
    next(1, next);
    return;
  }
  Keep(FadeTo(*brace, 0.15f, 2)).OnComplete(*this, [this, next] {
    if (_footController) SetActive(_footController->jiaoZheng, false);
    next(1, next);
  });
}

// Only the first call counts; leaving_ also makes OnPick ignore cards tapped from now on.
void TuHuJiaYouTool::OnStartNextStep(const ArgTuple* tuple) {
  if (leaving_) return;
  leaving_ = true;
  // From here the tool only lets the foot go: nothing more is checked, brushed, heard or told.
  IsCanDrag = false;
  StopCoroutine();
  brush_.Stop();
  for (int id : {finishTimer_, soundTimeID, stopSoundTimeID}) TimerMgr::EndTimer(id);
  for (int id : timers_) TimerMgr::EndTimer(id);
  // Killed so that no completion starts another nail stage during the closing clip.
  for (auto& tween : tweens_) tween.Kill();
  _audioSource.Stop();
  ToolSelectUI::Close();
  if (huJiaYeMainRig) huJiaYeMainRig->GetNode().SetActive(false);
  Rig* rig = RoleRig();
  if (!rig) {
    BaseTool::OnStartNextStep(tuple);
    return;
  }
  // The base step change waits for this clip. It gets null because the caller's tuple may no
  // longer exist by then; without a rig it is passed on directly.
  rig->Play(0, "1_1shoulichang_1", false, [this] { BaseTool::OnStartNextStep(nullptr); }, *this);
}

void TuHuJiaYouTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("huJiaYeMainRig", huJiaYeMainRig)("changeNumber", changeNumber)("audioClip", audioClip)("ToolChangeIcons",
                                                                                            ToolChangeIcons);
}

}  // namespace velmo::Logic::Level6::HuLiTool
