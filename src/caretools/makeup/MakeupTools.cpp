/*
 * Runs four make-up tools that each offer a strip of cards, where a card's index in the icon list
 * is also the index of its layer on the character. Three of them move a tool in and have the
 * chosen layer painted; the headwear one only switches layers on and off. Camera moves, tool moves
 * and painting finish later through callbacks or a coroutine, so each pick takes a number from
 * NewPick and later steps test it with Latest. In the painting tools, once IsFinish is set, a card
 * shows its layer without painting.
 */
#include "caretools/makeup/MakeupTools.h"

#include <algorithm>

#include "caretools/guide/DotLine.h"
#include "caretools/paint/DrawableExt.h"
#include "caretools/role/CharacteLayerMode.h"
#include "caretools/role/WinkMgr.h"
#include "caretools/select/ToolSelectUI.h"
#include "engine/input/Input.h"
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
#include "framework/util/UtilScreen.h"

namespace velmo {

VELMO_REGISTER(BaseKouHongTool);
VELMO_REGISTER(BaseSaiHongTool);
VELMO_REGISTER(BaseYanYingTool);
VELMO_REGISTER(BaseTouShiTool);

namespace {

GameCamera* Cam() { return GameCamera::Ins(); }

void Zoom(float size) {
  if (Cam()) Cam()->ResizeCamera(size, 0.5f, {}, Ease::OutQuad);
}

}  // namespace

// ---- shared ----------------------------------------------------------------------------------------------------

void MakeupTool::OpenStrip(const std::vector<SpritePtr>& cards, ToolSelectModule mode, bool cancellable) {
  // A strip that cannot be cancelled gets an empty action in place of the cancel handler.
  BaseTool::OpenStrip(
      cards, [this](const SpritePtr& s) { OnCardSelected(s); }, mode,
      cancellable ? ToolSelectUI::SpriteAction([this](const SpritePtr& s) { OnCardCancel(s); })
                  : ToolSelectUI::SpriteAction{});
}

SpriteRenderer* MakeupTool::At(const std::vector<Ref<SpriteRenderer>>& layers, int i) {
  // An index outside the list, a negative one included, gives null, which makes Show do nothing.
  // Callers can therefore pass a card index that was not found.
  return i >= 0 && i < static_cast<int>(layers.size()) ? layers[static_cast<std::size_t>(i)].Get() : nullptr;
}

void MakeupTool::Show(const std::vector<Ref<SpriteRenderer>>& layers, int i, bool on) {
  if (SpriteRenderer* layer = At(layers, i)) layer->GetNode().SetActive(on);
}

// ---- lipstick --------------------------------------------------------------------------------------------------

void BaseKouHongTool::OnInit() {
  BaseTool::OnInit();
  _drawableExt = Ref<DrawableExt>(GetNode().Get<DrawableExt>());
  Zoom(9);
  // Runs when the camera has reached the mouth layer, or at once if there is no camera or layer.
  // It holds a reference and not a bare pointer, because the tool may be destroyed while the
  // camera is still moving.
  auto setUp = [self = Ref<BaseKouHongTool>(*this)] {
    if (!self) return;
    if (self->mainRig) self->MoveToolObj = Ref<Node>(self->mainRig->GetNode());
    self->isCurTool = false;
    self->isBoxCollider = true;
    self->accessToAll = 1;
    // Comes before the strip opens, so the cards shown and the later index lookup use the same
    // list.
    DropHolidayCards(self->allIcon);
    self->OpenStrip(self->allIcon, ToolSelectModule::InStep, false);
  };
  if (Cam() && _roleLayer && _roleLayer->zuibaSR)
    Cam()->FocusTo(_roleLayer->zuibaSR->GetNode(), 0.5f, setUp);
  else
    setUp();
}

void BaseKouHongTool::OnCardSelected(const SpritePtr& sprite) {
  if (!_roleLayer) return;
  CharacteLayerMode& role = *_roleLayer;
  Show(role.kouhongSR, selectIndex, false);
  const int i = CardIndex(allIcon, sprite);
  if (i < 0) return;
  selectIndex = i;
  if (IsFinish) {
    Show(role.kouhongzhangSR, i, true);
    return;
  }
  if (mainRig) StageExtension::SetShow(mainRig->GetNode());
  Ref<BaseKouHongTool> self(*this);
  // If card 2 is tapped and then card 4 while the tool is still moving in, the callback for card 2
  // finds its number outdated and returns, so only card 4 gets painted.
  const int pick = NewPick();
  MoveIn(
      [self, i, pick] {
        // The role layer and painter are tested again because either may have gone during the
        // move.
        if (!self || !self->Latest(pick) || !self->_roleLayer || !self->_drawableExt) return;
        BaseKouHongTool& t = *self;
        if (t.soundKaiGai) AudioMgr::Ins().PlaySound(t.soundKaiGai, 1, false);
        if (t.mainRig) RigExtension::SetAnimation(*t.mainRig, "open");
        SpriteRenderer* layer = At(t._roleLayer->kouhongSR, i);
        if (!layer) return;
        layer->GetNode().SetActive(true);
        // The callbacks are the end of painting, then the switches to the working clip and back to
        // the idle one. Each tests the tool again, since it can be called long after this method
        // has returned.
        t.StartDrawable(
            *t._drawableExt, *layer, t.GetNode(), t.soundShuaFen,
            [self, i] {
              if (!self) return;
              ToolSelectUI::Close();
              self->MoveOut(0.5f);
              Finish();
              if (self->_roleLayer) {
                // The painted layer gives way to the finished one of the same card. The index is
                // the captured one, so it does not depend on selectIndex at that time.
                Show(self->_roleLayer->kouhongSR, i, false);
                Show(self->_roleLayer->kouhongzhangSR, i, true);
              }
            },
            [self] {
              if (self && self->mainRig) RigExtension::SetAnimation(*self->mainRig, "action1", true);
            },
            [self] {
              if (self && self->mainRig) RigExtension::SetAnimation(*self->mainRig, "idle", true);
            },
            {}, 1, false, false);
      },
      0.5f, 0, -0.12f, true);
}

void BaseKouHongTool::UnloadTool() {
  ToolSelectUI::Close();
  BaseTool::UnloadTool();
}

void BaseKouHongTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("allIcon", allIcon)("soundKaiGai", soundKaiGai)("soundShuaFen", soundShuaFen);
}

// ---- blush -----------------------------------------------------------------------------------------------------

void BaseSaiHongTool::OnInit() {
  BaseTool::OnInit();
  _drawableExt = Ref<DrawableExt>(GetNode().Get<DrawableExt>());
  Zoom(13);
  // As with the lipstick, the strip opens only after the camera move, if there is one to wait for.
  auto setUp = [self = Ref<BaseSaiHongTool>(*this)] {
    if (!self) return;
    if (self->mainRig) self->MoveToolObj = Ref<Node>(self->mainRig->GetNode());
    self->isCurTool = true;
    self->isBoxCollider = true;
    self->accessToAll = 2;
    DropHolidayCards(self->allIcon);
    self->OpenStrip(self->allIcon, ToolSelectModule::InStep, false);
  };
  if (Cam() && _roleLayer && _roleLayer->mianmoSR)
    Cam()->FocusTo(_roleLayer->mianmoSR->GetNode(), 0.5f, setUp);
  else
    setUp();
}

void BaseSaiHongTool::OnCardSelected(const SpritePtr& sprite) {
  if (!_roleLayer) return;
  // selectIndex still names the earlier card here, so its layer is hidden before the new index is
  // stored.
  Show(_roleLayer->saihongSR, selectIndex, false);
  const int i = CardIndex(allIcon, sprite);
  if (i < 0) return;
  selectIndex = i;
  if (IsFinish) {
    Show(_roleLayer->saihongSR, i, true);
    return;
  }
  // The routine of the earlier card is stopped first, so that two of them do not move the same
  // brush and box.
  dip_.Stop();
  dip_ = StartRoutine(Dip(i, NewPick()));
}

// Places the box and the brush, moves the brush to the box, plays the dip to its end and brings
// the brush back before painting starts. Each co_await holds the steps below it until that move,
// clip or painting is over. The pick number is tested once, after the moves and before dragging
// and the progress timer begin.
Routine BaseSaiHongTool::Dip(int i, int pick) {
  if (Lacks({{!Cam(), "a game camera"}, {!_drawableExt, "drawableExt"}})) co_return;
  GameCamera& cam = *Cam();
  Rig* box = rigSaiHongHe.Get();
  if (box) {
    box->GetNode().SetActive(true);
    // The box stays where it is put while the brush moves.
    box->GetNode().SetParent(GetNode().Parent(), true);
    box->GetNode().SetWorldPosition(glm::vec3(cam.GetPos(-0.5f, -0.45f), 0));
    RigExtension::SetAnimation(*box, "open");
  }
  if (mainRig) StageExtension::SetShow(mainRig->GetNode());
  GetNode().SetWorldPosition(glm::vec3(cam.GetPos(0.9f, -0.3f), 0));
  // Without a box the brush's target is its own position, so the steps below still run in the same
  // order.
  const glm::vec3 boxAt = box ? box->GetNode().WorldPosition() : GetNode().WorldPosition();
  co_await MoveTo(GetNode(), boxAt, 1.0);
  if (mainRig) {
    co_await mainRig->PlayToEnd(0, "action1");
    RigExtension::SetAnimation(*mainRig, "idle", true);
  }
  // Not awaited, so the box leaves while the brush moves back. With the camera at x 0 and a view
  // 30 wide, it goes to -25, which is 10 units past the left edge.
  if (box) MoveTo(box->GetNode(), {cam.CameraPos().x - 0.5f * cam.CameraWidth() - 10, boxAt.y, 0}, 0.3);
  co_await MoveTo(GetNode(), glm::vec3(cam.GetPos(0.5f, -0.3f), 0), 0.5);
  if (!Latest(pick)) co_return;
  // Set only after the brush has arrived, as the routine itself moves the node until then.
  IsCanDrag = true;
  timerID = StartProgressTimer(*_drawableExt);
  SpriteRenderer* layer = At(_roleLayer->saihongSR, i);
  if (!layer) co_return;
  layer->GetNode().SetActive(true);
  // Waits here until the painting is over; only then do the strip, the timer and the progress
  // display go away.
  co_await Paint(*_drawableExt, *layer, GetNode(), RubWithMainRig(soundShuaFen));
  ToolSelectUI::Close();
  MoveOut(0.5f);
  TimerMgr::EndTimer(timerID);
  EventMgr::Notify(EGameUI::HideProgress);
  Finish();
}

void BaseSaiHongTool::UnloadTool() {
  ToolSelectUI::Close();
  // The tool can be unloaded in the middle of painting, before the routine reaches its own
  // clean-up, so the timer and the progress display are ended here as well.
  TimerMgr::EndTimer(timerID);
  EventMgr::Notify(EGameUI::HideProgress);
  // Dip hangs the box on the tool's parent, so it would not go away together with the tool's node
  // and is destroyed separately.
  if (rigSaiHongHe) rigSaiHongHe->GetNode().Destroy();
  BaseTool::UnloadTool();
}

void BaseSaiHongTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("allIcon", allIcon)("rigSaiHongHe", rigSaiHongHe)("soundShuaFen", soundShuaFen);
}

// ---- eye shadow ------------------------------------------------------------------------------------------------

void BaseYanYingTool::OnInit() {
  BaseTool::OnInit();
  _drawableExt = Ref<DrawableExt>(GetNode().Get<DrawableExt>());
  if (mainRig) {
    // The rig stays hidden until a card has been picked and the camera has zoomed in.
    StageExtension::SetHide(mainRig->GetNode());
    MoveToolObj = Ref<Node>(mainRig->GetNode());
  }
  isBoxCollider = true;
  isCurTool = true;
  accessToAll = 2;
  DropHolidayCards(allIcon);
  OpenStrip(allIcon, ToolSelectModule::InStep, false);
}

void BaseYanYingTool::OnCardSelected(const SpritePtr& sprite) {
  if (!_roleLayer) return;
  CharacteLayerMode& role = *_roleLayer;
  // A new pick cancels every move and callback the earlier one still had coming.
  NewPick();
  Tweens::Get().Kill(GetNode());
  if (_winkMgr) _winkMgr->OpenUpEye();
  // Clears all four layers of the earlier card, for open and closed eyes on both sides, while
  // _selectIndex still points to it.
  for (auto* looks :
       {&role.zhengdayanyingLeftSR, &role.zhengdayanyingRightSR, &role.biyanyingLeftSR, &role.biyanyingRightSR})
    Show(*looks, _selectIndex, false);
  const int i = CardIndex(allIcon, sprite);
  if (i < 0) return;
  _selectIndex = i;
  if (IsFinish) {
    if (_winkMgr) _winkMgr->YanYingIndex = i;
    Show(role.zhengdayanyingLeftSR, i, true);
    Show(role.zhengdayanyingRightSR, i, true);
    return;
  }
  SpriteRenderer* right = At(role.biyanyingRightSR, i);
  if (Lacks({{!right, "biyanyingRightSR"}, {!Cam(), "a game camera"}})) return;
  curDrawTarget = Ref<SpriteRenderer>(*right);
  Cam()->FocusTo(right->GetNode(), 0.5f);
  // Read after NewPick above, so it is this pick's own number. StartDrawLeftYanYing reads the same
  // one, as the second eye belongs to the same pick.
  const int pick = pick_;
  Ref<BaseYanYingTool> self(*this);
  // The focus and the zoom start together, and the next steps hang on the zoom's end: the rig is
  // shown, the tool moves in, the eyes close and painting begins.
  Cam()->ResizeCamera(8, 0.5f, [self, pick] {
    if (!self || !self->Latest(pick)) return;
    if (self->mainRig) StageExtension::SetShow(self->mainRig->GetNode());
    self->MoveIn(
        [self, pick] {
          if (!self || !self->Latest(pick)) return;
          if (self->_winkMgr) self->_winkMgr->CloseEye();
          self->BeginPainting();
          // Counts the eyes done for this pick. Resetting it makes a card changed halfway start
          // with the right eye again.
          self->_finishNum = 0;
          auto& audio = AudioMgr::Ins();
          if (self->soundTuMo) {
            if (self->_sourceTuMo) audio.StopSound(self->_sourceTuMo);
            // The loop is started and paused at once, so that Update only has to resume it on a
            // press and pause it on a release.
            self->_sourceTuMo = audio.PlaySound(self->soundTuMo, 0.6f, true);
            if (self->_sourceTuMo) audio.PauseSound(self->_sourceTuMo);
          }
        },
        0.5f, 0, -0.45f, true);
  });
}

void BaseYanYingTool::BeginPainting() {
  // Serves both eyes: whoever calls it has set curDrawTarget to the layer to paint. The wait
  // published at the end is withdrawn by Update when that eye is done.
  if (!_drawableExt || !curDrawTarget) return;
  curDrawTarget->GetNode().SetActive(true);
  _drawableExt->InitPaint(*curDrawTarget);
  DotLine::LoadDotLineRect(curDrawTarget->GetNode(), false, 1);
  rub_ = PlayerWaits::Publish({.gesture = Gesture::Rub,
                               .tool = this,
                               .part = &GetNode(),
                               .layer = curDrawTarget,
                               .painter = _drawableExt,
                               .what = GetNode().Name()});
}

void BaseYanYingTool::Update(float dt) {
  BaseTool::Update(dt);
  // Presses and releases are ignored until the painter can paint and a layer is chosen, which
  // keeps the sound and clip still while the tool moves in.
  if (!_drawableExt || !_drawableExt->canPaint || !curDrawTarget) return;
  auto& audio = AudioMgr::Ins();
  const Pointer& finger = Input::Get().GetPointer();
  if (finger.pressed) {
    if (_sourceTuMo) audio.UnPauseSound(_sourceTuMo);
    if (mainRig) RigExtension::SetAnimation(*mainRig, "action1", true);
  } else if (finger.released) {
    if (_sourceTuMo) audio.PauseSound(_sourceTuMo);
    if (mainRig) RigExtension::SetAnimation(*mainRig, "idle", true);
    // An eye is judged only when the finger lifts. If it is not done yet, the same layer stays and
    // the next press goes on painting it.
    if (!_drawableExt->JudgeWin(true)) return;
    rub_.Withdraw();
    // The first eye done makes the count 1 and leads to the left eye; the second makes it 2 and
    // falls through to the end of the tool.
    if (++_finishNum == 1) {
      StartDrawLeftYanYing();
      return;
    }
    ToolSelectUI::Close();
    if (_sourceTuMo) audio.StopSound(_sourceTuMo);
    _sourceTuMo = nullptr;
    if (_winkMgr) {
      _winkMgr->YanYingIndex = _selectIndex;
      _winkMgr->OpenUpEye();
    }
    if (Cam() && _roleLayer && _roleLayer->biziyinyingSR) Cam()->FocusTo(_roleLayer->biziyinyingSR->GetNode(), 0.5f);
    Zoom(13);
    MoveOut(0.5f);
    Finish();
  } else if (finger.down) {
    // Paint goes where the tool's node is, not where the finger is, so the strokes follow the tool
    // as drawn.
    const glm::vec3 at = GetNode().WorldPosition();
    _drawableExt->UpdatePaint({at.x, at.y});
  }
}

void BaseYanYingTool::StartDrawLeftYanYing() {
  if (!_roleLayer || !Cam()) return;
  CharacteLayerMode& role = *_roleLayer;
  const int i = _selectIndex;
  DotLine::Unload();
  // The mask covers the time in which the camera and the tool travel to the left eye, and is
  // closed just before painting starts there.
  Util::OpenRayMask();
  MoveOut(0.5f);
  // While the eyes are open between the two halves, the right eye shows its open-eye layer in
  // place of the closed-eye one just painted.
  Show(role.biyanyingRightSR, i, false);
  if (_winkMgr) _winkMgr->OpenUpEye();
  Show(role.zhengdayanyingRightSR, i, true);
  SpriteRenderer* left = At(role.zhengdayanyingLeftSR, i);
  if (!left) {
    Util::CloseRayMask();
    return;
  }
  const int pick = pick_;
  Ref<BaseYanYingTool> self(*this);
  Cam()->FocusTo(left->GetNode(), 1, [self, pick, i] {
    if (!self || !self->Latest(pick) || !self->_roleLayer) return;
    CharacteLayerMode& r = *self->_roleLayer;
    if (self->_winkMgr) self->_winkMgr->CloseEye();
    // The eyes are closed again, so the right one swaps back to the closed-eye layer while the
    // left is painted.
    Show(r.biyanyingRightSR, i, true);
    Show(r.zhengdayanyingRightSR, i, false);
    if (SpriteRenderer* lid = At(r.biyanyingLeftSR, i)) self->curDrawTarget = Ref<SpriteRenderer>(*lid);
    self->MoveIn(
        [self, pick] {
          // Closed ahead of the tests, so it does not depend on the tool still living or on the
          // pick being the latest.
          Util::CloseRayMask();
          if (self && self->Latest(pick)) self->BeginPainting();
        },
        0.5f, 0, -0.45f, true);
  });
}

void BaseYanYingTool::UnloadTool() {
  ToolSelectUI::Close();
  BaseTool::UnloadTool();
}

void BaseYanYingTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("allIcon", allIcon)("soundTuMo", soundTuMo);
}

// ---- headwear --------------------------------------------------------------------------------------------------

void BaseTouShiTool::OnInit() {
  BaseTool::OnInit();
  Zoom(15);
  auto setUp = [self = Ref<BaseTouShiTool>(*this)] {
    if (!self) return;
    DropHolidayCards(self->allIcons);
    self->OpenStrip(self->allIcons, ToolSelectModule::StepFront, true);
    // Headwear is optional: the step finishes after a delay from the strip's opening, whether or
    // not a card has been picked.
    self->After(1, [] { Finish(); });
  };
  if (Cam() && FocusPoint)
    Cam()->FocusTo(*FocusPoint, 0.5f, setUp);
  else
    setUp();
}

void BaseTouShiTool::OnStartNextStep(const ArgTuple* tuple) {
  BaseTool::OnStartNextStep(tuple);
  // The painting tools close their strip just before Finish; this one calls Finish with the strip
  // open and closes it when the next step starts.
  ToolSelectUI::Close();
}

void BaseTouShiTool::OnCardSelected(const SpritePtr& sprite) {
  const int i = CardIndex(allIcons, sprite);
  // Shows at most one layer: with three layers and card 1, layer 1 goes on and layers 0 and 2 go
  // off. A card that is not in the list hides them all.
  for (int k = 0; k < static_cast<int>(targetSr.size()); ++k) Show(targetSr, k, k == i);
}

// Hides only the cancelled card's layer; a card that is not found changes nothing.
void BaseTouShiTool::OnCardCancel(const SpritePtr& sprite) { Show(targetSr, CardIndex(allIcons, sprite), false); }

void BaseTouShiTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("allIcons", allIcons);
}

}  // namespace velmo
