#pragma once
#include <string>
#include <vector>

#include "framework/data/PrefsFormat.h"

namespace velmo {

// The player's flags and dates, read from and written to the save at each access; nothing is kept in memory.
// Each value has a getter and a setter of the same name.
class UserData {
 public:
  // "IsFirstEnterApp", true until a module has finished loading.
  static bool IsFirstEnterCareGame();
  static void IsFirstEnterCareGame(bool value);
  static bool IsOldPlayer();
  static void IsOldPlayer(bool value);
  static bool IsEnterMiniGame();
  static void IsEnterMiniGame(bool value);
  // "LastQuitGameTime": when the game last lost focus; the smallest date before it ever did.
  static DateTime LoseFocusTime();
  static void LoseFocusTime(const DateTime& value);
  // The latest rewarded-ad eCPM values, as a JSON array text; a text that is no such array reads as empty.
  static std::vector<float> ECPMValues();
  static void ECPMValues(const std::vector<float>& values);
  // The first launch's time: the setter writes only while none is stored.
  static DateTime FirstLoginTime();
  static void FirstLoginTime(const DateTime& value);
  static std::string FirstLaunchVersion();
  static void FirstLaunchVersion(const std::string& value);
  static bool AgeRestrictedUser();
  static void AgeRestrictedUser(bool value);
  // "FinishGuiYinHouZhi": the deferred attribution start has run.
  static bool IsFinishedGuiYinHouZhi();
  static void IsFinishedGuiYinHouZhi(bool value);
};

}  // namespace velmo
