// The dryer, the clipper, the scissors and the outfits.
#include "care/level02/Tools.h"
#include "caretools/guide/DotLine.h"
#include "caretools/paint/DrawableExt.h"
#include "caretools/select/ToolSelectUI.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Particles.h"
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

namespace velmo::Logic::Level2::HuLiTool {

VELMO_REGISTER(HongGanTool);
VELMO_REGISTER(TiBianMaoTool);
VELMO_REGISTER(JianDaoTool);
VELMO_REGISTER(HuanZhuangTool);

// ---- the dry coat ----------------------------------------------------------------------------------------------

void DryCoat::UpdateSkin(DogController& dog, DogLayer& layer) const {
  if (dog.mainRig) {
    Rig& rig = *dog.mainRig;
    // Each sprite's own name selects the part of the rig it replaces, so these assets must keep
    // names the rig knows. Empty entries leave the current skin in place.
    for (const SpritePtr* sprite :
         {&spriteGanErDuoLeft, &spriteGanErDuoRight, &spriteGanShenTi, &spriteGanTouGu, &spriteGanXiaBa})
      if (*sprite) RigExtension::ChangeSkin(rig, (*sprite)->name, *sprite);
    for (const auto& face : cheer)
      if (face) RigExtension::ChangeSkin(rig, face->name, face);
    RigExtension::HideSlot(rig, "jiemao_y", 0);
    RigExtension::HideSlot(rig, "jiemao_z", 0);
  }
  // Done even without a rig. The clipper paints on srTuiZiZaMao and the scissors on srJianZiZaMao,
  // so both nodes must be active before those steps.
  for (const auto& hair : {layer.srJianZiZaMao, layer.srTuiZiZaMao})
    if (hair) hair->GetNode().SetActive(true);
}

void DryCoat::Describe(Fields& f) {
  f("spriteGanErDuoLeft", spriteGanErDuoLeft)("spriteGanErDuoRight", spriteGanErDuoRight)(
      "spriteGanShenTi", spriteGanShenTi)("spriteGanTouGu", spriteGanTouGu)("spriteGanXiaBa", spriteGanXiaBa)("cheer",
                                                                                                              cheer);
}

// ---- the dryer -------------------------------------------------------------------------------------------------

void HongGanTool::OnInit() {
  DogTool::OnInit();
  if (!_roleLayer || Lacks({{!GameCamera::Ins(), "a game camera"}, {!Role().mainRig, "the character's rig"}})) return;
  StartRoutine(Play());
}

Routine HongGanTool::Play() {
  // The wide view keeps the table: without it the puppy would sit in mid-air against the wall.
  GameCamera& cam = *GameCamera::Ins();
  if (_roleLayer->dogCenter) cam.FocusTo(*_roleLayer->dogCenter, 0);
  co_await cam.ResizeCamera(60, 1);

  // Shared with the callback so that the flag outlives this routine if the tool goes first.
  auto done = std::make_shared<bool>(false);
  RigExtension::SetAnimation(*Role().mainRig, "5_honggan", false, 0, [done] { *done = true; });
  // Pauses the clip partway and hands control to the player: the button's click resumes the rig,
  // and only then can the clip reach its end and set done. That makes objHongGanBtn necessary for
  // this step.
  Role().OnStop = [this] {
    Role().PauseRig();
    if (Lacks({{!_roleLayer->objHongGanBtn, "objHongGanBtn"}})) return;
    _roleLayer->objHongGanBtn->SetActive(true);
    StageExtension::SetShow(*_roleLayer->objHongGanBtn);
    StartClickCheck(*_roleLayer->objHongGanBtn, [this] {
      VibrateTool::VibrateTransient(100, 20);
      _roleLayer->objHongGanBtn->SetActive(false);
      Role().ResumeRig();
      if (soundHongGan) StartRoutine(Blow());
    });
  };
  co_await WaitUntil([done] { return *done; });
  // Ends the wait in Blow, which then stops the looping sound.
  blowing_ = false;
  // A timer of the tool's, so that it goes with it.
  After(0.1, [this] {
    if (_roleLayer) dry.UpdateSkin(Role(), *_roleLayer);
  });
  co_await cam.ResizeCamera(26, 1, {}, Ease::Linear);
  Finish();
}

// Keeps the dryer sound looping from the click until Play clears blowing_. It runs as its own
// routine because Play is already waiting for the clip.
Routine HongGanTool::Blow() {
  auto& audio = AudioMgr::Ins();
  EffectSource* sound = audio.PlaySound(soundHongGan, 1, true);
  blowing_ = true;
  co_await WaitUntil([this] { return !blowing_; });
  if (sound) audio.StopSound(sound);
}

void HongGanTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  dry.Describe(f);
  f("soundHongGan", soundHongGan);
}

// ---- the clipper -----------------------------------------------------------------------------------------------

void TiBianMaoTool::OnInit() {
  DogTool::OnInit();
  if (!_roleLayer || Lacks({{!Role().mainRig, "the character's rig"},
                            {!drawableExt, "drawableExt"},
                            {!_roleLayer->srTuiZiZaMao, "srTuiZiZaMao"}}))
    return;
  StartRoutine(Play());
}

Routine TiBianMaoTool::Play() {
  DogLayer& layer = *_roleLayer;
  // No hair flies until the coat is held: the press callback raises the rate to 10 and the release
  // callback drops it to 0 again.
  if (particleMao) particleMao->rate = 0;
  // Applied again from this tool's own set, so the step does not depend on the dryer having run.
  // It also activates the srTuiZiZaMao node, on which painting starts next.
  dry.UpdateSkin(Role(), layer);
  drawableExt->InitPaint(*layer.srTuiZiZaMao);
  Ref<Node> hand;
  // The cast gives null when there is no such screen; hand then stays empty and the later check
  // skips it.
  if (auto* game = dynamic_cast<Logic::Global::UI::GameUI*>(UIMgr::Get("GameUI"))) {
    hand = game->rigWuXianShou;
    const glm::vec3 onCoat = HandOnCoat(layer);
    game->ShowGuideHand(&onCoat);
  }
  // The bar fills over four seconds of holding, however long the clip is.
  Tween progress = To(
      *this, [this] { return progress_; },
      [this](float v) {
        progress_ = v;
        EventMgr::Notify(EGameUI::UpdateProgress, ArgTuple(v));
      },
      1.0f, 4.0);
  // Starts paused, since only the press callback may advance it. Holding for 1 s, letting go and
  // holding for 3 s more fills the bar just as four unbroken seconds do.
  progress.Pause();
  // The end of the clip completes the step, not the bar, so the bar may stand below 1 when this
  // returns. The callbacks handle press, release and the clipper's movement, in that order.
  co_await HoldToPlay(
      *Role().mainRig, "6_xiujian1", soundTuiZi, 1,
      [this, progress]() mutable {
        VibrateTool::VibrateContinuous(*this);
        progress.Play();
        if (particleMao) particleMao->rate = 10;
      },
      [this, progress]() mutable {
        VibrateTool::Stop();
        progress.Pause();
        if (particleMao) particleMao->rate = 0;
      },
      [this] {
        // The paint follows the transDianTuiZi node, not the finger, so the shaved track matches
        // the clipper in the animation. Without that node neither hair nor paint is updated.
        if (!_roleLayer || !_roleLayer->transDianTuiZi) return;
        const glm::vec3 at = _roleLayer->transDianTuiZi->WorldPosition();
        if (particleMao) particleMao->GetNode().SetWorldPosition(at);
        drawableExt->UpdatePaint({at.x, at.y});
      });
  if (particleMao) particleMao->GetNode().SetActive(false);
  // Killed before HideProgress goes out, so that no later tween update can send UpdateProgress
  // after it.
  progress.Kill();
  EventMgr::Notify(EGameUI::HideProgress);
  // The clip can run out with the finger still down, so the vibration is stopped here as well as
  // on release.
  VibrateTool::Stop();
  if (hand) hand->SetActive(false);
  if (layer.srTuiZiZaMao) layer.srTuiZiZaMao->GetNode().Destroy();
  Finish();
}

void TiBianMaoTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  dry.Describe(f);
  f("drawableExt", drawableExt)("particleMao", particleMao)("soundTuiZi", soundTuiZi);
}

// ---- the scissors ----------------------------------------------------------------------------------------------

void JianDaoTool::OnInit() {
  DogTool::OnInit();
  // Taken from the tool's own node, unlike the clipper's drawableExt, which is bound through
  // Describe.
  _drawableExt = Ref<DrawableExt>(GetNode().Get<DrawableExt>());
  if (!_roleLayer ||
      Lacks({{!mainRig, "mainRig"}, {!_drawableExt, "drawableExt"}, {!GameCamera::Ins(), "a game camera"}}))
    return;
  StartRoutine(Play());
}

Routine JianDaoTool::Play() {
  DogLayer& layer = *_roleLayer;
  StageExtension::SetHide(mainRig->GetNode());
  if (particleMao) particleMao->Stop();
  // Registered before the first wait, so leaving the step during the camera move still cleans up.
  // LeaveStep hangs on the next step's start, not on Finish, so the scissors stay in view until
  // then.
  EventExtension::RegHandler(*this, EStep::OnStartNextStep, EventHandler::Of(this, &JianDaoTool::LeaveStep));
  GameCamera& cam = *GameCamera::Ins();
  if (layer.jianDaoCenter) cam.FocusTo(*layer.jianDaoCenter, 0.5f);
  co_await cam.ResizeCamera(30, 0.5f);
  MoveToolObj = Ref<Node>(mainRig->GetNode());
  isCurTool = true;
  toolScale = 0.9f;
  StageExtension::SetShow(mainRig->GetNode());
  co_await MoveIn(0, -0.45f);
  if (Lacks({{!layer.srJianZiZaMao, "srJianZiZaMao"}})) co_return;
  // On the frizz of the far ear, at this framing: not on the nose and mouth.
  if (layer.jianDaoCenter)
    EventMgr::Notify(EGameUI::OpenRigWuXianShou,
                     ArgTuple(layer.jianDaoCenter->WorldPosition() + glm::vec3(kHandOnEar, 0)));
  // The dotted outline lasts beyond the cutting; LeaveStep unloads it.
  DotLine::LoadDotLineRect(layer.srJianZiZaMao->GetNode(), false, 1);
  // The three callbacks are completion, press and release. Vibration, the cutting animation and
  // the hair particles start and stop together in the last two.
  StartDrawable(
      *_drawableExt, *layer.srJianZiZaMao, GetNode(), true, soundJianDao,
      [this] {
        // Read through this when the callback runs, so it sees the id assigned after StartDrawable
        // returns.
        TimerMgr::EndTimer(timerID);
        EventMgr::Notify(EGameUI::CloseRigWuXianShou);
        EventMgr::Notify(EGameUI::HideProgress);
        Finish();
      },
      [this] {
        VibrateTool::VibrateContinuous(*this);
        RigExtension::SetAnimation(*mainRig, "action_1", true);
        if (particleMao) particleMao->Play();
      },
      [this] {
        VibrateTool::Stop();
        RigExtension::SetAnimation(*mainRig, "idle", false);
        if (particleMao) particleMao->Stop();
      },
      {}, 1, true, false);
  // Progress here is taken from the drawable, not from holding time as with the clipper.
  timerID = StartProgressTimer(*_drawableExt);
}

void JianDaoTool::LeaveStep(const ArgTuple*) {
  // Whatever frizz is left uncut goes with its node. The layer is checked again because this runs
  // later, from an event.
  if (_roleLayer && _roleLayer->srJianZiZaMao) _roleLayer->srJianZiZaMao->GetNode().Destroy();
  DotLine::Unload();
  MoveOut(0.5f);
}

void JianDaoTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("particleMao", particleMao)("soundJianDao", soundJianDao);
}

// ---- the outfits -----------------------------------------------------------------------------------------------

void HuanZhuangTool::OnInit() {
  DogTool::OnInit();
  // Done before the panel opens. Cards are later looked up in this same list, and their positions
  // serve as indices into allYiFu, so both must keep the same order.
  DropHolidayCards(ToolIcon);
  // The panel's callbacks hold a Ref and test it, so one that arrives after the tool has gone does
  // nothing.
  Ref<HuanZhuangTool> self(*this);
  ToolSelectUI::Open(
      ToolIcon,
      [self](const SpritePtr& s) {
        if (self) self->OnCardSelected(s);
      },
      [self](const SpritePtr& s) {
        if (self) self->OnCardCancel(s);
      },
      ToolSelectModule::StepFront, -1,
      [self](ToolSelectUI&) {
        if (self) self->ChangeIconState(self->ToolIcon);
      });
  EventExtension::RegHandler(*this, EStep::OnStartNextStep, EventHandler::Of(this, &HuanZhuangTool::LeaveStep));
  // Choosing an outfit is optional: the step counts as finished after one second even if no card
  // is touched.
  After(1, [] { Finish(); });
}

void HuanZhuangTool::OnCardSelected(const SpritePtr& sprite) {
  const int index = CardIndex(ToolIcon, sprite);
  if (index < 0 || !_roleLayer) return;
  const auto& outfits = _roleLayer->allYiFu;
  // -1 means nothing has been chosen yet. Going from card 2 to card 4 hides outfit 2 and shows
  // outfit 4; picking card 2 again skips the hiding. The size check covers cards that have no
  // outfit.
  if (_curTool != -1 && _curTool != index && _curTool < static_cast<int>(outfits.size()))
    if (auto& shown = outfits[static_cast<std::size_t>(_curTool)]) shown->GetNode().SetActive(false);
  _curTool = index;
  if (index < static_cast<int>(outfits.size()))
    if (auto& outfit = outfits[static_cast<std::size_t>(index)]) outfit->GetNode().SetActive(true);
  // The timer from OnInit may have finished the step already.
  if (!IsFinish) Finish();
}

// Hides the outfit but leaves _curTool as it is; picking the same card again simply shows it once
// more.
void HuanZhuangTool::OnCardCancel(const SpritePtr& sprite) {
  const int at = CardIndex(ToolIcon, sprite);
  if (at < 0 || !_roleLayer) return;
  const auto index = static_cast<std::size_t>(at);
  if (index < _roleLayer->allYiFu.size())
    if (auto& outfit = _roleLayer->allYiFu[index]) outfit->GetNode().SetActive(false);
}

// The panel closes when the next step starts, so outfits can still be changed after Finish.
void HuanZhuangTool::LeaveStep(const ArgTuple*) { ToolSelectUI::Close(); }

void HuanZhuangTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("ToolIcon", ToolIcon);
}

}  // namespace velmo::Logic::Level2::HuLiTool
