// The opening, the makeup remover and the alcohol swab.
#include "care/level03/Tools.h"
#include "caretools/endcompare/CaptureTool.h"
#include "caretools/tool/StoryPopup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/audio/AudioMgr.h"
#include "framework/camera/GameCamera.h"
#include "framework/input/VibrateTool.h"
#include "framework/rig/RigExtension.h"
#include "framework/screen/UIMgr.h"
#include "framework/stage/StageExtension.h"
#include "framework/timers/TimerMgr.h"

namespace velmo::Logic::Level3::HuLiTool {

// Runs the opening with its story popup, then the makeup remover and the alcohol swab. Each tool
// checks its references in OnInit and leaves the rest to a routine that awaits clips and gestures
// in turn. The two mouth tools end alike: the held object disappears, the mouth is reset and given
// its new layer, the face is refreshed, and the girl's clip plays before Finish. The opening moves
// on by itself with NextStep.
VELMO_REGISTER(RuChangTool);
VELMO_REGISTER(XieChunZhuangTool);
VELMO_REGISTER(JiuJingMianTool);

namespace {

// Dereferences the camera untested, so call it only once Ready has returned true.
GameCamera& Cam() { return *GameCamera::Ins(); }

// The layer is tested first because the list for Lacks reads through it.
bool Ready(const GirlTool& tool, const Ref<RoleLayer>& layer) {
  return layer && !tool.Lacks({{!layer->zuiBuPosMark, "zuiBuPosMark"},
                               {!layer->mianBuCenter, "mianBuCenter"},
                               {!GameCamera::Ins(), "a game camera"}});
}

}  // namespace

// ---- opening ---------------------------------------------------------------------------------------------------

void RuChangTool::OnInit() {
  GirlTool::OnInit();
  if (!Role3Controller::Ins()) return;
  _rigLevelTarget = Role().rigLevelTarget;
  // Done before the rigs are checked, so the loading screen closes even when the opening can't
  // play.
  UIMgr::Close("LoadUI");
  RefreshFace();
  if (Lacks({{!_rigLevelTarget, "rigLevelTarget"}, {!RoleRig(), "the girl's rig"}})) return;
  StartRoutine(Play());
}

Routine RuChangTool::Play() {
  co_await RoleRig()->PlayToEnd(0, "0_tengtong");
  Latch chosen;
  std::function<void()> go = [chosen] { chosen.Open(); };
  // If the popup doesn't open, nobody would ever call go, so it is called here and the routine
  // carries on without the story. This relies on copies of the latch sharing one state, and on a
  // latch that is already open letting the wait through.
  if (!OpenStoryPopup("SelectUI", ArgTuple(go, std::string("ID_200"), std::string("ID_201")))) go();
  co_await chosen;
  _rigLevelTarget->GetNode().SetActive(true);
  co_await _rigLevelTarget->PlayToEnd(0, "animation");
  _rigLevelTarget->GetNode().Destroy();
  NextStep();
  UnloadTool();
  // The controller is tested again because the step has already changed by now.
  if (Role3Controller::Ins()) Role().Hide();
}

// ---- makeup remover --------------------------------------------------------------------------------------------

void XieChunZhuangTool::OnInit() {
  GirlTool::OnInit();
  if (xieZhuangMianShi) StageExtension::SetHide(*xieZhuangMianShi);
  if (!Ready(*this, _roleLayer) || Lacks({{!xieZhuangMianGan, "xieZhuangMianGan"},
                                          {!xieZhuangMianShi, "xieZhuangMianShi"},
                                          {!checkArea, "checkArea"},
                                          {!mainRig, "mainRig"}}))
    return;
  Role().Hide();
  Cam().FocusReset(0);
  Cam().ResizeCamera(18, 0);
  StartRoutine(Play());
}

Routine XieChunZhuangTool::Play() {
  DragTarget = xieZhuangMianGan;
  Grab(*xieZhuangMianGan, false, 2);
  // The pad can be dragged to the pump while it still slides in.
  MoveIn({}, 0.5f, 0, -0.65f, true);
  co_await Reach(*checkArea, 1, {.dotLine = true, .snap = true});
  // The first pad is done once it reaches the pump. The rig's clip takes over, and a second node,
  // xieZhuangMianShi, is the pad held in the close-up.
  StageExtension::SetHide(*xieZhuangMianGan);
  Sound(soundAnYa);
  co_await mainRig->PlayToEnd(0, "action_1");

  Cam().FocusTo(*_roleLayer->mianBuCenter, 0);
  Cam().ResizeCamera(5, 0);
  Role().Show();
  mainRig->GetNode().SetActive(false);
  StageExtension::SetShow(*xieZhuangMianShi);
  DragTarget = xieZhuangMianShi;
  Grab(*xieZhuangMianShi, false, 2);
  co_await MoveIn(0, -0.45f);
  co_await ReachMouth(false);

  VibrateTool::VibrateTransient(100, 20);
  StageExtension::SetHide(*xieZhuangMianShi);
  _roleLayer->ResetZuiBu();
  if (_roleLayer->zuiYingSiPiPaoZhen) _roleLayer->zuiYingSiPiPaoZhen->GetNode().SetActive(true);
  // Refreshed after the reset and the new layer, so that the face is taken with both in place.
  RefreshFace();
  PlayedSound wiping = Sound(soundZuiXieZhuang, true);
  // The sound ends 2.8 seconds in, on its own timer and not with the clip. The lambda holds a copy
  // of the handle and is mutable so that Stop can be called on it.
  After(2.8, [wiping]() mutable { wiping.Stop(); });
  co_await RoleRig()->PlayToEnd(0, "1_zuibaxiezhuang");
  Finish();
}

void XieChunZhuangTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("xieZhuangMianGan", xieZhuangMianGan)("xieZhuangMianShi", xieZhuangMianShi)("checkArea", checkArea)(
      "soundAnYa", soundAnYa)("soundZuiXieZhuang", soundZuiXieZhuang);
}

// ---- alcohol swab ----------------------------------------------------------------------------------------------

void JiuJingMianTool::OnInit() {
  GirlTool::OnInit();
  // The tool's node stays off while the camera moves in, and also when one of the checks below
  // fails.
  GetNode().SetActive(false);
  if (!Ready(*this, _roleLayer) || Lacks({{!clickCheckArea, "clickCheckArea"}, {!mainRig, "mainRig"}})) return;
  clickCheckArea->SetActive(true);
  Cam().FocusTo(*_roleLayer->mianBuCenter, 0.5f);
  // Here the rig itself is the held tool, so there is no separate node to show or hide.
  Grab(mainRig->GetNode(), true, 2, 0.5f);
  // Its routine starts once it is active again, when the camera has come close.
  Ref<JiuJingMianTool> self(*this);
  Cam().ResizeCamera(5, 0.5f, [self] {
    if (!self) return;
    self->GetNode().SetActive(true);
    self->StartRoutine(self->Play());
  });
}

Routine JiuJingMianTool::Play() {
  co_await MoveIn(0, -0.45f);
  co_await Tap(*clickCheckArea);
  // The tap has done its work, so the area is switched off before the opening clip plays.
  clickCheckArea->SetActive(false);
  Sound(soundSiKai);
  co_await mainRig->PlayToEnd(0, "action_0");
  co_await ReachMouth(true);

  VibrateTool::VibrateTransient(100, 20);
  // Hiding the rig takes the swab out of the player's hand; from here the girl's own clip shows
  // the rest.
  mainRig->GetNode().SetActive(false);
  _roleLayer->ResetZuiBu();
  if (_roleLayer->zuiSiPiPaoZhen) _roleLayer->zuiSiPiPaoZhen->GetNode().SetActive(true);
  RefreshFace();
  PlayedSound dabbing = Sound(soundZuiXiaoDu, true);
  After(3.3, [dabbing]() mutable { dabbing.Stop(); });
  co_await RoleRig()->PlayToEnd(0, "2_jiujingxiaodu");
  Finish();
}

void JiuJingMianTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("clickCheckArea", clickCheckArea)("soundSiKai", soundSiKai)("soundZuiXiaoDu", soundZuiXiaoDu);
}

}  // namespace velmo::Logic::Level3::HuLiTool
