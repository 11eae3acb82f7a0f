/*
 * Runs the packing minigame as a module: starting a game loads the level and, once its root
 * arrives, initialises the holder, sizes the camera and sets the background. The current level
 * index is read from the live LevelHolder, or is 0 without one.
 */
#include "minigames/packing/PackMasterModule.h"

#include "framework/camera/GameCamera.h"
#include "framework/events/EventMgr.h"
#include "framework/module/ModuleMgr.h"
#include "framework/screen/UIMgr.h"
#include "minigames/LevelKit.h"
#include "minigames/packing/LevelHolder.h"

namespace velmo::Logic::PackMaster {

VELMO_MODULE(PackMasterModule, "PackMaster", ModuleType::MiniGame);

int PackMasterModule::CurLevelIndex() const {
  const LevelHolder* holder = LevelHolder::Ins();
  return holder ? holder->CurLevelIndex() : 0;
}

void PackMasterModule::OnLoadFinished(const ArgTuple& tuple) {
  MiniGameBaseModule::OnLoadFinished(tuple);
  LevelKit::OpenHintOnRequest(*this);
}

void PackMasterModule::OnGameStart(const ArgTuple& obj) {
  MiniGameBaseModule::OnGameStart(obj);
  const int levelIndex = ClampedLevel(obj);
  LevelKit::LoadLevel(*this, SceneName(), GetConfigLevelIndex(levelIndex), levelIndex, [this](Node& root) {
    if (auto* holder = root.Get<LevelHolder>()) holder->OnInit();
    if (GameCamera* camera = GameCamera::Ins()) {
      camera->FocusReset(0);
      const auto* editor = root.Get<LevelEditor>();
      // The fallback of 15 equals LevelEditor's own default, so a root without that component is
      // framed alike.
      camera->ResizeCamera(static_cast<float>(editor ? editor->cameraSize : 15), 0);
    }
    RandomGameBg();
  });
}

}  // namespace velmo::Logic::PackMaster
