// The hot compress, the acne needle and the blackheads.
#include <algorithm>

#include "care/level01/Tools.h"
#include "caretools/guide/DotLine.h"
#include "caretools/paint/DrawableExt.h"
#include "caretools/select/ToolSelectUI.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/camera/GameCamera.h"
#include "framework/input/VibrateTool.h"
#include "framework/rig/RigExtension.h"

namespace velmo::Logic::Level1::HuLiTool {

VELMO_REGISTER(ReFuTool);
VELMO_REGISTER(QuDouTool);
VELMO_REGISTER(QuFenCiTool);

// ---- the hot compress ------------------------------------------------------------------------------------------

void ReFuTool::OnInit() {
  GirlTool::OnInit();
  // _roleLayer is tested before the list because the list's entries read through it. Play runs
  // only when all of these are present, which is why it uses them without checking again.
  if (!_roleLayer || Lacks({{!mainRig, "mainRig"},
                            {!objDotLineArea, "objDotLineArea"},
                            {!objReFuMian, "objReFuMian"},
                            {!_roleLayer->srReFuBiZi || !_roleLayer->srReFuXiaBa, "the nose and chin patches"},
                            {!_roleLayer->mianBuCenter, "mianBuCenter"},
                            {!GameCamera::Ins(), "a game camera"}}))
    return;
  StartRoutine(Play());
}

Routine ReFuTool::Play() {
  GameCamera& cam = *GameCamera::Ins();
  Role().Hide();
  DragTarget = objReFuMian;
  Grab(*objReFuMian);
  objReFuMian->SetWorldPosition({3.38f, -8.2f, 0});
  cam.Set(18, {0, 0}, 0);
  IsCanDrag = true;
  // The towel must come within 1 unit of the dotted area before the soaking clip and its sound
  // start.
  co_await Reach(*objDotLineArea, 1, {.dotLine = true, .snap = true});
  DotLine::Unload();
  objReFuMian->SetActive(false);
  PlayOnce(audioClipShiZhong);
  co_await mainRig->PlayToEnd(0, "action_1");
  co_await Seconds(0.8);

  co_await OnStartReFuBiZi();
  co_await OnStartReFuXiaBa();
  Finish();
}

// The soaked towel, on her face: first on her nose.
Routine ReFuTool::OnStartReFuBiZi() {
  // The towel's own rig gives way to the girl, who was hidden during the soaking. Both camera
  // moves take 0 seconds, so the view cuts to her face and does not glide there.
  GameCamera& cam = *GameCamera::Ins();
  cam.FocusTo(*_roleLayer->mianBuCenter, 0);
  cam.ResizeCamera(CameraSizeType::Size10, 0);
  Role().Show();
  mainRig->GetNode().SetActive(false);
  co_await Compress(_roleLayer->srReFuBiZi, -0.45f, "7_refuxiababizi2");
}

Routine ReFuTool::OnStartReFuXiaBa() { co_await Compress(_roleLayer->srReFuXiaBa, -0.6f, "7_refuxiababizi3"); }

Routine ReFuTool::Compress(Ref<SpriteRenderer> patch, float y, const char* clip) {
  // Each pass ends with the towel hidden, and so does the soaking, so it has to be shown again
  // before it moves in.
  objReFuMian->SetActive(true);
  co_await MoveIn(0, y);
  // The patch is held as a Ref and tested after the wait, since the scene may have dropped it
  // while the towel was moving in.
  if (!patch) co_return;
  co_await Reach(patch->GetNode(), 1, {.dotLine = true, .snap = true});
  DotLine::Unload();
  VibrateTool::VibrateTransient(100, 20);
  IsCanDrag = false;
  // Her clip lays the towel on and takes it off.
  objReFuMian->SetActive(false);
  co_await PlayRole(clip);
}

void ReFuTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("objDotLineArea", objDotLineArea)("objReFuMian", objReFuMian)("audioClipShiZhong", audioClipShiZhong);
}

// ---- the acne needle -------------------------------------------------------------------------------------------

void QuDouTool::OnInit() {
  GirlTool::OnInit();
  // The needles are hidden before the checks, so none shows even when the setup stops below.
  for (auto& needle : fenCiZhenTool)
    if (needle) needle->SetActive(false);
  // A card's index picks its needle, so both lists must have the same length: three cards need
  // three needles. Area 0 is the forehead and area 1 the chin.
  if (!_roleLayer ||
      Lacks({{_roleLayer->quDouAreaList.size() < 2 || !_roleLayer->quDouAreaList[0] || !_roleLayer->quDouAreaList[1],
              "the forehead and chin areas (quDouAreaList)"},
             {fenCiZhenTool.size() != ToolChangeIcons.size(), "a needle for each card (fenCiZhenTool)"},
             {!GameCamera::Ins(), "a game camera"}}))
    return;
  StartRoutine(Play());
}

// Each pop of a spot comes at its time from the spot's start; they belong to the tool and end with it.
Routine QuDouTool::ETouQuDouAudio() { co_await Pops(kForehead, 4); }
Routine QuDouTool::XiaBaQuDouAudio() { co_await Pops(kChin, 3); }

// The times count from the spot's start, so each wait is the difference from the one before. The
// forehead's 0.2, 1.7, 2.7 and 4.5 become waits of 0.2, 1.5, 1.0 and 1.8 seconds. The times must
// rise, and count must not exceed the array's length.
Routine QuDouTool::Pops(const float* at, int count) {
  float before = 0;
  for (int k = 0; k < count; ++k) {
    co_await Seconds(at[k] - before);
    before = at[k];
    PlayOnce(audioClip);
  }
}

Routine QuDouTool::Play() {
  RoleLayers& layers = *_roleLayer;
  GameCamera& cam = *GameCamera::Ins();
  Node& forehead = *layers.quDouAreaList[0];
  cam.ResizeCamera(6, 0.5f, {}, Ease::OutQuad);
  co_await cam.FocusTo(forehead, 0.5f);
  const SpritePtr card = co_await PickCard(ToolChangeIcons, ToolSelectModule::StepBack);
  // The card's place is looked up after the pick, in the same list the strip was given. A card
  // that is not found ends the routine without finishing the step.
  const int at = CardIndex(ToolChangeIcons, card);
  if (at < 0) co_return;
  const auto index = static_cast<std::size_t>(at);
  Ref<Node> needle = fenCiZhenTool[index];
  if (!needle) co_return;
  _curSelectFenCiZhen = Ref<SpriteRenderer>(needle->Get<SpriteRenderer>());
  Grab(*needle, false, 1);
  // The first needle is the one her rig already holds.
  if (index > 0 && _curSelectFenCiZhen)
    if (Rig* rig = RoleRig()) RigExtension::ChangeSkin(*rig, "fencizhen", _curSelectFenCiZhen->GetSprite());
  ToolSelectUI::Close();
  needle->SetActive(true);
  // This move is not awaited, so the wait for the forehead begins at once.
  MoveIn(0, -0.15f, 0.5f, false);
  co_await Reach(forehead, 0.45f, {.dotLine = true, .snap = true});
  DotLine::Unload();

  // The forehead: her clip treats it and stops before the chin.
  cam.ResizeCamera(3, 0.5f, {}, Ease::OutQuad);
  VibrateTool::VibrateContinuous(*this);
  needle->SetActive(false);
  IsCanDrag = false;
  // The pops run as a routine of their own beside her clip, so this one is free to wait for the
  // clip's stop.
  StartRoutine(ETouQuDouAudio());
  Latch ended;
  // The clip covers both spots. The latch is opened by the clip's end, which comes only after the
  // chin part has resumed her.
  if (Rig* rig = RoleRig()) rig->Play(0, kClip, false, [ended] { ended.Open(); }, Owner(*this));
  // ArmStop pauses her at the event by default, and she stays paused while the player brings the
  // needle to the chin.
  co_await ArmStop();
  co_await StartXiaBaQuDou(*needle);
  // Waiting for the end any earlier would hang: the clip stands paused until StartXiaBaQuDou calls
  // ResumeRig.
  co_await ended;
  VibrateTool::Stop();
  Finish();
}

// Her clip's stop before the chin: the needle is taken there and used.
Routine QuDouTool::StartXiaBaQuDou(Node& needle) {
  GameCamera& cam = *GameCamera::Ins();
  // The reference is turned into a Ref before the waits, so the needle can be tested afterwards in
  // case it has gone.
  Ref<Node> held(needle);
  // The vibration belongs to the treatment, so it rests while she is paused and starts again once
  // the needle reaches the chin.
  VibrateTool::Stop();
  needle.SetActive(true);
  Node& chin = *_roleLayer->quDouAreaList[1];
  cam.ResizeCamera(6, 0.5f, {}, Ease::OutQuad);
  co_await cam.FocusTo(chin, 0.5f);
  co_await MoveIn(0, -0.15f, 0.5f, false);
  co_await Reach(chin, 0.5f, {.dotLine = true, .snap = true});
  DotLine::Unload();
  cam.ResizeCamera(3, 0.5f, {}, Ease::OutQuad);
  VibrateTool::VibrateContinuous(*this);
  if (held) held->SetActive(false);
  IsCanDrag = false;
  // The pops are timed from here, so they start together with the resumed clip to stay in step
  // with it.
  StartRoutine(XiaBaQuDouAudio());
  Role().ResumeRig();
}

void QuDouTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("ToolChangeIcons", ToolChangeIcons)("fenCiZhenTool", fenCiZhenTool)("audioClip", audioClip);
}

// ---- the blackheads --------------------------------------------------------------------------------------------

void QuFenCiTool::OnInit() {
  GirlTool::OnInit();
  // The bud and the paint component are looked up on the tool's own node, so they are not among
  // the fields in Describe.
  if (Node* bud = GetNode().Find("SRBody")) objSRBody = Ref<Node>(*bud);
  _drawableExt = Ref<DrawableExt>(GetNode().Get<DrawableExt>());
  if (!_roleLayer || Lacks({{!objSRBody, "the cotton bud (SRBody)"},
                            {!_drawableExt, "a DrawableExt"},
                            {!_roleLayer->srReFuBiZi || !_roleLayer->srReFuXiaBa, "the nose and chin patches"},
                            {!_roleLayer->srBiZiFenCi || !_roleLayer->srXiaBaFenCi, "the blackheads"},
                            {!Change().reFuCamera, "reFuCamera"},
                            {!GameCamera::Ins(), "a game camera"}}))
    return;
  Grab(*objSRBody, false, 1);
  // The bud stays hidden while the patches are peeled; StartCaChuBiZiFenCi brings it out.
  objSRBody->SetActive(false);
  StartRoutine(Play());
}

Routine QuFenCiTool::Wipe(SpriteRenderer& blackheads) {
  // Two waits pass before the layer is painted, so it is held as a Ref and tested again after
  // them.
  Ref<SpriteRenderer> layer(blackheads);
  co_await GameCamera::Ins()->FocusTo(blackheads.GetNode(), 0.5f);
  co_await MoveIn(0, -0.18f);
  if (!layer) co_return;
  DotLine::LoadDotLineRect(layer->GetNode(), false, 1);
  co_await Paint(*_drawableExt, *layer, GetNode(), {.sound = audioCaChu});
  DotLine::Unload();
  // Painting is switched off between the two wipes, so moving the bud to the next area leaves no
  // strokes.
  _drawableExt->canPaint = false;
}

Routine QuFenCiTool::Play() {
  RoleLayers& layers = *_roleLayer;
  GameCamera& cam = *GameCamera::Ins();
  layers.srReFuBiZi->GetNode().SetActive(true);
  layers.srReFuXiaBa->GetNode().SetActive(true);
  cam.ResizeCamera(CameraSizeType::Size5, 0.5f, {}, Ease::OutQuad);
  Role().SetAnimation(kClip);
  // She stays still from here to the end of the step.
  co_await ArmStop();
  co_await cam.FocusTo(*Change().reFuCamera, 0.5f);

  DotLine::LoadDotLineRect(layers.srReFuBiZi->GetNode(), false, 1);
  // The blackheads and pores go on before the peel starts, so they are already in place when the
  // patch comes away.
  for (const auto& shown : {layers.srBiZiFenCi, layers.srBiZiMaoKong})
    if (shown) shown->GetNode().SetActive(true);
  Ref<SpriteRenderer> nose = layers.srReFuBiZi;
  // The patch is hidden only when its peel sheet is handed over, so the sheet takes its place
  // without a gap. The callback holds its own Ref because it runs later.
  co_await Peel(*nose, 1.7f, {}, [nose](Node*) {
    if (nose) nose->GetNode().SetActive(false);
  });
  // Peel opens once the sheet has flown off, so this sound follows the whole peel.
  PlayOnce(audioClipSiChe);
  DotLine::LoadDotLineRect(layers.srReFuXiaBa->GetNode(), false, 1);
  for (const auto& shown : {layers.srXiaBaFenCi, layers.srXiaBaMaoKong})
    if (shown) shown->GetNode().SetActive(true);
  Ref<SpriteRenderer> chin = layers.srReFuXiaBa;
  co_await Peel(*chin, 1.7f, {}, [chin](Node*) {
    if (chin) chin->GetNode().SetActive(false);
  });
  PlayOnce(audioClipSiChe);
  DotLine::Unload();

  co_await StartCaChuBiZiFenCi();
  co_await StartCaChuXiaBaFenCi();
  MoveOut(0.5f);
  DotLine::Unload();
  // The nose layer was hidden when the chin wipe began; the chin layer has no wipe after it, so it
  // is hidden here.
  layers.srXiaBaFenCi->GetNode().SetActive(false);
  Finish();
}

// The patches are off: the blackheads of her nose are wiped, then those of her chin.
Routine QuFenCiTool::StartCaChuBiZiFenCi() {
  objSRBody->SetActive(true);
  co_await Wipe(*_roleLayer->srBiZiFenCi);
}

Routine QuFenCiTool::StartCaChuXiaBaFenCi() {
  _roleLayer->srBiZiFenCi->GetNode().SetActive(false);
  co_await Wipe(*_roleLayer->srXiaBaFenCi);
}

void QuFenCiTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("audioClipSiChe", audioClipSiChe)("audioCaChu", audioCaChu);
}

}  // namespace velmo::Logic::Level1::HuLiTool
