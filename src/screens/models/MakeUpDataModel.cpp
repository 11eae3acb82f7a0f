/*
 * Reads and writes the make-up progress in the save under keys built from a prefix, a role name
 * and, for the make-up itself, a step. A step has two entries, a list of numbers and a single
 * current number, which the getters and setters handle separately. ClearRoleCardProgress removes
 * both for the known steps, while the role's task, schedule and state entries remain.
 */
#include "screens/models/MakeUpDataModel.h"

#include <fmt/format.h>

#include "framework/data/TypedPrefs.h"
#include "screens/models/ModelStore.h"

namespace velmo::MakeUp::Data {
namespace {

std::string RoleKey(std::string_view prefix, std::string_view role) { return fmt::format("{}{}", prefix, role); }
// Role "juese_15" with step "a" gives "RoleMakeup_juese_15_a". The writers, the readers and the
// clearing share this helper, so they cannot drift apart.
std::string PickedKey(std::string_view role, std::string_view step) {
  return fmt::format("RoleMakeup_{}_{}", role, step);
}
// The prefix differs from the one above so that the single number and the list of the same step do
// not overwrite each other.
std::string CurrentKey(std::string_view role, std::string_view step) {
  return fmt::format("RoleCurMakeup_{}_{}", role, step);
}

}  // namespace

// Until a role has been saved, callers get "juese_15", so they need no case for a missing name.
std::string MakeUpDataModel::SaveMakeUpRoleName() { return models::Store().GetString("MakeUpRoleName", "juese_15"); }
void MakeUpDataModel::SaveMakeUpRoleName(std::string_view value) { models::Store().SetString("MakeUpRoleName", value); }
int MakeUpDataModel::SaveCurMakeUpRoleLevelCount() { return models::Store().GetInt("CurMakeUpRoleLevelCount", -1); }

void MakeUpDataModel::SaveCurMakeUpRoleLevelCount(int value) {
  models::Store().SetInt("CurMakeUpRoleLevelCount", value);
}

void MakeUpDataModel::SetRoleMakeup(std::string_view jueseName, std::string_view name, const std::vector<int>& list) {
  // The list is stored as a whole: to add one number, read the old list, extend it and write it
  // back.
  TypedPrefs::SetIntArray(PickedKey(jueseName, name), list);
}

std::vector<int> MakeUpDataModel::GetRoleMakeup(std::string_view jueseName, std::string_view name) {
  return TypedPrefs::GetIntArray(PickedKey(jueseName, name));
}

void MakeUpDataModel::SetRoleCurMakeup(std::string_view jueseName, std::string_view name, int value) {
  models::Store().SetInt(CurrentKey(jueseName, name), value);
}

int MakeUpDataModel::GetRoleCurMakeup(std::string_view jueseName, std::string_view name) {
  // A step without an entry gives -1, which keeps it apart from a stored 0.
  return models::Store().GetInt(CurrentKey(jueseName, name), -1);
}

void MakeUpDataModel::SetClearRoleSchedule(std::string_view name, bool value) {
  TypedPrefs::SetBool(RoleKey("ClearRoleSchedule_", name), value);
}

bool MakeUpDataModel::GetClearRoleSchedule(std::string_view name) {
  // A role never written counts as not cleared.
  return TypedPrefs::GetBool(RoleKey("ClearRoleSchedule_", name), false);
}

void MakeUpDataModel::SetRoleTask(std::string_view name, int value) {
  models::Store().SetInt(RoleKey("RoleTask_", name), value);
}

int MakeUpDataModel::GetRoleTask(std::string_view name) { return models::Store().GetInt(RoleKey("RoleTask_", name)); }

void MakeUpDataModel::SetRoleSchedule(std::string_view name, int value) {
  models::Store().SetInt(RoleKey("RoleSchedule_", name), value);
}

int MakeUpDataModel::GetRoleSchedule(std::string_view name) {
  return models::Store().GetInt(RoleKey("RoleSchedule_", name));
}

void MakeUpDataModel::SetRoleState(std::string_view name, int value) {
  models::Store().SetInt(RoleKey("MakeUpRoleState_", name), value);
}

int MakeUpDataModel::GetRoleState(std::string_view name) {
  return models::Store().GetInt(RoleKey("MakeUpRoleState_", name));
}

// Unlike the role entries around it, this key contains no role name, so one value serves the whole
// game.
void MakeUpDataModel::SetRoleGameSchedule(int value) { models::Store().SetInt("MakeUp_CurUnlockLevelIndex", value); }
int MakeUpDataModel::GetRoleGameSchedule() { return models::Store().GetInt("MakeUp_CurUnlockLevelIndex"); }

// Covers the steps listed in kAllStep; an entry saved under another step name would survive.
// Afterwards GetRoleCurMakeup returns -1 for the cleared steps.
void MakeUpDataModel::ClearRoleCardProgress(std::string_view jueseName) {
  for (const auto& step : kAllStep) {
    models::Store().DeleteKey(PickedKey(jueseName, step));
    models::Store().DeleteKey(CurrentKey(jueseName, step));
  }
}

}  // namespace velmo::MakeUp::Data
