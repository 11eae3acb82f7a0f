/*
 * Paints the lips in one rubbing pass and then swaps in a finished layer. OnInit brings the camera
 * to the mouth before the strip opens; a pick hides both lip lists and starts PaintLips, which
 * sets the matching bullet, waits for the tool to come in and for the painting, and then stores
 * the look. kouhongSR holds the painted layers and kouhongzhangSR the finished ones, under the
 * same index. A serial check after each wait ends a routine that a newer pick has overtaken.
 */
#include "makeup/tools/KouHongTool.h"

#include "caretools/paint/DrawableExt.h"
#include "caretools/select/SelectCard.h"
#include "caretools/select/ToolSelectUI.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "framework/camera/GameCamera.h"
#include "framework/rig/RigExtension.h"
#include "framework/stage/StageExtension.h"

namespace velmo::MakeUp::Scripts::Tool {

VELMO_REGISTER(KouHongTool);

namespace {

SpriteRenderer* Layer(const RoleLayerMode::List& list, int i) {
  if (i < 0 || i >= static_cast<int>(list.size()) || !list[static_cast<std::size_t>(i)]) return nullptr;
  return list[static_cast<std::size_t>(i)]->Get<SpriteRenderer>();
}

// The shade a sprite is baked in: what follows its "@".
std::string Shade(const std::string& name) {
  // The last "@" counts, so "a@b@red" gives "red"; a name without one gives an empty shade.
  const std::size_t at = name.rfind('@');
  return at == std::string::npos ? std::string() : name.substr(at + 1);
}

}  // namespace

void KouHongTool::OnInit() {
  MakeUpBaseTool::OnInit();
  _drawableExt = Ref<DrawableExt>(GetNode().Get<DrawableExt>());
  StageExtension::SetHide(GetNode());
  Ref<KouHongTool> self(this);
  auto open = [self] {
    if (self) self->OpenPickStrip(self->selectCard, [self](const SpritePtr& s) { self->OnCardSelected(s); });
  };
  GameCamera* camera = GameCamera::Ins();
  RoleLayerMode* layers = _roleLayer();
  // Without a camera or a mouth layer there is nothing to move to, so the strip opens at once;
  // otherwise it opens when the focus is done.
  if (!camera || !layers || !layers->zuibaSR) return open();
  camera->ResizeCamera(9, 0.5f, {}, Ease::OutQuad);
  FocusTo(glm::vec2(layers->zuibaSR->WorldPosition()), 0, 0.5f, open);
}

void KouHongTool::OnCardSelected(const SpritePtr& icon) {
  const int pick = NextPick();
  RoleLayerMode* layers = _roleLayer();
  if (!layers) return;
  HideLooks(layers->kouhongSR);
  HideLooks(layers->kouhongzhangSR);
  const int i = RecordPick(icon, selectCard);
  if (i < 0) return;
  pickDone_ = false;
  paint_.Stop();
  paint_ = StartRoutine(PaintLips(i, pick));
}

void KouHongTool::ShowShade(int i) {
  RoleLayerMode* layers = _roleLayer();
  SpriteRenderer* layer = layers ? Layer(layers->kouhongSR, i) : nullptr;
  if (!mainRig || !layer || !layer->GetSprite()) return;
  const std::string shade = Shade(layer->GetSprite()->name);
  // The first bullet of the same shade wins and ends the search. With no match, or no shade in the
  // layer's name, the rig keeps the bullet it has.
  for (const SpritePtr& bullet : bullets)
    if (bullet && !shade.empty() && Shade(bullet->name) == shade) return mainRig->SetSkin("bullet", bullet);
}

Routine KouHongTool::PaintLips(int i, int pick) {
  if (Lacks({{!GameCamera::Ins(), "a game camera"}, {!_drawableExt, "_drawableExt"}})) co_return;
  // The slide out of a finished pick, still running, would hide the lipstick once it is in.
  Tweens::Get().Kill(GetNode());
  ShowShade(i);
  if (mainRig) {
    StageExtension::SetShow(mainRig->GetNode());
    RigExtension::SetAnimation(*mainRig, "idle", true);
  }
  GetNode().SetScale(1);
  co_await MoveIn(0.25f, 0, 0.5f, true);
  if (pick != PickSerial()) co_return;
  // Looked up after the wait, not carried across it, so a layer that has gone by then ends the
  // pick here.
  RoleLayerMode* layers = _roleLayer();
  SpriteRenderer* layer = layers ? Layer(layers->kouhongSR, i) : nullptr;
  if (!layer) co_return;
  PlayOnce(soundKaiGai);
  Ref<KouHongTool> self(this);
  // The opening is not awaited, so painting starts while the cap action still plays.
  if (mainRig)
    RigExtension::SetAnimation(*mainRig, "open", false, 0, [self] {
      if (self && self->mainRig) RigExtension::SetAnimation(*self->mainRig, "idle", true);
    });
  co_await Paint(*_drawableExt, *layer, GetNode(), RubWithMainRig(soundShuaFen));
  if (pick != PickSerial()) co_return;
  pickDone_ = true;
  // Not awaited, so the look is stored and the lips are swapped while the tool still slides out.
  MoveOut(0.5f);
  OnStepFinish();
  // The finished lips, blotted and glossed, take the place of the painted ones.
  if (SpriteRenderer* painted = Layer(layers->kouhongSR, i)) painted->GetNode().SetActive(false);
  RoleLayerMode::Show(layers->kouhongzhangSR, i, true);
}

void KouHongTool::Describe(Fields& f) {
  MakeUpBaseTool::Describe(f);
  f("soundKaiGai", soundKaiGai)("soundShuaFen", soundShuaFen)("bullets", bullets);
}

}  // namespace velmo::MakeUp::Scripts::Tool
