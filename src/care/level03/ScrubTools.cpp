// The lip scrub and the blister ointment.
#include "care/level03/Tools.h"
#include "caretools/paint/DrawableExt.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "framework/camera/GameCamera.h"
#include "framework/events/EventMgr.h"
#include "framework/stage/StageExtension.h"
#include "screens/game/GameUI.h"

namespace velmo::Logic::Level3::HuLiTool {

VELMO_REGISTER(MoShaGaoTool);
VELMO_REGISTER(PaoZhenGaoTool);

namespace {

constexpr std::string_view kSqueezeClip = "3_moshagao";
constexpr std::string_view kDabClip = "5_paozhenshangyao";

void Fade(SpriteRenderer* layer, float alpha, double seconds, Component& owner) {
  if (layer) FadeTo(*layer, alpha, seconds).OwnedBy(owner);
}

}  // namespace

// ---- scrub -----------------------------------------------------------------------------------------------------

void MoShaGaoTool::OnInit() {
  GirlTool::OnInit();
  // Hidden before the check below, so a step that stops there leaves none of these parts on show.
  for (const auto* part : {&objMianQian, &objMaoJin, &objMoShaGao})
    if (*part) StageExtension::SetHide(**part);
  // The role layer is tested first because the list reads its members. Play uses what is listed
  // here without testing it again.
  if (!_roleLayer || Lacks({{!objMoShaGao, "objMoShaGao"},
                            {!objMianQian, "objMianQian"},
                            {!objMaoJin, "objMaoJin"},
                            {!drawableExt, "drawableExt"},
                            {!_roleLayer->zuiBuPosMark, "zuiBuPosMark"},
                            {!_roleLayer->mianBuCenter, "mianBuCenter"},
                            {!_roleLayer->moShaGaoQiPao, "moShaGaoQiPao"},
                            {!RoleRig(), "the girl's rig"},
                            {!GameCamera::Ins(), "a game camera"}}))
    return;
  RoleRig()->events.Add(*this, [this](const RigEvent& e) {
    if (e.clip == kSqueezeClip) OnSqueeze(e.name);
  });
  StartRoutine(Play());
}

void MoShaGaoTool::OnSqueeze(std::string_view event) {
  // blobs is the index of the next blob: three events use 0, 1 and 2, and a fourth finds 3 and is
  // ignored. A missing list entry still uses up its number and plays the sound.
  if (event != "ji" || blobs > 2 || !_roleLayer) return;
  const auto at = static_cast<std::size_t>(blobs++);
  Sound(soundJiYa);
  if (at < _roleLayer->allMoShaGao.size() && _roleLayer->allMoShaGao[at])
    _roleLayer->allMoShaGao[at]->GetNode().SetActive(true);
  After(0.1, [this] { RefreshFace(); });
}

Routine MoShaGaoTool::Play() {
  GameCamera& cam = *GameCamera::Ins();
  // Not awaited, so the zoom runs together with the half-second move to her face.
  cam.ResizeCamera(5, 0.5f, {}, Ease::OutQuad);
  co_await cam.FocusTo(*_roleLayer->mianBuCenter, 0.5f);

  StageExtension::SetShow(*objMoShaGao);
  Grab(*objMoShaGao, true, 1);
  co_await MoveIn(0, -0.15f);
  co_await ReachMouth(false);
  StageExtension::SetHide(*objMoShaGao);
  blobs = 0;
  co_await RoleRig()->PlayToEnd(0, std::string(kSqueezeClip));

  StageExtension::SetShow(*objMianQian);
  Grab(*objMianQian, false, 1, 0.8f);
  co_await MoveIn(0, -0.15f);
  co_await ReachMouth(false);
  StageExtension::SetHide(*objMianQian);
  PlayedSound rubbing = Sound(soundTuMo);
  // Stops the sound 0.1 s after the 5 s fades. PlayedSound stops its player just while that still
  // holds this clip, so a player reused for another clip meanwhile is left alone.
  After(5.1, [rubbing]() mutable { rubbing.Stop(); });
  for (const auto& blob : _roleLayer->allMoShaGao) Fade(blob.Get(), 0, 5, *this);
  Fade(_roleLayer->moShaGaoQiPao.Get(), 1, 5, *this);
  // The fades change the layers, not the rig, so the face is captured repeatedly while they run.
  RefreshFaceEvery(0.5f, 10, 0.7f);
  co_await RoleRig()->PlayToEnd(0, "4_qusipi");

  StageExtension::SetShow(*objMaoJin);
  Grab(*objMaoJin, false, 1, 0.3f);
  co_await MoveIn(0, -0.45f);
  EventMgr::Notify(EGameUI::OpenRigWuXianShou);
  // The look for the next stage goes up before the wiping, so the towel uncovers it; this call
  // leaves the foam in place.
  _roleLayer->ResetZuiBu();
  if (_roleLayer->zuiPaoZhenZuiWen) _roleLayer->zuiPaoZhenZuiWen->GetNode().SetActive(true);
  RefreshFaceEvery(0, -1, 0.5f);
  co_await Paint(*drawableExt, *_roleLayer->moShaGaoQiPao, *objMaoJin, {.sound = soundMaoJinCaChu}, true);

  MoveOut(0.5f);
  // Hidden as well as destroyed, so the capture below leaves the foam out even if the node goes
  // later.
  _roleLayer->moShaGaoQiPao->GetNode().SetActive(false);
  _roleLayer->moShaGaoQiPao->GetNode().Destroy();
  EventMgr::Notify(EGameUI::CloseRigWuXianShou);
  // The face as it is now, without the foam, even when next is pressed before the next capture.
  RefreshFace();
  Finish();
}

void MoShaGaoTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("objMoShaGao", objMoShaGao)("objMianQian", objMianQian)("objMaoJin", objMaoJin)("drawableExt", drawableExt)(
      "soundJiYa", soundJiYa)("soundTuMo", soundTuMo)("soundMaoJinCaChu", soundMaoJinCaChu);
}

// ---- blister ointment ------------------------------------------------------------------------------------------

void PaoZhenGaoTool::OnInit() {
  GirlTool::OnInit();
  if (!_roleLayer || Lacks({{!objPaoZhenGao, "objPaoZhenGao"},
                            {!mainRig, "mainRig"},
                            {!_roleLayer->zuiBuPosMark, "zuiBuPosMark"},
                            {!RoleRig(), "the girl's rig"},
                            {!GameCamera::Ins(), "a game camera"}}))
    return;
  // Unlike the scrub, the event's name does not matter here: each event of the dab clip counts.
  RoleRig()->events.Add(*this, [this](const RigEvent& e) {
    if (e.clip == kDabClip) OnDab();
  });
  // This rig is the countdown clock; it stays hidden until the ointment is on.
  mainRig->GetNode().SetActive(false);
  StartRoutine(Play());
}

void PaoZhenGaoTool::OnDab() {
  if (!_roleLayer) return;
  const auto at = static_cast<std::size_t>(blobs);
  // An event beyond the blobs there are shows nothing.
  if (at >= _roleLayer->allPaoZhenGao.size()) return;
  // Counted after the range test, so blobs stops at the list's size: with four entries, a fifth
  // event finds 4 and returns without a sound.
  ++blobs;
  Sound(soundJiYa);
  if (_roleLayer->allPaoZhenGao[at]) _roleLayer->allPaoZhenGao[at]->GetNode().SetActive(true);
  After(0.1, [this] { RefreshFace(); });
}

Routine PaoZhenGaoTool::Play() {
  Grab(*objPaoZhenGao, false, 2, 0.5f);
  co_await MoveIn(0, -0.45f);
  co_await ReachMouth(false);
  StageExtension::SetHide(*objPaoZhenGao);
  blobs = 0;
  co_await RoleRig()->PlayToEnd(0, std::string(kDabClip));

  GameCamera& cam = *GameCamera::Ins();
  Node& clock = mainRig->GetNode();
  // Placed below its resting point before it is shown, so it slides up into place.
  clock.SetWorldPosition({cam.GetPos(0, -0.2f), 0});
  clock.SetActive(true);
  co_await MoveTo(clock, {cam.GetPos(0, 0), 0}, 0.2).OwnedBy(*this);
  StartRoutine(Countdown());
  // The blisters heal in 3 s from the clock's arrival, however long the clock plays.
  for (const auto& blob : _roleLayer->allPaoZhenGao) Fade(blob.Get(), 0, 3, *this);
  Fade(_roleLayer->zuiPaoZhenZuiWen.Get(), 0, 3, *this);
  if (SpriteRenderer* cracks = _roleLayer->zuiZuiWen.Get()) {
    cracks->GetNode().SetActive(true);
    // Starts clear, so the cracks come in while the blistered look fades out over the same 3 s.
    cracks->SetAlpha(0);
    Fade(cracks, 1, 3, *this);
  }
  RefreshFaceEvery(0.5f, 6, 0.5f);
  co_await Seconds(3);
  RefreshFace();
  Finish();
}

// Runs beside Play, which does not wait for it. The clock's sound is paused when the clip ends;
// the copy kept by Sound lets OnDestroyed stop it if the tool goes earlier.
Routine PaoZhenGaoTool::Countdown() {
  _audioSource = GirlTool::Sound(soundDaoJiShi);
  co_await mainRig->PlayToEnd(0, "idle");
  _audioSource.Pause();
  GameCamera& cam = *GameCamera::Ins();
  Node& clock = mainRig->GetNode();
  co_await MoveTo(clock, {cam.GetPos(0, -0.2f), 0}, 0.3).OwnedBy(*this);
  clock.SetActive(false);
}

void PaoZhenGaoTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("objPaoZhenGao", objPaoZhenGao)("soundJiYa", soundJiYa)("soundDaoJiShi", soundDaoJiShi);
}

}  // namespace velmo::Logic::Level3::HuLiTool
