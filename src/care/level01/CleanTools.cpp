// The makeup wiped off with pads, then the whole face cleansed, rinsed and towelled dry.
#include "care/level01/Tools.h"
#include "caretools/guide/DotLine.h"
#include "caretools/paint/DrawableExt.h"
#include "caretools/tool/WaterAnimator.h"
#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/camera/GameCamera.h"
#include "framework/events/EventMgr.h"
#include "framework/input/VibrateTool.h"
#include "framework/res/ResMgr.h"
#include "framework/rig/RigExtension.h"
#include "framework/timers/TimerMgr.h"
#include "screens/game/GameUI.h"

namespace velmo::Logic::Level1::HuLiTool {

VELMO_REGISTER(XieZhuangShuiTool);
VELMO_REGISTER(XieZhuangMianTool);
VELMO_REGISTER(QuanLianXieZhuangTool);

namespace {

// Turns off the layer's whole node, and with it whatever hangs below; an empty reference is passed
// over, so a face without that layer needs no check by the caller.
void Off(const Ref<SpriteRenderer>& layer) {
  if (layer) layer->GetNode().SetActive(false);
}

}  // namespace

// ---- the remover bottle ----------------------------------------------------------------------------------------

void XieZhuangShuiTool::OnInit() {
  GirlTool::OnInit();
  Ins = this;
}

// Finishes when the press clip ends. Without a rig it finishes at once, because the pads' routine
// waits on it and would otherwise never go on.
Done<> XieZhuangShuiTool::PlayAnimation() {
  PlayOnce(soundAnYa);
  return Done<>([rig = mainRig](std::function<void()> done) {
    if (rig)
      RigExtension::SetAnimation(*rig, "action_1", false, 0, std::move(done));
    else
      done();
  });
}

void XieZhuangShuiTool::OnDestroyed() {
  // A newer bottle may have put itself in Ins already; clearing without this test would wipe out
  // that one.
  if (Ins == this) Ins = nullptr;
  GirlTool::OnDestroyed();
}

void XieZhuangShuiTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("objCheckArea", objCheckArea)("soundAnYa", soundAnYa);
}

// ---- the pads --------------------------------------------------------------------------------------------------

void XieZhuangMianTool::OnInit() {
  GirlTool::OnInit();
  if (objGanMian) objGanMian->SetActive(false);
  if (objShiMian) objShiMian->SetActive(false);
  // Each entry pairs a test that is true when something is missing with the name to report. The
  // role layer is tested first because the entries read through it. If anything is missing the
  // routine never starts, which is why the steps below use these objects unchecked.
  if (!_roleLayer ||
      Lacks({{!objGanMian, "objGanMian"},
             {!objShiMian, "objShiMian"},
             {!_roleLayer->objXieZhuangMian_01 || !_roleLayer->objXieZhuangMian_02 || !_roleLayer->objXieZhuangMian_03,
              "the three pad targets"},
             {!_roleLayer->mianBuCenter, "mianBuCenter"},
             {!GameCamera::Ins(), "a game camera"}}))
    return;
  StartRoutine(Play());
}

void XieZhuangMianTool::OnDestroyed() {
  // The first wipe normally removes the bottle; this covers a tool destroyed before it got that
  // far.
  if (_bottle) _bottle->Destroy();
  GirlTool::OnDestroyed();
}

// The whole pad step in order: soak the dry pad at the bottle with the girl hidden, then three
// wipes on her face, then finish. Each wait ends before the next step begins, so the steps never
// overlap.
Routine XieZhuangMianTool::Play() {
  Node* loaded = co_await Done<Node*>([this](std::function<void(Node*)> done) {
    ResMgr::InstantiateAsync("Level1Prefab/Tool/XieZhuangShuiTool", nullptr, std::move(done), nullptr, Owner(*this));
  });
  auto* bottle = loaded ? loaded->Get<XieZhuangShuiTool>() : nullptr;
  // A failed load and a prefab without the bottle component both end here, before the girl is
  // hidden or the camera moved.
  if (Lacks({{!bottle, "the remover bottle's layout"}})) co_return;
  _bottle = Ref<Node>(*loaded);
  objGanMian->SetActive(true);
  Role().Hide();
  GameCamera& cam = *GameCamera::Ins();
  cam.Set(18, {0, 0}, 0);
  Grab(*objGanMian);
  loaded->SetWorldPosition({-7.5f, -12.4f, 0});
  // Started by hand, and before its check area is read; this also sets the bottle's Ins.
  bottle->OnInit();
  if (Lacks({{!bottle->objCheckArea, "the bottle's objCheckArea"}})) co_return;
  co_await MoveIn(0, -0.65f);
  co_await Reach(*bottle->objCheckArea, 1, {.dotLine = true});
  objGanMian->SetActive(false);
  // The guide line and dragging both go before the press clip, so the finger cannot move the tool
  // while the bottle plays.
  DotLine::Unload();
  IsCanDrag = false;
  co_await bottle->PlayAnimation();
  co_await Seconds(0.8);
  co_await StartJuBuXieZhuang1();
  co_await OnStartXieZhuangMian2();
  co_await OnStartXieZhuangMian3();
  OnJuBuXieZhuangFinish();
}

// The wet pad, on her face, and the first wipe.
Routine XieZhuangMianTool::StartJuBuXieZhuang1() {
  // The wet pad takes over from the dry one, which Play has hidden. The girl comes back and the
  // camera moves to her face here, undoing the bottle's wide view.
  objShiMian->SetActive(true);
  Grab(*objShiMian, true, 2);
  Role().Show();
  GameCamera& cam = *GameCamera::Ins();
  cam.FocusTo(*_roleLayer->mianBuCenter, 0);
  cam.ResizeCamera(CameraSizeType::Size10, 0);
  if (_bottle) _bottle->Destroy();
  co_await WipeOff(0);
}

Routine XieZhuangMianTool::OnStartXieZhuangMian2() { co_await WipeOff(1); }
Routine XieZhuangMianTool::OnStartXieZhuangMian3() { co_await WipeOff(2); }
void XieZhuangMianTool::OnJuBuXieZhuangFinish() { Finish(); }

// Wipe `i`: the right eye, the left eye, the lips.
Routine XieZhuangMianTool::WipeOff(int i) {
  // The three wipes differ only in the data of the table: target, resting height, layers to take
  // off, sound and clip. The index must be 0 to 2, as it is not checked; 0 aims at
  // objXieZhuangMian_01, takes off the right eye's two layers and plays "5_jubuxiezhuang2".
  RoleLayers& layers = *_roleLayer;
  struct Wipe {
    Ref<Node> target;
    float y;
    std::vector<Ref<SpriteRenderer>> off;
    Clip sound;
    const char* clip;
  };
  const Wipe wipes[] = {
      {layers.objXieZhuangMian_01,
       -0.45f,
       {layers.srYanXianRight, layers.srYanYingRight},
       audioXieZhuangYan,
       "5_jubuxiezhuang2"},
      {layers.objXieZhuangMian_02,
       -0.45f,
       {layers.srYanYingLeft, layers.srYanXianLeft},
       audioXieZhuangYan,
       "5_jubuxiezhuang3"},
      {layers.objXieZhuangMian_03, -0.7f, {layers.srKouHong}, audioXieZhuangZui, "5_jubuxiezhuang4"},
  };
  const Wipe& wipe = wipes[i];
  // The wipe before hid the pad when her hand took it, so it has to be shown again for the second
  // and third.
  objShiMian->SetActive(true);
  co_await MoveIn(0, wipe.y);
  if (!wipe.target) co_return;
  co_await Reach(*wipe.target, 1.7f, {.dotLine = true, .snap = true});
  DotLine::Unload();
  // Her own hand takes the pad in her clip.
  objShiMian->SetActive(false);
  VibrateTool::VibrateTransient(100, 20);
  IsCanDrag = false;
  // The makeup goes before her clip starts, and the wait for the clip keeps the next wipe from
  // beginning while her hand still moves.
  for (const auto& layer : wipe.off) Off(layer);
  Refresh();
  PlayOnce(wipe.sound);
  co_await PlayRole(wipe.clip);
}

void XieZhuangMianTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("objGanMian", objGanMian)("objShiMian", objShiMian)("audioXieZhuangZui", audioXieZhuangZui)("audioXieZhuangYan",
                                                                                                audioXieZhuangYan);
}

// ---- the cleanser ----------------------------------------------------------------------------------------------

void QuanLianXieZhuangTool::OnInit() {
  GirlTool::OnInit();
  _drawableExt = Ref<DrawableExt>(GetNode().Get<DrawableExt>());
  if (objMaoJin) objMaoJin->SetActive(false);
  // The dabs and their marks are matched by index, so the two lists must be of equal length. An
  // empty list is refused as well: with no dabs nothing would open the latch that Play waits for.
  if (!_roleLayer || Lacks({{!mainRig, "mainRig"},
                            {!objMaoJin, "objMaoJin"},
                            {!_drawableExt, "a DrawableExt for the towel"},
                            {!waterAnimator, "waterAnimator"},
                            {_roleLayer->xiMianNaiList.size() != _roleLayer->xiMianNaiMarkList.size() ||
                                 _roleLayer->xiMianNaiList.empty(),
                             "a mark for each cleanser dab"},
                            {!_roleLayer->srShuiZi, "srShuiZi"},
                            {!Role().quanLianXieZhuangShou, "the rubbing hand (quanLianXieZhuangShou)"}}))
    return;
  Grab(mainRig->GetNode(), false, 0);
  StartRoutine(Play());
}

Routine QuanLianXieZhuangTool::Play() {
  co_await MoveIn(0, -0.65f);
  PlayOnce(audioXiMianNaiOpen);
  co_await mainRig->PlayToEnd(0, "action_1");
  IsCanDrag = true;
  for (auto& mark : _roleLayer->xiMianNaiMarkList)
    if (mark) mark->SetActive(true);
  // One routine per dab, all waiting at the same time, so the player may take the spots in any
  // order. Play goes on when the latch opens, not when a particular dab is done.
  for (std::size_t i = 0; i < _roleLayer->xiMianNaiList.size(); ++i) StartRoutine(Dab(i));
  co_await dabbed_;
  co_await StartCuoRou();
  co_await StartWaterCleanFace();
  co_await StartMaoJinCaLian();
}

Routine QuanLianXieZhuangTool::Dab(std::size_t i) {
  Ref<Node> dab = _roleLayer->xiMianNaiList[i];
  if (!dab) co_return;
  co_await Reach(*dab, 1, {.snap = true});
  // No other spot counts while the bottle presses.
  holdChecks = true;
  // Dragging stops for the length of the press clip and returns with the spot checks after it; a
  // path that left early between the two would keep the other dabs waiting.
  IsCanDrag = false;
  VibrateTool::VibrateTransient(100, 20);
  if (Ref<Node> mark = _roleLayer->xiMianNaiMarkList[i]) mark->SetActive(false);
  // The sound list may be shorter than the list of dabs; a dab past its end is silent.
  if (i < audioXiMianNaiAnYa.size()) PlayOnce(audioXiMianNaiAnYa[i]);
  co_await mainRig->PlayToEnd(0, "action_2");
  holdChecks = false;
  IsCanDrag = true;
  // Tested again because the node may have been destroyed during the waits. It appears after the
  // press, as what the bottle left behind.
  if (dab) dab->SetActive(true);
  // The count goes up before the comparison: the third finished dab gives 3 and leaves the latch
  // shut, the fourth gives 4 and opens it.
  if (++finishedXiMianNaiCount > 3) dabbed_.Open();
}

// The foam builds over three layers, a second and a half each, while the progress fills in five; the hand and her
// clip run only while the finger is held, and her clip's end starts the rinse wherever the foam stands.
Routine QuanLianXieZhuangTool::StartCuoRou() {
  IsCanDrag = false;
  MoveOut(0.5f);
  Ref<Node> hint = Logic::Global::UI::GameUI::HoldHand();
  if (hint) hint->SetActive(true);
  Ref<Rig> hand = Role().quanLianXieZhuangShou;
  hand->GetNode().SetActive(true);
  Latch ended;
  // The callback holds a copy of the latch, and copies share one state, so opening it there ends
  // the loop below.
  if (Rig* rig = RoleRig()) rig->Play(0, kClip, false, [ended] { ended.Open(); }, Owner(*this));
  co_await ArmStop();
  IsStartPressCheck = true;
  {
    // The hold gesture and the rubbing live only in this block, so both have ended before the
    // clean-up after it runs.
    const auto holding = Awaits(Gesture::Hold);
    Rubbing rub(*this, hand, audioCuoRouLian);
    auto& foam = _roleLayer->paoMoList;
    for (auto& layer : foam)
      if (layer) {
        // Made clear before the node is switched on, so no layer shows at its old strength for a
        // frame.
        layer->color = {1, 1, 1, 0};
        layer->GetNode().SetActive(true);
      }
    constexpr float kLayer = 1.5f, kBar = 5;
    float held = 0;
    bool barShown = true;
    while (!ended.Done()) {
      if (rub.Frame()) {
        // Only frames with the finger held add time; a pause leaves foam and progress where they
        // were.
        held += static_cast<float>(Engine::Get().time.delta);
        // After 2 held seconds the first layer is full, the second is at (2 - 1.5) / 1.5, about
        // 0.33, and the third is still negative and held at 0. All three are full at 4.5 s, while
        // the progress at 2 s stands at 0.4.
        for (std::size_t k = 0; k < foam.size(); ++k)
          if (foam[k]) foam[k]->SetAlpha(std::clamp((held - kLayer * static_cast<float>(k)) / kLayer, 0.0f, 1.0f));
        if (barShown) EventMgr::Notify(EGameUI::UpdateProgress, ArgTuple(std::min(1.0f, held / kBar)));
        // The flag makes this happen once, and stops the updates above from reaching a bar that
        // has been hidden.
        if (barShown && held >= kBar) {
          barShown = false;
          EventMgr::Notify(EGameUI::HideProgress);
        }
      }
      // Outside the test, so the loop gives way every frame even when nothing is held.
      co_await NextFrame();
    }
  }
  IsStartPressCheck = false;
  if (hint) hint->SetActive(false);
  // Needed when her clip ends before five held seconds, as the bar is then still up.
  EventMgr::Notify(EGameUI::HideProgress);
  for (auto& dab : _roleLayer->xiMianNaiList)
    if (dab) dab->SetActive(false);
  if (hand) hand->GetNode().SetActive(false);
}

Routine QuanLianXieZhuangTool::StartWaterCleanFace() {
  RoleLayers& layers = *_roleLayer;
  Latch rinsed;
  // The callback may come after the layers are gone, so it keeps a checked reference and not the
  // plain one.
  Ref<RoleLayers> held(layers);
  waterAnimator->Play([rinsed] { rinsed.Open(); },
                      [held] {
                        if (!held) return;
                        for (auto& foam : held->paoMoList) Off(foam);
                        // The drops shown here are what the towel wipes next; the foam and the
                        // remaining makeup go in the same call, so the face changes in one step.
                        held->srShuiZi->GetNode().SetActive(true);
                        Off(held->srSaiHong);
                        Off(held->srHuaMeiLeft);
                        Off(held->srHuaMeiRight);
                        if (held->fanHongLian) held->fanHongLian->GetNode().SetActive(true);
                        Refresh();
                      });
  co_await rinsed;
}

// The towel over the drops.
Routine QuanLianXieZhuangTool::StartMaoJinCaLian() {
  RoleLayers& layers = *_roleLayer;
  objMaoJin->SetActive(true);
  DragTarget = Ref<Node>(GetNode());
  Grab(*objMaoJin, false, 2);
  co_await MoveIn(0, -0.45f);
  EventMgr::Notify(EGameUI::OpenRigWuXianShou);
  // The number is kept so that the timer can be ended once the wiping is over; otherwise it would
  // go on reporting progress for a finished step.
  const int timer = StartProgressTimer(*_drawableExt);
  co_await Paint(*_drawableExt, *layers.srShuiZi, GetNode(), {.sound = audioMaoJinCaLian});
  MoveOut(0.5f);
  EventMgr::Notify(EGameUI::CloseRigWuXianShou);
  TimerMgr::EndTimer(timer);
  // Painting may leave traces of the drops, so the layer is switched off as a whole before the
  // tool finishes.
  Off(layers.srShuiZi);
  Finish();
  EventMgr::Notify(EGameUI::HideProgress);
}

void QuanLianXieZhuangTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("objMaoJin", objMaoJin)("audioXiMianNaiOpen", audioXiMianNaiOpen)("audioXiMianNaiAnYa", audioXiMianNaiAnYa)(
      "audioCuoRouLian", audioCuoRouLian)("audioMaoJinCaLian", audioMaoJinCaLian)("waterAnimator", waterAnimator);
}

}  // namespace velmo::Logic::Level1::HuLiTool
