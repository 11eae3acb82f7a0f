// The relaxing feather stroke that sweeps the last crumbs, and her happy sit-up.
#include "care/level07/Tools.h"
#include "caretools/guide/DotLine.h"
#include "caretools/paint/DrawableExt.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "framework/camera/GameCamera.h"
#include "framework/events/EventMgr.h"
#include "framework/rig/RigExtension.h"
#include "framework/screen/UIMgr.h"
#include "framework/timers/TimerMgr.h"
#include "screens/game/GameUI.h"

namespace velmo::Logic::Level7::HuLiTool {

VELMO_REGISTER(FangSongHuanJieTool);

namespace {

void HoldHint(bool on) {
  // A screen that is not loaded gives null, and so does the cast of a null pointer; the hint is
  // then skipped.
  if (auto* game = dynamic_cast<Logic::Global::UI::GameUI*>(UIMgr::Get("GameUI")))
    if (game->rigWuXianShou) game->rigWuXianShou->SetActive(on);
}

}  // namespace

void FangSongHuanJieTool::OnInit() {
  EarTool::OnInit();
  Owns(_audioSource);
  // The painter is not a field to be set: it is looked up on the tool's own node, and the check
  // below reports it when it is absent.
  _drawableExt = Ref<DrawableExt>(GetNode().Get<DrawableExt>());
  if (!_earController) return;
  earController& ear = *_earController;
  if (Lacks({{!_drawableExt, "a painter on the tool (DrawableExt)"},
             {!eMaoBang, "eMaoBang"},
             {!eMaoBang_ChuFaDian, "eMaoBang_ChuFaDian"},
             {!ear.Step7, "Step7"},
             {!ear.roleAnim, "roleAnim"},
             {!ear.erDaoAll, "erDaoAll"},
             {!ear.SuiSui, "SuiSui"},
             {ear.centerTransform.size() < 3 || !ear.centerTransform[1] || !ear.centerTransform[2],
              "three camera focuses (centerTransform)"},
             {ear.eMaoBangTransform.size() < 2 || !ear.eMaoBangTransform[0] || !ear.eMaoBangTransform[1],
              "the feather's two points (eMaoBangTransform)"},
             {!GameCamera::Ins(), "a game camera"}}))
    return;
  ear.Step7->SetActive(true);
  roleAnim = ear.roleAnim;
  erDaoAll = ear.erDaoAll;
  SuiSui = ear.SuiSui;
  _RoleCeLian = ear.roleCeLian;
  SetActive(_RoleCeLian, false);
  // The ear close-up stays off until Play has shown the first role clip.
  erDaoAll->SetActive(false);
  StartRoutine(Play());
}

// Swaps two views: roleAnim plays its first clip, erDaoAll replaces it for the painting, and
// roleAnim returns for the second clip. Each swap comes with a camera focus, on centerTransform[1]
// for the ear and [2] for the role.
Routine FangSongHuanJieTool::Play() {
  earController& ear = *_earController;
  GameCamera& cam = *GameCamera::Ins();
  cam.ResizeCamera(18, 0.5f, {}, Ease::OutQuad);
  co_await cam.FocusTo(*ear.centerTransform[2], 0.5f);
  DragTarget = eMaoBang;
  co_await roleAnim->PlayToEnd(0, "10_fangsong1");
  SetActive(_RoleCeLian, false);
  eMaoBang->SetActive(false);
  roleAnim->GetNode().SetActive(false);
  erDaoAll->SetActive(true);
  cam.ResizeCamera(18, 0.5f, {}, Ease::OutQuad);
  // A focus time of 0 jumps to the ear, because the view has just been swapped and there is
  // nothing to glide across.
  co_await cam.FocusTo(*ear.centerTransform[1], 0);
  eMaoBang->SetActive(true);
  eMaoBang->SetWorldTurn(180);
  // The feather starts at point 0 and slides to point 1. The slide is not awaited, so dragging and
  // the hint are enabled while it runs.
  eMaoBang->SetWorldPosition(ear.eMaoBangTransform[0]->WorldPosition());
  MoveTo(*eMaoBang, ear.eMaoBangTransform[1]->WorldPosition(), 0.3).OwnedBy(*this);
  IsCanDrag = true;
  HoldHint(true);
  _audioSource.Ready(audioClip);
  timerID = StartProgressTimer(*_drawableExt);
  DotLine::LoadDotLineRect(SuiSui->GetNode(), false, 1);
  // The routine waits here until the painting is done. Meanwhile the two callbacks start and stop
  // the sound and the per-frame check in Update.
  co_await Paint(*_drawableExt, *SuiSui, *eMaoBang_ChuFaDian,
                 {.mouseDownCb = [this] { OnPress(); },
                  .mouseUpCb =
                      [this] {
                        _isStartPressCheck = false;
                        _audioSource.Pause();
                      }});
  // The check and the sound are stopped again here, so the end of the painting does not depend on
  // a release having come first.
  _isStartPressCheck = false;
  _audioSource.Pause();
  if (SuiSui) SuiSui->GetNode().SetActive(false);
  HoldHint(false);
  DotLine::Unload();
  TimerMgr::EndTimer(timerID);
  EventMgr::Notify(EGameUI::HideProgress);
  // Dragging is off before the feather slides back, so the finger and the tween do not both move
  // it.
  IsCanDrag = false;
  co_await MoveTo(*eMaoBang, ear.eMaoBangTransform[0]->WorldPosition(), 0.3).OwnedBy(*this);
  roleAnim->GetNode().SetActive(true);
  eMaoBang->SetActive(false);
  erDaoAll->SetActive(false);
  cam.ResizeCamera(18, 0.5f, {}, Ease::OutQuad);
  co_await cam.FocusTo(*ear.centerTransform[2], 0.5f);
  // done lives in the routine's own frame and the callback holds a reference to it. The rig is a
  // separate object that may call back later, so the callback tests self before it writes.
  Ref<FangSongHuanJieTool> self(*this);
  bool done = false;
  RigExtension::SetAnimation(*roleAnim, "10_fangsong2", false, 1, [&done, self] {
    if (self) done = true;
  });
  co_await WaitUntil([&done] { return done; });
  roleAnim->Play(0, "0_daiji", false);
  After(0.3, [this] {
    Finish();
    // The stage stays up until the next step starts; only then do Step7 go off and the main rig
    // come on.
    OnLeave([this] {
      _audioSource.Pause();
      if (!_earController) return;
      earController& e = *_earController;
      SetActive(e.Step7, false);
      if (Role7Controller* role = Role7Controller::Ins(); role && role->mainRig)
        role->mainRig->GetNode().SetActive(true);
      // Only these two parts return here, and a shorter list is accepted. The whole of allList
      // comes back in Role7Controller::Resetear.
      for (std::size_t i : {std::size_t{4}, std::size_t{5}})
        if (i < e.allList.size()) SetActive(e.allList[i], true);
    });
  });
}

// Each press shows more of the crumbs the feather has gathered.
void FangSongHuanJieTool::OnPress() {
  _isStartPressCheck = true;
  _audioSource.Resume();
  if (!eMaoBang_SuiSui) return;
  eMaoBang_SuiSui->GetNode().SetActive(true);
  glm::vec4 c = eMaoBang_SuiSui->color;
  // Each press adds to the colour already there, so the effect builds up: from an alpha of 0, the
  // first press gives 0.5 and the second 1.
  eMaoBang_SuiSui->color = glm::vec4(c.x + 1, c.y + 1, c.z + 1, c.w + 0.5f);
}

void FangSongHuanJieTool::Update(float dt) {
  EarTool::Update(dt);
  if (!_isStartPressCheck) return;
  // A release over a control is not the painting's: the finger is up all the same.
  if (!Input::Get().GetPointer().down) {
    _isStartPressCheck = false;
    _audioSource.Pause();
    return;
  }
  if (!eMaoBang || !SuiSui) return;
  // The rectangle is loaded again on each frame of a press, and its line's points then serve as
  // the corners for KeepInBox. With no line there is no limit to apply.
  DotLine::LoadDotLineRect(SuiSui->GetNode(), false, 1);
  const LineRenderer* line = DotLine::Line();
  if (!line) return;
  eMaoBang->SetWorldPosition(KeepInBox(eMaoBang->WorldPosition(), line->points));
}

void FangSongHuanJieTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("eMaoBang", eMaoBang)("eMaoBang_SuiSui", eMaoBang_SuiSui)("eMaoBang_ChuFaDian", eMaoBang_ChuFaDian)("audioClip",
                                                                                                        audioClip);
}

}  // namespace velmo::Logic::Level7::HuLiTool
