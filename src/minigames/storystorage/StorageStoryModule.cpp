/*
 * Loads the chosen level for the storage-story game and, once its root node is there, closes the
 * game UI, starts the level's GameUpdate and frames the camera.
 */
#include "minigames/storystorage/StorageStoryModule.h"

#include "framework/camera/GameCamera.h"
#include "framework/events/EventMgr.h"
#include "framework/module/ModuleMgr.h"
#include "framework/screen/UIMgr.h"
#include "minigames/LevelKit.h"
#include "minigames/storystorage/GameUpdate.h"

namespace velmo::Logic::LittleGame::DragDemo {

using PackMaster::MiniGameBaseModule;
namespace LevelKit = PackMaster::LevelKit;

VELMO_MODULE(StorageStoryModule, "StorageStory", ModuleType::MiniGame);

int StorageStoryModule::CurLevelIndex() const {
  const GameUpdate* game = GameUpdate::Ins();
  // With no level loaded there is no GameUpdate instance, and the index falls back to 0.
  return game ? game->CurLevelIndex() : 0;
}

void StorageStoryModule::OnLoadFinished(const ArgTuple& tuple) {
  MiniGameBaseModule::OnLoadFinished(tuple);
  LevelKit::OpenHintOnRequest(*this);
}

void StorageStoryModule::OnGameStart(const ArgTuple& obj) {
  MiniGameBaseModule::OnGameStart(obj);
  const int levelIndex = ClampedLevel(obj);
  LevelKit::LoadLevel(*this, SceneName(), GetConfigLevelIndex(levelIndex), levelIndex, [](Node& root) {
    UIMgr::Close("GameUI");
    GameCamera* camera = GameCamera::Ins();
    if (camera) camera->FocusReset(0);
    // OnInit reads the camera height for the move-in, so it works with the height from before
    // ResizeCamera.
    if (auto* game = root.Get<GameUpdate>()) game->OnInit();
    const auto* editor = root.Get<Level2Editor>();
    // A level without a Level2Editor gets 20, the same as that field's default.
    if (camera) camera->ResizeCamera(static_cast<float>(editor ? editor->cameraSize : 20), 0);
  });
}

}  // namespace velmo::Logic::LittleGame::DragDemo
