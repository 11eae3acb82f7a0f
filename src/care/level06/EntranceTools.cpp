// The opening with the towel, the care spray and the scab peel.
#include "care/level06/SiXueJiaTool.h"
#include "care/level06/Tools.h"
#include "caretools/guide/DotLine.h"
#include "caretools/paint/DrawableExt.h"
#include "caretools/tool/StoryPopup.h"
#include "engine/curl/PageCurl.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "framework/audio/AudioMgr.h"
#include "framework/camera/GameCamera.h"
#include "framework/events/EventMgr.h"
#include "framework/input/VibrateTool.h"
#include "framework/rig/RigExtension.h"
#include "framework/screen/UIMgr.h"
#include "framework/stage/StageExtension.h"
#include "framework/timers/TimerMgr.h"
#include "screens/game/GameUI.h"

namespace velmo::Logic::Level6::HuLiTool {

// Each of these three steps sets up its tool in OnInit and leaves the rest to a coroutine, which
// slides the tool in and waits for the player. The opening is driven by its rig first: events
// pause the animation until a tap, its end starts the wiping, and the popup's answer leads through
// the banner to NextStep. The spray and the peel work on the shared foot controller and end with
// Finish. Callbacks handed to screens hold a Ref to the tool and test it, since a screen may
// answer after the tool is gone.
VELMO_REGISTER(RuChangTool);
VELMO_REGISTER(PenHuLiYeTool);
VELMO_REGISTER(ZhiLiaoJiaoZhiTool);

namespace {

// Null when the screen is not open or is of another type, so callers test the result before using
// it.
Logic::Global::UI::GameUI* Game() { return dynamic_cast<Logic::Global::UI::GameUI*>(UIMgr::Get("GameUI")); }

}  // namespace

// ---- the opening -----------------------------------------------------------------------------------------------

void RuChangTool::OnInit() {
  FootTool::OnInit();
  Owns(audioSource);
  Role6Controller* role = Role6Controller::Ins();
  // Without the controller or either rig nothing is started. The members set below may therefore
  // count on both rigs having been there at the start.
  if (!role || !role->rigRuChang || !role->rigLevelTarget) return;
  role->RefreshFace();
  _rigKaiChang = role->rigRuChang;
  _rigLevelTarget = role->rigLevelTarget;
  Node& opening = _rigKaiChang->GetNode();
  _objClickLeft = Ref<Node>(opening.Find("ObjClickLeft"));
  _objClickRight = Ref<Node>(opening.Find("ObjClickRight"));
  // The wet layer is optional at this point; Wipe tests it again before painting on it.
  Node* wet = opening.Find("JiaoShuiZi");
  _srJiaoShuiZi = Ref<SpriteRenderer>(wet ? wet->Get<SpriteRenderer>() : nullptr);
  _transMaoJin = Ref<Node>(opening.Find("MaoJin"));
  if (_transMaoJin) {
    DragTarget = _transMaoJin;
    MoveToolObj = _transMaoJin;
  }
  isBoxCollider = false;
  isCurTool = true;
  accessToAll = 2;
  toolScale = 0.65f;
  UIMgr::Close("LoadUI");
  if (GameCamera* cam = GameCamera::Ins()) {
    cam->FocusReset(0);
    cam->ResizeCamera(20, 0, {}, Ease::OutQuad);
  }
  role->Hide();
  opening.SetActive(true);
  // The handler is added before Play, so an event on the first frame is not lost. Wipe starts from
  // the end of the animation, which cannot come while OnOpeningEvent holds the rig paused for a
  // tap.
  _rigKaiChang->events.Add(*this, [this](const RigEvent&) { OnOpeningEvent(); });
  _rigKaiChang->Play(0, "animation", false, [this] { StartRoutine(Wipe()); }, *this);
  After(1, [this] { PlayOnce(ClipAt(_audioClips, 0)); });
}

// Events are told apart by their order alone, counted in eventNum, not by name. The rig is paused
// first; cases 0 and 1 resume it from the tap, while later events resume it at once. Adding an
// event to the animation would therefore shift the meaning of those after it.
void RuChangTool::OnOpeningEvent() {
  if (!_rigKaiChang) return;
  RigExtension::Pause(*_rigKaiChang);
  // The helper is copied into the tap callbacks below, because they run long after this call has
  // returned.
  const auto clip = [this](std::size_t i) { return ClipAt(_audioClips, i); };
  switch (eventNum) {
    case 0:
      if (_objClickLeft) {
        _objClickLeft->SetActive(true);
        StartClickCheck(*_objClickLeft, [this, clip] {
          PlayOnce(clip(1));
          SetActive(_objClickLeft, false);
          if (_rigKaiChang) RigExtension::Resume(*_rigKaiChang);
        });
      }
      break;
    case 1:
      if (_objClickRight) {
        _objClickRight->SetActive(true);
        StartClickCheck(*_objClickRight, [this, clip] {
          PlayOnce(clip(2));
          SetActive(_objClickRight, false);
          if (_rigKaiChang) RigExtension::Resume(*_rigKaiChang);
          // A sigh of relief a moment later, cut short.
          After(3, [this, clip] {
            if (!clip(3)) return;
            EffectSource* sigh = AudioMgr::Ins().PlaySound(clip(3), 1, false);
            // Scheduled from inside the first delay, so the sound stops 3 + 1.5 = 4.5 after the
            // tap.
            After(1.5, [sigh] {
              if (sigh) AudioMgr::Ins().StopSound(sigh);
            });
          });
        });
      }
      break;
    case 2:
      // The wiping sound is only loaded here; Wipe resumes and pauses it with the finger.
      audioSource.Ready(clip(4));
      if (_srJiaoShuiZi) _srJiaoShuiZi->GetNode().SetActive(true);
      RigExtension::Resume(*_rigKaiChang);
      break;
    default: RigExtension::Resume(*_rigKaiChang); break;
  }
  // Counted as soon as the event is handled, not when the tap comes, so the next event finds the
  // next case.
  ++eventNum;
}

// Runs once the opening animation has ended. It paints along the towel's path frame by frame until
// enough of the wet layer is wiped, then clears the stage for the story popup.
Routine RuChangTool::Wipe() {
  GameCamera* cam = GameCamera::Ins();
  if (!cam || !_transMaoJin || !_srJiaoShuiZi || !_drawableExt) co_return;
  cam->FocusReset(0.5f);
  co_await cam->ResizeCamera(12, 0.5f, {}, Ease::OutQuad);
  _transMaoJin->SetActive(true);
  _transMaoJin->SetScale(glm::vec3(0.75f, 0.75f, 0));
  co_await MoveIn(0, -0.45f, 0.5f, false);
  EventMgr::Notify(EGameUI::OpenRigWuXianShou);
  // The painter must know its layer before the progress timer starts to read it.
  _drawableExt->InitPaint(*_srJiaoShuiZi);
  timerID = StartProgressTimer(*_drawableExt);
  auto rubbing = PlayerWaits::Publish({.gesture = Gesture::Rub,
                                       .tool = this,
                                       .part = _transMaoJin,
                                       .layer = _srJiaoShuiZi,
                                       .painter = _drawableExt,
                                       .what = GetNode().Name()});
  while (true) {
    co_await NextFrame();
    const Pointer& finger = Input::Get().GetPointer();
    // Success is judged only on release: a stroke that already covers enough goes on until the
    // finger lifts. A release that falls short merely silences the sound and the loop waits for
    // another stroke.
    if (finger.released) {
      audioSource.Pause();
      if (_drawableExt->JudgeWin(true)) break;
    } else if (finger.down) {
      // Painting follows the towel's own position, which may differ from the finger's.
      const glm::vec3 at = _transMaoJin->WorldPosition();
      _drawableExt->UpdatePaint(glm::vec2(at.x, at.y));
      audioSource.Resume();
    }
  }
  // The wait, the timer and the sound are ended before the towel leaves, so none of them outlives
  // the wiping.
  rubbing.Withdraw();
  TimerMgr::EndTimer(timerID);
  audioSource.Stop();
  EventMgr::Notify(EGameUI::CloseRigWuXianShou);
  EventMgr::Notify(EGameUI::HideProgress);
  _srJiaoShuiZi->GetNode().SetActive(false);
  IsCanDrag = false;
  co_await MoveOut(0.5f);
  Ref<RuChangTool> self(*this);
  std::function<void()> go = [self] {
    if (self) self->Continue();
  };
  // The story is told whatever the configuration says; without its screen the level goes straight on.
  if (!OpenStoryPopup("SelectUI", ArgTuple(go, std::string("ID_196"), std::string("ID_197")))) go();
}

void RuChangTool::Continue() {
  UIMgr::Close("SelectUI");
  // The towel, the wet layer and the tap hints were all found under this node and go with it.
  if (_rigKaiChang) _rigKaiChang->GetNode().Destroy();
  // Jumps back from the 12 used for wiping to the 20 of the opening.
  if (GameCamera* cam = GameCamera::Ins()) cam->ResizeCamera(20, 0);
  if (!_rigLevelTarget) return;
  _rigLevelTarget->GetNode().SetActive(true);
  StageExtension::SetShow(_rigLevelTarget->GetNode());
  _rigLevelTarget->Play(
      0, "animation", false,
      [this] {
        // She has been hidden since OnInit and returns just before the banner is destroyed and the
        // next step begins.
        Role().Show();
        if (_rigLevelTarget) _rigLevelTarget->GetNode().Destroy();
        NextStep();
      },
      *this);
}

void RuChangTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  // The order of the clips matters: 0 opens the scene, 1 and 2 answer the taps, 3 is the sigh and
  // 4 the wiping.
  f("_drawableExt", _drawableExt)("_audioClips", _audioClips);
}

// ---- the care spray --------------------------------------------------------------------------------------------

void PenHuLiYeTool::OnInit() {
  FootTool::OnInit();
  // Play dereferences the controller, the bottle and the camera without testing them, so all three
  // are checked here.
  if (!_footController || !penWuPing || !GameCamera::Ins()) return;
  StartRoutine(Play());
}

Routine PenHuLiYeTool::Play() {
  footController& foot = *_footController;
  GameCamera& cam = *GameCamera::Ins();
  cam.ResizeCamera(10.5f, 0);
  MoveToolObj = penWuPing;
  accessToAll = 2;
  isBoxCollider = false;
  isCurTool = false;
  toolScale = 0.25f;
  if (foot.penhuTransfrom) co_await cam.FocusTo(*foot.penhuTransfrom, 0);
  if (foot.objBackGround) {
    foot.objBackGround->SetActive(true);
    foot.objBackGround->SetScale(glm::vec3(3.5f));
  }
  // Awaited, so the bottle appears only after her foot clip has ended.
  co_await PlayRole("1_1shouwojiao_1");
  penWuPing->SetActive(true);
  MoveIn({}, 0.5f, 0, -0.45f, true);
  IsCanDrag = true;
  if (!foot.huLiPenSaTransform) co_return;
  co_await Reach(*foot.huLiPenSaTransform, 1.5f, {.dotLine = true});
  penWuPing->SetActive(false);
  SetActive(foot.Shui, true);
  // Sound and vibration share one callback to stay together on every puff. The clip is captured by
  // value, so the callback does not read the tool's field.
  TimerExtension::StartTimer(
      this,
      [sound = soundPenWu] {
        PlayOnce(sound);
        VibrateTool::VibrateTransient(100, 20);
      },
      0.6f, 3, 0.6f);
  RefreshFace();
  // The controller is tested again because this runs later. Redness and water fade side by side,
  // from 0.5 to 3.5 after the spraying starts, independently of the role clip.
  After(0.5, [this] {
    if (!_footController) return;
    if (auto& red = _footController->hongZhong) FadeTo(*red, 0, 3).OwnedBy(*this);
    if (auto& water = _footController->Shui)
      if (auto* sr = water->GetInChildren<SpriteRenderer>(true)) FadeTo(*sr, 0, 3).OwnedBy(*this);
  });
  // The fade takes 3, so one refresh would not follow it; it is repeated meanwhile.
  RefreshFaceEvery(0.5f, 6, 0.5f);
  co_await PlayRole("1_penwu_2", 0.3f);
  if (foot.objBackGround) ScaleTo(*foot.objBackGround, glm::vec3(2, 3, 0), 0.5).OwnedBy(*this);
  cam.ResizeCamera(7.5f, 0.5f, {}, Ease::OutQuad);
  Finish();
}

void PenHuLiYeTool::OnDrag() { DragAboveRaisedBottom(downCount); }

void PenHuLiYeTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("soundPenWu", soundPenWu)("penWuPing", penWuPing);
}

// ---- the scab peel ---------------------------------------------------------------------------------------------

void ZhiLiaoJiaoZhiTool::OnInit() {
  FootTool::OnInit();
  if (!_footController || !GameCamera::Ins()) return;
  StartRoutine(Play());
}

Routine ZhiLiaoJiaoZhiTool::Play() {
  footController& foot = *_footController;
  // Index 1 is the wound piece later handed to the peel screen, hence the size check in both
  // places.
  if (foot.shangKou.size() > 1) SetActive(foot.shangKou[1], false);
  GameCamera& cam = *GameCamera::Ins();
  cam.ResizeCamera(4, 0.5f, {}, Ease::OutQuad);
  if (foot.DaMuZhiTransform) co_await cam.FocusTo(*foot.DaMuZhiTransform, 0.5f);
  if (foot.DaMuZhiXueJiaQuYuTransform) DotLine::LoadDotLineRect(*foot.DaMuZhiXueJiaQuYuTransform, false, 1);
  SetActive(slideHand, true);
  // The hand slides from where the tool has come to, not from where it starts beyond the edge.
  MoveIn(
      [this] {
        IsCanDrag = false;
        if (!slideHand) return;
        glm::vec3 to = slideHand->WorldPosition();
        // Only y changes, so the hand moves straight down. From y = 2 it would cover 10 units in
        // 3, then jump back and start again.
        to.y = -8;
        MoveTo(*slideHand, to, 3).SetLoops(-1, LoopType::Restart).OwnedBy(*this);
      },
      0.5f, 0.4f, -0.5f, true);
  RefreshFace();
  auto* game = Game();
  if (!game) co_return;
  // Only the published wait depends on this panel. If it or its curl is absent, the peel screen is
  // still opened below.
  if (game->role6XueJia)
    if (auto* panel = game->role6XueJia->Get<TestScene::Role4::SiXueJiaTool>(); panel && panel->pageCurl)
      peeling_ = PlayerWaits::Publish({.gesture = Gesture::Peel,
                                       .tool = this,
                                       .target = Ref<Node>(panel->pageCurl->GetNode()),
                                       .what = GetNode().Name()});
  Ref<ZhiLiaoJiaoZhiTool> self(*this);
  // The first callback ends the step through OnPeelStart; the second only hides the guide hand.
  game->OpeanRole6XueJia(
      foot.shangKou.size() > 1 ? foot.shangKou[1].Get() : nullptr,
      [self] {
        if (self) self->OnPeelStart();
      },
      [self] {
        if (self) SetActive(self->slideHand, false);
      });
}

// The step ends here, on the first callback, without waiting for the second. The wait published in
// Play is kept in a member because that routine has already returned by now.
void ZhiLiaoJiaoZhiTool::OnPeelStart() {
  peeling_.Withdraw();
  SetActive(slideHand, false);
  if (auto* game = Game()) game->CloseRole6XueJia();
  PlayOnce(xueJiaAudioClip);
  RefreshFace();
  Finish();
}

void ZhiLiaoJiaoZhiTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("xueJiaAudioClip", xueJiaAudioClip)("slideHand", slideHand);
}

}  // namespace velmo::Logic::Level6::HuLiTool
