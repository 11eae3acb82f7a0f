// The jewellery tapped off and the hair clipped back.
#include <algorithm>

#include "care/level01/Tools.h"
#include "caretools/select/ToolSelectUI.h"
#include "engine/render/Particles.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "framework/camera/GameCamera.h"
#include "framework/input/VibrateTool.h"
#include "framework/rig/RigExtension.h"
#include "framework/stage/StageExtension.h"

namespace velmo::Logic::Level1::HuLiTool {

VELMO_REGISTER(ZhaiShouShiTool);
VELMO_REGISTER(ShuFaTool);

// ---- the jewellery ---------------------------------------------------------------------------------------------

void ZhaiShouShiTool::OnInit() {
  GirlTool::OnInit();
  // The effect is optional: Remove tests for it and still takes the piece off without it.
  if (Node* fx = GetNode().Find("ErHuanFX")) erhuanParticleSystem = Ref<Particles>(fx->Get<Particles>());
  if (!_roleLayer || Lacks({{!_roleLayer->objRayCollider_XiangLian, "RayColder_XiangLian"},
                            {!_roleLayer->objRayCollider_LeftErHuan, "RayColder_LeftErHuan"},
                            {!_roleLayer->objRayCollider_RightErHuan, "RayColder_RightErHuan"},
                            {!_roleLayer->mianBuCenter, "mianBuCenter"},
                            {!GameCamera::Ins(), "a game camera"}}))
    return;
  StartRoutine(Play());
}

// The three Remove routines run side by side, so the pieces can be tapped in any order. This
// routine ends once they are started; the step itself is finished by FinishCheck.
Routine ZhaiShouShiTool::Play() {
  GameCamera& cam = *GameCamera::Ins();
  cam.FocusTo(*_roleLayer->mianBuCenter, 0.5f);
  // Taps during the zoom find nothing: the pieces take taps from its end on.
  co_await cam.ResizeCamera(CameraSizeType::Size12, 0.5f, {}, Ease::OutQuad);
  StartRoutine(Remove(_roleLayer->objRayCollider_XiangLian, "01_xianglian_01"));
  StartRoutine(Remove(_roleLayer->objRayCollider_LeftErHuan, "01_z_erhuan_01"));
  StartRoutine(Remove(_roleLayer->objRayCollider_RightErHuan, "01_y_erhuan_01"));
}

Routine ZhaiShouShiTool::Remove(Ref<Node> collider, const char* slot) {
  collider->SetActive(true);
  co_await Tap(*collider);
  // The wait for the tap can outlast the node, so the reference is tested again before use.
  if (!collider) co_return;
  VibrateTool::VibrateTransient(100, 20);
  Role().HideSlot(slot);
  collider->SetActive(false);
  if (erhuanParticleSystem) {
    Node& fx = erhuanParticleSystem->GetNode();
    const glm::vec3 at = collider->WorldPosition();
    // Only x and y follow the tapped piece. The effect keeps its own z, so its depth in the scene
    // stays as it was laid out.
    fx.SetWorldPosition({at.x, at.y, fx.WorldPosition().z});
    erhuanParticleSystem->Play();
  }
  FinishCheck();
}

void ZhaiShouShiTool::FinishCheck() {
  // The count drops before the test. Starting from 3, the first two pieces leave 2 and 1 and
  // return, and the third reaches 0 and ends the step.
  if (--remainderNum > 0) return;
  // The one-second delay leaves the last piece's effect time to show. Her rig is looked up when
  // the delay is over, not held across it.
  After(1, [] {
    Finish();
    if (Rig* rig = RoleRig()) RigExtension::SetAnimation(*rig, kIdleClip, true);
  });
}

void ZhaiShouShiTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("remainderNum", remainderNum);
}

// ---- the hair clip ---------------------------------------------------------------------------------------------

void ShuFaTool::OnInit() {
  GirlTool::OnInit();
  for (auto& clip : faQiaTool)
    if (clip) clip->SetActive(false);
  // Play uses a card's index to pick its clip, so both lists must be equally long. ToolSprites is
  // not part of this check, which is why Play tests the index against its size separately.
  if (!_roleLayer || Lacks({{!_roleLayer->toufa, "toufa"},
                            {faQiaTool.size() != ToolChangeIcons.size(), "a clip for each card (faQiaTool)"},
                            {!GameCamera::Ins(), "a game camera"}}))
    return;
  StartRoutine(Play());
}

Routine ShuFaTool::Play() {
  co_await GameCamera::Ins()->ResizeCamera(CameraSizeType::Size12, 0.5f, {}, Ease::OutQuad);
  const SpritePtr card = co_await PickCard(ToolChangeIcons, ToolSelectModule::StepBack);
  const int at = CardIndex(ToolChangeIcons, card);
  // The test must come before the cast: -1 turned into std::size_t would be a huge index into
  // faQiaTool.
  if (at < 0) co_return;
  const auto index = static_cast<std::size_t>(at);
  Ref<Node> clip = faQiaTool[index];
  if (!clip) co_return;
  // The drag target and Grab's MoveToolObj are both set to the chosen clip, before it is shown and
  // moved in.
  DragTarget = clip;
  Grab(*clip);
  // The first card keeps the ornament she has; the others show theirs in her hair at once.
  if (index > 0 && index < ToolSprites.size() && ToolSprites[index])
    if (Rig* rig = RoleRig()) RigExtension::ChangeSkin(*rig, "01_toushi_01", ToolSprites[index]);
  clip->SetActive(true);
  co_await MoveIn(0, -0.45f);
  co_await Reach(*_roleLayer->toufa, 2, {.dotLine = true});
  // Dragging is switched off first, so that the finger does not pull the clip away while it glides
  // to her hair.
  IsCanDrag = false;
  PlayOnce(audioShuFa);
  co_await MoveTo(*clip, _roleLayer->toufa->WorldPosition(), 0.5);
  // The loose clip goes before her own hair clip plays. It is tested because the half-second move
  // has passed since its last use.
  if (clip) clip->SetActive(false);
  co_await PlayRole("4_shufa");
  Finish();
}

void ShuFaTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("ToolChangeIcons", ToolChangeIcons)("faQiaTool", faQiaTool)("ToolSprites", ToolSprites)("audioShuFa", audioShuFa);
}

}  // namespace velmo::Logic::Level1::HuLiTool
