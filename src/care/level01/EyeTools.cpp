// The entrance and the eyes: lenses out, false lashes and eyelid tapes peeled.
#include "care/level01/Tools.h"
#include "caretools/guide/DotLine.h"
#include "caretools/tool/StoryPopup.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "framework/camera/GameCamera.h"
#include "framework/config/ConfigMgr.h"
#include "framework/rig/RigExtension.h"
#include "framework/screen/UIMgr.h"

namespace velmo::Logic::Level1::HuLiTool {

VELMO_REGISTER(RuChangTool);
VELMO_REGISTER(YanBuHuLiTool);

// ---- the entrance ----------------------------------------------------------------------------------------------

void RuChangTool::OnInit() {
  GirlTool::OnInit();
  UIMgr::Close("LoadUI");
  if (!_roleLayer || Lacks({{!_roleLayer->mianBuCenter, "mianBuCenter"}, {!GameCamera::Ins(), "a game camera"}}))
    return;
  Refresh();
  StartRoutine(Play());
}

Routine RuChangTool::Play() {
  co_await PlayRole("0_kaichang");
  co_await Seconds(1);
  co_await PlayRole("1_ruchang");
  GameCamera& cam = *GameCamera::Ins();
  cam.FocusTo(*_roleLayer->mianBuCenter, 1);
  co_await cam.ResizeCamera(CameraSizeType::Size10, 1, {}, Ease::OutQuad);
  if (ConfigMgr::Ins().ConfigModel.shangYe3.huDongIsOpen) {
    Latch chosen;
    std::function<void()> go = [chosen] { chosen.Open(); };
    if (!OpenStoryPopup("SelectUI", ArgTuple(go, std::string("ID_180"), std::string("ID_181")))) go();
    co_await chosen;
  }
  UIMgr::Close("SelectUI");
  Ref<Rig> banner = Role().rigLevelTarget;
  if (banner) {
    banner->GetNode().SetActive(true);
    co_await banner->PlayToEnd(0, "animation");
    if (banner) banner->GetNode().SetActive(false);
  }
  // The entrance has no next button: it goes straight on.
  NextStep();
}

// ---- the eyes --------------------------------------------------------------------------------------------------

void YanBuHuLiTool::OnInit() {
  GirlTool::OnInit();
  if (objSlideHand) objSlideHand->SetActive(false);
  if (!_roleLayer ||
      Lacks({{!mainRig, "mainRig"},
             {!_roleLayer->eyeRight || !_roleLayer->eyeLeft, "eyeRight and eyeLeft"},
             {!_roleLayer->srJiajiemaoRight || !_roleLayer->srJiajiemaoLeft, "the false lashes"},
             {!_roleLayer->srShuangYanPiTieRight || !_roleLayer->srShuangYanPiTieLeft, "the eyelid tapes"},
             {!GameCamera::Ins(), "a game camera"}}))
    return;
  RigExtension::SetAnimation(*mainRig, "open_meitong");
  Grab(mainRig->GetNode());
  StartRoutine(Play());
}

// The lash sheet is laid when her clip stops at the lashes, so it can neither be peeled early nor be missed by a
// stop that comes before it would have loaded.
Latch YanBuHuLiTool::PeelLashes(SpriteRenderer& lashes) {
  Ref<SpriteRenderer> layer(lashes);
  DotLine::LoadDotLineRect(lashes.GetNode(), false, 1);
  if (objSlideHand) objSlideHand->SetActive(true);
  return Peel(
      lashes, 1.7f, [clip = audioSiChe] { PlayOnce(clip); },
      [layer](Node*) {
        if (layer) layer->GetNode().SetActive(false);
      });
}

Routine YanBuHuLiTool::Play() {
  RoleLayers& layers = *_roleLayer;
  GameCamera& cam = *GameCamera::Ins();

  // The right eye: the lens, then her lashes and tape as her clip stops at them.
  cam.ResizeCamera(5, 1.3f, {}, Ease::OutQuad);
  co_await cam.FocusTo(*layers.eyeRight, 1.3f);
  co_await MoveIn(0, -0.24f);
  co_await Reach(*layers.eyeRight, 0.25f, {.dotLine = true});
  IsCanDrag = false;
  co_await MoveTo(*DragTarget, layers.eyeRight->WorldPosition() - glm::vec3(0, 0.56f, 0), 0.25);
  After(0.6, [clip = audioZhaiMeiTong] { PlayOnce(clip); });
  Role().SetAnimation("2_zhaimeitong");
  TakeLensOut();
  co_await ArmStop();
  co_await OnStartRightJieMao();
  co_await OnStartRightShuangYanPi();

  // The left eye, at her clip's second stop.
  co_await ArmStop();
  co_await OnStartLeftMeiTong();
  co_await OnStartLeftJieMao();
  co_await OnStartLeftShuangYanPi();
  Finish();
}

// The remover plays its pull and is put away once the lens is out.
void YanBuHuLiTool::TakeLensOut() {
  Ref<Rig> remover = mainRig;
  RigExtension::SetAnimation(*mainRig, "action_meitong", false, 0, [remover] {
    if (remover) remover->GetNode().SetActive(false);
  });
}

// Peels an eyelid tape under its guide; the hint and the guide go when it is off, and her clip goes on.
Routine YanBuHuLiTool::PeelTape(Ref<SpriteRenderer> tape) {
  DotLine::Unload();
  DotLine::LoadDotLineRect(tape->GetNode(), false, 1);
  co_await Peel(
      *tape, 1.7f, [clip = audioSiChe] { PlayOnce(clip); },
      [tape](Node*) {
        if (tape) tape->GetNode().SetActive(false);
      });
  if (objSlideHand) objSlideHand->SetActive(false);
  DotLine::Unload();
  Role().ResumeRig();
}

// Her clip's first stop: the right false lashes are peeled.
Routine YanBuHuLiTool::OnStartRightJieMao() {
  log::Debug("开始摘右睫毛");
  Role().HideSlot("01_z_wzy_sypt_02");
  _roleLayer->srShuangYanPiTieRight->GetNode().SetActive(true);
  co_await PeelLashes(*_roleLayer->srJiajiemaoRight);
}

Routine YanBuHuLiTool::OnStartRightShuangYanPi() { co_await PeelTape(_roleLayer->srShuangYanPiTieRight); }

// Her clip's second stop: the camera goes to the left eye and the lens comes out there; ends at the third stop.
Routine YanBuHuLiTool::OnStartLeftMeiTong() {
  RoleLayers& layers = *_roleLayer;
  co_await GameCamera::Ins()->FocusTo(*layers.eyeLeft, 1);
  mainRig->GetNode().SetActive(true);
  RigExtension::SetAnimation(*mainRig, "open_meitong");
  co_await MoveIn(0, -0.24f);
  IsCanDrag = true;
  co_await Reach(*layers.eyeLeft, 0.25f, {.dotLine = true});
  DotLine::Unload();
  IsCanDrag = false;
  Latch atLeftLashes = ArmStop();
  co_await MoveTo(*DragTarget, layers.eyeLeft->WorldPosition() - glm::vec3(0, 0.56f, 0), 0.25);
  After(0.6, [clip = audioZhaiMeiTong] { PlayOnce(clip); });
  Role().ResumeRig();
  TakeLensOut();
  co_await atLeftLashes;
}

// Her clip's third stop: the left false lashes are peeled.
Routine YanBuHuLiTool::OnStartLeftJieMao() {
  _roleLayer->srShuangYanPiTieLeft->GetNode().SetActive(true);
  Role().HideSlot("01_z_wzy_sypt_01");
  co_await PeelLashes(*_roleLayer->srJiajiemaoLeft);
}

// The left tape, then the camera back out to her face.
Routine YanBuHuLiTool::OnStartLeftShuangYanPi() {
  co_await PeelTape(_roleLayer->srShuangYanPiTieLeft);
  GameCamera& cam = *GameCamera::Ins();
  cam.ResizeCamera(9, 0.5f, {}, Ease::OutQuad);
  if (_roleLayer->mianBuCenter) co_await cam.FocusTo(*_roleLayer->mianBuCenter, 0.5f);
}

void YanBuHuLiTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("objSlideHand", objSlideHand)("audioZhaiMeiTong", audioZhaiMeiTong)("audioSiChe", audioSiChe);
}

}  // namespace velmo::Logic::Level1::HuLiTool
