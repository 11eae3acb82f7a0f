/*
 * Places a set of false lashes in four dragged moves and then stores the look. A card pick resets
 * the step and starts PlaceAll, which takes the four layers of one index and hands them in turn to
 * Move, together with the rig that works on them. PlaceAll compares its serial with PickSerial
 * after each wait and ends once a newer pick or UnloadTool has advanced it. _source holds the
 * sound started last, which StopSource ends.
 */
#include "makeup/tools/JiaJieMaoTool.h"

#include "caretools/guide/DotLine.h"
#include "caretools/select/SelectCard.h"
#include "caretools/select/ToolSelectUI.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "framework/audio/AudioMgr.h"
#include "framework/camera/GameCamera.h"
#include "framework/rig/RigExtension.h"
#include "framework/stage/StageExtension.h"

namespace velmo::MakeUp::Scripts::Tool {

VELMO_REGISTER(JiaJieMaoTool);

namespace {

SpriteRenderer* Layer(const RoleLayerMode::List& list, int i) {
  if (i < 0 || i >= static_cast<int>(list.size()) || !list[static_cast<std::size_t>(i)]) return nullptr;
  return list[static_cast<std::size_t>(i)]->Get<SpriteRenderer>();
}

// Accepts null, since OnInit hides both rigs before PlaceAll has checked that they are set.
void Shown(Rig* rig, bool on) {
  if (!rig) return;
  StageExtension::SetShowState(rig->GetNode(), on);
}

}  // namespace

void JiaJieMaoTool::OnInit() {
  MakeUpBaseTool::OnInit();
  IsAdsorption = true;
  Shown(mainRig.Get(), false);
  Shown(rigJieMaoShua.Get(), false);
  Ref<JiaJieMaoTool> self(this);
  OpenPickStripAtEyes(selectCard, [self](const SpritePtr& s) { self->OnCardSelected(s); });
}

// Clears both sets of upper lashes, although PlaceAll lays only the shangbanzhengjm ones, so that
// neither set of an earlier look stays on.
void JiaJieMaoTool::HideLists(const RoleLayerMode& l) const {
  for (const auto* list : {&l.shangbanzhengjmLeftSR, &l.shangbanzhengjmRightSR, &l.shangzhengdajmLeftSR,
                           &l.shangzhengdajmRightSR, &l.xiajmLeftSR, &l.xiajmRightSR})
    HideLooks(*list);
}

void JiaJieMaoTool::StopSource() {
  if (_source) AudioMgr::Ins().StopSound(_source);
  // Cleared after the stop, so that a second call does not hand the same pointer to AudioMgr
  // again.
  _source = nullptr;
}

void JiaJieMaoTool::OnCardSelected(const SpritePtr& icon) {
  const int pick = NextPick();
  StopCoroutine();
  // A pick can cut an action off halfway; Move calls Resume before it plays the rig again.
  if (mainRig) mainRig->Pause();
  if (rigJieMaoShua) rigJieMaoShua->Pause();
  StopSource();
  Tweens::Get().Kill(GetNode());
  RoleLayerMode* layers = _roleLayer();
  if (!layers) return;
  // -1 stays stored until OnStepFinish writes the new index, so leaving mid-pick makes UnloadTool
  // hide the lashes laid so far.
  MakeUpIndex(-1);
  layers->BanZhengYan();
  HideLists(*layers);
  const int i = RecordPick(icon, selectCard);
  if (i < 0) return;
  pickDone_ = false;
  pick_.Stop();
  pick_ = StartRoutine(PlaceAll(i, pick));
}

Routine JiaJieMaoTool::PlaySound() {
  _source = AudioMgr::Ins().PlaySound(soundJiaZi, 0.3f, false);
  co_await Seconds(0.5);
  _source = AudioMgr::Ins().PlaySound(soundJiaZi, 0.3f, false);
}

Routine JiaJieMaoTool::Move(SpriteRenderer& target, Rig& rig, bool upper) {
  _curTarget = Ref<SpriteRenderer>(target);
  co_await MoveIn(0, -0.2f);
  if (RoleLayerMode* layers = _roleLayer()) layers->BanZhengYan();
  co_await Reach(target.GetNode(), kSnap, {.dotLine = true, .snap = true});
  co_await Seconds(0.5);
  rig.Resume();
  if (upper) {
    StartRoutine(PlaySound());
  } else {
    StopSource();
    _source = AudioMgr::Ins().PlaySound(soundShuaZi, 1.0f, true);
  }
  co_await rig.PlayToEnd(0, "action1");
  StopSource();
  // Switched on only after the action has played to its end, so the lashes appear as the tool
  // finishes its work.
  target.GetNode().SetActive(true);
}

Routine JiaJieMaoTool::PlaceAll(int i, int pick) {
  GameCamera* cam = GameCamera::Ins();
  RoleLayerMode* layers = _roleLayer();
  if (Lacks({{!cam, "a game camera"},
             {!layers, "her layers"},
             {!mainRig, "the tweezers"},
             {!rigJieMaoShua, "rigJieMaoShua"}}))
    co_return;
  // One index picks the whole set: card 2 uses entry 2 of each of the four lists. All four are
  // looked up before the first move, so a set that lacks a layer is not begun.
  SpriteRenderer* upperRight = Layer(layers->shangbanzhengjmRightSR, i);
  SpriteRenderer* lowerRight = Layer(layers->xiajmRightSR, i);
  SpriteRenderer* upperLeft = Layer(layers->shangbanzhengjmLeftSR, i);
  SpriteRenderer* lowerLeft = Layer(layers->xiajmLeftSR, i);
  if (Lacks({{!upperRight || !lowerRight || !upperLeft || !lowerLeft, "the four lash layers of the look"}})) co_return;
  Rig& tweezers = *mainRig;
  Rig& brush = *rigJieMaoShua;
  IsCanDrag = false;

  // Not awaited, so both camera moves run together: the first drag can begin after the 0.5 seconds
  // of the resize, while the focus takes 1.
  cam->FocusTo(glm::vec2(upperRight->GetNode().WorldPosition()) + glm::vec2(0, -2.5f), 1);
  co_await cam->ResizeCamera(8, 0.5f, {}, Ease::OutQuad);
  if (pick != PickSerial()) co_return;
  Shown(&tweezers, true);
  Shown(&brush, false);
  co_await Move(*upperRight, tweezers, true);
  if (pick != PickSerial()) co_return;
  Shown(&tweezers, false);
  Shown(&brush, true);
  co_await Move(*lowerRight, brush, false);
  if (pick != PickSerial()) co_return;

  Shown(&brush, false);
  layers->BanZhengYan();
  co_await cam->FocusTo(glm::vec2(upperLeft->GetNode().WorldPosition()) + glm::vec2(0, -2.5f), 1);
  if (pick != PickSerial()) co_return;
  layers->BanZhengYan();
  Shown(&tweezers, true);
  co_await Move(*upperLeft, tweezers, true);
  if (pick != PickSerial()) co_return;
  Shown(&tweezers, false);
  Shown(&brush, true);
  co_await Move(*lowerLeft, brush, false);
  if (pick != PickSerial()) co_return;

  _curTarget = {};
  co_await MoveOut(0.5f);
  if (pick != PickSerial()) co_return;
  pickDone_ = true;
  OnStepFinish();
}

void JiaJieMaoTool::UnloadTool() {
  // Silences everything AudioMgr plays, _source included, so the pointer is simply dropped without
  // a StopSource call.
  AudioMgr::Ins().StopAllSound();
  _source = nullptr;
  RoleLayerMode* layers = _roleLayer();
  if (layers && MakeUpIndex() == -1) HideLists(*layers);
  // Her eyes open whenever the step is left, also mid-pick with the lids half closed.
  if (layers) layers->ZhengDaYan();
  pickDone_ = true;
  _curTarget = {};
  pick_.Stop();
  MakeUpBaseTool::UnloadTool();
}

void JiaJieMaoTool::Describe(Fields& f) {
  MakeUpBaseTool::Describe(f);
  f("rigJieMaoShua", rigJieMaoShua)("soundJiaZi", soundJiaZi)("soundShuaZi", soundShuaZi);
}

}  // namespace velmo::MakeUp::Scripts::Tool
