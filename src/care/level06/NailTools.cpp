// The alcohol dip, the wound dab, the file, the clipper, the cotton removal and the nail brace.
#include "care/level06/Tools.h"
#include "caretools/tool/AlcoholDip.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Image.h"
#include "framework/camera/GameCamera.h"
#include "framework/input/VibrateTool.h"
#include "framework/rig/RigExtension.h"
#include "framework/stage/StageExtension.h"
#include "framework/timers/TimerMgr.h"
#include "screens/game/GameUI.h"

namespace velmo::Logic::Level6::HuLiTool {

VELMO_REGISTER(JiaoZhiXiaoDuZhunBeiTool);
VELMO_REGISTER(JiaoZhiXiaoDuTool);
VELMO_REGISTER(DaMoTool);
VELMO_REGISTER(JianZhiJiaTool);
VELMO_REGISTER(QuChuMianHuaTool);
VELMO_REGISTER(JIaoZhengQianJiaTool);

// ---- the alcohol dip -------------------------------------------------------------------------------------------

void JiaoZhiXiaoDuZhunBeiTool::OnInit() {
  FootTool::OnInit();
  // Play hands the tweezers and the rig on without testing them, so it starts only when they are
  // set.
  if (!_footController || !jiuJingNieZi || !jiuJingRig || !GameCamera::Ins()) return;
  StartRoutine(Play());
}

Routine JiaoZhiXiaoDuZhunBeiTool::Play() {
  // The foot stays hidden after this step; the OnInit of JiaoZhiXiaoDuTool shows it again.
  Role().GetNode().SetActive(false);
  co_await AlcoholDip::BringIn(*this, jiuJingRig, jiuJingNieZi, jiuJingCenter);
  if (mianHua.size() > 1) SetActive(mianHua[1], false);
  // Dragging is allowed only once the slide-in has ended, so the player cannot pull against the
  // movement.
  co_await MoveIn(0, -0.55f, 0.5f, false);
  IsCanDrag = true;
  if (!JiuJingTransform || !TriggerTransform) co_return;
  co_await ReachHeight(*TriggerTransform, *JiuJingTransform, 1.5f);
  co_await AlcoholDip::Soak(*this, jiuJingRig, jiuJingNieZi, audioClips);
  // The dry cotton gives way to the soaked one. Index 1 was switched off at the start, so only one
  // of the two shows at a time.
  if (!mianHua.empty()) SetActive(mianHua[0], false);
  if (mianHua.size() > 1) SetActive(mianHua[1], true);
  Finish();
  MoveOut(0.5f);
}

void JiaoZhiXiaoDuZhunBeiTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("jiuJingNieZi", jiuJingNieZi)("TriggerTransform", TriggerTransform)("jiuJingRig", jiuJingRig)(
      "JiuJingTransform", JiuJingTransform)("mianHua", mianHua)("jiuJingCenter", jiuJingCenter)("audioClips",
                                                                                                audioClips);
}

// ---- the wound dab ---------------------------------------------------------------------------------------------

void JiaoZhiXiaoDuTool::OnInit() {
  FootTool::OnInit();
  // Undoes the hiding done by the dip step. It stands before the guard, so the foot comes back
  // even if this tool cannot start.
  if (Role6Controller* role = Role6Controller::Ins()) role->GetNode().SetActive(true);
  if (!_footController || !neiZi || !GameCamera::Ins()) return;
  StartRoutine(Play());
}

Routine JiaoZhiXiaoDuTool::Play() {
  footController& foot = *_footController;
  GameCamera& cam = *GameCamera::Ins();
  // Not awaited, so the zoom runs together with the 0.5 s camera move awaited below.
  cam.ResizeCamera(7.5f, 0.5f, {}, Ease::OutQuad);
  MoveToolObj = neiZi;
  isBoxCollider = false;
  isCurTool = true;
  accessToAll = 2;
  toolScale = 0.3f;
  co_await cam.FocusTo(glm::vec2(0.5f, -7), 0.5f);
  DragTarget = neiZi;
  neiZi->SetActive(true);
  co_await MoveIn(0, -0.55f, 0.5f, true);
  if (!TriggerTransform || !foot.DaMuZhiXueJiaQuYuTransform) co_return;
  co_await Reach(*TriggerTransform, *foot.DaMuZhiXueJiaQuYuTransform, 1.5f, {.dotLine = true});
  neiZi->SetActive(false);
  co_await PlayRole("4_jiaozhixiaodu2");
  // The pad is switched on in the foot record, while the role shows a captured picture. It appears
  // on the role only with the RefreshFace 0.1 s later.
  SetActive(foot.MianHua, true);
  After(0.1, [this] { RefreshFace(); });
  MoveOut(0.5f);
  Finish();
}

void JiaoZhiXiaoDuTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("neiZi", neiZi)("TriggerTransform", TriggerTransform);
}

// ---- the electric file -----------------------------------------------------------------------------------------

void DaMoTool::OnInit() {
  FootTool::OnInit();
  // Ties the loop to this tool before the guard, so that holds even when Play is not started.
  Owns(_audioSource);
  if (!_footController || !dianDongMoJiaQi || !GameCamera::Ins()) return;
  StartRoutine(Play());
}

// Waits until the file is low enough over the nails, then hides it and lets the role's clip show
// the filing. From there the clip, the sound and the fading dirt run side by side, and the end of
// the last fade, not the end of the clip, finishes the step.
Routine DaMoTool::Play() {
  footController& foot = *_footController;
  GameCamera& cam = *GameCamera::Ins();
  cam.ResizeCamera(10, 0.5f, {}, Ease::OutQuad);
  MoveToolObj = dianDongMoJiaQi;
  isBoxCollider = false;
  isCurTool = false;
  accessToAll = 2;
  if (foot.footCenter) co_await cam.FocusTo(*foot.footCenter, 0.5f);
  dianDongMoJiaQi->SetActive(true);
  // The contact point is not a scene field but a child found by name. If it is missing, the
  // routine ends at the test after the slide-in.
  daMoQuyuTransform = Ref<Node>(dianDongMoJiaQi->FindDeep("damoquyu"));
  co_await MoveIn(0, -0.55f, 0.5f, false);
  if (!daMoQuyuTransform || !foot.ZhiJiaTransform) co_return;
  co_await ReachHeight(*daMoQuyuTransform, *foot.ZhiJiaTransform, 0.9f);
  cam.ResizeCamera(7.5f, 0.5f, {}, Ease::OutQuad);
  VibrateTool::VibrateTransient(100, 20);
  dianDongMoJiaQi->SetActive(false);
  // Started without being awaited, because the fades below must run during the clip. Its end only
  // stops the vibration; the Ref covers a tool that is gone by then.
  if (Rig* rig = RoleRig())
    RigExtension::SetAnimation(*rig, "5_damo_1", false, 0, [self = Ref<DaMoTool>(*this)] {
      if (self) VibrateTool::Stop();
    });
  _audioSource.Ready(daMoAudioClip);
  _audioSource.Resume();
  // The nails lose their dirt from the little toe to the big one.
  struct Stage {
    int nail;
    float alpha, seconds;
  };
  // Each entry is the nail's index in zangZangZhiJia, the alpha to fade to and the seconds it
  // takes, 6.05 s in all. Nails 2, 1 and 0 stop at 0.3 or 0.2, and the switch-off after the fade
  // removes what is left.
  static constexpr Stage kStages[] = {{4, 0, 2.1f}, {3, 0, 1.5f}, {2, 0.3f, 0.85f}, {1, 0.2f, 0.85f}, {0, 0.2f, 0.75f}};
  for (std::size_t s = 0; s < std::size(kStages); ++s) {
    const Stage& stage = kStages[s];
    // A fade in the record is not seen on the role until it is captured, so the two longest stages
    // ask for repeated captures while they run. The later ones get a single capture at their end.
    if (s == 0) RefreshFaceEvery(0.5f, 3, 0.6f);
    if (s == 1) RefreshFaceEvery(1, 2, 0.5f);
    const auto nail = static_cast<std::size_t>(stage.nail);
    // A short list or an empty entry gives an empty Ref. The stage then waits its seconds all the
    // same, which keeps the later nails in time with the clip.
    Ref<Node> dirt = nail < foot.zangZangZhiJia.size() ? foot.zangZangZhiJia[nail] : Ref<Node>();
    auto* sr = dirt ? dirt->Get<SpriteRenderer>() : nullptr;
    if (sr)
      co_await FadeTo(*sr, stage.alpha, stage.seconds).OwnedBy(*this);
    else
      co_await Seconds(stage.seconds);
    SetActive(dirt, false);
    // Stage 0 needs no capture of its own here: nail 4 has already reached alpha 0, and the later
    // captures include its switch-off.
    if (s > 0) RefreshFace();
  }
  _audioSource.Pause();
  Finish();
}

void DaMoTool::OnDrag() { DragAboveRaisedBottom(downCount); }

void DaMoTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("dianDongMoJiaQi", dianDongMoJiaQi)("daMoAudioClip", daMoAudioClip);
}

// ---- the clipper -----------------------------------------------------------------------------------------------

void JianZhiJiaTool::OnInit() {
  FootTool::OnInit();
  if (!_footController || !zhiJiaDao || !GameCamera::Ins()) return;
  StartRoutine(Play());
}

// Once the clipper is low enough, the role's clip, the clipping sounds and the progress ring run
// on separate timers. The routine itself follows only the ring, so the length of its fill decides
// when the step finishes.
Routine JianZhiJiaTool::Play() {
  footController& foot = *_footController;
  GameCamera& cam = *GameCamera::Ins();
  cam.ResizeCamera(10, 0.5f, {}, Ease::OutQuad);
  MoveToolObj = zhiJiaDao;
  isBoxCollider = false;
  isCurTool = true;
  accessToAll = 2;
  co_await MoveIn(0, -0.75f, 0.5f, true);
  if (!ZhiJiaDaoTransform || !foot.ZhiJiaTransform) co_return;
  co_await ReachHeight(*ZhiJiaDaoTransform, *foot.ZhiJiaTransform, 0.75f);
  cam.ResizeCamera(7.5f, 0.5f, {}, Ease::OutQuad);
  // This changes the record only; the role keeps showing the long nails until the capture in the
  // 0.9 s callback below.
  for (std::size_t i = 0; i < foot.moHouZhiJia.size() && i < 5; ++i) SetActive(foot.moHouZhiJia[i], false);
  if (Rig* rig = RoleRig()) RigExtension::SetAnimation(*rig, "6_zhijiajian");
  After(0.9, [this] {
    // The record is tested again because it may have gone during the delay.
    if (!_footController) return;
    for (auto& clipping : _footController->jianDiaoZhiJia) {
      SetActive(clipping, false);
      PlayOnce(jianZhiJiaAudioClip);
      RefreshFace();
    }
  });
  // Six ticks 0.9 s apart, the first after 1 s, put the last at 1 + 5 * 0.9 = 5.5 s. The ring
  // starts after its 0.5 s slide-in and fills for 6 s, so it outlasts them.
  TimerExtension::StartTimer(
      this,
      [sound = jianZhiJiaAudioClip] {
        PlayOnce(sound);
        VibrateTool::VibrateTransient(100, 20);
      },
      1, 6, 0.9f);
  zhiJiaDao->SetActive(false);
  if (!bar) co_return;
  // The drag target changes from the clipper to the ring, so the MoveIn below brings in the ring.
  DragTarget = bar;
  co_await MoveIn(0.5f, -0.5f, 0.5f, true);
  std::vector<Image*> images;
  bar->GetAllInChildren(images);
  Image* fill = nullptr;
  // There is no break, so with several filled images under the bar the last one found is used.
  for (Image* image : images)
    if (image->type == Image::Type::Filled) fill = image;
  if (fill) {
    Ref<Image> f(*fill);
    // Emptied first, so the fill runs from 0 to 1 whatever amount the scene left in it.
    f->fillAmount = 0;
    co_await FillTo(*f, 1, 6).SetEase(Ease::Linear).OwnedBy(*this);
  } else {
    // Without a filled image the step still takes the same 6 s, leaving the clip and the sounds
    // their time.
    co_await Seconds(6);
  }
  bar->SetActive(false);
  Finish();
}

void JianZhiJiaTool::OnDrag() { DragAboveRaisedBottom(downCount); }

void JianZhiJiaTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("zhiJiaDao", zhiJiaDao)("ZhiJiaDaoTransform", ZhiJiaDaoTransform)("bar", bar)("jianZhiJiaAudioClip",
                                                                                  jianZhiJiaAudioClip);
}

// ---- the cotton removal ----------------------------------------------------------------------------------------

void QuChuMianHuaTool::OnInit() {
  // This step has no routine: the slide-in is not awaited, and the distance check started beside
  // it leads to TakeOff.
  FootTool::OnInit();
  if (!_footController || !niezi || !TriggerTransform || !_footController->DaMuZhiXueJiaQuYuTransform) return;
  DragTarget = niezi;
  MoveToolObj = niezi;
  isBoxCollider = false;
  isCurTool = true;
  accessToAll = 2;
  toolScale = -0.3f;
  MoveIn({}, 0.5f, 0, -0.6f, true);
  StartDistanceCheck(
      *_footController->DaMuZhiXueJiaQuYuTransform, TriggerTransform.Get(), 1.0f, [this] { TakeOff(); }, true, false,
      false);
}

// Clears the wounds and the pad from the record and captures at once, before the clip starts. The
// step finishes 0.5 s after that clip ends.
void QuChuMianHuaTool::TakeOff() {
  SetActive(niezi, false);
  footController& foot = *_footController;
  // At most the first three wounds are switched off, the same range that ResetFoot switches on
  // again for the finish screen.
  for (std::size_t i = 0; i < foot.shangKou.size() && i < 3; ++i) SetActive(foot.shangKou[i], false);
  SetActive(foot.MianHua, false);
  RefreshFace();
  Rig* rig = RoleRig();
  if (!rig) return;
  RigExtension::SetAnimation(*rig, "7_qumianhua", false, 0, [self = Ref<QuChuMianHuaTool>(*this)] {
    if (self) self->After(0.5, [] { Finish(); });
  });
}

void QuChuMianHuaTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("niezi", niezi)("TriggerTransform", TriggerTransform);
}

// ---- the nail brace --------------------------------------------------------------------------------------------

void JIaoZhengQianJiaTool::OnInit() {
  FootTool::OnInit();
  Owns(_audioSource);
  if (!_footController || !jiaGouTi || !GameCamera::Ins()) return;
  StartRoutine(Play());
}

// Leads the hook to the nail, plays the first clip to its end and moves the camera back to the
// foot. BeginFitting then takes over, and the rest runs through Update and the clip callbacks
// instead of this routine.
Routine JIaoZhengQianJiaTool::Play() {
  footController& foot = *_footController;
  // Both parts are hidden before the camera moves; the hook is shown again only once the camera
  // has arrived.
  SetActive(qianjiajiaozhengqi, false);
  jiaGouTi->SetActive(false);
  GameCamera& cam = *GameCamera::Ins();
  cam.ResizeCamera(8, 0.5f, {}, Ease::OutQuad);
  MoveToolObj = jiaGouTi;
  isBoxCollider = false;
  isCurTool = true;
  accessToAll = 2;
  toolScale = 0.4f;
  co_await cam.FocusTo(glm::vec2(1, -7), 0.5f);
  jiaGouTi->SetActive(true);
  jiaogoutiTransform = Ref<Node>(jiaGouTi->FindDeep("jiaogoutichufa"));
  DragTarget = jiaGouTi;
  co_await MoveIn(0.63f, -0.42f, 0.5f, false);
  IsCanDrag = true;
  if (!jiaogoutiTransform || !foot.ZhiJiaTransform) co_return;
  co_await Reach(*jiaogoutiTransform, *foot.ZhiJiaTransform, 1.5f, {.dotLine = true});
  // Two runs of four sounds, 0.5 s apart, join into one: the first covers 0.5 to 2 s and the
  // second 2.5 to 4 s, over the clip awaited below.
  for (float first : {0.5f, 2.5f})
    TimerExtension::StartTimer(this, [sound = ClipAt(allAudioClips, 0)] { PlayOnce(sound); }, first, 4, 0.5f);
  jiaGouTi->SetActive(false);
  IsCanDrag = false;
  MoveOut(0.5f);
  co_await PlayRole("8_jiaozhengqianjia1");
  cam.ResizeCamera(7.5f, 0.5f, {}, Ease::OutQuad);
  if (foot.footCenter) co_await cam.FocusTo(*foot.footCenter, 0.5f);
  BeginFitting();
}

// Opens the hold phase: the hint is shown, the player's hold is awaited and the second clip
// starts. Update then pauses and resumes that clip until its end callback calls EndFitting.
void JIaoZhengQianJiaTool::BeginFitting() {
  if (!_footController) return;
  footController& foot = *_footController;
  // Only made ready here; Update starts the sound when the finger presses.
  _audioSource.Ready(ClipAt(allAudioClips, 1));
  SetActive(Logic::Global::UI::GameUI::HoldHand(), true);
  if (!foot.jianHou.empty()) SetActive(foot.jianHou[0], false);
  // Set before the clip starts, because the clip's end clears it. Set afterwards, it could stay on
  // after a clip that ended at once.
  _isStartPressCheck = true;
  holding_ = Awaits(Gesture::Hold);
  After(0.3, [this] { RefreshFace(); });
  if (Rig* rig = RoleRig())
    RigExtension::SetAnimation(*rig, "8_jiaozhengqianjia2", false, 0, [self = Ref<JIaoZhengQianJiaTool>(*this)] {
      if (self) self->EndFitting();
    });
  // Held back until the first press; a clip over by then is not held back at all.
  After(0.5, [this] {
    if (_isStartPressCheck) Role().PauseRig();
  });
}

// Holds the sound and the clip together, so neither runs ahead of the other. The base update comes
// before the test because it must run in the other phases too.
void JIaoZhengQianJiaTool::Update(float dt) {
  FootTool::Update(dt);
  if (!_isStartPressCheck) return;
  const Pointer& finger = Input::Get().GetPointer();
  if (finger.pressed) {
    _audioSource.Resume();
    Role().ResumeRig();
  } else if (finger.released) {
    _audioSource.Pause();
    Role().PauseRig();
  }
}

// Closes what BeginFitting opened, the flag, the awaited hold and the hint, and then plays the
// closing clip.
void JIaoZhengQianJiaTool::EndFitting() {
  // Cleared first, so that lifting the finger no longer makes Update pause the rig during the
  // closing clip.
  _isStartPressCheck = false;
  holding_.Withdraw();
  SetActive(Logic::Global::UI::GameUI::HoldHand(), false);
  Rig* rig = RoleRig();
  if (!rig) return;
  RigExtension::SetAnimation(*rig, "8_jiaozhengqianjia3_lichang", false, 0, [self = Ref<JIaoZhengQianJiaTool>(*this)] {
    if (!self) return;
    // The brace joins the record only after the closing clip, and the capture 0.1 s later brings
    // it onto the role.
    if (self->_footController) SetActive(self->_footController->jiaoZheng, true);
    // Finish is called before this delay is over, so the tool is tested again when the capture is
    // due.
    self->After(0.1, [self] {
      if (self) self->RefreshFace();
    });
    // If the finger was down when the fitting ended, the loop has kept playing through the closing
    // clip, as Update no longer pauses it.
    self->_audioSource.Pause();
    Finish();
  });
}

void JIaoZhengQianJiaTool::OnDrag() { DragAboveRaisedBottom(downCount); }

void JIaoZhengQianJiaTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("jiaGouTi", jiaGouTi)("qianjiajiaozhengqi", qianjiajiaozhengqi)("allAudioClips", allAudioClips);
}

}  // namespace velmo::Logic::Level6::HuLiTool
