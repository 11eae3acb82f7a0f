/*
 * Takes a card pick through a chain of coroutines: OnCardSelected resets the scene and starts Fit,
 * which lays the right lens and hands over to StartZuoMeiTong for the left, both going through
 * LayLens. The pick's serial number travels down the chain and is compared with the current one
 * after the waits, so a superseded pick ends at its next check. The two lens sprites are only
 * props that go back to their stored positions; what stays on her eyes are the layers switched on
 * in the left and right lists.
 */
#include "makeup/tools/MeiTongTool.h"

#include "caretools/select/SelectCard.h"
#include "caretools/select/ToolSelectUI.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "framework/audio/AudioMgr.h"
#include "framework/camera/GameCamera.h"
#include "framework/input/VibrateTool.h"
#include "framework/rig/RigExtension.h"
#include "framework/stage/StageExtension.h"

namespace velmo::MakeUp::Scripts::Tool {

VELMO_REGISTER(MeiTongTool);

namespace {

// An index outside the list, such as the -1 that stands for no card, gives null, so the caller has
// a single pointer to test.
Node* At(const RoleLayerMode::List& list, int i) {
  if (i < 0 || i >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(i)].Get();
}

void HideAll(const RoleLayerMode::List& list) {
  for (const auto& layer : list)
    if (layer) layer->SetActive(false);
}

}  // namespace

void MeiTongTool::OnInit() {
  MakeUpBaseTool::OnInit();
  if (mainRig) StageExtension::SetHide(mainRig->GetNode());
  // The home positions are read here, before a pick can move the lenses; OnCardSelected returns
  // both to them.
  if (rightMeiTong) _rightMeiTongPos = rightMeiTong->GetNode().Position();
  if (leftMeiTong) _leftMeiTongPos = leftMeiTong->GetNode().Position();
  Ref<MeiTongTool> self(this);
  auto open = [self] {
    if (self) self->OpenPickStrip(self->selectCard, [self](const SpritePtr& s) { self->OnCardSelected(s); });
  };
  GameCamera* camera = GameCamera::Ins();
  RoleLayerMode* layers = _roleLayer();
  // With no camera or no node to aim at, the strip opens at once instead of after the glide.
  if (!camera || !layers || !layers->liangaoguangSR) return open();
  camera->ResizeCamera(9, 0.5f, {}, Ease::OutQuad);
  FocusTo(glm::vec2(layers->liangaoguangSR->WorldPosition()), 0, 0.5f, open);
}

void MeiTongTool::OnCardSelected(const SpritePtr& icon) {
  // A tap on an inactive or dying tool is dropped before it takes a number, so it does not
  // supersede a running pick.
  if (!GetNode().ActiveInHierarchy() || GetNode().Destroying()) return;
  const int pick = NextPick();
  // Nothing of the pick before goes on: its moves, its lens glide, its checks and what they would call.
  fit_.Stop();
  StopCoroutine();
  // LayLens points the drag at a lens, so a pick broken off midway has to hand it back to the
  // tool.
  DragTarget = Ref<Node>(GetNode());
  IsCanDrag = false;
  Tweens::Get().Kill(GetNode());
  RoleLayerMode* layers = _roleLayer();
  if (!layers) return;
  HideAll(layers->meitongRightSR);
  HideAll(layers->meitongLeftSR);
  const std::pair<SpriteRenderer*, glm::vec3> lenses[] = {{rightMeiTong.Get(), _rightMeiTongPos},
                                                          {leftMeiTong.Get(), _leftMeiTongPos}};
  for (const auto& [lens, home] : lenses) {
    if (!lens) continue;
    Tweens::Get().Kill(lens->GetNode());
    lens->GetNode().SetActive(false);
    lens->GetNode().SetPosition(home);
  }
  const int i = RecordPick(icon, selectCard);
  if (i < 0) return;
  // The case is held at the start of its opening while it moves in; Fit resumes it once MoveIn is
  // over.
  if (mainRig) {
    RigExtension::SetAnimation(*mainRig, "open", false);
    RigExtension::Pause(*mainRig);
  }
  // Stays false until StartZuoMeiTong has both lenses in, so a pick broken off on the way still
  // counts as unfinished.
  pickDone_ = false;
  fit_ = StartRoutine(Fit(i, pick));
}

Routine MeiTongTool::Fit(int i, int pick) {
  RoleLayerMode* layers = _roleLayer();
  GameCamera* cam = GameCamera::Ins();
  Node* right = layers ? At(layers->meitongRightSR, i) : nullptr;
  Node* left = layers ? At(layers->meitongLeftSR, i) : nullptr;
  // The left layer and left eye white are tested here too, though they are used only later, so a
  // look with one side missing does not start at all.
  if (Lacks({{!cam, "a game camera"},
             {!mainRig, "mainRig"},
             {!rightMeiTong, "rightMeiTong"},
             {!leftMeiTong, "leftMeiTong"},
             {!right || !left, "the look's lens layers"},
             {!layers || !layers->yanBaiRightSR || !layers->yanBaiLeftSR, "the eye whites"}}))
    co_return;
  // Both props take the right layer's sprite; the left layer gives only its position and is itself
  // shown at the end.
  const SpriteRenderer* look = right->Get<SpriteRenderer>();
  rightMeiTong->SetSprite(look ? look->GetSprite() : nullptr);
  leftMeiTong->SetSprite(look ? look->GetSprite() : nullptr);

  // The glide is not awaited but the zoom of the same length is, so the two run together.
  cam->FocusTo(glm::vec2(right->WorldPosition()), 0.5f);
  co_await cam->ResizeCamera(8, 0.5f, {}, Ease::OutQuad);
  if (!Live(pick)) co_return;
  StageExtension::SetShow(mainRig->GetNode());
  co_await MoveIn(-0.7f, -0.45f, 0.5f, true);
  if (!Live(pick)) co_return;
  IsCanDrag = false;
  RigExtension::Resume(*mainRig);
  co_await mainRig->PlayToEnd(0, "open");
  if (!Live(pick)) co_return;
  co_await LayLens(*rightMeiTong, {0, -0.21f}, *layers->yanBaiRightSR, *right, pick);
  if (!Live(pick)) co_return;
  co_await StartZuoMeiTong(i, pick);
}

// Looks up the layers and the camera again, since several waits have passed since Fit tested them.
Routine MeiTongTool::StartZuoMeiTong(int i, int pick) {
  RoleLayerMode* layers = _roleLayer();
  GameCamera* cam = GameCamera::Ins();
  Node* left = layers ? At(layers->meitongLeftSR, i) : nullptr;
  if (!cam || !left || !layers->yanBaiLeftSR) co_return;
  co_await cam->FocusTo(glm::vec2(left->WorldPosition()), 0.5f);
  if (!Live(pick)) co_return;
  co_await mainRig->PlayToEnd(0, "action1");
  if (!Live(pick)) co_return;
  co_await LayLens(*leftMeiTong, {-0.45f, -0.21f}, *layers->yanBaiLeftSR, *left, pick);
  if (!Live(pick)) co_return;
  IsCanDrag = false;
  DragTarget = Ref<Node>(GetNode());
  co_await MoveOut(0.5f);
  if (!Live(pick)) co_return;
  // Set before OnStepFinish, so whatever that sets off already finds the pick done.
  pickDone_ = true;
  OnStepFinish();
}

// The view point becomes a world position through the camera as it stands, so the framing must
// have settled first; both callers await a camera move before coming here. The references are held
// across the waits, so their nodes must outlive the routine.
Routine MeiTongTool::LayLens(SpriteRenderer& lens, glm::vec2 viewPoint, Node& white, Node& layer, int pick) {
  GameCamera* cam = GameCamera::Ins();
  if (!cam) co_return;
  Node& carried = lens.GetNode();
  DragTarget = Ref<Node>(carried);
  carried.SetActive(true);
  co_await MoveTo(carried, glm::vec3(cam->GetPos(viewPoint.x, viewPoint.y), 0), 0.5);
  if (!Live(pick)) co_return;
  IsCanDrag = true;
  co_await Reach(white, 1.0f, {.dotLine = true});
  if (!Live(pick)) co_return;
  IsCanDrag = false;
  // The test is the eye white; the lens settles where its colour lies.
  co_await MoveTo(carried, layer.WorldPosition(), 0.5);
  if (!Live(pick)) co_return;
  VibrateTool::VibrateTransient(100, 20);
  PlayOnce(soundMeiTong);
  // No wait lies between hiding the prop and showing the layer, so the lens does not blink and the
  // pick cannot change in between.
  carried.SetActive(false);
  layer.SetActive(true);
}

// The first pick carries 1; a second tap raises the serial to 2, and 1 == 2 ends the first at its
// next check.
bool MeiTongTool::Live(int pick) const { return pick == PickSerial() && GetNode().ActiveInHierarchy(); }

void MeiTongTool::UnloadTool() {
  // A pick left unfinished clears the lenses only when none are on record; otherwise the screen keeps what it put in.
  if (RoleLayerMode* layers = _roleLayer(); layers && MakeUpIndex() == -1) {
    HideAll(layers->meitongLeftSR);
    HideAll(layers->meitongRightSR);
  }
  fit_.Stop();
  MakeUpBaseTool::UnloadTool();
}

void MeiTongTool::Describe(Fields& f) {
  MakeUpBaseTool::Describe(f);
  f("leftMeiTong", leftMeiTong)("rightMeiTong", rightMeiTong)("soundMeiTong", soundMeiTong);
}

}  // namespace velmo::MakeUp::Scripts::Tool
