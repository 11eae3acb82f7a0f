// The concealer, the contour and the nose's shadow and highlight.
#include <algorithm>

#include "care/level05/Tools.h"
#include "caretools/paint/DrawableExt.h"
#include "caretools/select/ToolSelectUI.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "framework/audio/AudioMgr.h"
#include "framework/camera/GameCamera.h"
#include "framework/events/EventMgr.h"
#include "framework/input/VibrateTool.h"
#include "framework/rig/RigExtension.h"
#include "framework/stage/StageExtension.h"
#include "framework/timers/TimerMgr.h"
#include "screens/game/GameUI.h"

namespace velmo::Logic::Level5::HuLiTool {

VELMO_REGISTER(ZheXiaTool);
VELMO_REGISTER(YinYingTool);
VELMO_REGISTER(BiZiYinYingTool);

// ---- concealer -------------------------------------------------------------------------------------------------

void ZheXiaTool::OnInit() {
  // The base setup runs first because _roleLayer, tested on the next line, is used by everything
  // after it.
  GirlTool::OnInit();
  // Play dereferences the camera, mainRig and _roleLayer without testing them again, so nothing
  // may start unless all three exist.
  if (!_roleLayer || Lacks({{!mainRig, "mainRig"}, {!GameCamera::Ins(), "a game camera"}})) return;
  StageExtension::SetHide(mainRig->GetNode());
  MoveToolObj = Ref<Node>(mainRig->GetNode());
  isBoxCollider = true;
  isCurTool = true;
  accessToAll = 2;
  for (auto& hint : allCircleHint)
    if (hint) hint->SetActive(false);
  if (rigZheXiaShou) rigZheXiaShou->GetNode().SetActive(false);
  StartRoutine(Play());
}

// The step runs in three stages. This routine waits for a colour card and slides the wand in, then
// starts one Dab per marker, so the spots can be touched in any order. The last Dab to finish
// starts RubIn.
Routine ZheXiaTool::Play() {
  GameCamera& cam = *GameCamera::Ins();
  if (Node* nose = NodeOf(_roleLayer->biziyinyingSR)) cam.FocusTo(*nose, 0.5f);
  co_await cam.ResizeCamera(14, 0.5f);
  const SpritePtr card = co_await PickCard(allIcons, ToolSelectModule::StepBack);
  const int c = CardIndex(allIcons, card);
  if (c < 0) co_return;
  _curToolIndex = c;
  if (static_cast<std::size_t>(c) < toolChangeSprites.size())
    RigExtension::ChangeSkin(*mainRig, "zhexia1", toolChangeSprites[static_cast<std::size_t>(c)]);
  StageExtension::SetShow(mainRig->GetNode());
  co_await MoveIn(0, -0.45f);
  const auto& dabs = _roleLayer->zhexiaSR;
  for (std::size_t k = 0; k < allCircleHint.size(); ++k) {
    // Dabs lie in groups of three, one group per colour. For colour 2, marker 1 takes entry 1 + 3
    // * 2 = 7.
    const std::size_t at = k + 3 * static_cast<std::size_t>(c);
    Ref<Node> marker = allCircleHint[k];
    // A marker without a dab is left hidden and gets no routine, so it never adds to the count
    // that Dab keeps.
    if (!marker || at >= dabs.size() || !dabs[at]) continue;
    Node& dab = dabs[at]->GetNode();
    marker->SetActive(true);
    // The marker joins the dab's parent so that it stays with the face rather than travelling with
    // the wand. Its world position is set afterwards, because the change of parent may shift it.
    marker->SetParent(dab.Parent(), false);
    marker->SetWorldPosition(dab.WorldPosition());
    StartRoutine(Dab(marker, dabs[at]));
  }
}

// Both references are taken by value, since the routine outlives the loop in Play that starts it.
// They are tested again after the waits, when the nodes may be gone.
Routine ZheXiaTool::Dab(Ref<Node> marker, Ref<SpriteRenderer> dab) {
  co_await Reach(*marker, 1, {.snap = true});
  if (soundJiYa) AudioMgr::Ins().PlaySound(soundJiYa, 1, false);
  if (marker) marker->SetActive(false);
  // No other marker counts while the wand dabs.
  IsCanDrag = false;
  holdChecks = true;
  co_await mainRig->PlayToEnd(0, "action1");
  holdChecks = false;
  IsCanDrag = true;
  if (dab) dab->GetNode().SetActive(true);
  // The test is for exactly three, so RubIn starts once. It needs three finished dabs, whichever
  // colour was picked.
  if (++_finishNum == 3) StartRoutine(RubIn());
}

// The face changes only while a finger is held, anywhere, for five seconds in all.
Routine ZheXiaTool::RubIn() {
  IsCanDrag = false;
  StageExtension::SetHide(mainRig->GetNode());
  const auto c = static_cast<std::size_t>(_curToolIndex);
  auto& blends = _roleLayer->zhexiablenderSR;
  auto& faces = Lists().renLian;
  if (rigZheXiaShou) {
    rigZheXiaShou->GetNode().SetActive(true);
    if (!blends.empty() && blends[0]) rigZheXiaShou->GetNode().SetWorldPosition(blends[0]->GetNode().WorldPosition());
    // The clip is set and paused at once, which leaves the hand waiting in its pose. The loop
    // below then only has to resume or pause it.
    RigExtension::SetAnimation(*rigZheXiaShou, "action1", true);
    RigExtension::Pause(*rigZheXiaShou);
  }
  // Each colour has two blend layers: colour 1 uses entries 2 and 3. The size test lets a shorter
  // list pass. Alpha drops to zero before the node is switched on, otherwise the layer would flash
  // at full strength.
  for (std::size_t b = 2 * c; b < 2 * c + 2 && b < blends.size(); ++b)
    if (blends[b]) {
      blends[b]->SetAlpha(0);
      blends[b]->GetNode().SetActive(true);
    }
  if (c > 0 && c < faces.size() && faces[c]) {
    faces[c]->SetAlpha(0);
    faces[c]->GetNode().SetActive(true);
  }
  Ref<Node> hand = Logic::Global::UI::GameUI::HoldHand();
  if (hand) hand->SetActive(true);
  auto& audio = AudioMgr::Ins();
  EffectSource* sound = soundCuoRou ? audio.PlaySound(soundCuoRou, 1, true) : nullptr;
  // The looping sound is started once and paused, so that presses and releases only toggle it and
  // never stack a second copy.
  if (sound) audio.PauseSound(sound);

  constexpr float kRub = 5;
  float held = 0;
  // Kept in a named local so that it lives until the routine ends, through the whole loop.
  const auto holding = Awaits(Gesture::Hold);
  while (held < kRub) {
    // The wait comes first in the loop. Below, a raised finger leads to continue, and without a
    // wait before it the loop would spin inside one frame and never end.
    co_await NextFrame();
    const Pointer& finger = Input::Get().GetPointer();
    // These two branches only switch the sound and the hand clip. Progress depends on finger.down
    // alone, so time held is added up over several presses and a pause loses nothing.
    if (finger.pressed) {
      if (sound) audio.UnPauseSound(sound);
      if (rigZheXiaShou) RigExtension::Resume(*rigZheXiaShou);
    } else if (finger.released) {
      if (sound) audio.PauseSound(sound);
      if (rigZheXiaShou) RigExtension::Pause(*rigZheXiaShou);
    }
    if (!finger.down) continue;
    // Clamping to kRub makes the last step land on exactly 1. From 4.99 with a frame of 0.02 the
    // sum is cut to 5, so t is 1 and the dabs end fully clear.
    held = std::min(kRub, held + static_cast<float>(Engine::Get().time.delta));
    const float t = held / kRub;
    // The dabs fade out as the blends fade in. After 2 of the 5 seconds t is 0.4, so dabs stand at
    // 0.6 and blends at 0.4.
    for (auto& dab : _roleLayer->zhexiaSR)
      if (dab && dab->GetNode().ActiveSelf()) dab->SetAlpha(1 - t);
    for (std::size_t b = 2 * c; b < 2 * c + 2 && b < blends.size(); ++b)
      if (blends[b]) blends[b]->SetAlpha(t);
    // The first colour keeps the untreated face.
    if (c > 0 && c < faces.size() && faces[c]) {
      // The picked skin and the base skin cross-fade by the same t.
      // Role5Controller::RestoreOriginal undoes this by setting skin 0 back to full and fading the
      // others out.
      faces[c]->SetAlpha(t);
      if (faces[0]) faces[0]->SetAlpha(1 - t);
    }
  }
  if (rigZheXiaShou) rigZheXiaShou->GetNode().SetActive(false);
  Finish();
  if (hand) hand->SetActive(false);
  if (sound) audio.StopSound(sound);
}

void ZheXiaTool::UnloadTool() {
  // The markers were moved onto the girl.
  for (auto& hint : allCircleHint)
    if (hint) hint->Destroy();
  GirlTool::UnloadTool();
}

void ZheXiaTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("allIcons", allIcons)("toolChangeSprites", toolChangeSprites)("allCircleHint", allCircleHint)(
      "rigZheXiaShou", rigZheXiaShou)("soundJiYa", soundJiYa)("soundCuoRou", soundCuoRou);
}

// ---- the high brushes ------------------------------------------------------------------------------------------

void HighBrushTool::OnDrag() { DragAboveRaisedBottom(downCount); }

// ---- contour ---------------------------------------------------------------------------------------------------

void YinYingTool::OnInit() {
  GirlTool::OnInit();
  _drawableExt = Ref<DrawableExt>(GetNode().Get<DrawableExt>());
  // Play dereferences each of these directly, so all of them are checked here, before it starts.
  if (!_roleLayer || Lacks({{!mainRig, "mainRig"},
                            {!_roleLayer->fenbingSR, "fenbingSR"},
                            {!rigYinYingHe, "rigYinYingHe"},
                            {!_drawableExt, "drawableExt"},
                            {!GameCamera::Ins(), "a game camera"}}))
    return;
  StartRoutine(Play());
}

// The compact opens at its place, the brush travels to it and plays its clip there, then the
// compact leaves and the brush moves to its working place. Only then is dragging allowed and
// painting started.
Routine YinYingTool::Play() {
  GameCamera& cam = *GameCamera::Ins();
  MoveToolObj = Ref<Node>(mainRig->GetNode());
  isBoxCollider = true;
  isCurTool = true;
  accessToAll = 2;
  Node& box = rigYinYingHe->GetNode();
  StageExtension::SetShow(box);
  StageExtension::SetShow(mainRig->GetNode());
  box.SetWorldPosition(glm::vec3(cam.GetPos(-0.7f, -0.2f), 0));
  RigExtension::SetAnimation(*rigYinYingHe, "open", false);
  // The compact must leave the tool before the tool's own node moves on the next line. As a child
  // it would be carried along, and the brush could never travel to it.
  box.SetParent(GetNode().Parent(), true);
  GetNode().SetWorldPosition(glm::vec3(cam.GetPos(1.1f, -0.2f), 0));
  co_await MoveTo(GetNode(), box.WorldPosition(), 1);
  co_await mainRig->PlayToEnd(0, "action1");
  glm::vec3 away = box.WorldPosition();
  // The target lies 5 units beyond the left border, so with the border at -6 the compact goes to
  // -11 and ends out of view.
  away.x = cam.CurLeftBorder() - 5;
  // Not awaited, so the compact slides off while the brush goes to its working place.
  MoveTo(box, away, 0.5);
  co_await MoveTo(GetNode(), glm::vec3(cam.GetPos(0.7f, -0.2f), 0), 0.5);
  // This routine makes its own entrance instead of calling MoveIn, so it records the inside and
  // outside places itself.
  InsidePos = GetNode().WorldPosition();
  OutsidePos = glm::vec3(cam.GetPos(1.5f, -0.2f), 0);
  EventMgr::Notify(EGameUI::OpenRigWuXianShou);
  IsCanDrag = true;
  // The timer holds its own reference to the painter and tests it on each tick, so a tick after
  // the painter is gone does nothing.
  Ref<DrawableExt> painter = _drawableExt;
  const int timer = TimerExtension::StartTimer(
      this,
      [painter] {
        if (painter) EventMgr::Notify(EGameUI::UpdateProgress, ArgTuple(painter->GetDrawPercent()));
      },
      0, -1, 0.5f);
  // The callbacks capture the rig by reference handle rather than through this, and test it before
  // use.
  Ref<Rig> brush = mainRig;
  co_await Paint(*_drawableExt, *_roleLayer->fenbingSR, GetNode(),
                 {.sound = soundTuMo,
                  .mouseDownCb =
                      [brush] {
                        if (brush) RigExtension::SetAnimation(*brush, "action1", true);
                      },
                  .mouseUpCb =
                      [brush] {
                        if (brush) RigExtension::SetAnimation(*brush, "idle", true);
                      }});
  MoveOut(0.5f);
  // The timer ends before the progress display is hidden. A later tick would send UpdateProgress
  // again after HideProgress.
  TimerMgr::EndTimer(timer);
  EventMgr::Notify(EGameUI::CloseRigWuXianShou);
  EventMgr::Notify(EGameUI::HideProgress);
  Finish();
}

void YinYingTool::UnloadTool() {
  // The compact was moved out of the tool.
  if (rigYinYingHe) rigYinYingHe->GetNode().Destroy();
  GirlTool::UnloadTool();
}

void YinYingTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("rigYinYingHe", rigYinYingHe)("soundTuMo", soundTuMo);
}

// ---- nose shadow and highlight ---------------------------------------------------------------------------------

void BiZiYinYingTool::OnInit() {
  GirlTool::OnInit();
  _drawableExt = Ref<DrawableExt>(GetNode().Get<DrawableExt>());
  // Play uses these without testing them again, so the step does not start if one is absent.
  if (!rigYinYing || !rigGaoGuang || !_roleLayer || !_roleLayer->biziyinyingSR || !_roleLayer->bizigaoguangSR ||
      !_drawableExt || !GameCamera::Ins())
    return;
  StageExtension::SetHide(rigYinYing->GetNode());
  rigGaoGuang->GetNode().SetActive(false);
  StartRoutine(Play());
}

// The nose is painted in two passes with one painter, shadow first and highlight second. The
// player only brings each brush to the nose. From there its clip moves the tip, and Update turns
// the tip's path into paint while painting_ is set.
Routine BiZiYinYingTool::Play() {
  GameCamera& cam = *GameCamera::Ins();
  cam.ResizeCamera(9, 0.5f, {}, Ease::OutQuad);
  if (Node* mouth = NodeOf(_roleLayer->zuibaSR)) co_await cam.FocusTo(*mouth, 0.5f);
  MoveToolObj = Ref<Node>(rigYinYing->GetNode());
  isBoxCollider = true;
  isCurTool = true;
  accessToAll = 2;
  StageExtension::SetShow(rigYinYing->GetNode());
  co_await MoveIn(0, -0.2f);
  co_await Reach(_roleLayer->biziyinyingSR->GetNode(), 2, {.dotLine = true});

  // The brush's clip draws the shadow from where it lines up with the nose.
  IsCanDrag = false;
  GetNode().SetWorldPosition({3, 8, 0});
  // InitPaint has to come before painting_ is set, because from then on Update feeds points to the
  // painter and they must go to this layer.
  _drawableExt->InitPaint(*_roleLayer->biziyinyingSR);
  auto& audio = AudioMgr::Ins();
  EffectSource* sound = soundYinYing ? audio.PlaySound(soundYinYing, 1, true) : nullptr;
  VibrateTool::VibrateContinuous(*this);
  painting_ = true;
  co_await rigYinYing->PlayToEnd(0, "action1");
  VibrateTool::Stop();
  // Paused rather than stopped, because the same looping source is resumed for the highlight and
  // stopped only after it.
  if (sound) audio.PauseSound(sound);
  StageExtension::SetHide(rigYinYing->GetNode());
  // Hiding is not enough here. Update chooses the brush tip by whether this node is active, so
  // leaving it on would make the highlight follow the shadow brush's tip.
  rigYinYing->GetNode().SetActive(false);
  rigGaoGuang->GetNode().SetActive(true);
  // Painting stays off until the highlight brush has reached its target, so dragging that brush
  // into place leaves no paint.
  painting_ = false;
  _drawableExt->FinishAtOnce();
  MoveToolObj = Ref<Node>(rigGaoGuang->GetNode());
  co_await MoveIn(0.5f, 0.2f);
  // OnDrag reads this value while the brush is dragged, so it is set before the wait for the drag
  // below.
  downCount = 10;
  co_await Reach(_roleLayer->bizigaoguangSR->GetNode(), 2, {.dotLine = true, .snap = true});

  IsCanDrag = false;
  // The painter is pointed at the highlight layer only after the shadow was completed by
  // FinishAtOnce.
  _drawableExt->InitPaint(*_roleLayer->bizigaoguangSR);
  if (sound) audio.UnPauseSound(sound);
  VibrateTool::VibrateContinuous(*this);
  painting_ = true;
  co_await rigGaoGuang->PlayToEnd(0, "action1");
  painting_ = false;
  VibrateTool::Stop();
  if (sound) audio.StopSound(sound);
  // Neither camera move is awaited, so the view draws back while the step finishes and the brush
  // leaves.
  cam.ResizeCamera(13, 1, {}, Ease::OutQuad);
  if (Node* nose = NodeOf(_roleLayer->biziyinyingSR)) cam.FocusTo(*nose, 1);
  _drawableExt->FinishAtOnce();
  Finish();
  MoveOut(0.5f);
}

// Samples the active brush's tip once per update and passes its world x and y to the painter.
// Outside the two clips painting_ is false and only the base update runs.
void BiZiYinYingTool::Update(float dt) {
  HighBrushTool::Update(dt);
  if (!painting_ || !_drawableExt) return;
  // The shadow brush wins whenever it is active. Play switches it off before the second pass,
  // which is what hands over to the highlight tip.
  const Ref<Node>& tip = rigYinYing && rigYinYing->GetNode().ActiveSelf() ? transYinYingShua : transGaoGuangShua;
  if (!tip) return;
  const glm::vec3 at = tip->WorldPosition();
  _drawableExt->UpdatePaint({at.x, at.y});
}

void BiZiYinYingTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("rigYinYing", rigYinYing)("rigGaoGuang", rigGaoGuang)("transYinYingShua", transYinYingShua)(
      "transGaoGuangShua", transGaoGuangShua)("soundYinYing", soundYinYing);
}

}  // namespace velmo::Logic::Level5::HuLiTool
