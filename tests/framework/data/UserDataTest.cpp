// Player data in the save: the stored forms of flags, dates and integer arrays, byte for byte.
#include "framework/data/UserData.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/LogCapture.h"
#include "engine/TempFolder.h"
#include "engine/storage/Preferences.h"
#include "framework/data/TypedPrefs.h"

namespace velmo {
namespace {

// Checks the exact text that UserData and TypedPrefs leave in Preferences, and what they read back
// from it. The fixture gives each test its own folder, an engine with a fixed calendar, and a
// preference store provided to that engine. The tests write through the static accessors and look
// at the raw string, or plant a raw string and read it through the accessors.
constexpr int kOffset = 3600;  // the player's clock is an hour ahead of UTC
const DateTime kFirstLaunch{2024, 1, 31, 15, 4, 5};

Engine::Options At(const DateTime& local) {
  Engine::Options o;
  o.clock = std::make_unique<SteppedClock>();
  // The same offset goes into ToUnix and into the calendar, so the two cancel out and LocalNow
  // gives the date passed in. The clock must be made first, as the calendar is built from it.
  o.calendar = std::make_unique<FixedCalendar>(local.ToUnix(kOffset), *o.clock, kOffset);
  return o;
}

// Members are built in the order they are declared and destroyed in reverse. The store needs both
// the engine and the folder, so prefs has to stay last.
class UserDataTest : public ::testing::Test {
 protected:
  test::TempFolder folder;
  Engine engine{At(kFirstLaunch)};
  Preferences& prefs = engine.Provide<Preferences>(engine, folder.path());
};

TEST_F(UserDataTest, TheFirstLoginTimeIsTheLocalTimeOfTheFirstLaunchAndIsKept) {
  EXPECT_EQ(UserData::FirstLoginTime(), DateTime::MinValue());
  UserData::FirstLoginTime(LocalNow());
  EXPECT_EQ(prefs.GetString("FirstLoginTime"), "1/31/2024 3:04:05 PM");
  // A stored first login is not overwritten, so a caller may pass the current time at each launch.
  UserData::FirstLoginTime(DateTime{2025, 6, 1, 9, 0, 0});  // a later launch
  EXPECT_EQ(prefs.GetString("FirstLoginTime"), "1/31/2024 3:04:05 PM");
  EXPECT_EQ(UserData::FirstLoginTime(), kFirstLaunch);

  EXPECT_EQ(UserData::LoseFocusTime(), DateTime::MinValue());  // never lost focus
  UserData::LoseFocusTime(DateTime{2024, 2, 1, 0, 5, 0});
  // The stored key differs from the accessor's name. Hour 0 is written as 12 with AM, without
  // leading zeros in the month, day or hour.
  EXPECT_EQ(prefs.GetString("LastQuitGameTime"), "2/1/2024 12:05:00 AM");
  prefs.SetString("LastQuitGameTime", "yesterday");
  EXPECT_EQ(UserData::LoseFocusTime(), DateTime::MinValue());
}

TEST_F(UserDataTest, FlagsAreStoredAsOneAndZeroAndOnlyOneReadsTrue) {
  EXPECT_TRUE(UserData::IsFirstEnterCareGame());  // defaults while absent
  EXPECT_FALSE(UserData::IsEnterMiniGame());
  UserData::IsFirstEnterCareGame(false);
  UserData::IsFinishedGuiYinHouZhi(true);
  EXPECT_EQ(prefs.GetString("IsFirstEnterApp"), "0");
  EXPECT_EQ(prefs.GetString("FinishGuiYinHouZhi"), "1");
  prefs.SetInt("AgeRestrictedUser", 2);
  EXPECT_FALSE(UserData::AgeRestrictedUser());
  // This flag defaults to true while absent, so false here shows that a stored 2 counts as "not 1"
  // and does not fall back to the default.
  prefs.SetInt("IsFirstEnterApp", 2);
  EXPECT_FALSE(UserData::IsFirstEnterCareGame());
}

TEST_F(UserDataTest, IntegerArraysAreStoredAsBase64AndCorruptOnesReadEmpty) {
  TypedPrefs::SetIntArray("Cards", {1, 258});
  EXPECT_EQ(prefs.GetString("Cards"), "AQEAAAACAQAA");  // 01 | 01 00 00 00 | 02 01 00 00
  EXPECT_EQ(TypedPrefs::GetIntArray("Cards"), (std::vector<int>{1, 258}));
  EXPECT_EQ(TypedPrefs::GetIntArray("Absent", 7, 3), (std::vector<int>{7, 7, 7}));

  test::LogCapture capture;
  // One leading byte and two more do not make a whole four-byte integer. The result is empty, not
  // the three sevens that an absent key would give.
  prefs.SetString("Short", prefs_format::Base64Encode({1, 2, 0}));
  EXPECT_TRUE(TypedPrefs::GetIntArray("Short", 7, 3).empty());
  EXPECT_TRUE(capture.HasError({"Corrupt preference file for Short"}));
  // Four bytes follow the first one, so the length would fit; the leading 2 in place of 1 is what
  // gets it refused.
  prefs.SetString("Floats", prefs_format::Base64Encode({2, 0, 0, 128, 63}));
  EXPECT_TRUE(TypedPrefs::GetIntArray("Floats").empty());
  EXPECT_TRUE(capture.HasError({"Floats", "integers"}));
}

TEST_F(UserDataTest, EcpmValuesAreAJsonListAndACorruptOneReadsEmpty) {
  EXPECT_TRUE(UserData::ECPMValues().empty());
  UserData::ECPMValues({1.5f, 0.1f, 120});
  // Each float is written in its short form: 0.1f becomes 0.1, not 0.100000001, and still reads
  // back as the same float.
  EXPECT_EQ(prefs.GetString("ECPMValues"), "[1.5,0.1,120]");
  EXPECT_EQ(UserData::ECPMValues(), (std::vector<float>{1.5f, 0.1f, 120}));
  for (const char* corrupt : {"[1.5,", "{\"a\":1}", "[\"x\"]"}) {
    prefs.SetString("ECPMValues", corrupt);
    EXPECT_TRUE(UserData::ECPMValues().empty()) << corrupt;
  }
}

}  // namespace
}  // namespace velmo
