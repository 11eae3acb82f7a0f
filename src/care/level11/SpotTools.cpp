// The spots on her neck, the ointment mask and the medicine on the back of her head.
#include <fmt/format.h>

#include "care/level11/Tools.h"
#include "caretools/paint/DrawableExt.h"
#include "caretools/peel/TearOffPlus.h"
#include "caretools/select/ToolSelectUI.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "framework/audio/AudioMgr.h"
#include "framework/camera/GameCamera.h"
#include "framework/events/EventMgr.h"
#include "framework/rig/RigExtension.h"
#include "framework/util/UtilValues.h"

namespace velmo::Logic::Level11::HuLiTool {

VELMO_REGISTER(JiDouTool);
VELMO_REGISTER(MoYaoTool);
VELMO_REGISTER(TuYaoTool);

namespace {

// Runs over the white and the black spots alike and skips empty entries. Nothing waits for the
// fades, so a caller that needs them finished has to allow for `seconds` itself.
void FadeSpots(Role11Controller& role, bool in, float seconds) {
  for (auto* spots : {&role.allBaiTouRig, &role.allHeiTouRig})
    for (auto& spot : *spots) {
      if (!spot) continue;
      if (in) {
        spot->GetNode().SetActive(true);
        RigExtension::FadeIn(*spot, seconds);
      } else {
        RigExtension::FadeOut(*spot, seconds);
      }
    }
}

}  // namespace

// ---- the spots -------------------------------------------------------------------------------------------------

void JiDouTool::OnInit() {
  Role11BaseTool::OnInit();
  Role11Controller& role = Role11();
  // Play uses one index for a spot and its target, so the lists must be equally long. Single
  // entries may still be empty; they are checked where they are used.
  if (Lacks({{!mainRig, "mainRig"},
             {role.allBaiTouRig.size() != role.allBaiTouOutline.size() ||
                  role.allHeiTouRig.size() != role.allHeiTouOutline.size(),
              "a target for each spot"},
             {!role.objDouNongOutline || !role.transMianZhiParent || !role.spBeiMian, "the neck's wiping place"},
             {!GameCamera::Ins(), "a game camera"}}))
    return;
  StartRoutine(Play());
}

// Waits until the tool comes within `distance` of one of the open targets and leaves that target's
// index in `which`. It stays -1 if no target is open, which callers take as the sign to stop.
// `open` must be as long as `targets`.
Routine JiDouTool::ReachAny(std::vector<Ref<Node>> targets, std::vector<bool> open, float distance,
                            std::shared_ptr<int> which) {
  *which = -1;
  std::vector<RoutineHandle> checks;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    if (!open[i] || !targets[i]) continue;
    targets[i]->SetActive(true);
    checks.push_back(StartDistanceCheck(
        *targets[i], distance,
        [which, i] {
          // If two targets come into reach together, the first to report is kept.
          if (*which < 0) *which = static_cast<int>(i);
        },
        false, true));
  }
  // Without a check running nothing could set the index, and the wait below would never end.
  if (checks.empty()) co_return;
  co_await WaitUntil([which] { return *which >= 0; });
  // The other checks write to the same `which`, so one left running could slip its index into the
  // next round.
  for (auto& check : checks) check.Stop();
}

Routine JiDouTool::Play() {
  Role11Controller& role = Role11();
  mainRig->GetNode().SetActive(false);
  FadeSpots(role, true, 0.5f);
  co_await GameCamera::Ins()->Set(5, glm::vec2(0, -6), 0.5f);
  // The needle to every white spot.
  mainRig->GetNode().SetActive(true);
  co_await MoveIn(0, 0);
  auto which = std::make_shared<int>(-1);
  std::vector<bool> open(role.allBaiTouOutline.size(), true);
  // One round per spot at most; it ends sooner if the open targets left are all empty entries.
  for (std::size_t pierced = 0; pierced < open.size(); ++pierced) {
    co_await ReachAny(role.allBaiTouOutline, open, 1, which);
    if (*which < 0) break;
    const auto i = static_cast<std::size_t>(*which);
    open[i] = false;
    SetActive(role.allBaiTouOutline[i], false);
    if (role.allBaiTouRig[i]) role.allBaiTouRig[i]->Play(0, "baitou_zha2");
    PlayOnce(soundZhaDou);
    co_await PlayOnce(*mainRig, "cipo");
    // Dragging is given back once the prick clip has ended, so the tool can go on to the next
    // spot.
    IsCanDrag = true;
  }
  // The extractor to four spots, each squeezed while the finger holds.
  co_await MoveOut();
  mainRig->Play(0, "jichu_steady1");
  co_await MoveIn(0, 0);
  // Targets and rigs are joined in the same order, white then black, so one index still fits both
  // lists.
  std::vector<Ref<Node>> targets = role.allBaiTouOutline;
  targets.insert(targets.end(), role.allHeiTouOutline.begin(), role.allHeiTouOutline.end());
  std::vector<Ref<Rig>> spots = role.allBaiTouRig;
  spots.insert(spots.end(), role.allHeiTouRig.begin(), role.allHeiTouRig.end());
  // All are open again: a white spot that was pierced can now be squeezed.
  open.assign(targets.size(), true);
  // PressJiDou raises the count. An empty rig is not counted, but its target is closed all the
  // same, so the loop still ends when ReachAny finds nothing open.
  while (_finishCount < kSqueezes) {
    co_await ReachAny(targets, open, 0.5f, which);
    if (*which < 0) break;
    const auto i = static_cast<std::size_t>(*which);
    open[i] = false;
    SetActive(targets[i], false);
    // With three white spots, index 2 is white and index 3 is the first black one; the two kinds
    // use different clips.
    const bool white = i < role.allBaiTouRig.size();
    co_await PressJiDou(spots[i], white ? "baitou_jichu" : "bikou_jichu2");
  }
  // The targets of spots left over stay as they are; the neck is wiped.
  co_await CaHouBoZi();
}

// Plays the squeeze on the spot's rig, not on the tool's, for as long as the finger holds.
// Afterwards it resets the tool for the next spot and counts this one.
Routine JiDouTool::PressJiDou(Ref<Rig> spDouDou, std::string animName) {
  if (!spDouDou) co_return;
  SetActive(objSlideGuide, true);
  if (imgProgress) {
    imgProgress->GetNode().SetActive(true);
    imgProgress->fillAmount = 0;
  }
  Ref<JiDouTool> self(*this);
  co_await PressPlayAnimation(*spDouDou, animName, "", soundJiDou, [self](float t) {
    if (!self) return;
    Node& tool = self->GetNode();
    // Changes are scaled by the time held: after 0.75 s the tool has sunk by about 0.05, shrunk by
    // about 0.04, and the bar is half full. The bar is full at 1.5 s, whatever the clip's length.
    tool.SetPosition(tool.Position() - glm::vec3(0, 0.07f * t, 0));
    tool.SetScale(tool.Scale() - glm::vec3(0.05f * t, 0.05f * t, 0));
    if (self->imgProgress) self->imgProgress->fillAmount = std::min(1.f, self->imgProgress->fillAmount + t / 1.5f);
  });
  SetActive(imgProgress ? Ref<Node>(imgProgress->GetNode()) : Ref<Node>(), false);
  // Undoes the shrinking, which would otherwise add up from spot to spot. This takes 1 as the
  // tool's normal scale.
  GetNode().SetScale(glm::vec3(1));
  ++_finishCount;
  SetActive(objSlideGuide, false);
  IsCanDrag = true;
  mainRig->Play(0, "jichu_steady1");
}

// The closing part of the step: the tool's rig gives way to the wiping prop, which has to be
// brought to the neck before the wipe plays by itself.
Routine JiDouTool::CaHouBoZi() {
  Role11Controller& role = Role11();
  mainRig->GetNode().SetActive(false);
  SetActive(objMianZhi, true);
  co_await MoveIn(kRestX, kRestY);
  SetActive(role.objDouNongOutline, true);
  co_await Reach(*role.objDouNongOutline, 2);
  SetActive(role.objDouNongOutline, false);
  if (objMianZhi) {
    // Once under the new parent, the zero position puts the prop at that parent's origin rather
    // than where the finger left it.
    objMianZhi->SetParent(role.transMianZhiParent.Get());
    objMianZhi->SetPosition(glm::vec3(0));
  }
  // These fades name a part of each spot and are not awaited; they run beside the wiping clip,
  // whose end finishes the step.
  for (auto& spot : role.allBaiTouRig)
    if (spot) RigExtension::FadeOut(*spot, {"01_nong_01"}, 2);
  for (auto& spot : role.allHeiTouRig)
    if (spot) RigExtension::FadeOut(*spot, {"bikou_nong"}, 2);
  PlayOnce(soundCaBoZi, 0.5f);
  co_await PlayOnce(*role.spBeiMian, "4_caishihoubo2");
  SetActive(objMianZhi, false);
  Finish();
}

void JiDouTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("objSlideGuide", objSlideGuide)("objMianZhi", objMianZhi)("soundJiDou", soundJiDou)("soundZhaDou", soundZhaDou)(
      "soundCaBoZi", soundCaBoZi)("imgProgress", imgProgress);
}

// ---- the ointment ----------------------------------------------------------------------------------------------

void MoYaoTool::OnInit() {
  Role11BaseTool::OnInit();
  if (Lacks({{!mainRig, "mainRig"},
             {!drawableExt, "drawableExt"},
             {!Role11().srYaoGao, "ointment layer (srYaoGao)"},
             {!GameCamera::Ins(), "a game camera"}}))
    return;
  // Hidden until a card is picked, because the choice decides how the jar looks.
  mainRig->GetNode().SetActive(false);
  GameCamera::Ins()->Set(7, glm::vec2(0, -6), 0.5f);
  OpenStrip(allIcon, [this](const SpritePtr& s) { OnCardSelected(s); }, ToolSelectModule::InStep);
}

void MoYaoTool::OnCardSelected(const SpritePtr& sprite) {
  mainRig->GetNode().SetActive(true);
  ToolSelectUI::Close();
  // An empty picture counts as the first card, so the step can go on without a choice of skin.
  const int card = sprite ? Util::GetIconNameIndex(sprite->name) : 1;
  // The first card keeps the jar the tool is drawn with.
  if (card != 1) {
    // Both pictures are looked up before a skin is changed, so a missing one cannot leave a new
    // lid on the old ointment.
    const SpritePtr lid = ForCard(allGaiZi, card), ointment = ForCard(allYaoGao, card);
    if (Lacks({{!lid, fmt::format("lid picture for card {} (allGaiZi)", card)},
               {!ointment, fmt::format("ointment picture for card {} (allYaoGao)", card)}}))
      return;
    RigExtension::ChangeSkin(*mainRig, "gaizi_up", lid);
    RigExtension::CloseSlot(*mainRig, "gaizi_down");
    RigExtension::ChangeSkin(*mainRig, "yaogao", ointment);
  }
  StartRoutine(StartMoYao());
}

// Runs in a fixed order: open the jar, paint the layer, let it rest, peel it off. The painted
// layer hides the spots while they fade.
Routine MoYaoTool::StartMoYao() {
  Role11Controller& role = Role11();
  co_await MoveIn(kRestX, kRestY);
  OpenHandHint(&role.srYaoGao->GetNode());
  PlayOnce(soundKaiGai);
  co_await PlayOnce(*mainRig, "gaizi");
  SetActive(role.objYaoGaoOutline, true);
  co_await Paint(*drawableExt, *role.srYaoGao, GetNode(), {.sound = soundMoYaoGao});
  // Started after painting is done, so the spots vanish beneath the ointment and do not reappear
  // when it is peeled off.
  FadeSpots(role, false, 0.5f);
  EventMgr::Notify(EGameUI::CloseRigWuXianShou);
  MoveOut();
  SetActive(role.objYaoGaoOutline, false);
  // As long as the fade of the spots, so peeling cannot begin while they are still partly visible.
  co_await Seconds(0.5);
  Latch peeled;
  // The callbacks keep their own references and test them, since the scene's nodes may be gone
  // when they run.
  Ref<SpriteRenderer> layer = role.srYaoGao;
  Ref<Node> guide = role.objYaoGaoFlipGuide;
  TearOffPlus::OnInit(
      *layer, [peeled] { peeled.Open(); }, {},
      [layer, guide](Node*) {
        if (layer) layer->GetNode().SetActive(false);
        if (guide) guide->SetActive(true);
      },
      0.5f, 3, true);
  // Opened by the first callback given to the peel; until then the guide stays up and the step is
  // unfinished.
  co_await peeled;
  SetActive(role.objYaoGaoFlipGuide, false);
  Finish();
  PlayOnce(soundSiChe);
}

void MoYaoTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("allIcon", allIcon)("allGaiZi", allGaiZi)("allGaiZiDown", allGaiZiDown)("allYaoGao", allYaoGao)(
      "soundKaiGai", soundKaiGai)("soundMoYaoGao", soundMoYaoGao)("soundSiChe", soundSiChe)("drawableExt", drawableExt);
}

// ---- the medicine ----------------------------------------------------------------------------------------------

void TuYaoTool::OnInit() {
  Role11BaseTool::OnInit();
  if (Lacks({{!objMianBang, "cotton swab (objMianBang)"},
             {!Role11().spHouNaoShao, "close-up of the back of the head (spHouNaoShao)"},
             {!GameCamera::Ins(), "a game camera"}}))
    return;
  // Set before the routine starts, so that the swab is already the drag target when the tool moves
  // in. It stays hidden until the third clip has ended.
  DragTarget = objMianBang;
  objMianBang->SetActive(false);
  StartRoutine(Play());
}

Routine TuYaoTool::Play() {
  Role11Controller& role = Role11();
  Rig& closeUp = *role.spHouNaoShao;
  co_await GameCamera::Ins()->Set(5, glm::vec2(0, 0.35f), 0.5f);
  co_await FadeInRig(closeUp, 2);
  // The back view goes after the 2 s fade has ended, so it still fills the picture while the
  // close-up is partly transparent.
  if (role.spBeiMian) role.spBeiMian->GetNode().SetActive(false);
  co_await PlayOnce(closeUp, "tuyao");
  SetActive(role.objHouNaoShaoSlideGuide, true);
  // With no release event, the finger is needed up to the clip's last frame. The clips before and
  // after this one run by themselves.
  co_await PressPlayAnimation(closeUp, "tuyao2", "", soundMoYao);
  SetActive(role.objHouNaoShaoSlideGuide, false);
  co_await PlayOnce(closeUp, "tuyao3");
  objMianBang->SetActive(true);
  co_await MoveIn(kRestX, kRestY, 0.5f, false);
  SetHandHint(true);
  co_await PressPlayAnimation(closeUp, "cashi", "", soundMianBangCaShi);
  // Not awaited: the clip plays on while the hint is closed and the step finishes.
  closeUp.Play(0, "mianqianlichang");
  SetHandHint(false);
  MoveOut();
  Finish();
}

// Changes the front view although the step is played on the close-up, so the slot is already
// closed when that view is next shown. The controller is looked up and tested here, as it may be
// gone by the time the step ends.
void TuYaoTool::OnStepFinish(const ArgTuple* tuple) {
  Role11BaseTool::OnStepFinish(tuple);
  // The redness of her scalp is gone once the medicine is on.
  if (Role11Controller* role = Role11Controller::Ins(); role && role->spZhengMian)
    RigExtension::CloseSlot(*role->spZhengMian, "fanhong");
}

void TuYaoTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("soundMoYao", soundMoYao)("soundMianBangCaShi", soundMianBangCaShi)("objMianBang", objMianBang);
}

}  // namespace velmo::Logic::Level11::HuLiTool
