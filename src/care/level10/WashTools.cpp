// The shampoo, the scrubbing, the shower and the face wash.
#include "care/level10/Tools.h"
#include "caretools/paint/DrawableExt.h"
#include "caretools/select/ToolSelectUI.h"
#include "caretools/tool/WaterAnimator.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "framework/audio/AudioMgr.h"
#include "framework/camera/GameCamera.h"
#include "framework/config/AppConst.h"
#include "framework/events/EventMgr.h"
#include "framework/input/VibrateTool.h"
#include "framework/rig/RigExtension.h"
#include "framework/screen/UIMgr.h"
#include "framework/stage/StageExtension.h"
#include "framework/timers/TimerMgr.h"
#include "screens/game/GameUI.h"

namespace velmo::Logic::Level10::HuLiTool {

VELMO_REGISTER(XiFaShuiTool);
VELMO_REGISTER(XiFaTool);
VELMO_REGISTER(LinYuTool);
VELMO_REGISTER(XiLianTool);

namespace {

// Where the scrub's guide hand rubs, from the scrubbing hand on her crown.
constexpr glm::vec2 kHandBesideScrub{2.1f, 0.1f};

// A tool's own loop ends with it, also when the player leaves for home.
void StopLoop(EffectSource*& source) {
  if (source) AudioMgr::Ins().StopSound(source);
  source = nullptr;
}

// The colour is cleared before the node is switched on, or the sprite would flash at its old
// strength for a moment. The caller raises the alpha afterwards.
void ShowWhiteClear(SpriteRenderer& sr) {
  sr.color = glm::vec4(1, 1, 1, 0);
  sr.GetNode().SetActive(true);
  StageExtension::SetShow(sr.GetNode());
}

}  // namespace

// ---- the shampoo -----------------------------------------------------------------------------------------------

void XiFaShuiTool::OnInit() {
  GirlTool::OnInit();
  // Play uses these three without testing them again, so they are checked here, before the routine
  // starts.
  if (!_roleLayer ||
      Lacks({{!mainRig, "mainRig"}, {!_roleLayer->colHead, "colHead"}, {!GameCamera::Ins(), "a game camera"}}))
    return;
  StartRoutine(Play());
}

Routine XiFaShuiTool::Play() {
  RoleLayer_10& layer = *_roleLayer;
  MoveToolObj = Ref<Node>(mainRig->GetNode());
  StageExtension::SetShow(mainRig->GetNode());
  isCurTool = true;
  GameCamera& cam = *GameCamera::Ins();
  cam.FocusTo(glm::vec2(0, -1.75f), 0.5f);
  co_await cam.ResizeCamera(11.8f, 0.5f);
  if (Node* parent = mainRig->GetNode().Parent()) StageExtension::SetShow(*parent);
  co_await MoveIn(0, -0.45f);
  RigExtension::SetAnimation(*mainRig, "steady");
  if (obj_guide) obj_guide->SetActive(true);
  co_await Reach(*layer.colHead, 2, {.dotLine = true, .snap = true});
  // The bottle has arrived, so dragging ends here and the pouring plays where it stands.
  IsCanDrag = false;
  if (obj_guide) obj_guide->SetActive(false);
  if (audio_xifashui) AudioMgr::Ins().PlaySound(audio_xifashui, 0.5f, false);
  // From here two things run side by side: the bottle leaves when its animation ends, while the
  // routine goes on by the clock and brings up the shampoo after 2.15 seconds. The callback holds
  // a Ref because the tool may be gone by then.
  RigExtension::SetAnimation(*mainRig, "jichu", false, 0, [self = Ref<XiFaShuiTool>(*this)] {
    if (self) self->MoveOut(0.5f);
  });
  co_await Seconds(2.15);
  if (Lacks({{!layer.xiFaShui, "xiFaShui"}})) co_return;
  Node& blob = layer.xiFaShui->GetNode();
  // The size set in the scene is read before it is zeroed, as it is the size the blob has to grow
  // back to.
  const glm::vec3 scale = blob.Scale();
  blob.SetScale(glm::vec3(0));
  blob.SetActive(true);
  layer.xiFaShui->color.w = 0;
  ScaleTo(blob, scale, 0.8);
  // Growth and fade both take 0.8 seconds, so waiting for the fade alone is enough before Finish.
  co_await FadeTo(*layer.xiFaShui, 1, 0.8);
  Finish();
}

void XiFaShuiTool::Update(float dt) {
  GirlTool::Update(dt);
  if (obj_guide && obj_guide->ActiveSelf() && Input::Get().GetPointer().pressed) obj_guide->SetActive(false);
}

void XiFaShuiTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("obj_guide", obj_guide)("audio_xifashui", audio_xifashui);
}

// ---- the scrubbing ---------------------------------------------------------------------------------------------

void XiFaTool::OnInit() {
  GirlTool::OnInit();
  auto& audio = AudioMgr::Ins();
  _audioSource = audio_xitou ? audio.PlaySound(audio_xitou, 0.5f, true) : nullptr;
  // The loop is started once and paused straight away; Update then only resumes and pauses it, so
  // the sound picks up where it stopped. Without a clip the pointer is null, which is why each use
  // tests it.
  if (_audioSource) audio.PauseSound(_audioSource);
  ShowToolSelect();
}

void XiFaTool::ShowToolSelect() {
  OpenStrip(ToolChangeIcons, [this](const SpritePtr& s) { OnCardSelected(s); }, ToolSelectModule::StepBack);
}

void XiFaTool::OnCardSelected(const SpritePtr& sprite) {
  const int at = CardIndex(ToolChangeIcons, sprite);
  if (at < 0 || !_roleLayer) return;
  const auto index = static_cast<std::size_t>(at);
  auto& hands = _roleLayer->rig_step3_allHand;
  // Each card stands for the hand at the same place in the list, so a card with no hand behind it
  // stops here, before the hand in use is hidden.
  if (Lacks({{index >= hands.size() || !hands[index], "a hand for each card (rig_step3_allHand)"}})) return;
  // The hand in use is hidden before the new one is shown. The other way round, picking the same
  // card again would leave its hand hidden.
  if (_roleLayer->rig_step3_selectHand) StageExtension::SetHide(_roleLayer->rig_step3_selectHand->GetNode());
  _roleLayer->rig_step3_selectHand = hands[index];
  StageExtension::SetShow(hands[index]->GetNode());
  StartXiTou();
}

void XiFaTool::StartXiTou() {
  // Needs rig_step3_selectHand to be set, which OnCardSelected does just before the call; it is
  // not tested here.
  nowRig = _roleLayer->rig_step3_selectHand;
  // The loop to play depends on the node's name in the scene: "Rig_normalShou" has "steady2", the
  // other hands have "work". Renaming that node would choose the wrong animation.
  rigName = nowRig->GetNode().Name() == "Rig_normalShou" ? "steady2" : "work";
  for (auto& foam : _roleLayer->spr_step3_paoMo)
    if (foam) ShowWhiteClear(*foam);
  objWuXianShou = Logic::Global::UI::GameUI::HoldHand();
  // The hint rubs on her hair, beside the scrubbing hand, not on her face.
  if (auto* game = dynamic_cast<Logic::Global::UI::GameUI*>(UIMgr::Get("GameUI"))) {
    const glm::vec3 onHair = nowRig->GetNode().WorldPosition() + glm::vec3(kHandBesideScrub, 0);
    game->ShowGuideHand(&onHair);
  }
  // Opens Update to the finger. Until a hand has been picked, holding does nothing.
  test = true;
  held_ = Awaits(Gesture::Hold);
}

void XiFaTool::Update(float dt) {
  GirlTool::Update(dt);
  if (!test || !nowRig || !_roleLayer) return;
  const Pointer& finger = Input::Get().GetPointer();
  auto& audio = AudioMgr::Ins();
  if (finger.down) {
    // `pressed` marks the start of a touch and `down` the whole of it, so the vibration is started
    // once and not again on every frame.
    if (finger.pressed) VibrateTool::VibrateContinuous(*this);
    if (_audioSource) audio.UnPauseSound(_audioSource);
    // The timer is zero only before the first scrub, so the animation is started once. Later
    // touches just set its speed back to 1 and it goes on from where it froze.
    if (timer == 0) RigExtension::SetAnimation(*nowRig, rigName, true);
    nowRig->speed = 1;
    // The timer counts only while the finger is held and is used directly as the foam's alpha. At
    // 0.3 a second it passes 0.9 after about 3 seconds of holding, however many touches that
    // takes.
    timer += dt * speed_XiTou;
    auto& foams = _roleLayer->spr_step3_paoMo;
    for (auto& foam : foams)
      if (foam) foam->color.w = timer;
    // The shampoo melts away as the foam rises: from full alpha it is gone after about one second
    // of scrubbing, and the next frame switches its node off.
    if (auto& blob = _roleLayer->xiFaShui; blob && blob->GetNode().ActiveSelf()) {
      if (blob->color.w > 0)
        blob->color.w = std::max(0.f, blob->color.w - dt);
      else
        blob->GetNode().SetActive(false);
    }
    // All the foams get the same alpha, so the first one stands for the rest. They are then set to
    // 1 to close the gap from 0.9.
    if (!foams.empty() && foams[0] && foams[0]->color.w > 0.9f) {
      if (_audioSource) audio.StopSound(_audioSource);
      _audioSource = nullptr;
      VibrateTool::Stop();
      for (auto& foam : foams)
        if (foam) foam->color.w = 1;
      // Closed before the hand slides away. Otherwise the next held frame would come through here
      // again and start a second slide and a second Finish.
      test = false;
      held_.Withdraw();
      if (objWuXianShou) objWuXianShou->SetActive(false);
      Node& hand = nowRig->GetNode();
      glm::vec3 away = hand.Position();
      away.x = hand.WorldPosition().x + 30;
      MoveLocal(hand, away, 0.8).OnComplete(*this, [this] {
        // The step finishes only when the hand is out of view, 0.8 seconds after the scrubbing is
        // done.
        if (nowRig) StageExtension::SetHide(nowRig->GetNode());
        Finish();
      });
    }
  } else if (finger.released) {
    // Speed 0 freezes the hand in the middle of its stroke, and the sound is paused to match.
    nowRig->speed = 0;
    VibrateTool::Stop();
    if (_audioSource) audio.PauseSound(_audioSource);
  }
}

void XiFaTool::OnDestroyed() {
  StopLoop(_audioSource);
  GirlTool::OnDestroyed();
}

void XiFaTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("speed_XiTou", speed_XiTou)("ToolChangeIcons", ToolChangeIcons)("audio_xitou", audio_xitou);
}

// ---- the shower ------------------------------------------------------------------------------------------------

void LinYuTool::OnInit() {
  GirlTool::OnInit();
  // Play uses the layer and colHead2 without testing them, so the routine is not started when
  // either is missing.
  if (!_roleLayer || Lacks({{!_roleLayer->colHead2, "colHead2"}})) return;
  StartRoutine(Play());
}

Routine LinYuTool::Play() {
  RoleLayer_10& layer = *_roleLayer;
  objWuXianShou = Logic::Global::UI::GameUI::HoldHand();
  // The rinse is on her hair too.
  if (auto* game = dynamic_cast<Logic::Global::UI::GameUI*>(UIMgr::Get("GameUI"))) {
    const glm::vec3 onHair = layer.colHead2->WorldPosition() + glm::vec3(kHandBesideScrub, 0);
    game->ShowGuideHand(&onHair);
  }
  co_await MoveIn(0, -0.45f);
  co_await Reach(*layer.colHead2, 2.5f, {.dotLine = true, .snap = true});
  _audioSource = audio_chongxi ? AudioMgr::Ins().PlaySound(audio_chongxi, 0.5f, true) : nullptr;
  // The player may move the shower about during the rinse, but the foam and the blood go by the
  // clock, wherever the shower is held.
  IsCanDrag = true;
  if (particle_LinYu) particle_LinYu->SetActive(true);
  if (layer.spr_step3_TouFaXueJi) FadeTo(*layer.spr_step3_TouFaXueJi, 0, 2);
  auto& foams = layer.spr_step3_paoMo;
  for (std::size_t i = 0; i < foams.size(); ++i) {
    if (!foams[i]) continue;
    // The number serves as the slide's time as well: 1.5, 2 and 2.5 seconds for the first three
    // foams, so they run off one after another and not in a block.
    const float d = 1.5f + 0.5f * static_cast<float>(i);
    Node& foam = foams[i]->GetNode();
    glm::vec3 down = foam.Position();
    down.y = foam.WorldPosition().y - d + 0.8f;
    MoveLocal(foam, down, d);
  }
  // There are three times, so the loops that use them stop at the third foam. A further foam would
  // slide but not fade unless a time were added here.
  static constexpr float kFades[] = {2.6f, 3.f, 2.9f};
  for (std::size_t i = 0; i < foams.size() && i < 3; ++i)
    if (foams[i] && i != 1) FadeTo(*foams[i], 0, kFades[i]);
  // The second foam has the longest fade, 3 seconds against 2.6 and 2.9, so it alone is waited for
  // and everything else has faded by its end. If the times change, the wait must move to the
  // longest one.
  if (foams.size() > 1 && foams[1]) co_await FadeTo(*foams[1], 0, kFades[1]);
  for (std::size_t i = 0; i < foams.size() && i < 3; ++i)
    if (foams[i]) foams[i]->GetNode().SetActive(false);
  if (layer.spr_step3_TouFaXueJi) layer.spr_step3_TouFaXueJi->GetNode().SetActive(false);
  if (particle_LinYu) particle_LinYu->SetActive(false);
  if (objWuXianShou) objWuXianShou->SetActive(false);
  if (_audioSource) AudioMgr::Ins().StopSound(_audioSource);
  // Cleared so that the StopLoop in OnDestroyed finds nothing left to stop.
  _audioSource = nullptr;
  // Not waited for: the step finishes while the shower is still sliding out.
  MoveOut(0.5f);
  Finish();
}

void LinYuTool::OnDestroyed() {
  StopLoop(_audioSource);
  GirlTool::OnDestroyed();
}

void LinYuTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("particle_LinYu", particle_LinYu)("audio_chongxi", audio_chongxi);
}

// ---- the face wash ---------------------------------------------------------------------------------------------

void XiLianTool::OnInit() {
  GirlTool::OnInit();
  if (!_roleLayer || Lacks({{!mainRig, "mainRig"}})) return;
  rigWuXianShou = Logic::Global::UI::GameUI::HoldHand();
  auto& audio = AudioMgr::Ins();
  _audioSource = audio_cuoxi ? audio.PlaySound(audio_cuoxi, 0.5f, true) : nullptr;
  // Paused until the lather is spread; the dabs before that have clips of their own.
  if (_audioSource) audio.PauseSound(_audioSource);
  MoveIn(
      [this] {
        if (!_roleLayer || !mainRig) return;
        RigExtension::SetAnimation(*mainRig, "action_1");
        // Dragging and the checks begin only when the cleanser has arrived, so nothing can be
        // dabbed on its way in.
        IsCanDrag = true;
        for (auto& mark : _roleLayer->mark2_xiMianNai)
          if (mark) mark->SetActive(true);
        for (std::size_t i = 0; i < _roleLayer->allXiMianNai.size(); ++i)
          if (auto& dot = _roleLayer->allXiMianNai[i])
            StartDistanceCheck(*dot, 1, [this, i] { Dabbed(i); }, false, true);
      },
      0.5f, 0, -0.45f, true);
}

void XiLianTool::Dabbed(std::size_t i) {
  IsCanDrag = false;
  // While one dab plays, the checks on the other dots are held, or passing over another dot would
  // restart the animation and lose count. The callback lifts this together with the drag lock.
  holdChecks = true;
  auto& marks = _roleLayer->mark2_xiMianNai;
  if (i < marks.size() && marks[i]) marks[i]->SetActive(false);
  if (i < audio_ximiannai.size() && audio_ximiannai[i]) AudioMgr::Ins().PlaySound(audio_ximiannai[i], 0.5f, false);
  // The dab plays a little faster than the rig's other animations; the callback sets the speed
  // back to 1.
  mainRig->speed = 1.3f;
  RigExtension::SetAnimation(*mainRig, "action_2", false, 0, [self = Ref<XiLianTool>(*this), i] {
    if (!self || !self->_roleLayer) return;
    self->mainRig->speed = 1;
    self->IsCanDrag = true;
    self->holdChecks = false;
    auto& dots = self->_roleLayer->allXiMianNai;
    if (i < dots.size() && dots[i])
      if (auto* sr = dots[i]->Get<SpriteRenderer>()) {
        // The dot appears only when the dab has ended, rising from clear to full in 0.3 seconds.
        ShowWhiteClear(*sr);
        FadeTo(*sr, 1, 0.3);
      }
    // Counts down from 3 to 2, 1 and 0, and only the third dab gets past this line. The scene must
    // hold at least as many dots as aimCount1, or the lather is never reached.
    if (--self->aimCount1 > 0) return;
    // Dragging was allowed again a few lines up for the next dab; after the last one it is locked
    // while the cleanser leaves.
    self->IsCanDrag = false;
    self->MoveOut(std::function<void()>([self] {
                    if (self) self->StartSpread();
                  }),
                  0.5f);
  });
}

void XiLianTool::StartSpread() {
  IsCanDrag = false;
  // Over her face, where the layout puts the hand.
  if (auto* game = dynamic_cast<Logic::Global::UI::GameUI*>(UIMgr::Get("GameUI"))) game->ShowGuideHand();
  if (Rig* hands = Role().quanLianXieZhuangShou.Get()) {
    hands->GetNode().SetActive(true);
    StageExtension::SetShow(hands->GetNode());
    // The hands are in view but stand still until the player presses.
    hands->speed = 0;
  }
  Role().SetAnimation("2_biyan");
  // Opens the holding part of Update, which returns early until this is set.
  IsStartPressCheck = true;
  held_ = Awaits(Gesture::Hold);
  if (_roleLayer->obj_mainXiMianNai) ShowWhiteClear(*_roleLayer->obj_mainXiMianNai);
}

void XiLianTool::Update(float dt) {
  GirlTool::Update(dt);
  // A development aid: the sweep on its own, without moving the step on.
  if (AppConst::Environment() == Environment::Dev && waterAnimator &&
      Input::Get().Typed().find(' ') != std::string::npos)
    waterAnimator->Play({}, {});
  if (!IsStartPressCheck || !_roleLayer) return;
  const Pointer& finger = Input::Get().GetPointer();
  Rig* hands = Role().quanLianXieZhuangShou.Get();
  auto& audio = AudioMgr::Ins();
  if (finger.pressed && hands) hands->speed = 1;
  // Handled after the press, so a touch that starts and ends within one frame leaves the hands
  // still and the sound paused.
  if (finger.released) {
    if (hands) hands->speed = 0;
    if (_audioSource) audio.PauseSound(_audioSource);
  }
  if (!finger.down) return;
  if (_audioSource) audio.UnPauseSound(_audioSource);
  // Holding time adds up over several touches. At 0.2 a second the timer passes 0.85 after about
  // 4.25 seconds, and the lather's alpha follows it all the way.
  timer += dt * speed;
  SpriteRenderer* lather = _roleLayer->obj_mainXiMianNai.Get();
  if (lather) lather->color.w = timer;
  if (timer <= 0.85f) return;
  if (_audioSource) audio.StopSound(_audioSource);
  _audioSource = nullptr;
  if (rigWuXianShou) rigWuXianShou->SetActive(false);
  // Closed before the half-second pause below, so that a finger still held cannot start the water
  // sweep twice.
  IsStartPressCheck = false;
  held_.Withdraw();
  // Brings the lather from 0.85 to full, so the face is wholly covered before the water comes.
  if (lather) lather->color.w = 1;
  After(0.5, [this] {
    if (Rig* h = Role().quanLianXieZhuangShou.Get()) StageExtension::SetHide(h->GetNode());
    StartWaterCleanFace();
  });
}

void XiLianTool::StartWaterCleanFace() {
  IsCanDrag = false;
  if (rigWuXianShou) rigWuXianShou->SetActive(false);
  // The dots would be left behind on her face when the lather is switched off, so they go before
  // the sweep.
  for (auto& dot : _roleLayer->allXiMianNai)
    if (dot) dot->SetActive(false);
  StageExtension::SetShow(GetNode());
  if (Lacks({{!waterAnimator, "waterAnimator"}})) return;
  waterAnimator->Play([this] { StartMaoJinCaLian(); },
                      [this] {
                        // Changes the lathered face into the washed one: lather and blood go, the
                        // bare face is put on, and the water drops come up. Those drops are what
                        // the towel wipes off afterwards.
                        RoleLayer_10& layer = *_roleLayer;
                        if (layer.obj_mainXiMianNai) layer.obj_mainXiMianNai->GetNode().SetActive(false);
                        if (Rig* girl = RoleRig(); girl && layer.texture2D_SuYan)
                          RigExtension::ChangeSkin(*girl, "tou", layer.texture2D_SuYan);
                        if (layer.rig_step5_shangKou) RigExtension::SetAnimation(*layer.rig_step5_shangKou, "steady");
                        for (auto* stain : {&layer.obj_xueJi, &layer.obj_xueJi2})
                          if (*stain) (*stain)->SetActive(false);
                        if (layer.spr_shuiZi) layer.spr_shuiZi->GetNode().SetActive(true);
                        for (const char* slot : {"csxiajiemao_l", "csxiajiemao_r", "xiajiemao_l", "xiajiemao_r",
                                                 "shangjiemao_l", "shangjiemao_r"})
                          Role().HideSlot(slot);
                      });
}

void XiLianTool::StartMaoJinCaLian() {
  if (Lacks({{!maoJin, "maoJin"}, {!_roleLayer->spr_shuiZi, "spr_shuiZi"}, {!_drawableExt, "drawableExt"}})) return;
  IsCanDrag = true;
  maoJin->SetActive(true);
  StageExtension::SetShow(*maoJin);
  // The towel takes the place of the cleanser rig, and MoveToolObj must name it before MoveIn is
  // called below.
  StageExtension::SetHide(mainRig->GetNode());
  DragTarget = Ref<Node>(GetNode());
  MoveToolObj = maoJin;
  isCurTool = false;
  accessToAll = 2;
  MoveIn(
      [this] {
        if (!maoJin || !_roleLayer || !_roleLayer->spr_shuiZi) return;
        maoJin->SetActive(true);
        // The timer's callback holds its own Ref to the painter and does not touch the tool.
        Ref<DrawableExt> painter = _drawableExt;
        // The id is kept because StepFinish has to stop these progress reports.
        _timerIdRefreshFace = TimerExtension::StartTimer(
            this,
            [painter] {
              if (painter) EventMgr::Notify(EGameUI::UpdateProgress, ArgTuple(painter->GetDrawPercent()));
            },
            0, -1, 0.5f);
        StartDrawable(
            *_drawableExt, *_roleLayer->spr_shuiZi, GetNode(), audioMaoJinCaLian, [this] { StepFinish(); }, {}, {}, {},
            1, false, false);
      },
      0.5f, 0, -0.45f, true);
}

void XiLianTool::StepFinish() {
  // Ended first, or a late report could bring the progress up again after HideProgress.
  TimerMgr::EndTimer(_timerIdRefreshFace);
  if (_roleLayer->spr_shuiZi) _roleLayer->spr_shuiZi->GetNode().SetActive(false);
  // The callback captures nothing, so it does not depend on the tool. Progress is hidden and the
  // step finished only when the towel has left.
  MoveOut(std::function<void()>([] {
            EventMgr::Notify(EGameUI::HideProgress);
            Finish();
          }),
          0.5f);
}

void XiLianTool::OnDestroyed() {
  StopLoop(_audioSource);
  GirlTool::OnDestroyed();
}

void XiLianTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("waterAnimator", waterAnimator)("maoJin", maoJin)("_drawableExt", _drawableExt)(
      "audioMaoJinCaLian", audioMaoJinCaLian)("audio_ximiannai", audio_ximiannai)("audio_cuoxi", audio_cuoxi)(
      "aimCount1", aimCount1)("speed", speed);
}

}  // namespace velmo::Logic::Level10::HuLiTool
