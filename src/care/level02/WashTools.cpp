// The rinses, the shampoo and the comb.
#include "care/level02/Tools.h"
#include "caretools/guide/DotLine.h"
#include "caretools/paint/DrawableExt.h"
#include "caretools/select/ToolSelectUI.h"
#include "caretools/tool/WaterAnimator.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/audio/AudioMgr.h"
#include "framework/camera/GameCamera.h"
#include "framework/events/EventMgr.h"
#include "framework/rig/RigExtension.h"
#include "framework/stage/StageExtension.h"
#include "framework/timers/TimerMgr.h"

namespace velmo::Logic::Level2::HuLiTool {

// Runs the four washing steps of the dog level: first rinse, foam, comb, then second rinse with
// the towel. OnInit checks what the step needs and hands over to a water animation, a strip of
// cards or a routine. The steps share the sprites in the dog's layer, so their order matters: the
// shampoo switches srPaoMo on and paints it in, the comb paints on that same sprite and then
// destroys it. The towel does the like with srShiShui, which the second rinse has switched on.
VELMO_REGISTER(ChongShuiTool);
VELMO_REGISTER(YuHuaTool);
VELMO_REGISTER(ShunMaoTool);
VELMO_REGISTER(ChongXiTool);

namespace {

// Without a camera nothing happens. Without a dogCenter the size still changes, but the focus
// stays where the last step left it.
void WholeDog(const DogLayer& layer, float duration = 0) {
  GameCamera* cam = GameCamera::Ins();
  if (!cam) return;
  if (layer.dogCenter) cam->FocusTo(*layer.dogCenter, duration);
  cam->ResizeCamera(26, duration);
}

// Undoes what a painting step has set up: its progress timer, the hint hand and the progress
// display. The foam, the comb and the towel each pass in the id they got from StartProgressTimer.
void EndOfPainting(int timer) {
  TimerMgr::EndTimer(timer);
  EventMgr::Notify(EGameUI::CloseRigWuXianShou);
  EventMgr::Notify(EGameUI::HideProgress);
}

}  // namespace

// ---- the first rinse -------------------------------------------------------------------------------------------

void ChongShuiTool::OnInit() {
  DogTool::OnInit();
  dogRig = Role().mainRig;
  if (!_roleLayer || Lacks({{!dogRig, "dogRig"}, {!waterAnimator, "waterAnimator"}})) return;
  if (Role().rigErDao) StageExtension::SetHide(Role().rigErDao->GetNode());
  StageExtension::SetShow(dogRig->GetNode());
  WholeDog(*_roleLayer);
  // The first callback ends the step and leaves diShuiEffect on; it stays on past this tool until
  // YuHuaTool::Play switches it off. The second changes the coat and tests dogRig again, because
  // it runs after OnInit has returned.
  waterAnimator->Play(
      [this] {
        Finish();
        if (_roleLayer->diShuiEffect) _roleLayer->diShuiEffect->SetActive(true);
      },
      [this] {
        if (!dogRig) return;
        // Each sprite is named after the slot it replaces.
        for (const SpritePtr* sprite : {&spriteErHuanLeft, &spriteJieMaoLeft, &spriteTouGu, &spriteJieMaoRight,
                                        &spriteErHuanRight, &spriteXiaBa, &spiteShenTi})
          if (*sprite) RigExtension::ChangeSkin(*dogRig, (*sprite)->name, *sprite);
        // Dirt that none of the seven sprites replaces has its slot hidden instead. An empty list
        // just leaves the re-skinned coat.
        for (const auto& slot : washedOff) RigExtension::HideSlot(*dogRig, slot, 0);
      });
}

void ChongShuiTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("spriteErHuanLeft", spriteErHuanLeft)("spriteJieMaoLeft", spriteJieMaoLeft)("spriteTouGu", spriteTouGu)(
      "spriteJieMaoRight", spriteJieMaoRight)("spriteErHuanRight", spriteErHuanRight)("spriteXiaBa", spriteXiaBa)(
      "spiteShenTi", spiteShenTi)("waterAnimator", waterAnimator)("washedOff", washedOff);
}

// ---- the shampoo -----------------------------------------------------------------------------------------------

void YuHuaTool::OnInit() {
  DogTool::OnInit();
  // Play dereferences these without another check, the camera included, so they are tested before
  // the routine starts. The foam sprite and the painter are tested later, when painting is about
  // to begin.
  if (!_roleLayer || Lacks({{!objYuHua, "objYuHua"},
                            {!jiYePosMark, "jiYePosMark"},
                            {!mainRig, "mainRig"},
                            {!GameCamera::Ins(), "a game camera"}}))
    return;
  StartRoutine(Play());
}

// Three phases in one routine: a tap pumps the wash, holding foams it in close-up, then the puff
// paints the foam on the dog. Finish comes from the painting's callback, not from the end of the
// routine.
Routine YuHuaTool::Play() {
  DogLayer& layer = *_roleLayer;
  if (layer.diShuiEffect) layer.diShuiEffect->SetActive(false);
  StageExtension::SetHide(*objYuHua);
  DragTarget = objYuHua;
  IsCanDrag = true;
  Role().Hide();
  // The puff is not put away when the painting is done. That waits for the start of the next step,
  // when LeaveStep slides it out.
  EventExtension::RegHandler(*this, EStep::OnStartNextStep, EventHandler::Of(this, &YuHuaTool::LeaveStep));
  GameCamera& cam = *GameCamera::Ins();
  if (transCameraPos) cam.FocusTo(*transCameraPos, 0);
  cam.ResizeCamera(14, 0);

  // Pump the body wash, then hold to foam it.
  co_await Tap(*jiYePosMark);
  // The flag is shared because the rig keeps its own copy of the callback, which must still have
  // something valid to write to if this routine's frame is gone.
  auto pumped = std::make_shared<bool>(false);
  RigExtension::SetAnimation(*mainRig, "action_0", false, 0, [pumped] { *pumped = true; });
  if (soundJiMuYuYe) AudioMgr::Ins().PlaySound(soundJiMuYuYe, 1, false);
  jiYePosMark->SetActive(false);
  // The clip itself tells when the pump stroke is over: the routine waits for a rig event and
  // pauses there, and the rest of the clip is played by holding. The clip therefore has to carry
  // an event.
  co_await Done<>(
      [this](std::function<void()> done) { mainRig->events.Add(*this, [done](const RigEvent&) { done(); }); });
  mainRig->Pause();
  EventMgr::Notify(EGameUI::OpenRigWuXianShou);
  IsStartPressCheck = true;
  auto& audio = AudioMgr::Ins();
  // Started and paused at once, so that the loop below only has to resume and pause it. It stays
  // null when no clip is set, hence the tests.
  EffectSource* foaming = soundMuYuYeFaPao ? audio.PlaySound(soundMuYuYeFaPao, 1, true) : nullptr;
  if (foaming) audio.PauseSound(foaming);
  const auto held = Awaits(Gesture::Hold);
  // The clip's own position is the progress, so letting go loses nothing: with three seconds left,
  // a hold of one second and another of two reach the end. The end callback sets the flag and
  // stops the loop.
  while (!*pumped) {
    const Pointer& finger = Input::Get().GetPointer();
    if (finger.pressed) {
      mainRig->Resume();
      if (foaming) audio.UnPauseSound(foaming);
    } else if (finger.released) {
      mainRig->Pause();
      if (foaming) audio.PauseSound(foaming);
    }
    co_await NextFrame();
  }
  EventMgr::Notify(EGameUI::CloseRigWuXianShou);
  IsStartPressCheck = false;
  if (foaming) audio.StopSound(foaming);

  // Paint the foam over the dog with the puff.
  StageExtension::SetShow(*objYuHua);
  mainRig->GetNode().SetActive(false);
  Role().Show();
  WholeDog(layer);
  MoveToolObj = objYuHua;
  isCurTool = true;
  co_await MoveIn(0, -0.45f);
  EventMgr::Notify(EGameUI::OpenRigWuXianShou, ArgTuple(HandOnCoat(layer)));
  if (Lacks({{!layer.srPaoMo, "srPaoMo"}, {!drawableExt, "drawableExt"}})) co_return;
  // The foam has waited unseen on the dog until now; painting shows it where the puff goes.
  layer.srPaoMo->GetNode().SetActive(true);
  DotLine::LoadDotLineRect(layer.srPaoMo->GetNode(), false, 1);
  // The id must be in timer_ before the painting starts, since the completion callback reads it
  // from there.
  timer_ = StartProgressTimer(*drawableExt);
  StartDrawable(
      *drawableExt, *layer.srPaoMo, *objYuHua, soundMuYuYeTuMo,
      [this] {
        EndOfPainting(timer_);
        Finish();
      },
      {}, {}, {}, 1, true, false);
}

void YuHuaTool::LeaveStep(const ArgTuple*) {
  MoveOut(std::function<void()>{}, 0.5f);
  // The whole foam layer shows for the comb.
  StopStartDrawable();
}

void YuHuaTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("jiYePosMark", jiYePosMark)("transCameraPos", transCameraPos)("objYuHua", objYuHua)("drawableExt", drawableExt)(
      "soundJiMuYuYe", soundJiMuYuYe)("soundMuYuYeFaPao", soundMuYuYeFaPao)("soundMuYuYeTuMo", soundMuYuYeTuMo);
}

// ---- the comb --------------------------------------------------------------------------------------------------

void ShunMaoTool::OnInit() {
  DogTool::OnInit();
  // Hidden before the layer is tested, so no comb is left on the stage when the step can't start.
  for (auto& comb : objBody_Tool)
    if (comb) StageExtension::SetHide(*comb);
  if (!_roleLayer) return;
  WholeDog(*_roleLayer);
  OpenStrip(ToolChangeIcons, [this](const SpritePtr& s) { OnCardSelected(s); }, ToolSelectModule::StepBack);
}

void ShunMaoTool::OnCardSelected(const SpritePtr& sprite) {
  const int at = CardIndex(ToolChangeIcons, sprite);
  // CardIndex gives a negative number for a sprite it can't place. It has to be caught before the
  // cast, which would turn -1 into a huge index.
  if (at < 0) return;
  const auto index = static_cast<std::size_t>(at);
  if (Lacks({{index >= objBody_Tool.size() || !objBody_Tool[index], "a comb for each card (objBody_Tool)"}})) return;
  _curTool = objBody_Tool[index];
  StageExtension::SetShow(*_curTool);
  MoveToolObj = _curTool;
  isCurTool = true;
  isBoxCollider = true;
  accessToAll = 2;
  ToolSelectUI::Close();
  // Counted before Comb starts, so that the new routine reads its own number.
  ++pick_;
  StartRoutine(Comb());
}

Routine ShunMaoTool::Comb() {
  // Remembers which pick this routine serves. If a second card is chosen while the first comb
  // slides in, pick_ goes from 1 to 2, the first routine finds 1 and quits, and only the second
  // one paints.
  const int pick = pick_;
  co_await MoveIn(0, -0.45f);
  if (pick != pick_ || !_roleLayer ||
      Lacks({{!_roleLayer->srPaoMo, "srPaoMo"}, {!drawableExt, "drawableExt"}, {!_curTool, "the picked comb"}}))
    co_return;
  EventMgr::Notify(EGameUI::OpenRigWuXianShou, ArgTuple(HandOnCoat(*_roleLayer)));
  const int timer = StartProgressTimer(*drawableExt);
  co_await Paint(*drawableExt, *_roleLayer->srPaoMo, *_curTool, {.sound = soundShunMao});
  EndOfPainting(timer);
  MoveOut(0.5f);
  Finish();
  // The dot line was loaded from the foam node in YuHuaTool::Play, so it is unloaded before that
  // node is destroyed.
  DotLine::Unload();
  if (_roleLayer->srPaoMo) _roleLayer->srPaoMo->GetNode().Destroy();
}

void ShunMaoTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("ToolChangeIcons", ToolChangeIcons)("objBody_Tool", objBody_Tool)("drawableExt", drawableExt)("soundShunMao",
                                                                                                  soundShunMao);
}

// ---- the second rinse and the towel ----------------------------------------------------------------------------

void ChongXiTool::OnInit() {
  DogTool::OnInit();
  if (!_roleLayer || Lacks({{!objMaoJin, "objMaoJin"}, {!waterAnimator, "waterAnimator"}})) return;
  if (objHuaSa) StageExtension::SetHide(*objHuaSa);
  StageExtension::SetHide(*objMaoJin);
  WholeDog(*_roleLayer);
  // The wet coat switched on by the second callback is the sprite that Dry later paints on; the
  // first callback starts that routine.
  waterAnimator->Play([this] { StartRoutine(Dry()); },
                      [this] {
                        if (_roleLayer->srShiShui) _roleLayer->srShiShui->GetNode().SetActive(true);
                      });
}

Routine ChongXiTool::Dry() {
  StageExtension::SetShow(*objMaoJin);
  MoveToolObj = objMaoJin;
  isCurTool = true;
  co_await MoveIn(0, -0.45f);
  if (Lacks({{!_roleLayer->srShiShui, "srShiShui"}, {!drawableExt, "drawableExt"}})) co_return;
  EventMgr::Notify(EGameUI::OpenRigWuXianShou, ArgTuple(HandOnCoat(*_roleLayer)));
  const int timer = StartProgressTimer(*drawableExt);
  co_await Paint(*drawableExt, *_roleLayer->srShiShui, *objMaoJin, {.sound = soundCaShui});
  MoveOut(0.5f);
  // The wet coat is only switched off, where the comb destroys the foam.
  if (_roleLayer->srShiShui) _roleLayer->srShiShui->GetNode().SetActive(false);
  EndOfPainting(timer);
  Finish();
}

void ChongXiTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("objHuaSa", objHuaSa)("objMaoJin", objMaoJin)("drawableExt", drawableExt)("waterAnimator", waterAnimator)(
      "soundCaShui", soundCaShui);
}

}  // namespace velmo::Logic::Level2::HuLiTool
