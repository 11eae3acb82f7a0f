// The entrance and the three combing steps: the crown, the temple and the back of her head.
#include <fmt/format.h>

#include "care/level11/Tools.h"
#include "caretools/select/ToolSelectUI.h"
#include "caretools/tool/StoryPopup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/audio/AudioMgr.h"
#include "framework/camera/GameCamera.h"
#include "framework/rig/RigExtension.h"
#include "framework/screen/UIMgr.h"
#include "framework/util/UtilValues.h"

namespace velmo::Logic::Level11::HuLiTool {

// Runs the entrance scene and three hair-combing steps as scripted sequences in which the player's
// presses and drags move the animation on. Each OnInit checks for the view and the game camera it
// needs and stops if one is missing; otherwise a coroutine plays the step. The steps share the
// views held by Role11: the crown step hides the front view, the temple step the crown, and the
// back step the side view, so they build on one another in that order. The combing steps end in
// Finish, while the entrance calls NextStep and unloads itself.
VELMO_REGISTER(RuChangTool);
VELMO_REGISTER(ShuTouDingTool);
VELMO_REGISTER(ShuBinJiaoTool);
VELMO_REGISTER(ShuTouHouTool);

// ---- the entrance ----------------------------------------------------------------------------------------------

void RuChangTool::OnInit() {
  Role11BaseTool::OnInit();
  // Comes before the check, so the loading screen closes even when the entrance cannot play.
  UIMgr::Close("LoadUI");
  if (Lacks({{!Role11().spZhengMian, "front view (spZhengMian)"}, {!GameCamera::Ins(), "a game camera"}})) return;
  StartRoutine(Play());
}

// Plays the scratching, waits for an answer in the popup, then shows the opening animation.
// scratching_ holds the one looping sound in play; each loop is stopped before the handle is
// replaced or cleared.
Routine RuChangTool::Play() {
  Role11Controller& role = Role11();
  auto& audio = AudioMgr::Ins();
  scratching_ = soundDanShouZhua ? audio.PlaySound(soundDanShouZhua, 0.3f, true) : nullptr;
  co_await PlayOnce(*role.spZhengMian, "1_danshounao");
  if (scratching_) audio.StopSound(scratching_);
  scratching_ = soundShuangShouZhua ? audio.PlaySound(soundShuangShouZhua, 1, true) : nullptr;
  role.spZhengMian->Play(0, "2_shuangshounao", true);
  Latch answered;
  // Closes the popup and lets the routine go on. When no popup opens, this runs before the
  // co_await below is reached, so the wait relies on the latch staying open.
  std::function<void()> go = [answered] {
    UIMgr::Close("SelectUI");
    answered.Open();
  };
  // Either answer goes on; without the popup the level goes straight on.
  if (!OpenStoryPopup("SelectUI", ArgTuple(go, std::string("ID_267"), std::string("ID_268")))) go();
  co_await answered;
  GameCamera::Ins()->Set(12.7f, glm::vec2(100, 0), 0);
  if (scratching_) audio.StopSound(scratching_);
  scratching_ = nullptr;
  if (Rig* opening = role.spKaiChang.Get()) {
    opening->GetNode().SetActive(true);
    co_await PlayOnce(*opening, "animation");
    // Tested again because the animation was awaited in between. The opening is destroyed, not
    // hidden, as the entrance has no more use for it.
    if (role.spKaiChang) role.spKaiChang->GetNode().Destroy();
  }
  NextStep();
  UnloadTool();
}

// Stops a scratching loop that is still playing if the tool goes away in the middle of the
// routine, for example while the popup waits for an answer.
void RuChangTool::OnDestroyed() {
  if (scratching_) AudioMgr::Ins().StopSound(scratching_);
  scratching_ = nullptr;
  Role11BaseTool::OnDestroyed();
}

void RuChangTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("soundDanShouZhua", soundDanShouZhua)("soundShuangShouZhua", soundShuangShouZhua);
}

// ---- the crown -------------------------------------------------------------------------------------------------

void ShuTouDingTool::OnInit() {
  Role11BaseTool::OnInit();
  if (Lacks({{!Role11().spTouDing, "crown view (spTouDing)"}, {!GameCamera::Ins(), "a game camera"}})) return;
  StartRoutine(Open());
}

Routine ShuTouDingTool::Open() {
  Role11Controller& role = Role11();
  GameCamera& cam = *GameCamera::Ins();
  // Jumps to the wide view in no time, so that the one-second move to the crown starts from a
  // known position.
  cam.Set(18, glm::vec2(0, 0), 0);
  co_await cam.Set(3, glm::vec2(0, 7), 1);
  co_await FadeInRig(*role.spTouDing, 2);
  // The front view is hidden only after the crown has fully faded in, so she is never absent from
  // the screen.
  if (role.spZhengMian) role.spZhengMian->GetNode().SetActive(false);
  OpenStrip(allIcon, [this](const SpritePtr& s) { OnCardSelected(s); }, ToolSelectModule::InStep);
}

void ShuTouDingTool::OnCardSelected(const SpritePtr& sprite) {
  // Closes the strip whatever was chosen. Without a sprite or a crown view the step goes no
  // further.
  ToolSelectUI::Close();
  Rig* crown = Role11().spTouDing.Get();
  if (!sprite || !crown) return;
  const int card = Util::GetIconNameIndex(sprite->name);
  // The first card keeps the comb the crown view is drawn with.
  if (card != 1) {
    // Card numbers start at 1. Card 2, for instance, puts its picture on both comb slots; if the
    // picture is missing, that is reported and combing goes on with the drawn comb.
    if (SpritePtr comb = ForCard(allShuZiTex, card)) {
      RigExtension::ChangeSkin(*crown, "shuzi", comb);
      RigExtension::ChangeSkin(*crown, "shuzi1", comb);
    } else {
      Lacks({{true, fmt::format("comb picture for card {} (allShuZiTex)", card)}});
    }
  }
  StartRoutine(StartShuTou());
}

// Combs upward, then downward. Each half plays its entry animation, shows its slide guide and
// waits while the player's press drives the stroke; the callback hides the guide and plays the
// sound.
Routine ShuTouDingTool::StartShuTou() {
  Role11Controller& role = Role11();
  Rig& crown = *role.spTouDing;
  co_await PlayOnce(crown, "1_ruchang_up");
  SetActive(role.objTouDingUpSlideGuide, true);
  co_await PressPlayAnimation(crown, "1_shutou_up", "audio", nullptr, {}, [this] {
    SetActive(Role11().objTouDingUpSlideGuide, false);
    PlayOnce(soundShuXiaTouPi);
  });
  co_await PlayOnce(crown, "2_ruchang_down");
  SetActive(role.objTouDingDownSlideGuide, true);
  co_await PressPlayAnimation(crown, "2_shu_ down", "audio", nullptr, {}, [this] {
    SetActive(Role11().objTouDingDownSlideGuide, false);
    PlayOnce(soundShuXiaTouPi);
  });
  // The callback above hides this guide too; doing it again here makes sure it is gone before the
  // step finishes.
  SetActive(role.objTouDingDownSlideGuide, false);
  Finish();
}

void ShuTouDingTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("allIcon", allIcon)("allShuZiTex", allShuZiTex)("soundShuXiaTouPi", soundShuXiaTouPi);
}

// ---- the temple ------------------------------------------------------------------------------------------------

void ShuBinJiaoTool::OnInit() {
  Role11BaseTool::OnInit();
  if (Lacks({{!Role11().spCeMian, "side view (spCeMian)"}, {!GameCamera::Ins(), "a game camera"}})) return;
  Ref<ShuBinJiaoTool> self(*this);
  // The views are swapped inside the transition's callback. self is tested only before the routine
  // starts, as the lines before it touch just the role and the camera.
  Role11().PlayGuoChang(*this, [self] {
    Role11Controller& role = Role11();
    GameCamera::Ins()->Set(8, glm::vec2(0, 0), 0);
    if (role.spTouDing) role.spTouDing->GetNode().SetActive(false);
    role.spCeMian->GetNode().SetActive(true);
    role.spCeMian->Play(
        0, "shiziruchang", false,
        [self] {
          if (self) self->StartRoutine(self->StartShuBinJiao());
        },
        *self);
  });
}

Routine ShuBinJiaoTool::StartShuBinJiao() {
  Role11Controller& role = Role11();
  SetActive(role.objCeMianSlideGuide, true);
  co_await PressPlayAnimation(*role.spCeMian, "shutoufa", "finish", nullptr, {}, [this] {
    PlayOnce(soundShuXiaTouPi);
    SetActive(Role11().objCeMianSlideGuide, false);
  });
  // Not awaited, so Finish is called while the comb is still leaving. The back of the head ends in
  // the same way.
  role.spCeMian->Play(0, "shuzilichang");
  Finish();
}

void ShuBinJiaoTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("soundShuXiaTouPi", soundShuXiaTouPi);
}

// ---- the back of the head --------------------------------------------------------------------------------------

void ShuTouHouTool::OnInit() {
  Role11BaseTool::OnInit();
  Role11Controller& role = Role11();
  if (Lacks({{!role.spBeiMian, "back view (spBeiMian)"},
             {!role.objLeftFaQiaOutline || !role.objRightFaQiaOutline, "hair clip targets"},
             {!GameCamera::Ins(), "a game camera"}}))
    return;
  StartRoutine(Play());
}

// Fastens the left strand, then the right, and combs the back last. Each strand goes through the
// same order: animation, clip in hand, drag to the outline, closing animation.
Routine ShuTouHouTool::Play() {
  Role11Controller& role = Role11();
  Rig& back = *role.spBeiMian;
  // The side view is exchanged for the back view only after the screen has gone black, which hides
  // the jump of the camera.
  co_await ToBlack();
  // The left strand.
  GameCamera::Ins()->Set(18, glm::vec2(0, 0), 0);
  if (role.spCeMian) role.spCeMian->GetNode().SetActive(false);
  back.GetNode().SetActive(true);
  PlayOnce(soundXianTouFa, 0.3f);
  co_await PlayOnce(back, "1_zuobianzhutoufa2");
  SetActive(objLeftQiaZi, true);
  co_await MoveIn(kRestX, kRestY);
  SetActive(role.objLeftFaQiaOutline, true);
  // The left clip is accepted within 2 of its outline, the right one further down within 1.
  co_await Reach(*role.objLeftFaQiaOutline, 2, {.dotLine = true});
  PlayOnce(soundDaiQiaZi);
  // The clip in hand and the outline disappear together before the next animation takes over the
  // strand.
  SetActive(objLeftQiaZi, false);
  SetActive(role.objLeftFaQiaOutline, false);
  co_await PlayOnce(back, "1_zuobianzhutoufa3");
  // The right strand: the tool slides in again from the right.
  PlayOnce(soundXianTouFa, 0.3f);
  co_await PlayOnce(back, "2_youbianzhutoufa2");
  SetActive(objRightQiaZi, true);
  co_await MoveIn(kRestX, kRestY);
  SetActive(role.objRightFaQiaOutline, true);
  co_await Reach(*role.objRightFaQiaOutline, 1, {.dotLine = true});
  PlayOnce(soundDaiQiaZi);
  SetActive(objRightQiaZi, false);
  SetActive(role.objRightFaQiaOutline, false);
  co_await PlayOnce(back, "2_youbianzhutoufa3");
  // The back combed.
  co_await GameCamera::Ins()->Set(7, glm::vec2(0, -2), 0.5f);
  co_await PlayOnce(back, "3_shuziruchang");
  SetActive(role.objHouBeiSlideGuide, true);
  // No callback is passed here, unlike in the other combing steps, so the sound and the hiding of
  // the guide wait until the stroke is complete.
  co_await PressPlayAnimation(back, "3_shuzi2", "", nullptr);
  PlayOnce(soundShuXiaTouPi);
  SetActive(role.objHouBeiSlideGuide, false);
  back.Play(0, "3_shuzilichang");
  Finish();
}

void ShuTouHouTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("objLeftQiaZi", objLeftQiaZi)("objRightQiaZi", objRightQiaZi)("soundXianTouFa", soundXianTouFa)(
      "soundDaiQiaZi", soundDaiQiaZi)("soundShuXiaTouPi", soundShuXiaTouPi);
}

}  // namespace velmo::Logic::Level11::HuLiTool
