/*
 * Runs one painting pick from the chosen card to the stored look. OnInit opens the strip,
 * OnCardSelected clears the old look and starts PaintBothSides, and that routine runs PaintSide
 * for the right layer and then the left. NextPick gives a pick its serial; PaintBothSides compares
 * it with PickSerial after each wait, so a routine overtaken by a newer pick ends before it
 * touches shared state. Subclasses supply the layers, the sound and the Style.
 */
#include "makeup/tools/EyePaintTool.h"

#include "caretools/guide/DotLine.h"
#include "caretools/paint/DrawableExt.h"
#include "caretools/select/SelectCard.h"
#include "caretools/select/ToolSelectUI.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "framework/camera/GameCamera.h"
#include "framework/rig/RigExtension.h"
#include "framework/stage/StageExtension.h"

namespace velmo::MakeUp::Scripts::Tool {

namespace {

SpriteRenderer* Layer(const RoleLayerMode::List& list, int i) {
  // An index outside the list or an empty slot gives null, which PaintBothSides tests before it
  // moves the camera.
  if (i < 0 || i >= static_cast<int>(list.size()) || !list[static_cast<std::size_t>(i)]) return nullptr;
  return list[static_cast<std::size_t>(i)]->Get<SpriteRenderer>();
}

}  // namespace

void EyePaintTool::OnInit() {
  MakeUpBaseTool::OnInit();
  _drawableExt = Ref<DrawableExt>(GetNode().Get<DrawableExt>());
  if (mainRig) StageExtension::SetHide(mainRig->GetNode());
  Ref<EyePaintTool> self(this);
  // The lambda uses self untested because OpenPickStrip checks that the tool is still there before
  // it passes a pick on.
  OpenPickStripAtEyes(selectCard, [self](const SpritePtr& s) { self->OnCardSelected(s); });
}

void EyePaintTool::HideLists(const RoleLayerMode& layers) const {
  for (const RoleLayerMode::List* list : AllLists(layers)) HideLooks(*list);
}

void EyePaintTool::OnCardSelected(const SpritePtr& icon) {
  // Taken before the layers are checked, so that an earlier pick's routine is outdated even when
  // this call returns early.
  const int pick = NextPick();
  RoleLayerMode* layers = _roleLayer();
  if (!layers) return;
  const Style kind = Kind();
  Tweens::Get().Kill(GetNode());
  // The half-closed eyes first: they put the stored look's half-closed layers on, which the pick then hides.
  if (kind.halfEyes) layers->BanZhengYan();
  HideLists(*layers);
  const int i = RecordPick(icon, selectCard);
  // Unstored while repainted: the eye switching leaves the step alone, and leaving now takes the look off.
  if (kind.halfEyes) MakeUpIndex(-1);
  // -1 means the icon is none of the tool's cards, so there is no layer to paint.
  if (i < 0) return;
  pickDone_ = false;
  pick_.Stop();
  pick_ = StartRoutine(PaintBothSides(i, pick));
}

Routine EyePaintTool::PaintSide(SpriteRenderer& target) {
  RoleLayerMode* layers = _roleLayer();
  if (layers && Kind().halfEyes) layers->BanZhengYan();
  if (mainRig) {
    StageExtension::SetShow(mainRig->GetNode());
    RigExtension::SetAnimation(*mainRig, "idle", true);
  }
  const glm::vec2 in = Kind().inPoint;
  co_await MoveIn(in.x, in.y);
  DotLine::LoadDotLineRect(target.GetNode(), false, 1);
  Ref<EyePaintTool> self(this);
  const bool idleLoops = Kind().idleLoops;
  co_await Paint(*_drawableExt, target, GetNode(),
                 {.sound = Sound(),
                  .soundNum = Kind().volume,
                  .mouseDownCb =
                      [self] {
                        if (self && self->mainRig) RigExtension::SetAnimation(*self->mainRig, "action1", true);
                      },
                  .mouseUpCb =
                      [self, idleLoops] {
                        if (self && self->mainRig) RigExtension::SetAnimation(*self->mainRig, "idle", idleLoops);
                      }});
}

Routine EyePaintTool::PaintBothSides(int i, int pick) {
  GameCamera* cam = GameCamera::Ins();
  RoleLayerMode* layers = _roleLayer();
  if (Lacks({{!cam, "a game camera"}, {!_drawableExt, "_drawableExt"}, {!layers, "her layers"}})) co_return;
  SpriteRenderer* right = Layer(RightSide(*layers), i);
  SpriteRenderer* left = Layer(LeftSide(*layers), i);
  if (Lacks({{!right || !left, "both sides of the look"}})) co_return;
  const Style kind = Kind();
  IsCanDrag = false;

  // Her right-hand side.
  curDrawTarget = Ref<SpriteRenderer>(*right);
  // The camera's centre goes 2.5 units below the layer: a layer at y = 9 is viewed from y = 6.5.
  const glm::vec2 rightAt = glm::vec2(right->GetNode().WorldPosition()) + glm::vec2(0, -2.5f);
  if (kind.zoom) {
    // The move in starts once the camera has its size; its centre may still be on the way.
    cam->FocusTo(rightAt, 1);
    co_await cam->ResizeCamera(8, 0.5f, {}, Ease::OutQuad);
  } else {
    co_await cam->FocusTo(rightAt, 1);
  }
  if (pick != PickSerial()) co_return;
  co_await PaintSide(*right);
  if (pick != PickSerial()) co_return;

  // Her left-hand side.
  DotLine::Unload();
  MoveOut(0.5f);
  curDrawTarget = Ref<SpriteRenderer>(*left);
  co_await cam->FocusTo(glm::vec2(left->GetNode().WorldPosition()) + glm::vec2(0, -2.5f), 1);
  if (pick != PickSerial()) co_return;
  co_await PaintSide(*left);
  if (pick != PickSerial()) co_return;

  pickDone_ = true;
  curDrawTarget = {};
  IsCanDrag = false;
  // OnStepFinish stores TempSelectIndex, which a newer pick overwrites, so it may run only while
  // the serial still matches. The half-eye steps finish at once and let the tool slide out
  // unawaited; the others wait for the slide and so must compare the serial again.
  if (kind.halfEyes) {
    OnStepFinish();
    MoveOut(0.5f);
  } else {
    co_await MoveOut(0.5f);
    if (pick != PickSerial()) co_return;
    OnStepFinish();
  }
}

void EyePaintTool::UnloadTool() {
  RoleLayerMode* layers = _roleLayer();
  // For the half-eye steps the index is -1 from the pick until OnStepFinish, so a look left half
  // painted is taken off here, while a finished one stays on.
  if (layers && MakeUpIndex() == -1) HideLists(*layers);
  // Her eyes open whenever the step is left, also mid-pick with the lids half closed.
  if (layers && Kind().halfEyes) layers->ZhengDaYan();
  pickDone_ = true;
  curDrawTarget = {};
  pick_.Stop();
  MakeUpBaseTool::UnloadTool();
}

}  // namespace velmo::MakeUp::Scripts::Tool
