// The lenses, the shared makeup steps on the girl, and her hair and outfit.
#include <algorithm>

#include "care/level05/Tools.h"
#include "caretools/select/ToolSelectUI.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "framework/audio/AudioMgr.h"
#include "framework/camera/GameCamera.h"
#include "framework/events/EventMgr.h"
#include "framework/input/VibrateTool.h"
#include "framework/rig/RigExtension.h"
#include "framework/stage/StageExtension.h"

namespace velmo::Logic::Level5::HuLiTool {

VELMO_REGISTER(MeiTongTool);
VELMO_REGISTER(SaiHongTool);
VELMO_REGISTER(YanYingTool);
VELMO_REGISTER(KouHongTool);
VELMO_REGISTER(TouShiTool);
VELMO_REGISTER(TouFaTool);
VELMO_REGISTER(YiFuTool);

// ---- lenses ----------------------------------------------------------------------------------------------------

void MeiTongTool::OnInit() {
  GirlTool::OnInit();
  if (!_roleLayer || Lacks({{!mainRig, "mainRig"},
                            {!leftMeiTong, "leftMeiTong"},
                            {!rightMeiTong, "rightMeiTong"},
                            {!GameCamera::Ins(), "a game camera"}}))
    return;
  StageExtension::SetHide(mainRig->GetNode());
  // The resting places are saved before any fitting, as local positions. Fit drags the lenses
  // away, and OnCardSelected puts them back from here.
  _leftMeiTongPos = leftMeiTong->GetNode().Position();
  _rightMeiTongPos = rightMeiTong->GetNode().Position();
  leftMeiTong->GetNode().SetActive(false);
  rightMeiTong->GetNode().SetActive(false);
  // The strip stays open during the fitting, so OnCardSelected can be called again while Fit is
  // still waiting somewhere.
  OpenStrip(allIcon, [this](const SpritePtr& s) { OnCardSelected(s); }, ToolSelectModule::InStep);
}

// A new pick starts the fitting over: whatever the earlier one still had coming is dropped.
void MeiTongTool::OnCardSelected(const SpritePtr& sprite) {
  const int pick = CardIndex(allIcon, sprite);
  // A sprite that is not among the cards leaves a running fitting untouched, because this test
  // comes before anything is stopped.
  if (pick < 0) return;
  // The routine is stopped before the nodes are reset. Otherwise it could resume and show or move
  // a lens again.
  fit_.Stop();
  StopCoroutine();
  // An interrupted Fit may have left the drag on a single lens through Grab, so it is given back
  // to the whole tool.
  DragTarget = Ref<Node>(GetNode());
  // Tweens run apart from the routine. One left alive would keep pulling its node away from the
  // position restored below.
  Tweens::Get().Kill(GetNode());
  Tweens::Get().Kill(mainRig->GetNode());
  for (Ref<SpriteRenderer>* lens : {&leftMeiTong, &rightMeiTong}) Tweens::Get().Kill((*lens)->GetNode());
  // Every colour's layers go off, not just the last pick's, since the earlier fitting may already
  // have set one eye.
  for (const auto* layers : {&_roleLayer->meitongRightSR, &_roleLayer->meitongLeftSR})
    for (const auto& layer : *layers)
      if (layer) layer->GetNode().SetActive(false);
  leftMeiTong->GetNode().SetActive(false);
  rightMeiTong->GetNode().SetActive(false);
  leftMeiTong->GetNode().SetPosition(_leftMeiTongPos);
  rightMeiTong->GetNode().SetPosition(_rightMeiTongPos);
  _selectIndex = pick;
  // The clip is set and held at once, so the case waits closed until Fit has moved it in and
  // resumes it.
  RigExtension::SetAnimation(*mainRig, "open", false);
  RigExtension::Pause(*mainRig);
  fit_ = StartRoutine(Fit(_selectIndex));
}

Routine MeiTongTool::Fit(int i) {
  const auto at = static_cast<std::size_t>(i);
  // A pick needs an entry in both lists. With three layers on the right and two on the left, pick
  // 2 ends here.
  if (at >= _roleLayer->meitongRightSR.size() || at >= _roleLayer->meitongLeftSR.size()) co_return;
  Ref<SpriteRenderer> right = _roleLayer->meitongRightSR[at], left = _roleLayer->meitongLeftSR[at];
  if (Lacks({{!right, "meitongRightSR"},
             {!left, "meitongLeftSR"},
             {!_roleLayer->yanBaiRightSR, "yanBaiRightSR"},
             {!_roleLayer->yanBaiLeftSR, "yanBaiLeftSR"}}))
    co_return;
  rightMeiTong->SetSprite(right->GetSprite());
  leftMeiTong->SetSprite(right->GetSprite());
  GameCamera& cam = *GameCamera::Ins();
  cam.FocusTo(right->GetNode(), 0.5f);
  co_await cam.ResizeCamera(8, 0.5f);
  StageExtension::SetShow(mainRig->GetNode());
  co_await MoveIn(-0.7f, -0.4f);
  RigExtension::Resume(*mainRig);
  co_await mainRig->PlayToEnd(0, "open");

  // One lens each eye: dragged to its white, then set exactly where its colour layer lies.
  const std::pair<Ref<SpriteRenderer>, Ref<SpriteRenderer>> eyes[] = {{rightMeiTong, right}, {leftMeiTong, left}};
  const Ref<SpriteRenderer> whites[] = {_roleLayer->yanBaiRightSR, _roleLayer->yanBaiLeftSR};
  for (int eye = 0; eye < 2; ++eye) {
    auto [lens, layer] = eyes[eye];
    // Before the second lens the camera moves to the left eye and the case plays its next clip.
    // The first eye needs neither, as both were done above.
    if (eye == 1) {
      co_await cam.FocusTo(left->GetNode(), 0.5f);
      co_await mainRig->PlayToEnd(0, "action1");
    }
    // Grab makes the lens itself the drag target, so the case stays where it is while the lens
    // moves.
    Grab(lens->GetNode());
    lens->GetNode().SetActive(true);
    co_await MoveTo(lens->GetNode(), glm::vec3(cam.GetPos(eye == 0 ? 0 : -0.45f, -0.36f), 0), 0.5);
    IsCanDrag = true;
    co_await Reach(whites[eye]->GetNode(), 1, {.dotLine = true});
    IsCanDrag = false;
    co_await MoveTo(lens->GetNode(), layer->GetNode().WorldPosition(), 0.5);
    // Closed once the second lens is in place, before the step finishes, so that a late pick
    // cannot start the fitting over.
    if (eye == 1) ToolSelectUI::Close();
    VibrateTool::VibrateTransient(100, 20);
    if (soundMeiTong) AudioMgr::Ins().PlaySound(soundMeiTong, 1, false);
    // The lens now lies exactly over the layer, so swapping one for the other shows no jump.
    lens->GetNode().SetActive(false);
    layer->GetNode().SetActive(true);
  }
  if (Node* nose = NodeOf(_roleLayer->biziyinyingSR)) cam.FocusTo(*nose, 1);
  cam.ResizeCamera(13, 1, {}, Ease::OutQuad);
  IsCanDrag = false;
  // The last Grab left the drag on the left lens. Without this MoveOut would not take the tool as
  // a whole.
  DragTarget = Ref<Node>(GetNode());
  MoveOut(0.5f);
  Finish();
}

void MeiTongTool::UnloadTool() {
  // Also covers a tool that is unloaded before the second lens is set, when the strip would still
  // be open.
  ToolSelectUI::Close();
  GirlTool::UnloadTool();
}

void MeiTongTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("leftMeiTong", leftMeiTong)("rightMeiTong", rightMeiTong)("allIcon", allIcon)("soundMeiTong", soundMeiTong);
}

// ---- the shared makeup steps -----------------------------------------------------------------------------------

void TouShiTool::OnInit() {
  // The target and focus are filled in before the base OnInit runs, so that they are ready for it.
  // If the role or the second camera centre is absent, the fields keep the values they had.
  if (Role5Controller* role = Role5Controller::Ins()) {
    if (role->roleLayer) targetSr = role->roleLayer->toushiSR;
    if (role->toolChangeClass.cameraCenter.size() > 1) FocusPoint = role->toolChangeClass.cameraCenter[1];
  }
  BaseTouShiTool::OnInit();
}

// ---- hair and outfit -------------------------------------------------------------------------------------------

namespace {

// Tolerates an index outside the list and an empty entry: index 4 in a list of three does nothing.
void SetOn(const std::vector<Ref<Node>>& list, int i, bool on) {
  if (i >= 0 && static_cast<std::size_t>(i) < list.size() && list[static_cast<std::size_t>(i)])
    list[static_cast<std::size_t>(i)]->SetActive(on);
}

}  // namespace

// A before of -1 means no style has been chosen yet, so the starting look goes off instead of an
// old style. Going from -1 to 2 hides the start and shows 2; from 2 to 0 hides 2 and shows 0; from
// 2 to 2 hides nothing.
void StyleTool::Wear(int i, int before) {
  if (before == -1)
    ShowStart(false);
  else if (before != i)
    ShowStyle(before, false);
  ShowStyle(i, true);
}

void StyleTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("allIcons", allIcons);
}

Node* TouFaTool::Focus() {
  auto& centres = Lists().cameraCenter;
  return centres.empty() ? nullptr : centres[0].Get();
}

void TouFaTool::ShowStart(bool on) {
  if (_roleLayer->toufaoriginalSR) _roleLayer->toufaoriginalSR->GetNode().SetActive(on);
}

// Style 0 is a front hair alone.
void TouFaTool::ShowStyle(int i, bool on) {
  // Front and back hair share one index, so entry 0 of houTouFa still takes up a place although it
  // is not touched here.
  SetOn(Lists().qTouFa, i, on);
  if (i != 0) SetOn(Lists().houTouFa, i, on);
}

Node* YiFuTool::Focus() {
  // The outfit uses the second camera centre and the hair the first. A list of fewer than two
  // gives no focus node.
  auto& centres = Lists().cameraCenter;
  return centres.size() < 2 ? nullptr : centres[1].Get();
}

void YiFuTool::FilterCards() { DropHolidayCards(allIcons); }

void YiFuTool::ShowStart(bool on) {
  if (_roleLayer->yifuoriginalSR) _roleLayer->yifuoriginalSR->GetNode().SetActive(on);
}

void YiFuTool::ShowStyle(int i, bool on) { SetOn(Lists().yiFu, i, on); }

}  // namespace velmo::Logic::Level5::HuLiTool
