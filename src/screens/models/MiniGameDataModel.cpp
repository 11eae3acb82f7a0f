/*
 * Turns the configured ids into the lists of mini games and makeup customers, and keeps each mini
 * game's level progress in the save. OnInit fills both lists; until it has run, AllGameParam is
 * empty and roleList holds the built-in ten. Level methods that go through Scene ask ModelHooks
 * which module runs and put its scene name in front of their save keys, so equal level numbers of
 * two mini games stay apart. When no mini game runs they log, answer 0 or Locked, and write
 * nothing.
 */
#include "screens/models/MiniGameDataModel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/data/StarBalance.h"
#include "framework/data/TypedPrefs.h"
#include "framework/events/EventMgr.h"
#include "screens/models/ModelHooks.h"
#include "screens/models/ModelStore.h"

namespace velmo::Logic::Global::UI::PackMasterGameUI {
namespace {

// MakeUp is game number 5 in AllGames and level lists are stored at number minus 1, so this index
// has to move along with that table.
constexpr int kMakeUpListIndex = 4;  // the fifth level list orders the makeup customers

// Configured customer ids are positions in this table counted from 1 (id 3 is "juese_11"), so
// reordering it changes which customer an id means.
const std::vector<std::string> kInitialRoles{"juese_15", "juese_16", "juese_11", "juese_18", "juese_02",
                                             "juese_04", "juese_13", "juese_14", "juese_20", "juese_24"};

// Scene "MakeUp" and level 3 give "MakeUpLevelState_3". The text is a save key: a different
// spelling would lose the stored progress.
std::string LevelStateKey(const std::string& scene, int levelIndex) {
  return scene + "LevelState_" + std::to_string(levelIndex);
}

}  // namespace

// Copies kInitialRoles during static initialisation, which works because that table is defined
// earlier in the same source file.
std::vector<std::string> MiniGameDataModel::roleList = kInitialRoles;

// A game's position here plus 1 is its number, used by MiniGameOrder, GetGameID and the choice of
// level list. Append new games at the end, or the existing numbers shift.
const std::vector<GameParam>& MiniGameDataModel::AllGames() {
  static const std::vector<GameParam> games{
      {"PackMaster", "ID_40", "ID_42"}, {"StorageStory", "ID_45", "ID_46"}, {"BaleGame", "ID_48", "ID_46"},
      {"MaoZhan", "ID_49", "ID_46"},    {"MakeUp", "ID_165", "ID_46"},      {"diTan", "ID_186", "ID_46"},
  };
  return games;
}

void MiniGameDataModel::OnInit() {
  const auto& roles = kInitialRoles;
  const ConfigModel& config = models::Config();
  std::vector<GameParam> games;
  for (const int id : config.MiniGameOrder) {
    // Ids count from 1, so with six games 0 and 7 are both refused. A repeated id is kept and
    // lists its game twice.
    if (id < 1 || id > static_cast<int>(AllGames().size())) {
      log::Error("MiniGameOrder: no mini game {}", id);
      continue;
    }
    games.push_back(AllGames()[static_cast<std::size_t>(id - 1)]);
  }
  AllGameParam = std::move(games);

  // The list at index 4 exists only from five lists up. Without it all ten customers stay in table
  // order, while a list that is present but empty leaves roleList empty.
  if (config.MiniGameLevelOrder.size() <= kMakeUpListIndex) {
    log::Error("MiniGameLevelOrder: no list of makeup customers");
    roleList = roles;
    return;
  }
  std::vector<std::string> ordered;
  for (const int id : config.MiniGameLevelOrder[kMakeUpListIndex]) {
    if (id < 1 || id > static_cast<int>(roles.size())) {
      log::Error("MiniGameLevelOrder: no makeup customer {}", id);
      continue;
    }
    ordered.push_back(roles[static_cast<std::size_t>(id - 1)]);
  }
  roleList = std::move(ordered);
}

int MiniGameDataModel::CurTotalStarCount() { return StarBalance::Get(); }

// Takes the new total, not a gain: StarCountUp reads the balance, adds its amount and writes the
// sum back.
void MiniGameDataModel::CurTotalStarCount(int value) { StarBalance::Set(value); }
int MiniGameDataModel::ShownStarCount() { return StarBalance::Shown(); }

int MiniGameDataModel::CurLevelIndex() { return ModelHooks::Running().levelIndex; }

int MiniGameDataModel::GetGameID(std::string_view moduleKey) {
  const auto& games = AllGames();
  const auto it =
      std::find_if(games.begin(), games.end(), [&](const GameParam& g) { return g.moduleKey == moduleKey; });
  if (it == games.end()) {
    log::Error("BaseModule.MiniGameId错误: {}", moduleKey);
    return 0;
  }
  return static_cast<int>(it - games.begin()) + 1;
}

int MiniGameDataModel::GetModuleTotalLevelCount(std::string_view moduleKey) {
  const int id = GetGameID(moduleKey);
  if (id == 0) return 0;
  const auto& orders = models::Config().MiniGameLevelOrder;
  // Number 6 needs six configured lists, since its list sits at index 5.
  if (static_cast<std::size_t>(id) > orders.size()) {
    log::Error("MiniGameLevelOrder: no level list for {}", moduleKey);
    return 0;
  }
  return static_cast<int>(orders[static_cast<std::size_t>(id - 1)].size());
}

std::string MiniGameDataModel::Scene(std::string_view asking) {
  RunningModule running = ModelHooks::Running();
  if (!running.isMiniGame || running.sceneName.empty()) {
    log::Error("MiniGameDataModel.{}: no mini game is running", asking);
    return {};
  }
  // The name is a member of a local struct, which a plain return would copy; the move hands it
  // over instead.
  return std::move(running.sceneName);
}

int MiniGameDataModel::CurGameTotalLevelCount() {
  const std::string scene = Scene("CurGameTotalLevelCount");
  return scene.empty() ? 0 : GetModuleTotalLevelCount(scene);
}

LevelState MiniGameDataModel::GetLevelState(int levelIndex) {
  const std::string scene = Scene("GetLevelState");
  if (scene.empty()) return LevelState::Locked;
  // The stored number is cut to 16 bits before it becomes a state, so 65537 would read as 1.
  const auto state =
      static_cast<LevelState>(static_cast<std::int16_t>(models::Store().GetInt(LevelStateKey(scene, levelIndex))));
  if (state != LevelState::Locked) return state;
  if (levelIndex != 0) return LevelState::Locked;
  // Only level 0 opens itself. Going through SetLevelState also stores 0 as the unlock index, and
  // the state is then read back from the save.
  SetLevelState(0, LevelState::UnLocked);
  return static_cast<LevelState>(static_cast<std::int16_t>(models::Store().GetInt(LevelStateKey(scene, 0))));
}

void MiniGameDataModel::SetLevelState(int levelIndex, LevelState levelState) {
  const std::string scene = Scene("SetLevelState");
  if (scene.empty()) return;
  models::Store().SetInt(LevelStateKey(scene, levelIndex), static_cast<int>(levelState));
  if (levelState == LevelState::UnLocked) CurUnlockLevelIndex(levelIndex);
}

int MiniGameDataModel::CurUnlockLevelIndex() {
  const std::string scene = Scene("CurUnlockLevelIndex");
  return scene.empty() ? 0 : models::Store().GetInt(scene + "_CurUnlockLevelIndex");
}

void MiniGameDataModel::CurUnlockLevelIndex(int value) {
  const std::string scene = Scene("CurUnlockLevelIndex");
  if (scene.empty()) return;
  // With 12 levels, 15 is stored as 12 and -1 as 0. A game without a level list has a count of 0,
  // so any value becomes 0.
  models::Store().SetInt(scene + "_CurUnlockLevelIndex", std::min(std::max(value, 0), CurGameTotalLevelCount()));
}

bool MiniGameDataModel::CurLevelIsGetStar() { return false; }

void MiniGameDataModel::CurLevelIsGetStar(bool value) {
  const std::string scene = Scene("CurLevelIsGetStar");
  if (scene.empty()) return;
  TypedPrefs::SetBool(scene + "_CurLevelIsGetStar_" + std::to_string(CurLevelIndex()), value);
}

// The counters from here on carry no scene name in their keys: all mini games share them, and they
// work with none running.
int MiniGameDataModel::CurPlayCount() { return models::Store().GetInt("CurPlayCount"); }
void MiniGameDataModel::CurPlayCount(int value) { models::Store().SetInt("CurPlayCount", value); }
int MiniGameDataModel::CurPlayMiniGameCount() { return models::Store().GetInt("CurPlayMiniGameCount"); }
void MiniGameDataModel::CurPlayMiniGameCount(int value) { models::Store().SetInt("CurPlayMiniGameCount", value); }
int MiniGameDataModel::CurRemindHintCount() { return models::Store().GetInt("CurRemaindHintCount"); }

void MiniGameDataModel::CurRemindHintCount(int value) {
  models::Store().SetInt("CurRemaindHintCount", value);
  // Sent after the write, so a listener that reads the count gets the new value.
  EventMgr::Notify(EPackMaster::OnChangedRemaindHintCount);
}

int MiniGameDataModel::IsEnterMiniGame() { return models::Store().GetInt("IsEnterMiniGameNum"); }
void MiniGameDataModel::IsEnterMiniGame(int value) { models::Store().SetInt("IsEnterMiniGameNum", value); }

const TicketsData& MiniGameDataModel::TicketsConfig() { return models::Config().TicketsData; }

int MiniGameDataModel::RemaindAddMiniGameStarNum() {
  // The date is part of the key, so the first read of a new day finds no entry and falls back to
  // the limit. Reading does not store that limit.
  return models::Store().GetInt(models::TodayKey("_RemaindAddMiniGameStarNumTimes"),
                                TicketsConfig().rewardAddStarTimesLimit);
}

void MiniGameDataModel::RemaindAddMiniGameStarNum(int value) {
  models::Store().SetInt(models::TodayKey("_RemaindAddMiniGameStarNumTimes"), value);
}

}  // namespace velmo::Logic::Global::UI::PackMasterGameUI
