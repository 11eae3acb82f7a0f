// The sheet mask and the essence.
#include "care/level01/Tools.h"
#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/camera/GameCamera.h"
#include "framework/events/EventMgr.h"
#include "framework/input/VibrateTool.h"
#include "framework/rig/RigExtension.h"
#include "screens/game/GameUI.h"

namespace velmo::Logic::Level1::HuLiTool {

VELMO_REGISTER(MianMoTool);
VELMO_REGISTER(JingHuaTool);

// ---- the sheet mask --------------------------------------------------------------------------------------------

void MianMoTool::OnInit() {
  GirlTool::OnInit();
  for (auto& mask : mianMo)
    if (mask) mask->SetActive(false);
  // Only the first mask is used by Play, so only that one must exist and carry a sprite; any
  // others stay hidden.
  if (!_roleLayer || Lacks({{mianMo.empty() || !mianMo[0] || !mianMo[0]->Get<SpriteRenderer>(), "a sheet mask"},
                            {!Change().points, "points"},
                            {!GameCamera::Ins(), "a game camera"}}))
    return;
  StartRoutine(Play());
}

// The camera is first set outright, then glides to the points, and only after that does the mask
// come in. Laying on and peeling are awaited in turn, since the peel starts from the mask on her
// face.
Routine MianMoTool::Play() {
  GameCamera& cam = *GameCamera::Ins();
  cam.Set(10, {0, 0}, 0);
  Node& points = *Change().points;
  co_await cam.FocusTo(points, 0.5f);
  Ref<Node> mask = mianMo[0];
  DragTarget = mask;
  Grab(*mask);
  mask->SetActive(true);
  co_await MoveIn(0, -0.36f);
  co_await TieMianMo(points);
  co_await SiMianMo(mask);
  // The move out is not awaited, so the step finishes without waiting for it.
  MoveOut(0.5f);
  Finish();
  Role().CloseSlideHande();
}

// The mask is taken onto her face...
Routine MianMoTool::TieMianMo(Node& points) { co_await Reach(points, 3, {.dotLine = true, .snap = true}); }

// ... and peeled off it.
Routine MianMoTool::SiMianMo(Ref<Node> mask) {
  // The hint shown here stays up through the peel; Play closes it after Finish.
  Role().OpeanSlideHande();
  // The callback runs later, so it holds references of its own and tests them instead of reaching
  // through this tool.
  Ref<RoleLayers> layers = _roleLayer;
  co_await Peel(
      *mask->Get<SpriteRenderer>(), 2.5f, [] {},
      [mask, layers](Node*) {
        // The mask and the redness are hidden before Refresh, so that the renewed face picture
        // shows neither.
        if (mask) mask->SetActive(false);
        if (layers && layers->fanHongLian) layers->fanHongLian->GetNode().SetActive(false);
        Refresh();
      });
  // Peel has returned its latch and been awaited by now, so this sound marks the end of the peel,
  // not its start.
  PlayOnce(soundSiChe);
}

void MianMoTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("mianMo", mianMo)("soundSiChe", soundSiChe);
}

// ---- the essence -----------------------------------------------------------------------------------------------

void JingHuaTool::OnInit() {
  GirlTool::OnInit();
  if (Node* area = GetNode().Find("DragCheckArea")) dragCheckArea = Ref<Node>(*area);
  if (Node* bottle = GetNode().Find("JingHuaPing")) rigJingYouPing = Ref<Rig>(bottle->Get<Rig>());
  // Drop uses one index for both the marks and the drops, hence the check for equal sizes. It also
  // rules out an empty list, with which no Drop would run and dropped_ would never open.
  if (!_roleLayer || Lacks({{!mainRig, "mainRig"},
                            {!dragCheckArea, "DragCheckArea"},
                            {!rigJingYouPing, "the essence bottle (JingHuaPing)"},
                            {_roleLayer->jingYouList.size() != _roleLayer->jingYouPosMarkList.size() ||
                                 _roleLayer->jingYouList.empty(),
                             "a mark for each drop of essence"},
                            {!_roleLayer->jingHuaLian, "jingHuaLian"},
                            {!_roleLayer->mianBuCenter, "mianBuCenter"},
                            {!Role().quanLianXieZhuangShou, "the rubbing hand (quanLianXieZhuangShou)"},
                            {!GameCamera::Ins(), "a game camera"}}))
    return;
  StartRoutine(Play());
}

// She is hidden while the dropper is filled at the bottle, and StartJingYouHuLi shows her again.
// The drops must all be placed before the rubbing starts, as the rubbing fades them.
Routine JingHuaTool::Play() {
  GameCamera& cam = *GameCamera::Ins();
  Role().Hide();
  DragTarget = Ref<Node>(mainRig->GetNode());
  Grab(mainRig->GetNode());
  // The vanity as the other steps show it: the bottle stands on her table.
  cam.Set(18, {0, 0}, 0);
  co_await MoveIn(0.5f, -0.45f);
  co_await Reach(*dragCheckArea, 2, {.dotLine = true, .snap = true});
  mainRig->GetNode().SetActive(false);
  IsCanDrag = false;
  PlayOnce(audioClipXiJingHua);
  // This is not awaited, so the second sound falls 1.5 seconds into the wait that begins with the
  // bottle's clip.
  After(1.5, [clip = audioClipBaChu] { PlayOnce(clip); });
  co_await rigJingYouPing->PlayToEnd(0, "action_1");
  co_await Seconds(0.8);
  co_await StartJingYouHuLi();
  co_await StartCuoRouJingYou();
}

// The dropper over her face, and a drop at each mark.
Routine JingHuaTool::StartJingYouHuLi() {
  RoleLayers& layers = *_roleLayer;
  GameCamera& cam = *GameCamera::Ins();
  RigExtension::SetAnimation(*mainRig, "open1");
  cam.Set(10, glm::vec2(layers.mianBuCenter->WorldPosition()), 0);
  Role().Show();
  rigJingYouPing->GetNode().SetActive(false);
  mainRig->GetNode().SetActive(true);
  mainRig->GetNode().SetPosition({0, 3, 0});
  // From here the drag target is the tool's own node, while Grab's MoveToolObj is still the rig's
  // node from Play.
  DragTarget = Ref<Node>(GetNode());
  co_await MoveIn(0.5f, -0.7f);
  IsCanDrag = true;
  // One routine waits at each mark, so the marks can be reached in any order.
  for (std::size_t i = 0; i < layers.jingYouPosMarkList.size(); ++i) StartRoutine(Drop(i));
  co_await dropped_;
}

Routine JingHuaTool::Drop(std::size_t i) {
  Ref<Node> mark = _roleLayer->jingYouPosMarkList[i];
  if (!mark) co_return;
  mark->SetActive(true);
  co_await Reach(*mark, 1, {.snap = true});
  // No other mark counts while this drop is squeezed out.
  holdChecks = true;
  IsCanDrag = false;
  VibrateTool::VibrateTransient(100, 20);
  PlayOnce(audioClipJiYa);
  // The count gives the order of reaching, not the mark's place in the list. If the mark at index
  // 2 is reached first, "action_1" plays but the drop at index 2 appears.
  ++finishedJingYouNum;
  mark->SetActive(false);
  co_await mainRig->PlayToEnd(0, "action_" + std::to_string(finishedJingYouNum));
  holdChecks = false;
  if (Ref<SpriteRenderer> drop = _roleLayer->jingYouList[i]) drop->GetNode().SetActive(true);
  IsCanDrag = true;
  // Counted from 0, the first three drops leave 1, 2 and 3, and the fourth opens the latch. The
  // test follows the clip, so the next stage cannot start while that drop is still being squeezed
  // out.
  if (finishedJingYouNum > 3) dropped_.Open();
}

// Seven seconds of holding fade the pores and the drops and bring the glow up, the face picture renewed every
// second meanwhile; her hand's clip ends the step whether or not the glow is full by then.
Routine JingHuaTool::StartCuoRouJingYou() {
  RoleLayers& layers = *_roleLayer;
  IsCanDrag = false;
  mainRig->GetNode().SetActive(false);
  Ref<Rig> hand = Role().quanLianXieZhuangShou;
  hand->GetNode().SetActive(true);
  Latch ended;
  Latch atStop;
  // Two latches follow the one clip: atStop opens at its stop event and starts the rubbing, ended
  // opens at its end and breaks the loop below.
  hand->Play(0, kHandClip, false, [ended] { ended.Open(); }, Owner(*this));
  hand->events.Add(*this, [atStop](const RigEvent& e) {
    if (e.name == Role1Controller::kStopEvent) atStop.Open();
  });
  // The clip runs by itself up to the stop. The Rubbing made afterwards then holds it at speed 0
  // until the finger is down.
  co_await atStop;
  Ref<Node> hint = Logic::Global::UI::GameUI::HoldHand();
  if (hint) hint->SetActive(true);
  // Alpha goes to zero before the layer is switched on, so the glow does not flash up at full
  // strength.
  layers.jingHuaLian->SetAlpha(0);
  layers.jingHuaLian->GetNode().SetActive(true);
  // The loop has no exit of its own, so its handle is kept to stop it at full glow.
  RoutineHandle refresh = StartRoutine([]() -> Routine {
    for (;;) {
      Refresh();
      co_await Seconds(1);
    }
  }());
  IsStartPressCheck = true;
  {
    // The inner block bounds the lives of holding and rub: leaving it destroys rub, which stops
    // the rubbing sound before the step is wrapped up.
    const auto holding = Awaits(Gesture::Hold);
    Rubbing rub(*this, hand, audioClipCuoRouJingHua);
    // Each layer is stored with its starting alpha, because every frame computes the fade from
    // that and not from the current value. A layer that began at 0.8 stands at 0.4 when t is 0.5.
    std::vector<std::pair<Ref<SpriteRenderer>, float>> fading;
    for (const auto& pores : {layers.srBiZiMaoKong, layers.srXiaBaMaoKong})
      if (pores) fading.emplace_back(pores, pores->color.w);
    for (const auto& drop : layers.jingYouList)
      if (drop) fading.emplace_back(drop, drop->color.w);
    float held = 0;
    bool glowing = true;
    while (!ended.Done()) {
      // Frame must stay on the left of the &&: it has to run on each pass, even after the glow is
      // full, or the hand and sound would stop following the finger.
      if (rub.Frame() && glowing) {
        // Capping at kGlow makes t end at exactly 1. With seven seconds, 3.5 held gives 0.5, and a
        // frame that would reach 7.01 is cut to 7, so the layers land on alpha 0.
        held = std::min(kGlow, held + static_cast<float>(Engine::Get().time.delta));
        const float t = held / kGlow;
        for (auto& [layer, from] : fading)
          if (layer) layer->SetAlpha(from * (1 - t));
        if (layers.jingHuaLian) layers.jingHuaLian->SetAlpha(t);
        EventMgr::Notify(EGameUI::UpdateProgress, ArgTuple(t));
        if (held >= kGlow) {
          glowing = false;
          // The periodic refresh is stopped first, then one last Refresh takes in the final
          // alphas.
          refresh.Stop();
          Refresh();
          EventMgr::Notify(EGameUI::HideProgress);
        }
      }
      co_await NextFrame();
    }
  }
  IsStartPressCheck = false;
  // Sent here as well, for the case where the hand's clip ends before the glow is full and the
  // loop has not hidden the progress.
  EventMgr::Notify(EGameUI::HideProgress);
  if (hint) hint->SetActive(false);
  Finish();
}

void JingHuaTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("audioClipXiJingHua", audioClipXiJingHua)("audioClipBaChu", audioClipBaChu)("audioClipJiYa", audioClipJiYa)(
      "audioClipCuoRouJingHua", audioClipCuoRouJingHua);
}

}  // namespace velmo::Logic::Level1::HuLiTool
