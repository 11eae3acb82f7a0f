/*
 * Maps named values to keys of the save, through TypedPrefs or straight to the store for plain
 * texts. A getter and its setter share a key, which has to stay the same text in both or a written
 * value is not found again. Two pairs do more than pass a value along: the eCPM list is checked
 * while it is read, and the first login time is written once.
 */
#include "framework/data/UserData.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "framework/data/TypedPrefs.h"

namespace velmo {
namespace {

using Prefs = TypedPrefs;

constexpr const char* kFirstLoginTime = "FirstLoginTime";
constexpr const char* kECPMValues = "ECPMValues";

}  // namespace

// Absent counts as true, so a new save is a first entry until false is stored.
bool UserData::IsFirstEnterCareGame() { return Prefs::GetBool("IsFirstEnterApp", true); }
void UserData::IsFirstEnterCareGame(bool value) { Prefs::SetBool("IsFirstEnterApp", value); }
bool UserData::IsOldPlayer() { return Prefs::GetBool("IsOldPlayer", false); }
void UserData::IsOldPlayer(bool value) { Prefs::SetBool("IsOldPlayer", value); }
bool UserData::IsEnterMiniGame() { return Prefs::GetBool("IsEnterMiniGame", false); }
void UserData::IsEnterMiniGame(bool value) { Prefs::SetBool("IsEnterMiniGame", value); }
DateTime UserData::LoseFocusTime() { return Prefs::GetDateTime("LastQuitGameTime"); }
void UserData::LoseFocusTime(const DateTime& value) { Prefs::SetDateTime("LastQuitGameTime", value); }

std::vector<float> UserData::ECPMValues() {
  // The default is a valid empty list, so a save without the key gives no warning.
  const std::string text = Prefs::Store().GetString(kECPMValues, "[]");
  const auto json = ParseJson(text);
  std::vector<float> values;
  if (!json.is_array()) {
    log::Warn("{} is not a list of numbers; read as empty", kECPMValues);
    return values;
  }
  for (const auto& item : json) {
    // One item that is no number discards the whole list, also the values already read: [1.5,true]
    // gives nothing.
    if (!item.is_number()) {
      log::Warn("{} is not a list of numbers; read as empty", kECPMValues);
      return {};
    }
    values.push_back(item.get<float>());
  }
  return values;
}

void UserData::ECPMValues(const std::vector<float>& values) {
  // Floats as their shortest exact text: 1.5, not 1.5000000000000000.
  Prefs::Store().SetString(kECPMValues, fmt::format("[{}]", fmt::join(values, ",")));
}

DateTime UserData::FirstLoginTime() { return Prefs::GetDateTime(kFirstLoginTime); }
void UserData::FirstLoginTime(const DateTime& value) {
  // Later calls change nothing, so the first stored time survives being set again.
  if (!Prefs::Store().HasKey(kFirstLoginTime)) Prefs::SetDateTime(kFirstLoginTime, value);
}

std::string UserData::FirstLaunchVersion() { return Prefs::Store().GetString("FirstLaunchVersion", ""); }
// Unlike the setter of FirstLoginTime, this one overwrites whatever is stored.
void UserData::FirstLaunchVersion(const std::string& value) { Prefs::Store().SetString("FirstLaunchVersion", value); }
bool UserData::AgeRestrictedUser() { return Prefs::GetBool("AgeRestrictedUser", false); }
void UserData::AgeRestrictedUser(bool value) { Prefs::SetBool("AgeRestrictedUser", value); }
bool UserData::IsFinishedGuiYinHouZhi() { return Prefs::GetBool("FinishGuiYinHouZhi", false); }
void UserData::IsFinishedGuiYinHouZhi(bool value) { Prefs::SetBool("FinishGuiYinHouZhi", value); }

}  // namespace velmo
