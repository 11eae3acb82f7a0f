// The ear close-up: parasites, ear hairs, and the wash.
#include <fmt/format.h>

#include "care/level02/Tools.h"
#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "framework/audio/AudioMgr.h"
#include "framework/camera/GameCamera.h"
#include "framework/input/VibrateTool.h"
#include "framework/rig/RigExtension.h"
#include "framework/stage/StageExtension.h"
#include "framework/timers/TimerMgr.h"
#include "screens/game/GameUI.h"

namespace velmo::Logic::Level2::HuLiTool {

VELMO_REGISTER(QuChongTool);
VELMO_REGISTER(JianErMaoTool);
VELMO_REGISTER(ErDuoQingXiTool);

namespace {

// Switches all marks at once through the parent of the first one, so the marks of a list must
// share that parent. An empty list, a null first mark or a mark without a parent changes nothing.
void ShowParentOf(const std::vector<Ref<Node>>& marks, bool show) {
  if (!marks.empty() && marks[0] && marks[0]->Parent()) marks[0]->Parent()->SetActive(show);
}

// Dereferences the singleton unchecked, so each tool's OnInit tests GameCamera::Ins() before it
// starts a routine that uses this.
GameCamera& Cam() { return *GameCamera::Ins(); }

}  // namespace

// ---- parasites -------------------------------------------------------------------------------------------------

void QuChongTool::OnInit() {
  DogTool::OnInit();
  _rigErDao = Role().rigErDao;
  // Play uses the layer, the ear rig and the camera without further checks, so the routine must
  // not start when one is absent.
  if (!_roleLayer || Lacks({{!_rigErDao, "rigErDao"}, {!GameCamera::Ins(), "a game camera"}})) return;
  StartRoutine(Play());
}

Routine QuChongTool::Play() {
  if (objBody) StageExtension::SetHide(*objBody);
  Rig& ear = *_rigErDao;
  StageExtension::SetShow(ear.GetNode());
  // The flag is shared with the callback, so it stays valid even if the clip ends after this
  // routine's frame is gone.
  auto opened = std::make_shared<bool>(false);
  RigExtension::SetAnimation(ear, "0_ruchangdaiji", false, 0, [opened] { *opened = true; });
  // Holds the opening clip at its start through the 1.5 s wait and the half-second camera move;
  // Resume below lets it run.
  ear.Pause();
  // The larger backdrop stays for the whole ear close-up; ErDuoQingXiTool::UnloadTool sets the
  // scale to 3 when the last ear tool goes.
  if (Role().objBG) Role().objBG->SetScale(5);
  Cam().ResizeCamera(30, 0);
  Cam().FocusTo(glm::vec2(15, 0), 0);
  if (Role().mainRig) StageExtension::SetHide(Role().mainRig->GetNode());
  Role().RefreshErDuo();
  co_await Seconds(1.5);
  // Not awaited, so the zoom runs alongside the focus move below, which takes the same half
  // second.
  Cam().ResizeCamera(30, 0.5f);
  if (_roleLayer->erDuoPosMark) co_await Cam().FocusTo(*_roleLayer->erDuoPosMark, 0.5f);
  ear.Resume();
  MoveIn({}, 0.5f, 0.5f, -0.25f, true);
  co_await WaitUntil([opened] { return *opened; });

  IsCanDrag = true;
  if (objBody) StageExtension::SetShow(*objBody);
  MoveIn({}, 0.5f, 0.5f, -0.25f, true);
  MoveToolObj = objBody;
  isBoxCollider = false;
  isCurTool = false;
  accessToAll = 1;
  ShowParentOf(_roleLayer->allQuChongPosMark, true);
  for (std::size_t i = 0; i < _roleLayer->allQuChongPosMark.size(); ++i) {
    Ref<Node> mark = _roleLayer->allQuChongPosMark[i];
    // A null mark is skipped but still uses up its index, which keeps the remaining marks matched
    // to their numbered clips and slots.
    if (!mark) continue;
    StartDistanceCheck(*mark, 2, [this, i] { StartRoutine(PickOut(static_cast<int>(i))); }, false, false);
  }
}

Routine QuChongTool::PickOut(int i) {
  // One parasite at a time: the others wait until this one is out and the tweezers are back.
  holdChecks = true;
  if (objBody) StageExtension::SetHide(*objBody);
  if (Ref<Node> mark = _roleLayer->allQuChongPosMark[static_cast<std::size_t>(i)]) mark->SetActive(false);
  // Counted from the start of the clip below, so the sound and the buzz land 1.4 s into it while
  // the routine waits for its end.
  After(1.4, [this] {
    if (soundZhaiChongZi) AudioMgr::Ins().PlaySound(soundZhaiChongZi, 1, false);
    VibrateTool::VibrateTransient(100, 20);
  });
  // Marks count from 0, clips and slots from 1: mark 1 plays "1_erduo_chongzi2" and then hides
  // "pichong_02".
  co_await _rigErDao->PlayToEnd(0, fmt::format("1_erduo_chongzi{}", i + 1));
  RigExtension::HideSlot(*_rigErDao, fmt::format("pichong_0{}", i + 1), 0.1f);
  // The goal is fixed at three and does not follow the mark list, so the scene needs at least
  // three marks. The third pick skips the tweezers' return and must release holdChecks itself
  // before leaving.
  if (++quChuPiChongNum >= 3) {
    IsCanDrag = true;
    holdChecks = false;
    Finish();
    co_return;
  }
  if (objBody) StageExtension::SetShow(*objBody);
  co_await MoveIn(0.5f, -0.25f);
  holdChecks = false;
}

void QuChongTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("objBody", objBody)("soundZhaiChongZi", soundZhaiChongZi);
}

// ---- ear hairs -------------------------------------------------------------------------------------------------

void JianErMaoTool::OnInit() {
  DogTool::OnInit();
  _rigErDao = Role().rigErDao;
  if (!_roleLayer || Lacks({{!_rigErDao, "rigErDao"}, {!GameCamera::Ins(), "a game camera"}})) return;
  StartRoutine(Play());
}

Routine JianErMaoTool::Play() {
  // The marks stay hidden until the tool has moved in and can be dragged; the same parent is shown
  // again below.
  ShowParentOf(_roleLayer->allJianMaoPosMark, false);
  if (objBody) StageExtension::SetHide(*objBody);
  if (_roleLayer->erDuoPosMark) Cam().FocusTo(*_roleLayer->erDuoPosMark, 0.5f);
  co_await Cam().ResizeCamera(25, 0.5f);
  MoveToolObj = objBody;
  isCurTool = false;
  accessToAll = 1;
  if (objBody) StageExtension::SetShow(*objBody);
  co_await MoveIn(0.5f, -0.21f, 0.5f, false);
  IsCanDrag = true;
  ShowParentOf(_roleLayer->allJianMaoPosMark, true);
  for (std::size_t i = 0; i < _roleLayer->allJianMaoPosMark.size(); ++i) {
    Ref<Node> mark = _roleLayer->allJianMaoPosMark[i];
    if (!mark) continue;
    if (DragTarget) DragTarget->SetScale(glm::vec3(0.6f, 0.6f, 0));
    StartDistanceCheck(*mark, 1.5f, [this, i] { StartRoutine(Pluck(static_cast<int>(i))); }, false, false);
  }
}

Routine JianErMaoTool::Pluck(int i) {
  // Blocks the other marks until this hair is out and MoveIn has finished, so two plucks cannot
  // drive the ear rig at once.
  holdChecks = true;
  if (objBody) StageExtension::SetHide(*objBody);
  if (Ref<Node> mark = _roleLayer->allJianMaoPosMark[static_cast<std::size_t>(i)]) mark->SetActive(false);
  // The ear has hairs 1, 2, 4 and 5.
  const int a = i < 2 ? i + 1 : i + 2;
  After(1.2, [this] {
    if (soundJianMao) AudioMgr::Ins().PlaySound(soundJianMao, 1, false);
    VibrateTool::VibrateTransient(100, 20);
  });
  // Marks 0 to 3 give a = 1, 2, 4 and 5. Mark 2, for example, plays "2_erduo_bamao4" and hides
  // "zamao_04", so the order of the marks must follow that numbering.
  co_await _rigErDao->PlayToEnd(0, fmt::format("2_erduo_bamao{}", a));
  RigExtension::HideSlot(*_rigErDao, fmt::format("zamao_0{}", a), 0.1f);
  // Four plucks end the tool, one for each hair number above.
  if (++jianMaoNum >= 4) {
    IsCanDrag = true;
    holdChecks = false;
    Finish();
    co_return;
  }
  if (objBody) StageExtension::SetShow(*objBody);
  co_await MoveIn(0.5f, -0.21f, 0.5f, false);
  if (DragTarget) DragTarget->SetScale(glm::vec3(0.6f, 0.6f, 0));
  holdChecks = false;
}

void JianErMaoTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("objBody", objBody)("soundJianMao", soundJianMao);
}

// ---- the ear wash ----------------------------------------------------------------------------------------------

void ErDuoQingXiTool::OnInit() {
  DogTool::OnInit();
  _rigErDuo = Role().rigErDao;
  if (!_roleLayer || Lacks({{!_rigErDuo, "rigErDuo"}, {!GameCamera::Ins(), "a game camera"}})) return;
  StartRoutine(Play());
}

// Runs the wash as a fixed chain: drops, rub, two pads, tweezers. Each stage is awaited before the
// next changes DragTarget, MoveToolObj or the camera, since all stages share these.
Routine ErDuoQingXiTool::Play() {
  DogLayer& layer = *_roleLayer;
  // JianErMaoTool turned this parent on for its own checks, so it is put away before the wash
  // begins.
  ShowParentOf(layer.allJianMaoPosMark, false);
  objWuXianShou = Logic::Global::UI::GameUI::HoldHand();
  Cam().ResizeCamera(30, 0.5f);
  if (layer.erDuoPosMark) Cam().FocusTo(*layer.erDuoPosMark, 0.5f);
  Role().RefreshErDuo();
  MoveToolObj = objXiErYe;
  isCurTool = true;
  accessToAll = 1;
  co_await MoveIn(0.5f, -0.21f);
  IsCanDrag = true;
  // Reach takes the mark by reference, so it must exist from here on. Leaving here ends the
  // routine without calling Finish.
  if (Lacks({{!layer.erDuoPosMark, "erDuoPosMark"}})) co_return;
  co_await Reach(*layer.erDuoPosMark, 4, {.dotLine = true});

  // The drops.
  if (objXiErYe) StageExtension::SetHide(*objXiErYe);
  // Both timers start together with the clip below, which places a drop sound at 0.7 s and another
  // at 1.5 s into it.
  for (const double at : {0.7, 1.5})
    After(at, [this] {
      if (soundDiErYe) AudioMgr::Ins().PlaySound(soundDiErYe, 1, false);
    });
  co_await _rigErDuo->PlayToEnd(0, "3_erduo_dierye");

  // The rub, only while the finger holds.
  Cam().ResizeCamera(20, 0.5f);
  if (objWuXianShou) objWuXianShou->SetActive(true);
  IsStartPressCheck = true;
  co_await HoldToPlay(*_rigErDuo, "4_erduo_roucuo", soundCuoErDuo);
  IsStartPressCheck = false;
  if (objWuXianShou) objWuXianShou->SetActive(false);

  // Two cotton pads, each wiping one dirt patch; all aim at the canal.
  for (auto& pad : allQingJieMian)
    if (pad) StageExtension::SetShow(*pad);
  co_await MoveIn(0.3f, -0.55f);
  // The size decides, not the entry: with three or more marks the third is used even if it is
  // null, which the next check catches; with two or fewer the ear mark stands in.
  Node* target = layer.erDuoNiPosMark.size() > 2 ? layer.erDuoNiPosMark[2].Get() : layer.erDuoPosMark.Get();
  if (Lacks({{!target, "erDuoNiPosMark"}})) co_return;
  // The index ties pad, dirt patch and clip together: pad 0 wipes patch 0 with "5_erduo_qingli1",
  // pad 1 wipes patch 1 with "5_erduo_qingli2". A null pad is skipped along with its patch.
  for (int k = 0; k < 2 && k < static_cast<int>(allQingJieMian.size()); ++k) {
    Ref<Node> pad = allQingJieMian[static_cast<std::size_t>(k)];
    if (!pad) continue;
    IsCanDrag = true;
    DragTarget = pad;
    MoveToolObj = pad;
    isCurTool = true;
    isBoxCollider = false;
    accessToAll = 2;
    co_await Reach(*target, 2, {.dotLine = true, .snap = true});
    StageExtension::SetHide(*pad);
    co_await Clean(k, k == 0 ? "5_erduo_qingli1" : "5_erduo_qingli2", 1, 2.5f, 0.5f);
  }

  // The cleaning tweezers, measured from their tip.
  Cam().ResizeCamera(30, 0.5f);
  if (objQingJieNieZi) StageExtension::SetShow(*objQingJieNieZi);
  // The tip is found by node name in the whole world. If the name is not found and no tip is set,
  // the Reach below measures without one.
  if (Node* tip = Engine::Get().world.FindDeep("objQingJieNieZiQuYu")) _objQingJieNieZiTrans = Ref<Node>(*tip);
  DragTarget = objQingJieNieZi;
  MoveToolObj = objQingJieNieZi;
  isBoxCollider = false;
  isCurTool = false;
  accessToAll = 1;
  toolScale = 1.2f;
  co_await MoveIn(0, -0.6f, 0.5f, false);
  IsCanDrag = true;
  if (_objQingJieNieZiTrans)
    co_await Reach(*_objQingJieNieZiTrans, *target, 3, {.dotLine = true});
  else
    co_await Reach(*target, 3, {.dotLine = true});
  Cam().ResizeCamera(20, 0.5f);
  if (objQingJieNieZi) StageExtension::SetHide(*objQingJieNieZi);
  co_await Clean(2, "5_erduo_qingli3", 0, 4.5f, 0.9f);
  Finish();
}

// Fades one dirt patch while the clip plays, recapturing the ear so that the close-up follows. It
// returns when the clip ends, not when the fade does.
Routine ErDuoQingXiTool::Clean(int patch, const char* clip, float fadeDelay, float fade, float every) {
  const auto& patches = _roleLayer->allErDuoNi;
  if (patch < static_cast<int>(patches.size()))
    if (Ref<SpriteRenderer> dirt = patches[static_cast<std::size_t>(patch)]) FadeTo(*dirt, 0, fade).SetDelay(fadeDelay);
  // The close-up shows the patch fading.
  const float first = fadeDelay > 0 ? fadeDelay : every;
  TimerExtension::StartTimer(
      this,
      [] {
        // The controller is looked up on each tick, so a tick that finds none does nothing.
        if (DogController* dog = DogController::Ins()) dog->RefreshErDuo();
      },
      first, 5, every);
  auto& audio = AudioMgr::Ins();
  // The sound loops, so it has to be stopped by hand once the clip is over.
  EffectSource* sound = soundCaErDuo ? audio.PlaySound(soundCaErDuo, 1, true) : nullptr;
  co_await _rigErDuo->PlayToEnd(0, clip);
  if (sound) audio.StopSound(sound);
}

void ErDuoQingXiTool::UnloadTool() {
  // Uses Ins() with a null check, as the controller may not be there when the tool is unloaded.
  if (DogController* dog = DogController::Ins(); dog && dog->objBG) dog->objBG->SetScale(3);
  BaseTool::UnloadTool();
}

void ErDuoQingXiTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("objXiErYe", objXiErYe)("allQingJieMian", allQingJieMian)("objQingJieNieZi", objQingJieNieZi)(
      "soundDiErYe", soundDiErYe)("soundCuoErDuo", soundCuoErDuo)("soundCaErDuo", soundCaErDuo);
}

}  // namespace velmo::Logic::Level2::HuLiTool
