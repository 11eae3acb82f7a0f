// The cleaning thread turned and threaded, then pulled through the three piercing holes.
#include "care/level07/Tools.h"
#include "engine/input/Input.h"
#include "engine/rig/Animator.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "framework/camera/GameCamera.h"
#include "screens/game/GameUI.h"

namespace velmo::Logic::Level7::HuLiTool {

VELMO_REGISTER(QingJieXianZhunBeiTool);
VELMO_REGISTER(QingLiErDongTool);

namespace {

// The in-game screen's hold hint, while the screen is loaded.
void HoldHint(bool on) { SetActive(Logic::Global::UI::GameUI::HoldHand(), on); }

}  // namespace

// ---- the thread prepared ---------------------------------------------------------------------------------------

void QingJieXianZhunBeiTool::OnInit() {
  EarTool::OnInit();
  // The tool works from its own fields and the game camera, so the record is not tested. Only the
  // first thread is required, the one that Play uses.
  if (Lacks({{!centerTransform, "centerTransform"},
             {!qingJieXianAnimation, "qingJieXianAnimation"},
             {qingJieXian.empty() || !qingJieXian[0], "a thread (qingJieXian)"},
             {!chuFaDongHua, "chuFaDongHua"},
             {qingJieXianTriggerList.empty(), "points on the thread (qingJieXianTriggerList)"},
             {!GameCamera::Ins(), "a game camera"}}))
    return;
  MoveToolObj = qingJieXian[0];
  isCurTool = false;
  isBoxCollider = true;
  accessToAll = 1;
  StartRoutine(Play());
}

Routine QingJieXianZhunBeiTool::Play() {
  GameCamera& cam = *GameCamera::Ins();
  cam.ResizeCamera(12, 0.5f, {}, Ease::OutQuad);
  // The focus time of 0 puts the camera in place at once, before the first clip starts.
  co_await cam.FocusTo(*centerTransform, 0);
  After(0.1, [this] { PlayOnce(ClipAt(audioClips, 0)); });
  co_await qingJieXianAnimation->PlayToEnd(0, "erduoqingjie_1");
  IsCanDrag = true;
  if (shouShi) {
    shouShi->SetActive(true);
    if (LocationList.size() > 1 && LocationList[0] && LocationList[1])
      HintLoop(*shouShi, *LocationList[0], *LocationList[1]);
  }
  DragTarget = qingJieXian[0];
  _objTransform = Ref<Node>(qingJieXian[0]->FindDeep("qingjiexianpandingweizhi"));
  _isStartPressCheck = true;
  // The callback writes to this local by reference. It stays valid because the routine is
  // suspended at the wait below, with its frame alive, until the flag is set.
  bool reached = false;
  StartDistanceCheck(
      *chuFaDongHua, _objTransform.Get(), 1.5f, [&reached] { reached = true; }, true, false, false,
      &qingJieXianTriggerList);
  co_await WaitUntil([&reached] { return reached; });
  SetActive(shouShi, false);
  // The loose thread goes off because the next clip takes over from it, and clearing the flag
  // below stops Update from turning it.
  SetActive(qingJieXian[0], false);
  _isStartPressCheck = false;
  After(0.3, [this] { PlayOnce(ClipAt(audioClips, 1)); });
  co_await qingJieXianAnimation->PlayToEnd(0, "erduoqingjie_3generxian");
  SetActive(shouShi, false);
  Finish();
}

void QingJieXianZhunBeiTool::Update(float dt) {
  EarTool::Update(dt);
  // The thread turns only while the finger is down. Each update adds what ThreadTurn gives: from
  // 89 degrees it goes to 91, where the gain becomes 0 and the turn stops. The step is per update
  // and does not use dt.
  if (!_isStartPressCheck || !Input::Get().GetPointer().down) return;
  const auto line = static_cast<std::size_t>(_lineNumber);
  if (line >= qingJieXian.size() || !qingJieXian[line]) return;
  Node& thread = *qingJieXian[line];
  thread.SetTurn(thread.Turn() + ThreadTurn(thread.Turn()));
}

void QingJieXianZhunBeiTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("centerTransform", centerTransform)("qingJieXianAnimation", qingJieXianAnimation)("qingJieXian", qingJieXian)(
      "chuFaDongHua", chuFaDongHua)("audioClips", audioClips)("shouShi", shouShi)("LocationList", LocationList)(
      "qingJieXianTriggerList", qingJieXianTriggerList);
}

// ---- the piercing holes ----------------------------------------------------------------------------------------

void QingLiErDongTool::OnInit() {
  EarTool::OnInit();
  Owns(_audioSource);
  if (!_earController) return;
  earController& ear = *_earController;
  // The size is tested before the entries. All three must be set, because the pulls index these
  // lists with 0, 1 and 2 without testing the size again.
  const auto threeOf = [](const auto& list) {
    if (list.size() < 3) return false;
    for (std::size_t i = 0; i < 3; ++i)
      if (!list[i]) return false;
    return true;
  };
  if (Lacks({{!threeOf(ear.qingJieXian), "three threads (qingJieXian)"},
             {!threeOf(ear.erDongs), "three holes (erDongs)"},
             {!threeOf(ear.Masks), "three masks (Masks)"},
             {!threeOf(ear.qingJieXianTranList), "the threads' points (qingJieXianTranList)"},
             {!ear.cameraCenter3, "cameraCenter3"},
             {moveAnimators.size() < 2 || !moveAnimators[0] || !moveAnimators[1], "two animators (moveAnimators)"},
             {!GameCamera::Ins(), "a game camera"}}))
    return;
  SetActive(ear.step3, true);
  // step2 is kept on together with step3; QingLiDingNing1Tool switches both off.
  SetActive(ear.step2, true);
  tuoPan = ear.tuoPan;
  cameraCenter = ear.cameraCenter3;
  StartRoutine(Play());
}

Routine QingLiErDongTool::Play() {
  GameCamera& cam = *GameCamera::Ins();
  cam.ResizeCamera(12, 0.5f, {}, Ease::OutQuad);
  co_await cam.FocusTo(*cameraCenter, 0.5f);
  StartThread(0);
}

// One round for each hole: the thread is dragged until it snaps, BeginPull sets up the pull,
// Update runs it while the finger holds, and Finish calls Complete, which comes back here with the
// next index. The hint hand is shown for the first thread only, and BeginPull hides it.
void QingLiErDongTool::StartThread(std::size_t n) {
  earController& ear = *_earController;
  thread_ = n;
  if (n == 0 && ear.tiShiShou) {
    ear.tiShiShou->SetActive(true);
    if (ear.Transforms.size() > 1 && ear.Transforms[0] && ear.Transforms[1])
      HintLoop(*ear.tiShiShou, *ear.Transforms[0], *ear.Transforms[1]);
  }
  DragTarget = ear.qingJieXian[n];
  MoveToolObj = ear.qingJieXian[n];
  isBoxCollider = false;
  isCurTool = false;
  accessToAll = 2;
  const std::vector<Ref<Node>>& points = ear.qingJieXianTranList[n]->qingJieXian;
  // front() on an empty vector is undefined, so an empty list passes a null pointer instead.
  Node* first = points.empty() ? nullptr : points.front().Get();
  StartDistanceCheck(*ear.erDongs[n], first, 1.5f, [this, n] { BeginPull(n); }, true, true, false, &points);
}

void QingLiErDongTool::BeginPull(std::size_t n) {
  if (!_earController || n >= 3) return;
  earController& ear = *_earController;
  thread_ = n;
  if (GameCamera* cam = GameCamera::Ins()) cam->ResizeCamera(15, 0.5f, {}, Ease::OutQuad);
  HoldHint(true);
  SetActive(ear.tiShiShou, false);
  SetActive(ear.qingJieXian[n], false);
  SetActive(ear.Masks[n], true);
  _audioSource.Ready(audioClip);
  const glm::vec3 hole = ear.erDongs[n] ? ear.erDongs[n]->WorldPosition() : glm::vec3(0);
  for (auto& animator : moveAnimators) {
    if (!animator) continue;
    Node& node = animator->GetNode();
    // Both animators are shared by the three holes. They move to the present hole in x and y and
    // keep their own z.
    node.SetWorldPosition({hole.x, hole.y, node.WorldPosition().z});
    node.SetActive(true);
    animator->Play("Move");
    // The clip is started but held at speed 0, so it rests at its beginning until a press sets it
    // going.
    animator->speed = 0;
  }
  // Set before the flag that lets Update run the pull, so that Finish finds a completion to call.
  completion_ = [this] { Complete(); };
  _isStartPressCheck = true;
  holding_ = Awaits(Gesture::Hold);
}

void QingLiErDongTool::Update(float dt) {
  EarTool::Update(dt);
  if (!_isStartPressCheck || moveAnimators.empty() || !moveAnimators[0]) return;
  // Progress is read from the first animator only; the others are given the same speed on each
  // press and release.
  if (moveAnimators[0]->NormalisedTime() >= 1) {
    Finish();
    return;
  }
  const Pointer& finger = Input::Get().GetPointer();
  // The speed changes only on the frame of a press or a release and holds in between. A finger
  // still down from dragging the thread therefore does not start the pull; a new press does. At
  // speed 0.5 a two-second clip needs four seconds of holding, and a release keeps the progress
  // made.
  if (finger.pressed || finger.released) {
    const float speed = finger.pressed ? 0.5f : 0;
    if (finger.pressed)
      _audioSource.Resume();
    else
      _audioSource.Pause();
    for (auto& animator : moveAnimators)
      if (animator) animator->speed = speed;
  }
}

// The completion runs once: it is cleared with the pull, and the next thread's snap sets its own.
void QingLiErDongTool::Finish() {
  // This ends one pull, not the step. The flag goes off first, so Update does not see the finished
  // clip again and end the pull twice.
  _isStartPressCheck = false;
  holding_.Withdraw();
  if (auto done = std::move(completion_)) done();
}

void QingLiErDongTool::Complete() {
  earController& ear = *_earController;
  _audioSource.Stop();
  if (GameCamera* cam = GameCamera::Ins()) cam->ResizeCamera(12, 0.5f, {}, Ease::OutQuad);
  // The mask is found through thread_, so it must go off before StartThread below moves thread_
  // on.
  SetActive(ear.Masks[thread_], false);
  for (auto& animator : moveAnimators) {
    if (!animator) continue;
    animator->speed = 0;
    animator->GetNode().SetActive(false);
  }
  // Indices 0 and 1 lead to the next thread, and 2 leads to End, so three pulls are made.
  if (thread_ < 2)
    StartThread(thread_ + 1);
  else
    End();
}

void QingLiErDongTool::End() {
  HoldHint(false);
  _audioSource.Pause();
  if (tuoPan) {
    DragTarget = tuoPan;
    glm::vec3 to = tuoPan->WorldPosition();
    to.y -= 10;
    // The callback tests its own Ref to the tray, which may be gone by the time the slide is over.
    Ref<Node> tray = tuoPan;
    // The tray slides 10 units down and is switched off only on arrival. The slide is not awaited,
    // so the step is finished below while it is still moving.
    MoveTo(*tuoPan, to, 0.3)
        .OnComplete(*this,
                    [tray] {
                      if (tray) tray->SetActive(false);
                    })
        .OwnedBy(*this);
  }
  // The base version is named on purpose: a plain Finish() would call this class's own, which ends
  // a pull and does not call the base.
  BaseTool::Finish();
}

void QingLiErDongTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("moveAnimators", moveAnimators)("audioClip", audioClip);
}

}  // namespace velmo::Logic::Level7::HuLiTool
