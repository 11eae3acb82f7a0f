#include "framework/data/UserData.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "framework/data/PlayerPrefsHelper.h"

namespace velmo {
namespace {

using Helper = PlayerPrefsHelper;

constexpr const char* kFirstLoginTime = "FirstLoginTime";
constexpr const char* kECPMValues = "ECPMValues";

}  // namespace

bool UserData::IsFirstEnterCareGame() { return Helper::GetBool("IsFirstEnterApp", true); }
void UserData::IsFirstEnterCareGame(bool value) { Helper::SetBool("IsFirstEnterApp", value); }
bool UserData::IsOldPlayer() { return Helper::GetBool("IsOldPlayer", false); }
void UserData::IsOldPlayer(bool value) { Helper::SetBool("IsOldPlayer", value); }
bool UserData::IsEnterMiniGame() { return Helper::GetBool("IsEnterMiniGame", false); }
void UserData::IsEnterMiniGame(bool value) { Helper::SetBool("IsEnterMiniGame", value); }
DateTime UserData::LoseFocusTime() { return Helper::GetDateTime("LastQuitGameTime"); }
void UserData::LoseFocusTime(const DateTime& value) { Helper::SetDateTime("LastQuitGameTime", value); }

std::vector<float> UserData::ECPMValues() {
  const std::string text = Helper::Store().GetString(kECPMValues, "[]");
  const auto json = nlohmann::json::parse(text, nullptr, false);
  std::vector<float> values;
  if (!json.is_array()) {
    log::Warn("{} is not a list of numbers; read as empty", kECPMValues);
    return values;
  }
  for (const auto& item : json) {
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
  Helper::Store().SetString(kECPMValues, fmt::format("[{}]", fmt::join(values, ",")));
}

DateTime UserData::FirstLoginTime() { return Helper::GetDateTime(kFirstLoginTime); }
void UserData::FirstLoginTime(const DateTime& value) {
  if (!Helper::Store().HasKey(kFirstLoginTime)) Helper::SetDateTime(kFirstLoginTime, value);
}

std::string UserData::FirstLaunchVersion() { return Helper::Store().GetString("FirstLaunchVersion", ""); }
void UserData::FirstLaunchVersion(const std::string& value) { Helper::Store().SetString("FirstLaunchVersion", value); }
bool UserData::AgeRestrictedUser() { return Helper::GetBool("AgeRestrictedUser", false); }
void UserData::AgeRestrictedUser(bool value) { Helper::SetBool("AgeRestrictedUser", value); }
bool UserData::IsFinishedGuiYinHouZhi() { return Helper::GetBool("FinishGuiYinHouZhi", false); }
void UserData::IsFinishedGuiYinHouZhi(bool value) { Helper::SetBool("FinishGuiYinHouZhi", value); }

}  // namespace velmo
