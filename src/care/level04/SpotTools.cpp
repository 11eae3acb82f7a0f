// The pimples and the blackheads.
#include <algorithm>

#include "care/level04/Tools.h"
#include "caretools/peel/TearOffPlus.h"
#include "caretools/select/ToolSelectUI.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Image.h"
#include "framework/audio/AudioMgr.h"
#include "framework/camera/GameCamera.h"
#include "framework/events/EventMgr.h"
#include "framework/input/VibrateTool.h"
#include "framework/rig/RigExtension.h"
#include "framework/stage/StageExtension.h"

namespace velmo::Logic::Level4::HuLiTool {

VELMO_REGISTER(QuDouTool);
VELMO_REGISTER(HeiTouTool);

// ---- pimples ---------------------------------------------------------------------------------------------------

void QuDouTool::OnInit() {
  GirlTool::OnInit();
  if (imgBar) RingOf(imgBar)->SetActive(false);
  // The step is built around exactly three pimples: the loops run to 3 and finishNum is compared
  // with 3 and 6.
  if (!rigFenCiZhen || !rigFenCiHuan || !_roleLayer || _roleLayer->doudouSR.size() != 3 || allRigBaoDou.size() < 3 ||
      !GameCamera::Ins())
    return;
  StageExtension::SetHide(rigFenCiZhen->GetNode());
  StageExtension::SetHide(rigFenCiHuan->GetNode());
  StartRoutine(Play());
}

// Each pimple's hint circle is a part of its rig: the node that stands for it and its picture go together.
void QuDouTool::ShowHint(int i, bool on) {
  const auto at = static_cast<std::size_t>(i);
  if (at < allHintCircle.size() && allHintCircle[at]) allHintCircle[at]->SetActive(on);
  if (at < allRigBaoDou.size() && allRigBaoDou[at])
    on ? RigExtension::OpenSlot(*allRigBaoDou[at], "hint") : RigExtension::CloseSlot(*allRigBaoDou[at], "hint");
}

Routine QuDouTool::Play() {
  co_await GameCamera::Ins()->ResizeCamera(13, 0.5f, {}, Ease::OutQuad);
  StageExtension::SetShow(rigFenCiZhen->GetNode());
  Hold(rigFenCiZhen->GetNode(), 1, 0.7f);
  co_await MoveIn(0.5f, -0.2f, 0.5f, false);
  // The pimple rigs go onto her pimples; the three checks run side by side, in any order.
  for (int i = 0; i < 3; ++i) {
    const auto at = static_cast<std::size_t>(i);
    Ref<Rig> pimple = allRigBaoDou[at];
    if (!pimple || !_roleLayer->doudouSR[at]) continue;
    // Parented without keeping its place and then set to zero, the rig sits exactly on its pimple
    // and follows the girl.
    pimple->GetNode().SetParent(&_roleLayer->doudouSR[at]->GetNode(), false);
    pimple->GetNode().SetPosition(glm::vec3(0));
    pimple->GetNode().SetActive(true);
    // Started rather than awaited, so all three wait for the tool at once and the player chooses
    // the order.
    StartRoutine(Treat(i, false));
  }
}

// Runs six times in all, once per pimple with the needle and once with the loop. The runs share
// the tool, the ring and finishNum, so holdChecks lets one treatment go on at a time.
Routine QuDouTool::Treat(int i, bool press) {
  const auto at = static_cast<std::size_t>(i);
  Ref<SpriteRenderer> pimple = _roleLayer->doudouSR[at];
  if (!pimple) co_return;
  co_await Reach(pimple->GetNode(), 1, {.snap = true});
  // No other pimple counts, and the tool stays put, while this one is treated.
  IsCanDrag = false;
  holdChecks = true;
  VibrateTool::VibrateContinuous(*this);
  Rig& tool = press ? *rigFenCiHuan : *rigFenCiZhen;
  if (press) {
    // The loop presses down by 0.15 over one second, the same time the ring takes to fill.
    glm::vec3 down = GetNode().WorldPosition();
    down.y -= 0.15f;
    MoveTo(GetNode(), down, 1);
  }
  RigExtension::SetAnimation(tool, "action1", false);
  Ref<Rig> rig = allRigBaoDou[at];
  // Half a second in, midway through the fill, the pimple reacts with its sound and clip. The
  // needle and the loop each have their own clip.
  After(0.5, [this, rig, press] {
    if (soundJiDou) AudioMgr::Ins().PlaySound(soundJiDou, 1, false);
    if (rig) RigExtension::SetAnimation(*rig, press ? "3_baodou1" : "2_baodou1", false);
  });
  // The fill sets the length of the treatment; what follows waits for the ring to be full.
  co_await Fill(imgBar, 1);
  VibrateTool::Stop();
  ShowHint(i, false);
  // Checks and dragging come back before the count, so the player can move on to the next pimple
  // at once.
  holdChecks = false;
  IsCanDrag = true;
  if (press) {
    // Only the press changes her skin: the pit appears while the pimple and its rig go. After a
    // prick they stay, as the loop still needs them.
    if (at < _roleLayer->doukengSR.size() && _roleLayer->doukengSR[at])
      _roleLayer->doukengSR[at]->GetNode().SetActive(true);
    if (pimple) pimple->GetNode().SetActive(false);
    if (rig) rig->GetNode().SetActive(false);
  }
  // The count runs through both rounds. Treatments 1 to 3 are pricks, and the third brings in the
  // loop; 4 to 6 are presses, and the sixth ends the step.
  ++finishNum;
  if (finishNum == 3) StartRoutine(StartFenCiHuan());
  if (finishNum == 6) {
    MoveOut(0.5f);
    Finish();
  }
}

Routine QuDouTool::StartFenCiHuan() {
  // The needle is taken out of view before the swap, so the change of tool isn't seen.
  co_await MoveOut(0.5f);
  StageExtension::SetHide(rigFenCiZhen->GetNode());
  StageExtension::SetShow(rigFenCiHuan->GetNode());
  GetNode().SetScale(glm::vec3(0.7f, 0.7f, 1));
  Hold(rigFenCiHuan->GetNode(), 1, 0.7f);
  co_await MoveIn(0.5f, -0.2f, 0.5f, false);
  // Each prick closed its pimple's hint, so all three are opened again for the second round.
  for (int i = 0; i < 3; ++i) ShowHint(i, true);
  for (int i = 0; i < 3; ++i) StartRoutine(Treat(i, true));
}

void QuDouTool::UnloadTool() {
  // The pimple rigs were moved onto the girl.
  for (auto& rig : allRigBaoDou)
    if (rig) rig->GetNode().Destroy();
  GirlTool::UnloadTool();
}

void QuDouTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("rigFenCiZhen", rigFenCiZhen)("rigFenCiHuan", rigFenCiHuan)("allRigBaoDou", allRigBaoDou)(
      "allHintCircle", allHintCircle)("imgBar", imgBar)("soundJiDou", soundJiDou);
}

// ---- blackheads ------------------------------------------------------------------------------------------------

void HeiTouTool::OnInit() {
  GirlTool::OnInit();
  if (imgBar) RingOf(imgBar)->SetActive(false);
  if (objSliderHand) objSliderHand->SetActive(false);
  if (!_roleLayer ||
      Lacks({{!mainRig, "mainRig"}, {!_roleLayer->heitoutieSR, "heitoutieSR"}, {!GameCamera::Ins(), "a game camera"}}))
    return;
  StageExtension::SetHide(mainRig->GetNode());
  Hold(mainRig->GetNode(), 2);
  StartRoutine(Play());
}

Routine HeiTouTool::MoveInStep() {
  StageExtension::SetShow(mainRig->GetNode());
  co_await MoveIn(0, -0.45f);
  // The routine ends only when the applicator has reached the nose, so Play can go straight on to
  // the pressing.
  co_await Reach(*_roleLayer->heitoutieSR, 3, {.dotLine = true, .snap = true});
}

Routine HeiTouTool::Play() {
  co_await GameCamera::Ins()->ResizeCamera(9, 0.5f, {}, Ease::OutQuad);
  const SpritePtr card = co_await PickCard(allIcon, ToolSelectModule::StepBack);
  // A card that isn't found gives a negative index, which turns into a huge value here and is
  // caught by the size test below.
  const auto k = static_cast<std::size_t>(CardIndex(allIcon, card));
  const auto& strips = Role().heiTouTie;
  if (Lacks({{k >= strips.size() || !strips[k], "a nose strip for each card (heiTouTie)"}})) co_return;
  srHeiTouTie = strips[k];
  // The first strip keeps the applicator's own look and back.
  if (k > 0) {
    // The three lists leave out the first strip, so card 2 takes its look from index 1 but its
    // strip from strips[2]. Each list has its own length test, and a short one leaves that part
    // unchanged.
    if (k - 1 < allHeiTouTieBack.size()) spriteHeiTouTieBack = allHeiTouTieBack[k - 1];
    if (k - 1 < allHeiTouTieShadow.size()) RigExtension::ChangeSkin(*mainRig, toolYinYing, allHeiTouTieShadow[k - 1]);
    if (k - 1 < allHeiTouTieSkin.size()) RigExtension::ChangeSkin(*mainRig, toolZhengMian, allHeiTouTieSkin[k - 1]);
  }

  co_await MoveInStep();
  // From here on the strip stays on the nose.
  IsCanDrag = false;
  VibrateTool::VibrateTransient(100, 20);
  // The blackheads vanish while the strip covers the nose, so they are already gone when it is
  // peeled off.
  if (_roleLayer->heitouSR) _roleLayer->heitouSR->GetNode().SetActive(false);
  RigExtension::SetAnimation(*mainRig, "action1", false);
  co_await Fill(imgBar, 2);
  // The strip belongs to the girl and may have gone during the two seconds of pressing, so it is
  // tested again before use.
  if (Lacks({{!srHeiTouTie, "srHeiTouTie"}})) co_return;
  Ref<HeiTouTool> self(*this);
  // The second callback plays the tearing sound and starts the vibration, which the first one
  // stops as the peel ends. The third takes the applicator away, so that the strip itself can be
  // peeled, and shows the hand.
  TearOffPlus::OnInit(
      *srHeiTouTie, spriteHeiTouTieBack, _roleLayer->heitoutieSR->WorldPosition(),
      [self] {
        VibrateTool::Stop();
        if (self && self->objSliderHand) self->objSliderHand->SetActive(false);
        Finish();
      },
      [self] {
        if (!self) return;
        if (self->soundSiCheQing) AudioMgr::Ins().PlaySound(self->soundSiCheQing, 1, false);
        VibrateTool::VibrateContinuous(*self);
      },
      [self](Node*) {
        if (!self) return;
        if (self->imgBar) RingOf(self->imgBar)->SetActive(false);
        if (self->mainRig) self->mainRig->GetNode().SetActive(false);
        if (self->objSliderHand) self->objSliderHand->SetActive(true);
      },
      1.5f, 5, 1, true);
}

// srHeiTouTie isn't listed, as Play takes it from the girl's strips once a card is picked.
void HeiTouTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("imgBar", imgBar)("spriteHeiTouTieBack", spriteHeiTouTieBack)("objSliderHand", objSliderHand)(
      "soundSiCheQing", soundSiCheQing)("allIcon", allIcon)("allHeiTouTieShadow", allHeiTouTieShadow)(
      "allHeiTouTieSkin", allHeiTouTieSkin)("allHeiTouTieBack", allHeiTouTieBack);
}

}  // namespace velmo::Logic::Level4::HuLiTool
