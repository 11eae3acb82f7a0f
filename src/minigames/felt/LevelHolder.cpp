/*
 * Takes a level index to the play scene in fixed steps: look up the model number, hand the model's
 * name to the room hall's manager, wait for the lists in Config, then load the scene. Any step
 * that fails is logged here or by Config and ends in LeaveForHub.
 */
#include "minigames/felt/LevelHolder.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "framework/config/ConfigMgr.h"
#include "framework/module/ModuleMgr.h"
#include "framework/res/ResMgr.h"
#include "minigames/felt/Config.h"
#include "minigames/felt/RoomHall.h"

namespace velmo::Logic::MaoZhan {

VELMO_REGISTER(LevelHolder);

namespace {
constexpr std::size_t kFeltRow = 3;  // game id 4
}

std::vector<int> LevelHolder::_levelList() const {
  const auto& orders = ConfigMgr::Ins().ConfigModel.MiniGameLevelOrder;
  // A configuration with too few rows gives an empty list, which StartLevel turns into a return to
  // the hub.
  return orders.size() > kFeltRow ? orders[kFeltRow] : std::vector<int>{};
}

void LevelHolder::OnInit() {
  Node* root = &GetNode();
  while (root->Parent()) root = root->Parent();
  GetNode().GetWorld().KeepAcrossScenes(*root);
}

void LevelHolder::StartLevel(int levelIndex) {
  const std::vector<int> list = _levelList();
  if (list.empty()) {
    log::Error("felt game: the configuration lists no felt levels");
    LeaveForHub();
    return;
  }
  // With 12 levels, index 15 becomes 11 and -1 becomes 0. The empty list had to be ruled out
  // above, since clamp needs an upper bound not below the lower.
  CurLevelIndex = std::clamp(levelIndex, 0, static_cast<int>(list.size()) - 1);
  RoomHallManager* hall = RoomHallManager::Ins();
  if (!hall) {
    log::Error("felt game: no room hall in the game's scene");
    LeaveForHub();
    return;
  }
  // A list entry of 7 selects "Y7".
  hall->curLatticeSelect = "Y" + std::to_string(list[static_cast<std::size_t>(CurLevelIndex)]);
  hall->DesTroyRoomHall();
  Config* config = Config::Ins();
  if (!config) {
    log::Error("felt game: no settings object in the game's scene");
    LeaveForHub();
    return;
  }
  config->WhenLoaded(
      *this,
      [] {
        ResMgr::LoadSceneAsync("MaoZhanGame", nullptr, nullptr, [] {
          log::Error("felt game: the play scene could not be built");
          LeaveForHub();
        });
      },
      [] { LeaveForHub(); });
}

void LeaveForHub() {
  if (ModuleMgr::Ins().CurModule()) ModuleMgr::Ins().UnloadCurModule(false);
}

}  // namespace velmo::Logic::MaoZhan
