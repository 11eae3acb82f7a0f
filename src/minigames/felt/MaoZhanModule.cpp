/*
 * Drives one run of the felt game, from its screen opening to its teardown. Loading registers the
 * reset and hint handlers and opens the game screen; only when that screen is up are the camera
 * and LevelHolder prepared and the base told that loading has finished. Starting a level hands its
 * index to LevelHolder one frame later, behind a touch mask. A win shows the win screen over the
 * figure and stores the progress. Unloading also destroys the objects that outlive the game's
 * scenes, so nothing of them is left for the next game.
 */
#include "minigames/felt/MaoZhanModule.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/camera/GameCamera.h"
#include "framework/events/EventMgr.h"
#include "framework/module/ModuleMgr.h"
#include "framework/res/ResMgr.h"
#include "framework/screen/UIMgr.h"
#include "framework/util/UtilScreen.h"
#include "minigames/felt/Config.h"
#include "minigames/felt/LevelHolder.h"
#include "minigames/felt/PrickMakerMain.h"
#include "screens/models/LevelState.h"
#include "screens/models/MiniGameDataModel.h"
#include "screens/reward/WinUI.h"

namespace velmo::Logic::MaoZhan {

VELMO_MODULE(MaoZhanModule, "MaoZhan", ModuleType::MiniGame);

using Global::UI::LevelListUI::LevelState;
using Global::UI::PackMasterGameUI::MiniGameDataModel;

// Answers 0, the first index, while no LevelHolder exists.
int MaoZhanModule::CurLevelIndex() const {
  const LevelHolder* holder = LevelHolder::Ins();
  return holder ? holder->CurLevelIndex : 0;
}

void MaoZhanModule::OnLoad(const ModuleAttribute& attribute, const ArgTuple& tuple) {
  MiniGameBaseModule::OnLoad(attribute, tuple);
  // Set after the base's OnLoad, so nothing the base does there can overwrite it.
  IsRandomBg = false;
}

void MaoZhanModule::OnLoadFinished(const ArgTuple& tuple) {
  EventExtension::RegHandler(*this, EGameLife::OnGameReset,
                             EventHandler::Bind(this, "OnGameReset", [this](const ArgTuple*) { OnGameReset(); }));
  EventExtension::RegHandler(
      *this, MiniGameHint::OnClickHintBtn,
      EventHandler::Bind(this, "OnClickHintBtn", [this](const ArgTuple* obj) { OnClickHintBtn(obj); }));
  // The callback keeps its own copy, because the caller's tuple may be gone by the time the screen
  // is open.
  const ArgTuple args = tuple;
  UIMgr::Open("MaoZhanGameUI", {}, [this, args](BaseUI&) {
    if (GameCamera* camera = GameCamera::Ins()) {
      camera->FocusReset(0);
      camera->ResizeCamera(2.5f, 0);
    }
    if (LevelHolder* holder = LevelHolder::Ins()) holder->OnInit();
    // Called last and from inside the callback: whatever the base starts here finds the screen
    // open, the camera reset and LevelHolder initialised.
    MiniGameBaseModule::OnLoadFinished(args);
  });
}

void MaoZhanModule::OnGameStart(const ArgTuple& obj) {
  MiniGameBaseModule::OnGameStart(obj);
  const int levelIndex = obj.Get<int>(0);
  Util::OpenRayMask();
  // The mask opened above covers the frame of waiting. It is closed even when there is no
  // LevelHolder, otherwise touches would stay blocked.
  Engine::Get().timers.NextFrame(*this, [levelIndex] {
    if (LevelHolder* holder = LevelHolder::Ins()) holder->StartLevel(levelIndex);
    Util::CloseRayMask();
  });
}

void MaoZhanModule::OnGameWin(const ArgTuple&) {
  UIMgr::Open("WinUI", {}, [](BaseUI& ui) {
    // The finished figure stays in sight behind the win screen.
    auto* win = dynamic_cast<Global::UI::WinUI::WinUI*>(&ui);
    if (!win) return;
    if (win->imgBg) win->imgBg->color = glm::vec4(0);
    // The child count is tested first because Child(0) needs a child to return. The label turns
    // black at 60/255, about 24% opacity.
    if (win->btnNextLevel && win->btnNextLevel->GetNode().ChildCount() > 0)
      if (auto* label = win->btnNextLevel->GetNode().Child(0).Get<Text>()) label->color = {0, 0, 0, 60.0f / 255};
  });
  const int levelIndex = MiniGameDataModel::CurLevelIndex();
  MiniGameDataModel::SetLevelState(levelIndex, LevelState::Passed);
  // Only a locked successor is raised. Winning level 3 marks 3 as passed and takes 4 from locked
  // to unlocked; on a replay, a level 4 already passed keeps its state.
  if (MiniGameDataModel::GetLevelState(levelIndex + 1) == LevelState::Locked)
    MiniGameDataModel::SetLevelState(levelIndex + 1, LevelState::UnLocked);
}

void MaoZhanModule::OnGameReset() {
  // Clears the play scene at once; what the game keeps across scenes stays.
  ResMgr::LoadEmptyScene();
}

void MaoZhanModule::OnClickHintBtn(const ArgTuple* obj) {
  PrickMakerMain* main = PrickMakerMain::Ins();
  if (!main) return;
  main->AllDragItemAutoFlyInBody();
  // Both the event's arguments and the callback in them are optional, so a null tuple or an empty
  // function simply means there is nothing to call.
  const auto* action = obj ? obj->Find<std::function<void()>>(0) : nullptr;
  // The finish flag is read after the parts were sent flying; the caller's action runs only if the
  // game is in its finish stage.
  if (main->finish && action && *action) (*action)();
}

void MaoZhanModule::OnUnload() {
  MiniGameBaseModule::OnUnload();
  UIMgr::Close("MaoZhanGameUI");
  if (GameCamera* camera = GameCamera::Ins()) camera->GetNode().SetActive(true);
  // What the game kept across its scenes ends with it.
  for (Component* kept : {static_cast<Component*>(LevelHolder::Ins()), static_cast<Component*>(Config::Ins())}) {
    // Casting a null singleton pointer gives null again, so a holder that was never created is
    // skipped here.
    if (!kept) continue;
    // Climbs to the topmost ancestor, since destroying the component's own node alone would leave
    // its parents and siblings behind.
    Node* root = &kept->GetNode();
    while (root->Parent()) root = root->Parent();
    root->Destroy();
  }
}

}  // namespace velmo::Logic::MaoZhan
