/*
 * Turns the configured order of care level ids into the list of levels and keeps an unlock flag
 * per position, plus their total, in the save. OnInit has to run before UnlockNextLevel, which
 * looks up the running level in that list. The flags belong to positions and not to level ids, so
 * after a change of the configured order they apply to whichever levels now stand there.
 */
#include "screens/models/CareLevelDataModel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/data/TypedPrefs.h"
#include "screens/models/ModelHooks.h"
#include "screens/models/ModelStore.h"

namespace velmo::Logic::Global::UI {

using CareLevelDataModel = HomePageUI::CareLevelDataModel;
using LevelParam = HomePageUI::LevelParam;

namespace {

// Row order matters: OnInit takes the row at id - 1, so id 4 reads the fourth row, and a row's
// first number must equal its place counted from 1.
const std::vector<LevelParam> kLevels{
    {1, "ID_1", "ID_2", 2},    {2, "ID_3", "ID_4", 5},       {3, "ID_13", "ID_14", 6},     {4, "ID_28", "ID_29", 7},
    {5, "ID_30", "ID_31", 10}, {6, "ID_32", "ID_33", 14},    {7, "ID_43", "ID_44", 11},    {8, "ID_52", "ID_53", 15},
    {9, "ID_54", "ID_55", 17}, {10, "ID_265", "ID_266", 18}, {11, "ID_279", "ID_280", 16},
};

std::string UnlockKey(int levelIndex) { return "LevelUnlockState_" + std::to_string(levelIndex); }

}  // namespace

void CareLevelDataModel::OnInit() {
  std::vector<LevelParam> ordered;
  for (const int id : LevelOrder()) {
    if (id < 1 || id > static_cast<int>(kLevels.size())) {
      log::Error("CareGameOrder: no care level {}", id);
      continue;
    }
    ordered.push_back(kLevels[static_cast<std::size_t>(id - 1)]);
  }
  // The finished list replaces the old one, so a repeated call does not append the levels twice.
  allLevelParam = std::move(ordered);
}

const std::vector<int>& CareLevelDataModel::LevelOrder() { return models::Config().CareGameOrder; }

bool CareLevelDataModel::GetLevelUnlockState(int levelIndex) {
  return levelIndex == 0 || TypedPrefs::GetBool(UnlockKey(levelIndex), false);
}

void CareLevelDataModel::SetLevelUnlock(int levelIndex) {
  // Without this return a repeated unlock, or one of position 0, would raise the total again.
  if (GetLevelUnlockState(levelIndex)) return;
  TotalUnlockLevelNum(TotalUnlockLevelNum() + 1);
  TypedPrefs::SetBool(UnlockKey(levelIndex), true);
}

int CareLevelDataModel::TotalUnlockLevelNum() { return models::Store().GetInt("TotalUnlockLevelNum"); }
void CareLevelDataModel::TotalUnlockLevelNum(int value) { models::Store().SetInt("TotalUnlockLevelNum", value); }

void CareLevelDataModel::UnlockNextLevel() {
  const RunningModule running = ModelHooks::Running();
  if (!running.isCare) return;
  const auto it = std::find_if(allLevelParam.begin(), allLevelParam.end(),
                               [&](const LevelParam& p) { return p.moduleIndex == running.roleIndex; });
  // A running level that is not in the list gives -1, so the call below asks for position 0, which
  // is already unlocked, and nothing changes. A level found at position 3 unlocks position 4.
  const int position = it == allLevelParam.end() ? -1 : static_cast<int>(it - allLevelParam.begin());
  SetLevelUnlock(position + 1);
}

}  // namespace velmo::Logic::Global::UI
