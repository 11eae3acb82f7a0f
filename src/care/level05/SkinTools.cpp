// The entrance, the blotting papers and the dark circles.
#include <algorithm>

#include "care/level05/Tools.h"
#include "caretools/guide/DotLine.h"
#include "caretools/paint/DrawableExt.h"
#include "caretools/select/ToolSelectUI.h"
#include "caretools/tool/StoryPopup.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Image.h"
#include "framework/audio/AudioMgr.h"
#include "framework/camera/GameCamera.h"
#include "framework/config/ConfigMgr.h"
#include "framework/events/EventMgr.h"
#include "framework/input/InputMgr.h"
#include "framework/input/VibrateTool.h"
#include "framework/rig/RigExtension.h"
#include "framework/screen/UIMgr.h"
#include "framework/stage/StageExtension.h"
#include "framework/timers/TimerMgr.h"

namespace velmo::Logic::Level5::HuLiTool {

VELMO_REGISTER(RuChangTool);
VELMO_REGISTER(PiFuHuLiTool);
VELMO_REGISTER(HeiYanQuanTool);

namespace {

// Waits for the next release of the finger anywhere; the subscription does nothing once its tool is gone.
Latch NextRelease(BaseTool& tool) {
  // The callback holds a copy of the latch that is returned, so opening one has to release whoever
  // waits on the other.
  Latch up;
  InputMgr::OnMouseBtnUp.push_back([self = Ref<BaseTool>(tool), up] {
    if (self) up.Open();
  });
  return up;
}

}  // namespace

// ---- the entrance ----------------------------------------------------------------------------------------------

void RuChangTool::OnInit() {
  GirlTool::OnInit();
  // Tested before Role() is first used, as the lines below depend on the girl being there.
  if (!Role5Controller::Ins()) return;
  _rigRuChang = Role().rigRuChang;
  _rigLevelTarget = Role().rigLevelTarget;
  UIMgr::Close("LoadUI");
  // The girl is hidden because the opening rig plays in her place. Play shows her again when that
  // rig is switched off.
  Role().Hide();
  if (!_rigRuChang || !_rigLevelTarget) {
    log::Error("the opening rigs are missing");
    return;
  }
  StartRoutine(Play());
}

// Plays the opening, waits for the player's answer if that popup is enabled, then shows the goal
// banner and goes on to the next step.
Routine RuChangTool::Play() {
  _rigRuChang->GetNode().SetActive(true);
  co_await _rigRuChang->PlayToEnd(0, "animation");
  // This second clip loops, so the opening keeps moving for however long the popup stays open.
  RigExtension::SetAnimation(*_rigRuChang, "animation2", true);
  if (ConfigMgr::Ins().ConfigModel.shangYe3.huDongIsOpen) {
    // The latch may be opened before it is awaited, which happens when the popup does not open and
    // go is called directly. The wait must then pass at once.
    Latch chosen;
    std::function<void()> go = [chosen] { chosen.Open(); };
    // Either answer leads on; without the popup the story goes straight on.
    if (!OpenStoryPopup("SelectUI", ArgTuple(go, std::string("ID_23"), std::string("ID_24")))) go();
    co_await chosen;
    UIMgr::Close("SelectUI");
  }
  _rigLevelTarget->GetNode().SetActive(true);
  // She dozes on under the banner until the level's girl takes her place, where the opening left her.
  After(2, [opening = _rigRuChang] {
    // Runs two seconds later, beside the banner's clip, so the rig and the girl are tested again
    // before use.
    if (opening) opening->GetNode().SetActive(false);
    if (Role5Controller::Ins()) Role().Show();
  });
  co_await _rigLevelTarget->PlayToEnd(0, "animation");
  // This step moves on directly and unloads itself here, once the banner's clip has played
  // through.
  NextStep();
  UnloadTool();
}

void RuChangTool::UnloadTool() {
  // Both rigs come from the role and not from this tool, so unloading the tool would not remove
  // them by itself.
  if (_rigRuChang) _rigRuChang->GetNode().Destroy();
  if (_rigLevelTarget) _rigLevelTarget->GetNode().Destroy();
  GirlTool::UnloadTool();
}

// ---- blotting --------------------------------------------------------------------------------------------------

void PiFuHuLiTool::OnInit() {
  GirlTool::OnInit();
  if (!objClickHand) log::Error("手势预制体未添加");
  if (objClickHand) objClickHand->SetActive(false);
  if (objMoveHand) objMoveHand->SetActive(false);
  // Four papers are required because OnSpot asks Ready for indexes 1 to 3 after Play has asked for
  // 0, and Ready indexes the list unchecked.
  if (!_roleLayer || Lacks({{!_roleLayer->youguanglianSR, "youguanglianSR"},
                            {!mainRig, "mainRig"},
                            {allXiYouZhi.size() < 4, "four blotting papers"},
                            {!GameCamera::Ins(), "a game camera"}}))
    return;
  StageExtension::SetHide(mainRig->GetNode());
  // The spots are the child nodes of the oily layer, gathered in their order in the scene.
  for (const auto& child : _roleLayer->youguanglianSR->GetNode().Children()) _allYouGuangHint.emplace_back(*child);
  StartRoutine(Play());
}

// Opens the box, raises the first paper and sets a distance check on each spot, then ends. From
// there OnSpot drives the step, and the spots can be covered in any order.
Routine PiFuHuLiTool::Play() {
  GameCamera& cam = *GameCamera::Ins();
  if (Node* nose = NodeOf(_roleLayer->biziyinyingSR)) cam.FocusTo(*nose, 0.5f);
  co_await cam.ResizeCamera(14, 0.5f);
  StageExtension::SetShow(mainRig->GetNode());
  co_await MoveIn(0.4f, -0.7f);
  // Dragging is off while the box opens. Ready turns it on when the first paper has risen.
  IsCanDrag = false;
  co_await mainRig->PlayToEnd(0, "open");
  if (objXiYouZhiHe) objXiYouZhiHe->SetActive(true);
  Ready(0);
  for (std::size_t k = 0; k < _allYouGuangHint.size(); ++k) {
    Ref<Node> spot = _allYouGuangHint[k];
    if (!spot) continue;
    // The guide hand is started with the first spot only, so a single routine moves it.
    if (k == 0 && objMoveHand) {
      objMoveHand->SetActive(true);
      StartRoutine(GuideHand());
    }
    spot->SetActive(true);
    StartDistanceCheck(*spot, 1, [this, spot] { OnSpot(spot); }, false, true);
  }
}

void PiFuHuLiTool::Ready(int i) {
  Ref<Rig> paper = allXiYouZhi[static_cast<std::size_t>(i)];
  if (!paper) return;
  Node& node = paper->GetNode();
  // Moving the grab to the new paper is also what leaves the previous one lying on the face.
  Grab(node);
  node.SetActive(true);
  StageExtension::SetShow(node);
  glm::vec3 top = node.Position();
  top.y = 5;
  // Only y changes, to 5 in the parent's space. Dragging starts when the rise completes, because
  // until then the finger and the tween would both move the paper.
  MoveLocal(node, top, 1).OnComplete(*this, [this] { IsCanDrag = true; });
}

void PiFuHuLiTool::OnSpot(Ref<Node> spot) {
  // Hiding the hand also ends GuideHand, whose loop runs only while the hand is active.
  if (objMoveHand) objMoveHand->SetActive(false);
  VibrateTool::VibrateTransient(100, 20);
  PlayOnce(soundTiePian);
  if (spot) spot->SetActive(false);
  // The raised count is also the index of the next paper: the first spot makes it 1 and brings up
  // paper 1. The fourth makes it 4, so no paper is asked for and the lifting begins.
  if (++finishNum < 4) {
    IsCanDrag = false;
    Ready(finishNum);
    return;
  }
  StageExtension::SetHide(mainRig->GetNode());
  if (objXiYouZhiHe) {
    // The box becomes the drag target just before MoveOut, so that it leaves alone and the papers
    // stay on the face.
    DragTarget = objXiYouZhiHe;
    MoveOut(0.5f);
  }
  StartRoutine(Lift());
}

// Fades the oil while the papers play their clip, waits for the player to release a finger, then
// sends all the papers away together.
Routine PiFuHuLiTool::Lift() {
  SpriteRenderer& oily = *_roleLayer->youguanglianSR;
  FadeTo(oily, 0, 1);
  for (auto& paper : allXiYouZhi)
    if (paper) RigExtension::SetAnimation(*paper, "action1", false);
  // The same second as the fade above, so the oily layer is clear by the time it is switched off.
  co_await Seconds(1);
  // Only a release after the tap hand shows counts.
  if (objClickHand) objClickHand->SetActive(true);
  Latch up = NextRelease(*this);
  oily.GetNode().SetActive(false);
  {
    // The braces end this object's life as soon as the release arrives, before the papers start to
    // leave.
    const auto release = Awaits(Gesture::Hold);
    co_await up;
  }
  VibrateTool::VibrateTransient(100, 20);
  if (objClickHand) objClickHand->SetActive(false);
  for (auto& paper : allXiYouZhi)
    if (paper) MoveTo(paper->GetNode(), OutsidePos, 0.5);
  // The papers need 0.5 seconds to slide out, so the 0.7 second delay lets them get away before
  // the step finishes.
  After(0.7, [] { Finish(); });
}

// Repeats the gesture from the first paper to the guide point until the hand is hidden or one of
// its nodes is gone.
Routine PiFuHuLiTool::GuideHand() {
  Ref<Node> hand = objMoveHand;
  Ref<Rig> first = allXiYouZhi[0];
  while (hand && hand->ActiveSelf() && first && Lists().handMoveToTran) {
    // The hand travels as a child of the girl, so that a paper being moved meanwhile does not drag
    // it off course.
    hand->SetParent(&Role().GetNode(), true);
    co_await MoveTo(*hand, Lists().handMoveToTran->WorldPosition(), 0.5);
    // Either node may have been destroyed during the move, so both are tested again before they
    // are used.
    if (!hand || !first) break;
    hand->SetParent(&first->GetNode(), true);
    const glm::vec3 at = first->GetNode().WorldPosition();
    // The hand restarts from wherever the paper is now. With the paper at (2, -3) it goes to (3.1,
    // -4.8).
    hand->SetWorldPosition({at.x + 1.1f, at.y - 1.8f, 0});
    co_await NextFrame();
  }
}

void PiFuHuLiTool::OnDestroyed() {
  // The guide hand may have been left on the girl.
  if (objMoveHand) objMoveHand->Destroy();
  GirlTool::OnDestroyed();
}

void PiFuHuLiTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("allXiYouZhi", allXiYouZhi)("objXiYouZhiHe", objXiYouZhiHe)("soundTiePian", soundTiePian)(
      "objClickHand", objClickHand)("objMoveHand", objMoveHand);
}

// ---- dark circles ----------------------------------------------------------------------------------------------

void HeiYanQuanTool::OnInit() {
  GirlTool::OnInit();
  _drawableExt = Ref<DrawableExt>(GetNode().Get<DrawableExt>());
  if (imgBar) imgBar->GetNode().SetActive(false);
  // Every guide hand goes off here; Patches later shows just the ones that belong to the picked
  // card.
  for (auto* hands : {&objMoveHand, &objClickHand})
    for (auto& hand : *hands)
      if (hand) hand->SetActive(false);
  // The rig may be absent at this point, as the patches do not use it. Massage makes its own
  // check.
  if (mainRig) StageExtension::SetHide(mainRig->GetNode());
  if (!_roleLayer || Lacks({{!GameCamera::Ins(), "a game camera"}})) return;
  OpenStrip(allIcon, [this](const SpritePtr& s) { OnCardSelected(s); }, ToolSelectModule::StepBack);
}

void HeiYanQuanTool::OnCardSelected(const SpritePtr& sprite) {
  ToolSelectUI::Close();
  const int pick = CardIndex(allIcon, sprite);
  // Only the first valid pick counts. Once _curToolIndex is zero or more, later calls change
  // nothing.
  if (pick < 0 || _curToolIndex >= 0) return;
  _curToolIndex = pick;
  // Cards 0 to 2 are eye patches and index the patch lists directly. Card 3 and above lead to the
  // massage.
  StartRoutine(_curToolIndex < 3 ? Patches(_curToolIndex) : Massage());
}

// The player lays the right patch and then the left, both from the picked pair. The circles fade,
// and a release of the finger sends the patches away.
Routine HeiYanQuanTool::Patches(int i) {
  const auto at = static_cast<std::size_t>(i);
  ToolChangeClass& lists = Lists();
  // All four lists are indexed by the same card, so each must reach that far before any entry is
  // read.
  if (at >= objRightTiPian.size() || at >= objLeftTiPian.size() || at >= lists.heiyanquanTPRightSR.size() ||
      at >= lists.heiyanquanTPLeftSR.size())
    co_return;
  Ref<Node> right = objRightTiPian[at], left = objLeftTiPian[at];
  Ref<Node> rightSpot = lists.heiyanquanTPRightSR[at], leftSpot = lists.heiyanquanTPLeftSR[at];
  if (Lacks({{!right, "objRightTiPian"},
             {!left, "objLeftTiPian"},
             {!rightSpot, "heiyanquanTPRightSR"},
             {!leftSpot, "heiyanquanTPLeftSR"}}))
    co_return;
  // The hands are optional: a list too short for this card gives an empty reference, and the tests
  // below skip it.
  Ref<Node> moveHand = at < objMoveHand.size() ? objMoveHand[at] : Ref<Node>();
  Ref<Node> clickHand = at < objClickHand.size() ? objClickHand[at] : Ref<Node>();

  Grab(*right, false);
  GameCamera& cam = *GameCamera::Ins();
  if (Node* nose = NodeOf(_roleLayer->biziyinyingSR)) cam.FocusTo(*nose, 0.5f);
  co_await cam.ResizeCamera(10, 0.5f);
  right->SetActive(true);
  co_await MoveIn(0, -0.45f);
  if (moveHand) {
    moveHand->SetActive(true);
    StartRoutine(EyeGuideHand(i));
  }
  co_await Reach(*rightSpot, 0.5f, {.dotLine = true});
  // This also stops EyeGuideHand, which checks that the hand is active on each round.
  if (moveHand) moveHand->SetActive(false);
  VibrateTool::VibrateTransient(100, 20);
  PlayOnce(soundTiePian);
  // Reach ends within some distance of the spot, so the patch is then set exactly on it.
  right->SetWorldPosition(rightSpot->WorldPosition());

  left->SetActive(true);
  // The drag passes to the left patch, which leaves the right one fixed on the face.
  Grab(*left, false);
  co_await MoveIn(0, -0.45f);
  co_await Reach(*leftSpot, 0.5f, {.dotLine = true});
  VibrateTool::VibrateTransient(100, 20);
  PlayOnce(soundTiePian);
  left->SetWorldPosition(leftSpot->WorldPosition());
  IsCanDrag = false;

  // Both patches on: the circles fade while the ring fills.
  for (const auto& circle : {_roleLayer->heiyanquanRightSR, _roleLayer->heiyanquanLeftSR})
    if (circle) FadeTo(*circle, 0, 2);
  if (imgBar) {
    // The ring goes to the first camera centre when there is one, and otherwise stays where it was
    // placed.
    if (!lists.cameraCenter.empty() && lists.cameraCenter[0])
      imgBar->GetNode().SetWorldPosition(lists.cameraCenter[0]->WorldPosition());
    imgBar->GetNode().SetActive(true);
    Ref<Image> bar = imgBar;
    // Filling takes 2 seconds, the same as the fade of the circles, so both end together. The bar
    // is tested afterwards because it may be gone after the wait.
    co_await FillTo(*bar, 1, 2.0).OwnedBy(*this);
    if (bar) bar->GetNode().SetActive(false);
  } else {
    // Without a ring the step still waits as long, so the circles finish fading before the release
    // is asked for.
    co_await Seconds(2);
  }
  if (clickHand) clickHand->SetActive(true);
  {
    const auto release = Awaits(Gesture::Hold);
    co_await NextRelease(*this);
  }
  if (clickHand) clickHand->SetActive(false);
  MoveTo(*left, OutsidePos, 0.5);
  // Both patches take 0.5 seconds, so waiting for the second one covers the first as well.
  co_await MoveTo(*right, OutsidePos, 0.5);
  Finish();
}

// Works like GuideHand, but with the hand and patch of the picked card. Patches starts it only
// after checking both entries, so the indexes are valid.
Routine HeiYanQuanTool::EyeGuideHand(int i) {
  Ref<Node> hand = objMoveHand[static_cast<std::size_t>(i)];
  Ref<Node> patch = objRightTiPian[static_cast<std::size_t>(i)];
  while (hand && hand->ActiveSelf() && patch && Lists().handMoveToTranForEyes) {
    hand->SetParent(&Role().GetNode(), true);
    co_await MoveTo(*hand, Lists().handMoveToTranForEyes->WorldPosition(), 1.2);
    if (!hand || !patch) break;
    hand->SetParent(patch.Get(), true);
    const glm::vec3 at = patch->WorldPosition();
    hand->SetWorldPosition({at.x + 1.1f, at.y - 1.8f, 0});
    co_await Seconds(0.1);
  }
}

// Rubs away the right circle and then the left. The tool moves out in between, so that the camera
// can cross to the other eye before it comes back in.
Routine HeiYanQuanTool::Massage() {
  if (Lacks({{!mainRig, "mainRig"},
             {!_drawableExt, "drawableExt"},
             {!_roleLayer->heiyanquanRightSR, "heiyanquanRightSR"},
             {!_roleLayer->heiyanquanLeftSR, "heiyanquanLeftSR"}}))
    co_return;
  GameCamera& cam = *GameCamera::Ins();
  cam.FocusTo(_roleLayer->heiyanquanRightSR->GetNode(), 0.5f);
  co_await cam.ResizeCamera(8, 0.5f);
  StageExtension::SetShow(mainRig->GetNode());
  // Set by hand rather than through Grab, because Grab would also make the rig the drag target in
  // place of the one already set.
  MoveToolObj = Ref<Node>(mainRig->GetNode());
  isBoxCollider = true;
  isCurTool = true;
  accessToAll = 2;
  co_await MoveIn(0.5f, -0.12f);
  co_await Rub(*_roleLayer->heiyanquanRightSR);
  co_await MoveOut(0.5f);
  co_await cam.FocusTo(_roleLayer->heiyanquanLeftSR->GetNode(), 0.5f);
  co_await MoveIn(0.5f, -0.12f);
  co_await Rub(*_roleLayer->heiyanquanLeftSR);
  Finish();
  MoveOut(0.5f);
}

// Handles one circle from start to end: progress timer, dotted outline and painting are all set up
// and cleared here, so Massage can call it twice with the same painter.
Routine HeiYanQuanTool::Rub(SpriteRenderer& circle) {
  // The timer's callback keeps its own reference to the painter and tests it on each tick.
  Ref<DrawableExt> painter = _drawableExt;
  _timerId = TimerExtension::StartTimer(
      this,
      [painter] {
        if (painter) EventMgr::Notify(EGameUI::UpdateProgress, ArgTuple(painter->GetDrawPercent()));
      },
      0, -1, 0.5f);
  DotLine::LoadDotLineRect(circle.GetNode(), false, 1);
  Ref<Rig> rig = mainRig;
  co_await Paint(*_drawableExt, circle, GetNode(),
                 {.sound = soundTuMo,
                  .mouseDownCb =
                      [this, rig] {
                        // Vibration and the rubbing clip last only while the finger is down; the
                        // callback below stops both.
                        VibrateTool::VibrateContinuous(*this);
                        if (rig) RigExtension::SetAnimation(*rig, "action1", true);
                      },
                  .mouseUpCb =
                      [rig] {
                        VibrateTool::Stop();
                        if (rig) RigExtension::SetAnimation(*rig, "idle", true);
                      }});
  // The timer is ended before the display is hidden, or another tick could send a new progress
  // value after it.
  TimerMgr::EndTimer(_timerId);
  _timerId = -1;
  EventMgr::Notify(EGameUI::HideProgress);
  DotLine::Unload();
  // The whole node goes off, so anything the painting left of the circle disappears too.
  circle.GetNode().SetActive(false);
}

void HeiYanQuanTool::UnloadTool() {
  // Patches zooms to 10 and Massage to 8, so the view is brought back to the nose at 14 for
  // either. The camera and the girl's layers are tested, since unloading can happen without them.
  if (GameCamera* cam = GameCamera::Ins(); cam && _roleLayer)
    if (Node* nose = NodeOf(_roleLayer->biziyinyingSR)) {
      cam->FocusTo(*nose, 0.5f);
      cam->ResizeCamera(14, 0.5f, {}, Ease::OutQuad);
    }
  GirlTool::UnloadTool();
}

void HeiYanQuanTool::OnDestroyed() {
  // The guide hands may have been left on the girl.
  for (auto& hand : objMoveHand)
    if (hand) hand->Destroy();
  GirlTool::OnDestroyed();
}

void HeiYanQuanTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("allIcon", allIcon)("objRightTiPian", objRightTiPian)("objLeftTiPian", objLeftTiPian)("objMoveHand", objMoveHand)(
      "objClickHand", objClickHand)("imgBar", imgBar)("soundTiePian", soundTiePian)("soundTuMo", soundTuMo);
}

}  // namespace velmo::Logic::Level5::HuLiTool
