// The lip balm and the lipstick.
#include <fmt/format.h>
#include <algorithm>

#include "care/level03/Tools.h"
#include "caretools/paint/DrawableExt.h"
#include "caretools/select/ToolSelectUI.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/tween/NodeTweens.h"
#include "framework/camera/GameCamera.h"
#include "framework/events/EventMgr.h"
#include "framework/rig/RigExtension.h"
#include "framework/stage/StageExtension.h"
#include "screens/game/GameUI.h"

namespace velmo::Logic::Level3::HuLiTool {

// Runs two lip steps: a balm that is stirred from two jars, painted on and wiped off, and a
// lipstick picked from cards. In both, the painting follows a point on the girl's layer: Update
// hands its position to the painter while a routine plays her clip between InitPaint and
// FinishAtOnce. The balm passes through OnJar, Jar, Mix and Apply, each starting the next; the
// lipstick goes from the chosen card straight to Paint.
VELMO_REGISTER(RunChunTool);
VELMO_REGISTER(KouHongTool);

namespace {

// Called from Update in both tools, so it must also cope with the time before and after painting:
// with no painter, canPaint off or no point it does nothing.
void PaintAt(DrawableExt* painter, const Ref<Node>& point) {
  if (painter && painter->canPaint && point) painter->UpdatePaint(glm::vec2(point->WorldPosition()));
}

}  // namespace

// ---- lip balm --------------------------------------------------------------------------------------------------

void RunChunTool::OnInit() {
  GirlTool::OnInit();
  if (objRunChunGao) StageExtension::SetHide(*objRunChunGao);
  if (objMaoJin) StageExtension::SetHide(*objMaoJin);
  // Lists what Jar, Mix and Apply dereference without a test of their own, so anything new they
  // rely on belongs here too. zuiRunChun, zuiZuiWen and chunGaoPos are optional and tested where
  // they are used.
  if (!_roleLayer || Lacks({{!clickArea1, "clickArea1"},
                            {!clickArea2, "clickArea2"},
                            {!objRunChunGao, "objRunChunGao"},
                            {!objMaoJin, "objMaoJin"},
                            {!drawableExtTuMo, "drawableExtTuMo"},
                            {!drawableExtCaChu, "drawableExtCaChu"},
                            {!mainRig, "mainRig"},
                            {!_roleLayer->zuiBuPosMark, "zuiBuPosMark"},
                            {!_roleLayer->mianBuCenter, "mianBuCenter"},
                            {!_roleLayer->zuiChunGao, "zuiChunGao"},
                            {!RoleRig(), "the girl's rig"},
                            {!GameCamera::Ins(), "a game camera"}}))
    return;
  Role().Hide();
  GameCamera::Ins()->FocusReset(0);
  GameCamera::Ins()->ResizeCamera(18, 0);
  WaitForJar(1);
  WaitForJar(2);
}

// The jar number is 1 or 2. OnInit waits for both, and Jar waits again for the one that is left.
void RunChunTool::WaitForJar(int jar) {
  Node& area = *(jar == 1 ? clickArea1 : clickArea2);
  StartClickCheck(area, [this, jar] { OnJar(jar); });
}

void RunChunTool::OnJar(int jar) {
  if (_rigIsPlay) return;  // lost: its check starts again when the jar playing now is done
  const Ref<Node>& area = jar == 1 ? clickArea1 : clickArea2;
  if (!area || !area->ActiveSelf()) return;
  // The area's active flag doubles as the record of which jars are used. Jar reads the other
  // area's flag to choose between waiting and mixing.
  area->SetActive(false);
  _rigIsPlay = true;
  StartRoutine(Jar(jar));
}

Routine RunChunTool::Jar(int jar) {
  Timers& timers = GetNode().GetWorld().GetTimers();
  // The sounds are timed against the clip of each jar: jar 1 squeezes at 1.3 seconds and stirs at
  // 1.9, jar 2 at 0.3 and 1.8.
  const Timers::Id squeeze = After(jar == 1 ? 1.3 : 0.3, [this] { Sound(soundJiYa); });
  PlayedSound stirring;
  // The callback writes to a local of this routine, so the cancel after the clip has to stay: a
  // later call would write into a frame that has ended.
  const Timers::Id stir = After(jar == 1 ? 1.9 : 1.8, [this, &stirring] { stirring = Sound(soundJiaoBan, true); });
  co_await mainRig->PlayToEnd(0, jar == 1 ? "animation_0" : "animation_1");
  // A stir that was still to come when the jar stopped never starts.
  timers.Cancel(squeeze);
  timers.Cancel(stir);
  stirring.Stop();
  // The jar stays open and its scoop in the dish while the other jar's clip, which keys neither, plays.
  mainRig->SetSlotPicture(fmt::format("jar-{}-lid", jar), -1);
  mainRig->SetSlotPicture(fmt::format("dish-balm-{}", jar), 0);
  // Cleared before the other jar is waited for, because OnJar drops a tap while this is set.
  _rigIsPlay = false;
  const int other = jar == 1 ? 2 : 1;
  const Ref<Node>& otherArea = other == 1 ? clickArea1 : clickArea2;
  // With jar 1 tapped first, area 2 is still active and its tap is awaited. When jar 2 is done,
  // area 1 is already off and the mixing starts. The other order works the same way.
  if (otherArea && otherArea->ActiveSelf())
    WaitForJar(other);
  else
    StartRoutine(Mix());
}

Routine RunChunTool::Mix() {
  PlayedSound stirring = Sound(soundJiaoBan, true);
  co_await mainRig->PlayToEnd(0, "animation_2");
  stirring.Stop();
  co_await Seconds(1);
  StartRoutine(Apply());
}

// The girl's clip does the painting here, and the player only carries: first the balm to the
// mouth, then the towel that wipes off the rest.
Routine RunChunTool::Apply() {
  GameCamera& cam = *GameCamera::Ins();
  cam.FocusTo(*_roleLayer->mianBuCenter, 0);
  cam.ResizeCamera(5, 0);
  mainRig->GetNode().SetActive(false);
  StageExtension::SetShow(*objRunChunGao);
  Grab(*objRunChunGao, false, 1);
  Role().Show();
  co_await MoveIn(0, -0.21f);
  co_await ReachMouth(false);

  StageExtension::SetHide(*objRunChunGao);
  PlayedSound rubbing = Sound(soundTuMo, true);
  Role().SetAnimation("6_chungaotumo", false);
  SpriteRenderer& balm = *_roleLayer->zuiChunGao;
  balm.GetNode().SetActive(true);
  drawableExtTuMo->InitPaint(balm);
  // Eight refreshes half a second apart cover the four seconds waited below, as four of them cover
  // the two seconds of soaking in. Change the count and the wait together.
  RefreshFaceEvery(0.5f, 8, 0.5f);
  co_await Seconds(4);
  rubbing.Stop();

  // It soaks in.
  drawableExtTuMo->FinishAtOnce();
  if (SpriteRenderer* soft = _roleLayer->zuiRunChun.Get()) {
    soft->GetNode().SetActive(true);
    // Starts from fully transparent, so the soft lips come up over the same two seconds in which
    // the balm fades to 0.3.
    soft->color.w = 0;
    FadeTo(*soft, 1, 2).OwnedBy(*this);
  }
  _sourceDaoJiShi = Sound(soundDaoJiShi);
  _roleLayer->EaseBrows(true);  // it no longer hurts
  FadeTo(balm, 0.3f, 2).OwnedBy(*this);
  if (_roleLayer->zuiZuiWen) FadeTo(*_roleLayer->zuiZuiWen, 0, 2).OwnedBy(*this);
  RefreshFaceEvery(0.5f, 4, 0.5f);
  co_await Seconds(2);
  _sourceDaoJiShi.Pause();

  // The rest wiped off.
  StageExtension::SetShow(*objMaoJin);
  Grab(*objMaoJin, false, 1, 0.3f);
  co_await MoveIn(0, -0.45f);
  EventMgr::Notify(EGameUI::OpenRigWuXianShou);
  // The player decides how long the wiping takes, so this refresh has no fixed count.
  RefreshFaceEvery(0, -1, 0.5f);
  // The fade and the wait both last two seconds, so the fade may not have landed exactly. This
  // fixes the opacity the wiping starts from.
  balm.color.w = 0.3f;
  co_await Paint(*drawableExtCaChu, balm, *objMaoJin, {.sound = soundMaoJinCaChu}, true);
  MoveOut(0.5f);
  EventMgr::Notify(EGameUI::CloseRigWuXianShou);
  balm.GetNode().SetActive(false);
  balm.GetNode().Destroy();
  // Comes after the balm is gone, so the refreshed face shows the lips without it.
  RefreshFace();
  Finish();
}

void RunChunTool::Update(float dt) {
  GirlTool::Update(dt);
  if (_roleLayer) PaintAt(drawableExtTuMo.Get(), _roleLayer->chunGaoPos);
}

void RunChunTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("clickArea1", clickArea1)("clickArea2", clickArea2)("objRunChunGao", objRunChunGao)("objMaoJin", objMaoJin)(
      "drawableExtTuMo", drawableExtTuMo)("drawableExtCaChu", drawableExtCaChu)("soundJiYa", soundJiYa)(
      "soundJiaoBan", soundJiaoBan)("soundTuMo", soundTuMo)("soundMaoJinCaChu", soundMaoJinCaChu)("soundDaoJiShi",
                                                                                                  soundDaoJiShi);
}

// ---- lipstick --------------------------------------------------------------------------------------------------

void KouHongTool::OnInit() {
  GirlTool::OnInit();
  for (const auto& lipstick : objKouHong)
    if (lipstick) StageExtension::SetHide(*lipstick);
  if (!_roleLayer || Lacks({{!drawableExt, "drawableExt"},
                            {!_roleLayer->zuiBuPosMark, "zuiBuPosMark"},
                            {!_roleLayer->mianBuCenter, "mianBuCenter"},
                            {!RoleRig(), "the girl's rig"},
                            {!GameCamera::Ins(), "a game camera"}}))
    return;
  GameCamera& cam = *GameCamera::Ins();
  cam.FocusTo(*_roleLayer->mianBuCenter, 0.5f);
  // The camera and the strip keep these callbacks after OnInit returns, so each goes through a Ref
  // and tests it before touching the tool.
  Ref<KouHongTool> self(*this);
  cam.ResizeCamera(
      5, 0.5f,
      [self] {
        if (!self) return;
        DropHolidayCards(self->ToolChangeIcons);
        ToolSelectUI::Open(
            self->ToolChangeIcons,
            [self](const SpritePtr& s) {
              if (self) self->OnCardSelected(s);
            },
            {}, ToolSelectModule::StepBack, -1,
            [self](ToolSelectUI&) {
              if (self) self->ChangeIconState(self->ToolChangeIcons);
            });
      },
      Ease::OutQuad);
  EventExtension::RegHandler(*this, EStep::OnStartNextStep, EventHandler::Of(this, &KouHongTool::LeaveStep));
  // The lipstick is optional: next is offered after a second even if no card is picked. The id is
  // kept so that a pick can cancel the offer.
  offerNext_ = After(1, [] { Finish(); });
}

void KouHongTool::OnCardSelected(const SpritePtr& sprite) {
  const int at = CardIndex(ToolChangeIcons, sprite);
  if (picked_ || at < 0 || !_roleLayer) return;
  const auto index = static_cast<std::size_t>(at);
  const bool first = index == 0;
  // The first card has its own layer, zuiKouHong, and needs no slot picture, so the two later
  // lists are shifted by one: card 3 takes objKouHong[3], but ToolSprites[2] and otherKouHong[2].
  // Testing first also keeps index - 1 from wrapping round at 0.
  if (Lacks({{index >= objKouHong.size() || !objKouHong[index], "a lipstick for each card (objKouHong)"},
             {!first && index - 1 >= ToolSprites.size(), "a slot picture for each later card (ToolSprites)"},
             {!first && index - 1 >= _roleLayer->otherKouHong.size(), "a layer for each later card (otherKouHong)"},
             {first && !_roleLayer->zuiKouHong, "zuiKouHong"}}))
    return;
  // Set only after the checks, so a card with something missing doesn't block another pick. From
  // here on further picks are ignored.
  picked_ = true;
  // A pick before next was offered keeps it from being offered mid-step; one after withdraws it.
  GetNode().GetWorld().GetTimers().Cancel(offerNext_);
  EventMgr::Notify(EStep::OnBackStep);
  Ref<Node> lipstick = objKouHong[index];
  StageExtension::SetShow(*lipstick);
  DragTarget = lipstick;
  MoveToolObj = lipstick;
  isBoxCollider = true;
  isCurTool = true;
  accessToAll = first ? 2 : 1;
  toolScale = 1;
  if (first) {
    _spriteRenderer_KouHong = _roleLayer->zuiKouHong;
  } else {
    RigExtension::ChangeSkin(*RoleRig(), slotName, ToolSprites[index - 1]);
    _spriteRenderer_KouHong = _roleLayer->otherKouHong[index - 1];
  }
  ToolSelectUI::Close();
  StartRoutine(Paint(lipstick));
}

// The Ref is taken by value because the routine goes on after OnCardSelected, whose local it came
// from, has returned.
Routine KouHongTool::Paint(Ref<Node> lipstick) {
  co_await MoveIn(0, -0.21f, 0.5f, false);
  co_await ReachMouth(false);
  if (lipstick) StageExtension::SetHide(*lipstick);
  Sound(soundKouHong);
  if (!_spriteRenderer_KouHong) co_return;
  SpriteRenderer& layer = *_spriteRenderer_KouHong;
  layer.GetNode().SetActive(true);
  drawableExt->InitPaint(layer);
  RefreshFaceEvery(0.5f, -1, 0.5f);
  // The painting lasts as long as this clip, unlike the balm, which waits a fixed time.
  // FinishAtOnce then completes whatever the moving point has not covered.
  co_await RoleRig()->PlayToEnd(0, "7_kouhong");
  drawableExt->FinishAtOnce();
  // The whole colour in the photo, even when next is pressed before the next capture.
  RefreshFace();
  Finish();
}

void KouHongTool::Update(float dt) {
  GirlTool::Update(dt);
  if (_roleLayer) PaintAt(drawableExt.Get(), _roleLayer->kouHongPos);
}

// The strip is still open if the player goes on without picking a lipstick.
void KouHongTool::LeaveStep(const ArgTuple*) { ToolSelectUI::Close(); }

void KouHongTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("ToolChangeIcons", ToolChangeIcons)("ToolSprites", ToolSprites)("objKouHong", objKouHong)(
      "drawableExt", drawableExt)("soundKouHong", soundKouHong)("slotName", slotName);
}

}  // namespace velmo::Logic::Level3::HuLiTool
