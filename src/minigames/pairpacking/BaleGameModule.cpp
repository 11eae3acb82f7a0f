/*
 * Starts a pair-packing level and keeps the two preferences that LevelHolder reads to decide on
 * the guide. The camera is set to 20 before loading, and the loaded level may then ask for another
 * size.
 */
#include "minigames/pairpacking/BaleGameModule.h"

#include "engine/Engine.h"
#include "engine/storage/Preferences.h"
#include "framework/camera/GameCamera.h"
#include "framework/module/ModuleMgr.h"
#include "minigames/LevelKit.h"
#include "minigames/pairpacking/LevelHolder.h"

namespace velmo::Logic::LittleGame::BaleGame {

using PackMaster::MiniGameBaseModule;
namespace LevelKit = PackMaster::LevelKit;

VELMO_MODULE(BaleGameModule, "BaleGame", ModuleType::MiniGame);

int BaleGameModule::CurLevelIndex() const {
  const LevelHolder* holder = LevelHolder::Ins();
  return holder ? holder->CurLevelIndex() : 0;
}

void BaleGameModule::OnGameStart(const ArgTuple& obj) {
  MiniGameBaseModule::OnGameStart(obj);
  // Stored before the count is raised: the first start writes 0, which makes LevelHolder show the
  // guide, and the second writes 1.
  if (auto* prefs = Engine::Get().Find<Preferences>()) prefs->SetInt("isFirstPlayBaleGame", isPlayBaleGameNum);
  ++isPlayBaleGameNum;
  if (GameCamera* camera = GameCamera::Ins()) camera->ResizeCamera(20, 0);
  const int levelIndex = ClampedLevel(obj);
  LevelKit::LoadLevel(*this, SceneName(), GetConfigLevelIndex(levelIndex), levelIndex, [](Node& root) {
    const auto* editor = root.Get<Level3Editor>();
    if (GameCamera* camera = GameCamera::Ins(); camera && editor && editor->cameraSize != 20)
      camera->ResizeCamera(static_cast<float>(editor->cameraSize), 0.5f);
    if (auto* holder = root.Get<LevelHolder>()) holder->OnInit();
  });
}

void BaleGameModule::OnGameWin(const ArgTuple& obj) {
  MiniGameBaseModule::OnGameWin(obj);
  // LevelHolder asks only whether this key exists; once it does, the guide hands are no longer
  // shown.
  if (CurLevelIndex() == 0)
    if (auto* prefs = Engine::Get().Find<Preferences>()) prefs->SetInt("BaleGame_FinishLevel1", 1);
}

}  // namespace velmo::Logic::LittleGame::BaleGame
