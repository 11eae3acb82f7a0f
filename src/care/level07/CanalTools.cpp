// The turn into the ear canal and the five pieces of wax taken out with tweezers, in order.
#include "care/level07/Tools.h"
#include "caretools/endcompare/CaptureTool.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "framework/camera/GameCamera.h"
#include "framework/rig/RigExtension.h"

namespace velmo::Logic::Level7::HuLiTool {

VELMO_REGISTER(QingLiDingNing1Tool);

// The index ties each entry to the piece with the same place in allDingNings: the clip that Play
// runs for it and the slot it hides afterwards. For n = 2, allDingNings[2] goes off,
// "7dingning1_pian1" plays and "pian_1" is hidden, so a change of order must be made in both
// lists.
const WaxPiece kWaxPieces[5] = {{"7dingning1_kuai1", "kuai_1"},
                                {"7dingning1_kuai2", "kuai_2"},
                                {"7dingning1_pian1", "pian_1"},
                                {"7dingning1_pian2", "pian_2"},
                                {"7dingning1_pian3", "pian_3"}};

void QingLiDingNing1Tool::OnInit() {
  EarTool::OnInit();
  if (!_earController) return;
  earController& ear = *_earController;
  // The size is tested first and the loop stops at the first empty reference, so a list shorter
  // than five is not indexed. A short list and a list with a gap are reported by the same entry
  // below.
  bool pieces = ear.allDingNings.size() >= 5;
  for (std::size_t i = 0; pieces && i < 5; ++i) pieces = static_cast<bool>(ear.allDingNings[i]);
  if (Lacks({{!neiZi, "neiZi"},
             {!ear.neiZiDongHua, "neiZiDongHua"},
             {!ear.cameraCenter4, "cameraCenter4"},
             {!ear.cameraCenter3_, "cameraCenter3_"},
             {!ear.Step4, "Step4"},
             {!ear.temErDao, "temErDao"},
             {!pieces, "five pieces of wax (allDingNings)"},
             {!GameCamera::Ins(), "a game camera"}}))
    return;
  neiZiDongHua = ear.neiZiDongHua;
  cameraCenter = ear.cameraCenter4;
  erDao = ear.erDao;
  // Play turns this rig on again once temErDao has grown in and gone off.
  neiZiDongHua->GetNode().SetActive(false);
  StartRoutine(Play());
}

Routine QingLiDingNing1Tool::Play() {
  earController& ear = *_earController;
  GameCamera& cam = *GameCamera::Ins();
  SetActive(ear.Step1, false);
  SetActive(ear.step2, false);
  SetActive(ear.roleProfile, true);
  cam.ResizeCamera(3.6f, 0.5f, {}, Ease::OutQuad);
  co_await cam.FocusTo(*ear.cameraCenter3_, 0.5f);
  // There is no wait between these switches, so Step4 takes over from step3 and the profile within
  // one run of the routine.
  ear.Step4->SetActive(true);
  if (ear.step4BackGround) FadeTo(*ear.step4BackGround, 0.5f, 0.5).OwnedBy(*this);
  SetActive(ear.step3, false);
  SetActive(ear.roleProfile, false);
  // The size changes with a duration of 0, while the focus still takes half a second.
  cam.ResizeCamera(18, 0);
  co_await cam.FocusTo(*cameraCenter, 0.5f);
  DragTarget = neiZi;
  MoveToolObj = neiZi;
  isCurTool = false;
  accessToAll = 1;
  ear.temErDao->SetActive(true);
  co_await ScaleTo(*ear.temErDao, 1, 0.5).OwnedBy(*this);
  ear.temErDao->SetActive(false);
  neiZiDongHua->GetNode().SetActive(true);
  RefreshFace();
  neiZi->SetActive(true);
  for (piece_ = 0; piece_ < 5; ++piece_) {
    // The delayed callback below captures this copy by value, because piece_ moves on with the
    // loop.
    const auto n = static_cast<std::size_t>(piece_);
    co_await MoveIn(0, -0.2f, 0.5f, false);
    // OnInit tested the reference, but the routine has waited several times since, so it is tested
    // again before it is dereferenced.
    if (!ear.allDingNings[n]) co_return;
    co_await Reach(*ear.allDingNings[n], 2, {.dotLine = true});
    neiZi->SetActive(false);
    ear.allDingNings[n]->SetActive(false);
    RefreshFace();
    After(1, [this] { PlayOnce(qingLiDingNingAudio); });
    co_await neiZiDongHua->PlayToEnd(0, kWaxPieces[n].clip);
    // The slot is hidden just after the clip ends. neiZi returns after pieces 0 to 3 for the next
    // reach; after n = 4 it stays off because no piece is left.
    After(0.01, [this, n] {
      if (neiZiDongHua) RigExtension::HideSlot(*neiZiDongHua, kWaxPieces[n].slot, 0);
      if (n < 4) SetActive(neiZi, true);
    });
  }
  SetActive(neiZi, false);
  Finish();
  // These switches wait for the next step's start, so the stage does not change between Finish and
  // that event. The record may be gone by then and is tested again.
  OnLeave([this] {
    if (!_earController) return;
    earController& e = *_earController;
    SetActive(NodeOf(e.erDao_SuiSui), true);
    SetActive(e.pai_SuiSui, false);
    SetActive(e.pai_HongZhong, false);
    RefreshFace();
  });
}

// Copies erDaoTemplate into the rig's "erdao". It does nothing when a part is absent, so Play
// calls it without tests: once before the first piece, then after each piece has been switched
// off.
void QingLiDingNing1Tool::RefreshFace() {
  CaptureTool* capture = CaptureTool::Ins();
  if (!capture || !_earController || !_earController->erDaoTemplate || !neiZiDongHua) return;
  capture->CaptureInto(*_earController->erDaoTemplate, *neiZiDongHua, "erdao");
}

void QingLiDingNing1Tool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("neiZi", neiZi)("qingLiDingNingAudio", qingLiDingNingAudio);
}

}  // namespace velmo::Logic::Level7::HuLiTool
