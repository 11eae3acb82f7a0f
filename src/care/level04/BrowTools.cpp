// The trimmer and the brow pencil.
#include <algorithm>

#include "care/level04/Tools.h"
#include "caretools/guide/DotLine.h"
#include "caretools/paint/DrawableExt.h"
#include "caretools/select/ToolSelectUI.h"
#include "engine/Engine.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/audio/AudioMgr.h"
#include "framework/input/VibrateTool.h"
#include "framework/rig/RigExtension.h"
#include "framework/stage/StageExtension.h"

namespace velmo::Logic::Level4::HuLiTool {

VELMO_REGISTER(XiuMeiTool);
VELMO_REGISTER(HuaMeiTool);

// ---- trimming --------------------------------------------------------------------------------------------------

namespace {
constexpr float kTrimmerRestX = 0.7f;
}  // namespace

void XiuMeiTool::OnInit() {
  GirlTool::OnInit();
  if (!_roleLayer || Lacks({{!mainRig, "mainRig"}, {!_drawableExt, "drawableExt"}})) return;
  // The hair wash fades this layer out; here it is switched off altogether.
  if (_roleLayer->zangtoufaSR) _roleLayer->zangtoufaSR->GetNode().SetActive(false);
  Hold(mainRig->GetNode(), 2);
  StartRoutine(Play());
}

Routine XiuMeiTool::Play() {
  // The trimmer stands blade down beside her cheek, not over her nose and mouth.
  co_await MoveIn(kTrimmerRestX, -0.45f);
  RigExtension::SetAnimation(*mainRig, "open", false);
  // Trim leaves the brow in place. StartLeftMeiMao removes the right one, and the line after it
  // the left one.
  co_await Trim(_roleLayer->srZaLuanMeiMao_RightSR);
  co_await StartLeftMeiMao();
  RemoveBrow(_roleLayer->srZaLuanMeiMao_LeftSR);
  MoveOut(0.5f);
  Finish();
}

// From the trimmed right brow to the left one.
Routine XiuMeiTool::StartLeftMeiMao() {
  RemoveBrow(_roleLayer->srZaLuanMeiMao_RightSR);
  co_await MoveIn(kTrimmerRestX, -0.45f);
  RigExtension::SetAnimation(*mainRig, "idle", false);
  co_await Trim(_roleLayer->srZaLuanMeiMao_LeftSR);
}

// The trimmer jumps onto the brow once near it; the pass ends when its cut does, wiped to the end or not.
Routine XiuMeiTool::Trim(Ref<SpriteRenderer> brow) {
  _curMeiMao = brow;
  // A missing brow ends the pass at once, and the routine goes on to what follows.
  if (!brow) co_return;
  co_await Reach(brow->GetNode(), 4, {.dotLine = true});
  if (!brow) co_return;
  IsCanDrag = false;
  GetNode().SetWorldPosition(brow->GetNode().WorldPosition());
  if (_particleSystem) _particleSystem->Play();
  auto& audio = AudioMgr::Ins();
  EffectSource* buzz = soundXiuMei ? audio.PlaySound(soundXiuMei, 1, true) : nullptr;
  VibrateTool::VibrateContinuous(*this);
  // Runs beside the cut clip. The handle is kept because the clip, not the wipe, decides when the
  // pass ends.
  RoutineHandle wipe = StartRoutine(ClearCurMeiMao(brow, 2.3f));
  co_await mainRig->PlayToEnd(0, "action1");
  // The buzz is looped and the vibration continuous, so both have to be stopped by hand once the
  // clip is over.
  VibrateTool::Stop();
  if (buzz) audio.StopSound(buzz);
  // Nothing wipes it any more once it is gone.
  wipe.Stop();
}

// The clippings stop and the messy brow is gone.
void XiuMeiTool::RemoveBrow(Ref<SpriteRenderer> brow) {
  if (_particleSystem) _particleSystem->Stop();
  // Any part the wipe did not reach goes with the node.
  if (brow) brow->GetNode().Destroy();
  _curMeiMao = {};
}

Routine XiuMeiTool::ClearCurMeiMao(Ref<SpriteRenderer> brow, float duration) {
  if (!brow || !brow->GetSprite()) co_return;
  _drawableExt->InitPaint(*brow);
  const float h = brow->GetSprite()->size.y / 2;
  const glm::vec3 at = brow->GetNode().WorldPosition();
  // The painter runs down the brow's middle, from its top edge to its bottom edge, in duration
  // seconds. With a height of 4.6 and 2.3 s, h is 2.3 and the speed 2 units a second, so a frame
  // of 0.02 s moves it by 0.04.
  const float speed = 2 * h / duration;
  // Brow and painter are tested again each round, since either may go between frames.
  for (float y = at.y + h; y >= at.y - h && brow && _drawableExt;) {
    _drawableExt->UpdatePaint({at.x, y});
    co_await NextFrame();
    y -= static_cast<float>(Engine::Get().time.delta) * speed;
  }
}

void XiuMeiTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("_particleSystem", _particleSystem)("soundXiuMei", soundXiuMei);
}

// ---- the brow pencil -------------------------------------------------------------------------------------------

void HuaMeiTool::OnInit() {
  GirlTool::OnInit();
  if (!_roleLayer || Lacks({{!mainRig, "mainRig"}, {!_drawableExt, "drawableExt"}})) return;
  StageExtension::SetHide(mainRig->GetNode());
  Hold(mainRig->GetNode(), 1);
  DropHolidayCards(allIcon);
  OpenStrip(allIcon, [this](const SpritePtr& s) { OnCardSelected(s); }, ToolSelectModule::InStep);
}

// A pick while drawing starts over with the new colour's right brow.
void HuaMeiTool::OnCardSelected(const SpritePtr& sprite) {
  const int pick = CardIndex(allIcon, sprite);
  // A picture that is not among the cards changes nothing, and a drawing under way goes on.
  if (pick < 0) return;
  // The old drawing stops before anything is changed; otherwise two routines would paint with the
  // one painter.
  draw_.Stop();
  StopCoroutine();
  // Hides the brows of the previous pick, so this has to come before selectIndex is overwritten. A
  // negative index turns into a huge number as size_t and fails the size test, so nothing is
  // hidden.
  for (const auto* brows : {&_roleLayer->huameiRightSR, &_roleLayer->huameiLeftSR}) {
    const auto at = static_cast<std::size_t>(selectIndex);
    if (at < brows->size() && (*brows)[at]) (*brows)[at]->GetNode().SetActive(false);
  }
  selectIndex = pick;
  StageExtension::SetShow(mainRig->GetNode());
  draw_ = StartRoutine(Draw(selectIndex));
}

Routine HuaMeiTool::Draw(int i) {
  const auto at = static_cast<std::size_t>(i);
  co_await MoveIn(0, -0.12f);
  const auto press = [pencil = mainRig] {
    if (pencil) RigExtension::SetAnimation(*pencil, "action1", true);
  };
  const auto release = [pencil = mainRig] {
    if (pencil) RigExtension::SetAnimation(*pencil, "idle", true);
  };
  for (const auto* brows : {&_roleLayer->huameiRightSR, &_roleLayer->huameiLeftSR}) {
    // The size is tested first, so a card without a brow does not read past the list. Ending here
    // skips Finish and the closing of the strip.
    if (Lacks({{at >= brows->size() || !(*brows)[at],
                "a brow on each side for each card (huameiRightSR, huameiLeftSR)"}}))
      co_return;
    SpriteRenderer& brow = *(*brows)[at];
    DotLine::LoadDotLineRect(brow.GetNode(), false, 1);
    brow.GetNode().SetActive(true);
    co_await Paint(*_drawableExt, brow, GetNode(), {.sound = soundShuaFen, .mouseDownCb = press, .mouseUpCb = release});
  }
  DotLine::Unload();
  ToolSelectUI::Close();
  MoveOut(0.5f);
  Finish();
}

void HuaMeiTool::UnloadTool() {
  // The strip's callback holds this tool, so the strip is closed before the tool is unloaded,
  // whether or not the drawing was finished.
  ToolSelectUI::Close();
  GirlTool::UnloadTool();
}

void HuaMeiTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("allIcon", allIcon)("soundShuaFen", soundShuaFen)("selectIndex", selectIndex);
}

}  // namespace velmo::Logic::Level4::HuLiTool
