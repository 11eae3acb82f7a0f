// Washing her hair: the shower, the bath puff's foam, the rinse and the dryer.
#include <algorithm>

#include "care/level11/Tools.h"
#include "caretools/paint/DrawableExt.h"
#include "caretools/select/ToolSelectUI.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/audio/AudioMgr.h"
#include "framework/camera/GameCamera.h"
#include "framework/events/EventMgr.h"
#include "framework/rig/RigExtension.h"
#include "framework/util/UtilValues.h"

namespace velmo::Logic::Level11::HuLiTool {

// ShowerTool has no entry here: it is only the shared base of the two shower steps and is never
// registered by itself.
VELMO_REGISTER(ChongShuiTool);
VELMO_REGISTER(TuPaoMoTool);
VELMO_REGISTER(ChongPaoMoTool);
VELMO_REGISTER(ChuiGanTool);

namespace {

// The middle of her head, where the washing and drying hints point.
const Node* HeadMiddle() {
  // Gives null when the controller, its outline or the "TouBuOutline" child is missing; the hand
  // hint then has no spot to point at.
  Role11Controller* role = Role11Controller::Ins();
  return role && role->objTouOutline ? role->objTouOutline->FindDeep("TouBuOutline") : nullptr;
}

// Both overloads accept null, so views and backgrounds that a step does not insist on in its
// OnInit check can be passed without a test.
void SetActiveNode(Node* node, bool on) {
  if (node) node->SetActive(on);
}

void SetActiveNode(Rig* rig, bool on) {
  if (rig) rig->GetNode().SetActive(on);
}

// The washing background in place of the salon's.
void WashingRoom(Role11Controller& role) {
  SetActiveNode(role.objXiTouBg.Get(), true);
  SetActiveNode(role.objMainBg.Get(), false);
}

// What a player does with a prop that works over her head: holds it there, moving, until the step is done.
PlayerWaits::Token OverHeadWait(BaseTool& tool, Node& prop) {
  Role11Controller* role = Role11Controller::Ins();
  // The renderer sits on the outline node itself, while the hint uses its child "TouBuOutline". It
  // is optional: without it the wait is published with an empty layer.
  SpriteRenderer* head = role && role->objTouOutline ? role->objTouOutline->Get<SpriteRenderer>() : nullptr;
  return PlayerWaits::Publish({.gesture = Gesture::Rub,
                               .tool = &tool,
                               .part = Ref<Node>(prop),
                               .layer = head ? Ref<SpriteRenderer>(*head) : Ref<SpriteRenderer>(),
                               .what = tool.GetNode().Name()});
}

// Moves the tool out and destroys the prop at the end, while the tool lives.
void LeaveWith(BaseTool& tool, Ref<Node> prop) {
  // The callback runs only when the move ends. Tool and prop are therefore held as Refs and tested
  // then, since either may have been destroyed meanwhile.
  Ref<BaseTool> self(tool);
  tool.MoveOut(
      [self, prop] {
        if (self && prop) prop->Destroy();
      },
      0.5f);
}

}  // namespace

// ---- the shower ------------------------------------------------------------------------------------------------

void ShowerTool::Rinsed() {
  // Set first, because the shower can still be over her head while it moves out and would go on
  // calling OnShuiChongTou; both handlers return at once when done_ is set.
  done_ = true;
  if (Role11Controller* role = Role11Controller::Ins()) {
    role->OpenEye();
    if (huaSa) LeaveWith(*this, Ref<Node>(huaSa->GetNode()));
    SetActive(role->objTouOutline, false);
  }
  // These two stand outside the controller check, so the step ends even if the role is already
  // gone.
  contact_.Withdraw();
  Finish();
}

void ShowerTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("huaSa", huaSa);
}

void ChongShuiTool::OnInit() {
  Role11BaseTool::OnInit();
  Role11Controller& role = Role11();
  // An entry that is true means that piece is missing, and one is enough to keep the step from
  // starting. Play relies on this and uses all four unchecked.
  if (Lacks({{!huaSa, "shower head (huaSa)"},
             {!role.spZhengMian, "front view (spZhengMian)"},
             {!role.objTouOutline, "head outline (objTouOutline)"},
             {!GameCamera::Ins(), "a game camera"}}))
    return;
  huaSa->GetNode().SetActive(false);
  huaSa->OnShuiChongTou = [this](float t) { OnShuiChongTou(t); };
  StartRoutine(Play());
}

Routine ChongShuiTool::Play() {
  Role11Controller& role = Role11();
  // The background, the view and the camera change only once the screen is fully black, so the
  // player never sees the switch.
  co_await ToBlack();
  role.CloseEye();
  WashingRoom(role);
  SetActiveNode(role.spBeiMian.Get(), false);
  SetActiveNode(role.spHouNaoShao.Get(), false);
  role.spZhengMian->GetNode().SetActive(true);
  GameCamera::Ins()->Set(16, glm::vec2(0, 0), 0);
  huaSa->OnInit();
  co_await MoveIn(kRestX, kRestY);
  OpenHandHint(HeadMiddle());
  role.objTouOutline->SetActive(true);
  // The shower becomes usable only after it has moved in and the outline is on; the player's wait
  // is published last, when holding it over her head can take effect.
  huaSa->SetInteractable(true);
  contact_ = OverHeadWait(*this, huaSa->GetNode());
}

void ChongShuiTool::OnShuiChongTou(float t) {
  Role11Controller* role = Role11Controller::Ins();
  if (done_ || !role) return;
  // Cross-fades dry hair to wet. The time counted is only that spent over her head, so moving away
  // pauses the change and coming back continues it. With t = 0.02, d is 0.02 / 2 = 0.01, so wet
  // slots starting at 0 need about 100 such steps.
  const float d = t / ChongShuiDuration;
  for (std::size_t i = 0; i < role->allGanTouFa.size(); ++i)
    role->SetHairAlpha(false, i, role->HairAlpha(false, i) - d);
  bool wet = false;
  // The first wet slot to reach 1 ends both the loop and the step; slots after it keep the value
  // of the step before.
  for (std::size_t i = 0; i < role->allShiTouFa.size() && !wet; ++i) {
    role->SetHairAlpha(true, i, role->HairAlpha(true, i) + d);
    wet = role->HairAlpha(true, i) >= 1;
  }
  if (!wet) return;
  // The dry slots are closed before their alpha goes back to 1. The dryer's step opens them again
  // and starts them from 0.
  if (role->spZhengMian) RigExtension::CloseSlot(*role->spZhengMian, role->allGanTouFa);
  for (std::size_t i = 0; i < role->allGanTouFa.size(); ++i) role->SetHairAlpha(false, i, 1);
  EventMgr::Notify(EGameUI::CloseRigWuXianShou);
  Rinsed();
}

// ---- the bath puff ---------------------------------------------------------------------------------------------

void TuPaoMoTool::OnInit() {
  Role11BaseTool::OnInit();
  Role11Controller& role = Role11();
  // These are used unchecked later on. objToolBg and the role's srTouPiXie are not listed, as the
  // step can run without them.
  if (Lacks({{!mainRig, "mainRig"},
             {!drawableExt, "drawableExt"},
             {!objJiYePos, "pump (objJiYePos)"},
             {!role.srTouPaoMo, "foam on the head (srTouPaoMo)"},
             {!role.objTouOutline, "head outline (objTouOutline)"},
             {!GameCamera::Ins(), "a game camera"}}))
    return;
  StartRoutine(Open());
}

Routine TuPaoMoTool::Open() {
  Role11Controller& role = Role11();
  co_await ToBlack();
  SetActive(objToolBg, true);
  mainRig->GetNode().SetActive(true);
  // She stays hidden through picking, pumping and lathering; StartMoMuYuYe shows her again behind
  // the next black transition.
  role.Hide();
  GameCamera::Ins()->Set(10.24f, glm::vec2(0, 0), 0);
  RigExtension::CloseSlot(*mainRig, std::vector<std::string>{"yuhua", "yuhua_paomo"});
  // The rig stands still until the pump is tapped and Pump resumes it.
  mainRig->Pause();
  OpenStrip(allIcon, [this](const SpritePtr& s) { OnCardSelected(s); }, ToolSelectModule::InStep);
}

void TuPaoMoTool::OnCardSelected(const SpritePtr& sprite) {
  ToolSelectUI::Close();
  // The card number is read from the sprite's name and counts from 1, so card 3 takes
  // allYuHuaTex[2]. A null sprite counts as card 0.
  const int card = sprite ? Util::GetIconNameIndex(sprite->name) : 0;
  // Card 0 would keep the puff the tool is drawn with.
  if (card != 0) {
    // The range tests come before the indexing and cut it short: with 5 pictures card 5 reads
    // index 4, while card 6 is reported as lacking without touching the vector.
    if (Lacks({{card < 1 || static_cast<std::size_t>(card) > allYuHuaTex.size() || !allYuHuaTex[card - 1],
                fmt::format("bath puff picture for card {} (allYuHuaTex)", card)}}))
      return;
    RigExtension::ChangeSkin(*mainRig, "yuhua", allYuHuaTex[static_cast<std::size_t>(card - 1)]);
  }
  RigExtension::OpenSlot(*mainRig, "yuhua");
  objJiYePos->SetActive(true);
  StartRoutine(Pump());
}

Routine TuPaoMoTool::Pump() {
  co_await Tap(*objJiYePos);
  PlayOnce(soundJiMuYuYe);
  // Open left the rig paused, so it has to be resumed for "action_0" to move. The clip's end
  // callback is what leads on to rubbing the foam in; Pump itself only starts the clip.
  mainRig->Resume();
  Ref<TuPaoMoTool> self(*this);
  mainRig->Play(
      0, "action_0", false,
      [self] {
        if (self) self->StartRoutine(self->StartMoMuYuYe());
      },
      *this);
  objJiYePos->SetActive(false);
  // What the event carries is ignored: its arrival alone stops the clip partway and hands its
  // progress to the player's finger.
  mainRig->events.Add(*this, [self](const RigEvent&) {
    if (self) self->OnLatherEvent();
  });
}

void TuPaoMoTool::OnLatherEvent() {
  mainRig->Pause();
  auto& audio = AudioMgr::Ins();
  // A repeated event would overwrite the pointer, and the earlier sound could then no longer be
  // stopped, so it is stopped first.
  if (_sourceMuYuYeFaPao) audio.StopSound(_sourceMuYuYeFaPao);
  _sourceMuYuYeFaPao = soundMuYuYeFaPao ? audio.PlaySound(soundMuYuYeFaPao, 1, true) : nullptr;
  // Started and paused at once, so that Update only has to unpause it on a press and pause it on a
  // release.
  if (_sourceMuYuYeFaPao) audio.PauseSound(_sourceMuYuYeFaPao);
  _isStartPressCheck = true;
  SetHandHint(true);
  lather_ = Awaits(Gesture::Hold);
}

void TuPaoMoTool::Update(float dt) {
  Role11BaseTool::Update(dt);
  if (!_isStartPressCheck || !mainRig) return;
  // Only a press made after the lather is ready starts it.
  const Pointer& finger = Input::Get().GetPointer();
  auto& audio = AudioMgr::Ins();
  // The rest of "action_0" plays out over as many holds as the player needs: a press resumes rig
  // and sound, a release halts both at the same point. When the clip runs out, the callback given
  // in Pump starts StartMoMuYuYe.
  if (finger.pressed) {
    mainRig->Resume();
    if (_sourceMuYuYeFaPao) audio.UnPauseSound(_sourceMuYuYeFaPao);
  } else if (finger.released) {
    mainRig->Pause();
    if (_sourceMuYuYeFaPao) audio.PauseSound(_sourceMuYuYeFaPao);
  }
}

Routine TuPaoMoTool::StartMoMuYuYe() {
  // Cleared as well as stopped: Update keeps its press check on until the screen is black and
  // would otherwise unpause a source that has been stopped.
  if (_sourceMuYuYeFaPao) AudioMgr::Ins().StopSound(_sourceMuYuYeFaPao);
  _sourceMuYuYeFaPao = nullptr;
  lather_.Withdraw();
  SetHandHint(false);
  co_await ToBlack();
  Role11Controller& role = Role11();
  GameCamera::Ins()->Set(16, glm::vec2(0, 0), 0);
  RigExtension::OpenSlot(*mainRig, "yuhua_paomo");
  mainRig->Play(0, "action_1", true);
  role.Show();
  _isStartPressCheck = false;
  SetActive(objToolBg, false);
  co_await MoveIn(kRestX, kRestY);
  OpenHandHint(HeadMiddle());
  role.CloseEye();
  role.objTouOutline->SetActive(true);
  IsCanDrag = true;
  // The paint callbacks hold the rig rather than the tool and test it on each call, so they do
  // nothing once it is gone. They let the puff's loop run only while the finger is down.
  Ref<Rig> puff = mainRig;
  co_await Paint(*drawableExt, *role.srTouPaoMo, GetNode(),
                 {.sound = soundMuYuYeTuMo,
                  .showProgress = true,
                  .mouseDownCb =
                      [puff] {
                        if (puff) puff->Resume();
                      },
                  .mouseUpCb =
                      [puff] {
                        if (puff) puff->Pause();
                      }});
  // Reached only when the painting is complete, since Paint is awaited.
  role.OpenEye();
  role.objTouOutline->SetActive(false);
  // srTouPiXie is not required by OnInit, so an empty Ref stands in when the role has none.
  SetActive(role.srTouPiXie ? Ref<Node>(role.srTouPiXie->GetNode()) : Ref<Node>(), false);
  MoveOut();
  EventMgr::Notify(EGameUI::CloseRigWuXianShou);
  Finish();
}

void TuPaoMoTool::OnDestroyed() {
  // Needed when the tool is destroyed between the lather event and StartMoMuYuYe: the sound is
  // held by the audio manager and would outlast the tool.
  if (_sourceMuYuYeFaPao) AudioMgr::Ins().StopSound(_sourceMuYuYeFaPao);
  _sourceMuYuYeFaPao = nullptr;
  Role11BaseTool::OnDestroyed();
}

void TuPaoMoTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("objToolBg", objToolBg)("allIcon", allIcon)("allYuHuaTex", allYuHuaTex)("objJiYePos", objJiYePos)(
      "soundJiMuYuYe", soundJiMuYuYe)("soundMuYuYeFaPao", soundMuYuYeFaPao)("soundMuYuYeTuMo", soundMuYuYeTuMo)(
      "drawableExt", drawableExt);
}

// ---- the rinse -------------------------------------------------------------------------------------------------

void ChongPaoMoTool::OnInit() {
  Role11BaseTool::OnInit();
  Role11Controller& role = Role11();
  if (Lacks({{!huaSa, "shower head (huaSa)"},
             {!role.srTouPaoMo, "foam on the head (srTouPaoMo)"},
             {!role.objTouOutline, "head outline (objTouOutline)"}}))
    return;
  huaSa->GetNode().SetActive(false);
  StartRoutine(Play());
}

Routine ChongPaoMoTool::Play() {
  Role11Controller& role = Role11();
  co_await ToBlack();
  WashingRoom(role);
  huaSa->OnInit();
  huaSa->OnShuiChongTou = [this](float t) { OnShuiChongTou(t); };
  co_await MoveIn(kRestX, kRestY);
  // As in the first shower, the prop becomes usable only after the move in, and the wait is
  // published last.
  role.objTouOutline->SetActive(true);
  huaSa->SetInteractable(true);
  role.CloseEye();
  contact_ = OverHeadWait(*this, huaSa->GetNode());
}

void ChongPaoMoTool::OnShuiChongTou(float t) {
  Role11Controller* role = Role11Controller::Ins();
  if (done_ || !role || !role->srTouPaoMo) return;
  SpriteRenderer& foam = *role->srTouPaoMo;
  // Only the alpha carries progress; the colour is set to plain white. With t = 0.02 each step
  // takes off 0.01, so foam at alpha 1 is gone after about 100 steps over her head. At 0 or below,
  // Rinsed ends the step and sets done_, which stops further calls.
  foam.color = glm::vec4(1, 1, 1, foam.color.w - t / ChongPaoMaoDuration);
  if (foam.color.w > 0) return;
  Rinsed();
}

// ---- the dryer -------------------------------------------------------------------------------------------------

void ChuiGanTool::OnInit() {
  Role11BaseTool::OnInit();
  Role11Controller& role = Role11();
  if (Lacks({{!chuiFengJi, "hair dryer (chuiFengJi)"},
             {!role.spZhengMian, "front view (spZhengMian)"},
             {!role.objTouOutline, "head outline (objTouOutline)"}}))
    return;
  chuiFengJi->OnInit();
  // Kept unusable during the move in, so that no drying is counted before the dry slots are opened
  // and set to 0 in the callback below.
  chuiFengJi->SetInteractable(false);
  chuiFengJi->OnChuiTou.push_back([this](float t) { OnChuiTou(t); });
  Ref<ChuiGanTool> self(*this);
  MoveIn(
      [self] {
        if (!self) return;
        Role11Controller& role = Role11();
        OpenHandHint(HeadMiddle());
        // The wet step closed these slots and left them at alpha 1. They are opened and set to 0
        // in the same callback, so dry hair does not appear at full strength before the drying
        // begins.
        RigExtension::OpenSlot(*role.spZhengMian, role.allGanTouFa);
        for (std::size_t i = 0; i < role.allGanTouFa.size(); ++i) role.SetHairAlpha(false, i, 0);
        role.objTouOutline->SetActive(true);
        self->chuiFengJi->SetInteractable(true);
        self->contact_ = OverHeadWait(*self, self->chuiFengJi->GetNode());
      },
      0.5f, kRestX, kRestY, true);
}

void ChuiGanTool::OnChuiTou(float t) {
  Role11Controller* role = Role11Controller::Ins();
  if (done_ || !role) return;
  // Alphas are set from this running total, not stepped one by one as in the wet step, so the wet
  // and dry slots stay complementary: at 0.4 wet is 0.6 and dry 0.4. With t = 0.02 a step adds
  // about 0.0067, some 150 steps in all. The clamp makes the last one land on exactly 1, which
  // leaves wet hair at exactly 0.
  _chuiGanProgress = std::clamp(_chuiGanProgress + t / ChuiGanDuration, 0.f, 1.f);
  for (std::size_t i = 0; i < role->allShiTouFa.size(); ++i) role->SetHairAlpha(true, i, 1 - _chuiGanProgress);
  for (std::size_t i = 0; i < role->allGanTouFa.size(); ++i) {
    role->SetHairAlpha(false, i, _chuiGanProgress);
    // Judged after the first dry slot: the later ones keep the tick before.
    if (_chuiGanProgress >= 1) break;
  }
  if (_chuiGanProgress < 1) return;
  // Set before the dryer leaves, because it may still blow over her head on its way out and call
  // this again.
  done_ = true;
  if (chuiFengJi) LeaveWith(*this, Ref<Node>(chuiFengJi->GetNode()));
  SetActive(role->objTouOutline, false);
  EventMgr::Notify(EGameUI::CloseRigWuXianShou);
  contact_.Withdraw();
  Finish();
}

void ChuiGanTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("chuiFengJi", chuiFengJi);
}

}  // namespace velmo::Logic::Level11::HuLiTool
