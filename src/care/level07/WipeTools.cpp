// The alcohol dip and the four wiping tools: dirt, hair, crumbs and ointment.
#include "care/level07/Tools.h"
#include "caretools/guide/DotLine.h"
#include "caretools/paint/DrawableExt.h"
#include "caretools/tool/AlcoholDip.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "framework/camera/GameCamera.h"
#include "framework/events/EventMgr.h"
#include "framework/rig/RigExtension.h"
#include "framework/timers/TimerMgr.h"

namespace velmo::Logic::Level7::HuLiTool {

// Runs one tool that dips cotton in alcohol and four that wipe a layer of the ear. The wiping
// tools share WipeTool::Play: OnInit lets Spec fill spec_, then Play frames the ear, brings the
// brush in, runs StartActions and waits in Paint until the layer is done. During that wait Paint's
// callbacks lead to Press and Release, which drive the sound and the moving parts. Won then
// settles the layer before the brush leaves and the step finishes. held_ ties the callbacks to
// Update, which catches releases the painting did not report.
VELMO_REGISTER(XiaoDuZhunBeiTool);
VELMO_REGISTER(ErDuoXiaoDuTool);
VELMO_REGISTER(QiLiWaiErKuoErMaoTool);
VELMO_REGISTER(QingLiDingNing2Tool);
VELMO_REGISTER(QingLiDingNing3Tool);

// ---- the alcohol dip -------------------------------------------------------------------------------------------

void XiaoDuZhunBeiTool::OnInit() {
  EarTool::OnInit();
  // Play dereferences TriggerTransform and hands the rest on untested, so it starts only when all
  // of them are there. mianHua is not listed because Play tests it itself.
  if (Lacks({{!jiuJingNieZi, "jiuJingNieZi"},
             {!jiuJingRig, "jiuJingRig"},
             {!TriggerTransform, "TriggerTransform"},
             {!JiuJingTransform, "JiuJingTransform"},
             {nieZiTriggerList.empty(), "points on the tweezers (nieZiTriggerList)"},
             {!jiuJingCenter, "jiuJingCenter"},
             {!GameCamera::Ins(), "a game camera"}}))
    return;
  StartRoutine(Play());
}

Routine XiaoDuZhunBeiTool::Play() {
  co_await AlcoholDip::BringIn(*this, jiuJingRig, jiuJingNieZi, jiuJingCenter);
  if (!mianHua.empty()) SetActive(mianHua[0], true);
  co_await MoveIn(0, -0.55f, 0.5f, false);
  bool reached = false;
  // The callback sets a flag in the coroutine's own frame, which stays alive while WaitUntil polls
  // it. The soak therefore starts only after the tweezers have come within reach of the alcohol.
  StartDistanceCheck(
      *TriggerTransform, JiuJingTransform.Get(), 1.5f, [&reached] { reached = true; }, true, false, false,
      &nieZiTriggerList);
  co_await WaitUntil([&reached] { return reached; });
  co_await AlcoholDip::Soak(*this, jiuJingRig, jiuJingNieZi, audioClips);
  Finish();
  MoveOut(0.5f);
}

void XiaoDuZhunBeiTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("jiuJingNieZi", jiuJingNieZi)("TriggerTransform", TriggerTransform)("jiuJingRig", jiuJingRig)(
      "JiuJingTransform", JiuJingTransform)("mianHua", mianHua)("jiuJingCenter", jiuJingCenter)(
      "audioClips", audioClips)("nieZiTriggerList", nieZiTriggerList);
}

// ---- the wiping pattern ----------------------------------------------------------------------------------------

void WipeTool::OnInit() {
  EarTool::OnInit();
  Owns(_audioSource);
  _drawableExt = Ref<DrawableExt>(GetNode().Get<DrawableExt>());
  // Spec dereferences the record without a test, so a missing one must stop the setup here.
  if (!_earController ||
      Lacks({{!_drawableExt, "a painter on the tool (DrawableExt)"}, {!GameCamera::Ins(), "a game camera"}}))
    return;
  // Spec also sets drag options on the tool and may switch nodes on, so these effects stand even
  // if the next check ends the setup.
  if (!Spec(spec_)) return;
  if (Lacks({{!spec_.brush, "the brush"}, {!spec_.painted, "the layer to paint"}, {!spec_.focus, "the camera focus"}}))
    return;
  // Without a separate point the painting follows the brush node itself; this matters for the
  // suction device, whose point is a field of its own.
  if (!spec_.brushPoint) spec_.brushPoint = spec_.brush;
  SetActive(spec_.stageOn, true);
  StartRoutine(Play());
}

// Ends at once, so Play goes straight on to painting unless a tool overrides it, as the ointment
// step does.
Routine WipeTool::StartActions() { co_return; }

Routine WipeTool::Play() {
  GameCamera& cam = *GameCamera::Ins();
  // The zoom is not awaited and runs beside the focus. With the hair step's focusTime of 0 the
  // brush can come in while the 0.5 second zoom is still going.
  cam.ResizeCamera(spec_.size, 0.5f, {}, Ease::OutQuad);
  co_await cam.FocusTo(*spec_.focus, spec_.focusTime);
  spec_.brush->SetActive(true);
  DragTarget = spec_.brush;
  co_await MoveIn(spec_.moveIn.x, spec_.moveIn.y, 0.5f, false);
  co_await StartActions();
  // Frames have passed in the awaits above, so the references are tested again before they are
  // dereferenced.
  if (!spec_.painted || !spec_.brushPoint) co_return;
  // A tool that returns false here starts its own loop in Press; for the others the loop waits
  // paused until the first press resumes it.
  if (ReadyLoop()) _audioSource.Ready(LoopClip());
  if (spec_.guideBox) DotLine::LoadDotLineRect(spec_.painted->GetNode(), false, 1);
  if (spec_.holdHint) EventMgr::Notify(EGameUI::OpenRigWuXianShou);
  timerID = StartProgressTimer(*_drawableExt);
  // The routine rests here until the painter is won. held_ changes before Press or Release is
  // called, so Update sees the new state even if an override does more work.
  co_await Paint(*_drawableExt, *spec_.painted, *spec_.brushPoint,
                 {.mouseDownCb =
                      [this] {
                        held_ = true;
                        Press();
                      },
                  .mouseUpCb =
                      [this] {
                        held_ = false;
                        Release();
                      }});
  // Cleared whatever the last callback left, so Update cannot call Release on a step that is
  // already won.
  held_ = false;
  _audioSource.Pause();
  Won();
  if (spec_.holdHint) EventMgr::Notify(EGameUI::CloseRigWuXianShou);
  // The timer ends before the bar is hidden, so no later tick can update a hidden bar.
  TimerMgr::EndTimer(timerID);
  EventMgr::Notify(EGameUI::HideProgress);
  MoveOut(0.5f);
  Finish();
}

// A release over a control is not the painting's, yet the finger is up: the loop and the tool stop as on a release.
void WipeTool::Update(float dt) {
  EarTool::Update(dt);
  // The painting's own release clears held_, so this goes on only when the pointer is up and that
  // release has not come.
  if (!held_ || Input::Get().GetPointer().down) return;
  held_ = false;
  Release();
}

// ---- the dirt --------------------------------------------------------------------------------------------------

bool ErDuoXiaoDuTool::Spec(WipeSpec& s) {
  // WipeTool::OnInit has already tested the record when it calls Spec.
  earController& ear = *_earController;
  // Fields left out take WipeSpec's defaults: here a focusTime of 0.5 and no guide box.
  s = {.stageOn = ear.step2,
       .size = 6.5f,
       .focus = ear.xiaoDuCameraCenter2,
       .brush = nieZi,
       .brushPoint = nieZi,
       .moveIn = {0.3f, -0.12f},
       .painted = ear.wuGou,
       .holdHint = true};
  MoveToolObj = nieZi;
  isCurTool = false;
  accessToAll = 1;
  return true;
}

// The dirt layer goes at once, but its stage stays until the player moves on. That can be much
// later, so the callback tests the record again.
void ErDuoXiaoDuTool::Won() {
  if (spec_.painted) spec_.painted->GetNode().SetActive(false);
  OnLeave([this] {
    if (_earController) SetActive(_earController->step2, false);
  });
}

void ErDuoXiaoDuTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("nieZi", nieZi)("tuMoWaiErKuo", tuMoWaiErKuo);
}

// ---- the hair --------------------------------------------------------------------------------------------------

bool QiLiWaiErKuoErMaoTool::Spec(WipeSpec& s) {
  earController& ear = *_earController;
  s = {.size = 6,
       .focus = ear.yunDaoCameraCenter2,
       .focusTime = 0,
       .brush = yunDao,
       .brushPoint = yunDao,
       .moveIn = {0.3f, -0.12f},
       .painted = ear.erMao,
       .guideBox = true,
       .holdHint = true};
  MoveToolObj = yunDao;
  isCurTool = false;
  isBoxCollider = true;
  accessToAll = 1;
  toolScale = 0.4f;
  return true;
}

// Only the first two pieces follow the finger: with five in the list, 0 and 1 are switched and 2
// to 4 are left alone. Release uses the same limit.
void QiLiWaiErKuoErMaoTool::Press() {
  WipeTool::Press();
  for (std::size_t i = 0; i < erMao_DiaoLuoWu.size() && i < 2; ++i) SetActive(erMao_DiaoLuoWu[i], true);
}

void QiLiWaiErKuoErMaoTool::Release() {
  WipeTool::Release();
  for (std::size_t i = 0; i < erMao_DiaoLuoWu.size() && i < 2; ++i) SetActive(erMao_DiaoLuoWu[i], false);
}

// Hides the whole list, not just the two that Press shows, so no piece stays visible if the win
// comes while hair is falling.
void QiLiWaiErKuoErMaoTool::Won() {
  for (auto& hair : erMao_DiaoLuoWu) SetActive(hair, false);
  if (spec_.painted) spec_.painted->GetNode().SetActive(false);
}

void QiLiWaiErKuoErMaoTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("yunDao", yunDao)("tuMoWaiErKuo", tuMoWaiErKuo)("erMao_DiaoLuoWu", erMao_DiaoLuoWu);
}

// ---- the crumbs ------------------------------------------------------------------------------------------------

bool QingLiDingNing2Tool::Spec(WipeSpec& s) {
  earController& ear = *_earController;
  // Tested before the lines below take the device's node. OnInit's own check of the brush would
  // come too late.
  if (Lacks({{!xiChengQi, "xiChengQi"}})) return false;
  SetActive(NodeOf(ear.erDao_SuiSui), true);
  SetActive(NodeOf(ear.hongZhong_6), true);
  // The whole device is dragged, while the painting follows XiChenQiTransform.
  s = {.size = 25,
       .focus = ear.cameraCenter4,
       .brush = Ref<Node>(xiChengQi->GetNode()),
       .brushPoint = XiChenQiTransform,
       .moveIn = {0, -0.5f},
       .painted = ear.erDao_SuiSui,
       .guideBox = true};
  MoveToolObj = Ref<Node>(xiChengQi->GetNode());
  isBoxCollider = true;
  isCurTool = false;
  accessToAll = 2;
  toolScale = 0.7f;
  return true;
}

// A fresh loop at each press, the last one stopped first, so no press or lost release leaves two playing.
void QingLiDingNing2Tool::Press() {
  _audioSource.Start(audioClip);
  if (!xiChengQi) return;
  // Each press and release takes a new number. If a press takes 1 and a quick release takes 2, the
  // opening clip's callback still holds 1 and does nothing, so it neither shows dingNing nor
  // replaces the closing clip.
  const int serial = ++serial_;
  xiChengQi->Play(
      0, "1xichenqi_kai", false,
      [this, serial] {
        if (serial != serial_ || !xiChengQi) return;
        SetActive(dingNing, true);
        xiChengQi->Play(0, "2xichenqi_gongzuo", false);
      },
      *this);
}

// Stops the loop instead of pausing it, since the next press starts a new one. dingNing stays
// until the closing clip ends, and a press before then keeps it on.
void QingLiDingNing2Tool::Release() {
  _audioSource.Stop();
  if (!xiChengQi) return;
  const int serial = ++serial_;
  xiChengQi->Play(
      0, "3xichenqi_guan", false,
      [this, serial] {
        if (serial == serial_) SetActive(dingNing, false);
      },
      *this);
}

// serial_ is left as it is, so a closing clip still under way can hide dingNing when it ends.
void QingLiDingNing2Tool::Won() {
  _audioSource.Stop();
  if (spec_.painted) spec_.painted->GetNode().SetActive(false);
}

void QingLiDingNing2Tool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("xiChengQi", xiChengQi)("XiChenQiTransform", XiChenQiTransform)("dingNing", dingNing)("audioClip", audioClip);
}

// ---- the ointment ----------------------------------------------------------------------------------------------

bool QingLiDingNing3Tool::Spec(WipeSpec& s) {
  earController& ear = *_earController;
  // The rig is first needed in StartActions, but a missing one is caught here, before the camera
  // moves.
  if (Lacks({{!ear.neiZiDongHua, "neiZiDongHua"}})) return false;
  s = {.size = 18,
       .focus = ear.cameraCenter4,
       .brush = mianHuaBang,
       .brushPoint = mianHuaBang,
       .moveIn = {0, -0.21f},
       .painted = ear.yaoGao,
       .guideBox = true,
       .holdHint = true};
  return true;
}

Routine QingLiDingNing3Tool::StartActions() {
  if (!_earController || !_earController->neiZiDongHua || _animationName.empty()) co_return;
  // Play awaits StartActions, so painting cannot begin until this clip has ended. The record is
  // tested again afterwards because it may have gone meanwhile.
  co_await _earController->neiZiDongHua->PlayToEnd(0, _animationName[0]);
  // The ointment layer is there from the painting's start, drawn only where the swab has been.
  if (_earController) SetActive(NodeOf(_earController->yaoGao), true);
}

void QingLiDingNing3Tool::Won() {
  DotLine::Unload();
  if (!_earController) return;
  earController& ear = *_earController;
  // This layer fades instead of vanishing like those of the other wiping tools, over the same 0.5
  // seconds that MoveOut gets right after Won.
  if (ear.yaoGao) {
    ear.yaoGao->GetNode().SetActive(true);
    FadeTo(*ear.yaoGao, 0, 0.5).OwnedBy(*this);
  }
  if (ear.hongZhong_6) FadeTo(*ear.hongZhong_6, 0, 0.5).OwnedBy(*this);
  OnLeave([this] {
    if (_earController) SetActive(_earController->Step4, false);
  });
}

void QingLiDingNing3Tool::OnDrag() { DragAboveRaisedBottom(downCount); }

void QingLiDingNing3Tool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("mianHuaBang", mianHuaBang)("audioClip", audioClip)("downCount", downCount);
}

}  // namespace velmo::Logic::Level7::HuLiTool
