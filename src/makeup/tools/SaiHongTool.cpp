#include "makeup/tools/SaiHongTool.h"

#include "caretools/paint/DrawableExt.h"
#include "caretools/select/SelectCard.h"
#include "caretools/select/ToolSelectUI.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "framework/camera/GameCamera.h"
#include "framework/rig/RigExtension.h"
#include "framework/stage/StageExtension.h"

namespace velmo::MakeUp::Scripts::Tool {

VELMO_REGISTER(SaiHongTool);

namespace {

SpriteRenderer* Layer(const RoleLayerMode::List& list, int i) {
  if (i < 0 || i >= static_cast<int>(list.size()) || !list[static_cast<std::size_t>(i)]) return nullptr;
  return list[static_cast<std::size_t>(i)]->Get<SpriteRenderer>();
}

}  // namespace

void SaiHongTool::OnInit() {
  MakeUpBaseTool::OnInit();
  drawableExt = Ref<DrawableExt>(GetNode().Get<DrawableExt>());
  if (mainRig) StageExtension::SetHide(mainRig->GetNode());
  if (rigSaiHongHe) rigSaiHongHe->GetNode().SetActive(false);
  Ref<SaiHongTool> self(this);
  auto open = [self] {
    if (self) self->OpenPickStrip(self->selectCard, [self](const SpritePtr& s) { self->OnCardSelected(s); });
  };
  GameCamera* camera = GameCamera::Ins();
  if (!camera) return open();
  camera->ResizeCamera(15, 0.5f, {}, Ease::OutQuad);
  FocusTo({0, 6.5f}, 0, 0.5f, open);
}

void SaiHongTool::OnCardSelected(const SpritePtr& icon) {
  const int pick = NextPick();
  RoleLayerMode* layers = _roleLayer();
  if (!layers) return;
  HideLooks(layers->saihongSR);
  const int i = RecordPick(icon, selectCard);
  if (i < 0 || !rigSaiHongHe) return;
  pickDone_ = false;
  dip_.Stop();
  dip_ = StartRoutine(Dip(i, pick));
}

Routine SaiHongTool::Dip(int i, int pick) {
  GameCamera* cam = GameCamera::Ins();
  if (Lacks({{!cam, "a game camera"}, {!drawableExt, "drawableExt"}})) co_return;
  Rig& box = *rigSaiHongHe;
  // The moves still running stop here; the slide out of a finished pick, stopped, would hide the brush.
  Tweens::Get().Kill(GetNode());
  Tweens::Get().Kill(box.GetNode());
  StageExtension::SetShow(GetNode());
  box.GetNode().SetActive(true);
  if (mainRig) StageExtension::SetShow(mainRig->GetNode());
  // The compact stays where it is put while the brush moves.
  box.GetNode().SetParent(GetNode().Parent(), true);
  box.GetNode().SetWorldPosition(glm::vec3(cam->GetPos(-0.5f, -0.3f), 0));
  RigExtension::SetAnimation(box, "open");
  IsCanDrag = false;
  GetNode().SetWorldPosition(glm::vec3(cam->GetPos(0.9f, -0.5f), 0));
  GetNode().SetScale(1);
  co_await MoveTo(GetNode(), box.GetNode().WorldPosition(), 1.0);
  if (mainRig) {
    co_await mainRig->PlayToEnd(0, "action1");
    RigExtension::SetAnimation(*mainRig, "idle", true);
  }
  if (pick != PickSerial()) co_return;
  const glm::vec3 boxAt = box.GetNode().WorldPosition();
  MoveTo(box.GetNode(), {cam->CameraPos().x - 0.5f * cam->CameraWidth() - 10, boxAt.y, 0}, 0.5);
  co_await MoveTo(GetNode(), glm::vec3(cam->GetPos(0.5f, -0.2f), 0), 0.5);
  if (pick != PickSerial()) co_return;
  RoleLayerMode* layers = _roleLayer();
  SpriteRenderer* layer = layers ? Layer(layers->saihongSR, i) : nullptr;
  if (!layer) co_return;
  IsCanDrag = true;
  co_await Paint(*drawableExt, *layer, GetNode(), RubWithMainRig(soundShuaFen));
  if (pick != PickSerial()) co_return;
  pickDone_ = true;
  IsCanDrag = false;
  OnStepFinish();
  // It never moved in, so it leaves for where a tool starts: the world's origin.
  MoveOut(0.5f);
}

void SaiHongTool::UnloadTool() {
  RoleLayerMode* layers = _roleLayer();
  // A pick not painted to its end gives way to the look she has on record.
  if (!pickDone_ && layers) {
    HideLooks(layers->saihongSR);
    RoleLayerMode::Show(layers->saihongSR, MakeUpIndex(), true);
  }
  pickDone_ = true;
  dip_.Stop();
  MakeUpBaseTool::UnloadTool();
}

void SaiHongTool::OnDestroyed() {
  MakeUpBaseTool::OnDestroyed();
  // Once moved out beside the tool, the compact is no part of it.
  if (rigSaiHongHe && !rigSaiHongHe->GetNode().Destroying()) rigSaiHongHe->GetNode().Destroy();
}

void SaiHongTool::Describe(Fields& f) {
  MakeUpBaseTool::Describe(f);
  f("rigSaiHongHe", rigSaiHongHe)("soundShuaFen", soundShuaFen);
}

}  // namespace velmo::MakeUp::Scripts::Tool
