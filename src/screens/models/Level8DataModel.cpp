/*
 * Maps the carpet level's progress to save keys, some fixed and some built from a name. A getter
 * and its setter spell the same key separately, so both must change together, and a changed key no
 * longer finds progress already saved.
 */
#include "screens/models/Level8DataModel.h"

#include "framework/data/TypedPrefs.h"
#include "screens/models/ModelStore.h"

namespace velmo::Logic::Level8 {

// The default is -1 because 0 is a real carpet number here.
int Level8DataModel::FinishCount() { return models::Store().GetInt("DiTanFinishCount", -1); }
void Level8DataModel::FinishCount(int value) { models::Store().SetInt("DiTanFinishCount", value); }
int Level8DataModel::FinishCountMiniGame() { return models::Store().GetInt("DiTanFinishCount_MiniGame", -1); }
void Level8DataModel::FinishCountMiniGame(int value) { models::Store().SetInt("DiTanFinishCount_MiniGame", value); }
int Level8DataModel::CurDiTanUnlockLevelIndex() { return models::Store().GetInt("diTan_CurUnlockLevelIndex"); }

void Level8DataModel::CurDiTanUnlockLevelIndex(int value) {
  models::Store().SetInt("diTan_CurUnlockLevelIndex", value);
}

bool Level8DataModel::MeansOfEntryDiTan() { return TypedPrefs::GetBool("MeansOfEntryDiTan", false); }
void Level8DataModel::MeansOfEntryDiTan(bool value) { TypedPrefs::SetBool("MeansOfEntryDiTan", value); }

// The name is appended to the prefix: carpet "3" is stored under "DiTanStateSave_3".
int Level8DataModel::GetDiTanStateSave(std::string_view name) {
  return models::Store().GetInt(std::string("DiTanStateSave_").append(name));
}

void Level8DataModel::SetDiTanStateSave(std::string_view name, int value) {
  models::Store().SetInt(std::string("DiTanStateSave_").append(name), value);
}

ToolUnlockState Level8DataModel::GetToolIsUnLock(std::string_view name) {
  // The stored number is cast without a range check, and the numbers of ToolUnlockState live on in
  // saves, so existing ones must keep their meaning.
  return static_cast<ToolUnlockState>(models::Store().GetInt(std::string("DiTanUnLockState_").append(name)));
}

void Level8DataModel::SetToolUnlock(std::string_view name, ToolUnlockState num) {
  models::Store().SetInt(std::string("DiTanUnLockState_").append(name), static_cast<int>(num));
}

}  // namespace velmo::Logic::Level8
