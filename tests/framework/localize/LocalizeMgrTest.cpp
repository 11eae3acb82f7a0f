// The language table: the column for the device's language, line breaks, line ends, refusals, and fonts.
#include "framework/localize/LocalizeMgr.h"

#include <gtest/gtest.h>

#include "engine/LogCapture.h"

namespace velmo {
namespace {

// Checks how LocalizeMgr turns a tab-separated table into texts. The header row names the
// languages, and each entry row starts with its key. The device's language, given to the
// constructor, picks the column when OnInit reads the table, and GetLocalizedValue answers from
// that column. A table that OnInit refuses changes nothing and does not raise languageChanged.
constexpr std::string_view kTable =
    "Key\tChineseSimplified\tEnglish\tThai\n"
    "ID_1\t你好\tHello\tสวัสดี\n"
    "ID_2\t第一行\\n第二行\tfirst\\nsecond\tx\n"
    "\n";

// A column fits when its header begins with the device's name. Chinese therefore finds
// ChineseSimplified, while ChineseTraditional fits no header here and falls back to English, the
// second language column.
TEST(LocalizeMgrTest, TheDevicesLanguagePicksItsColumnOrElseTheSecond) {
  const struct {
    const char* device;
    const char* text;
    const char* language;
  } cases[] = {
      {"English", "Hello", "English"},
      {"Chinese", "你好", "ChineseSimplified"},  // a prefix of the header
      {"ChineseSimplified", "你好", "ChineseSimplified"},
      {"French", "Hello", "English"},
      {"ChineseTraditional", "Hello", "English"},
      {"Thai", "สวัสดี", "Thai"},
  };
  for (const auto& c : cases) {
    LocalizeMgr mgr(c.device);
    ASSERT_TRUE(mgr.OnInit(kTable)) << c.device;
    EXPECT_EQ(mgr.GetLocalizedValue("ID_1"), c.text) << c.device;
    EXPECT_EQ(mgr.CurLanguage(), c.language) << c.device;
  }
}

TEST(LocalizeMgrTest, TextsKeepTheirLineBreaksAndCarriageReturnsAndUnknownKeysAreEmpty) {
  LocalizeMgr chinese("ChineseSimplified");
  ASSERT_TRUE(chinese.OnInit(kTable));
  // The table holds a backslash followed by the letter n; the text handed out has a real line
  // break in its place.
  EXPECT_EQ(chinese.GetLocalizedValue("ID_2"), "第一行\n第二行");
  EXPECT_EQ(chinese.GetLocalizedValue("ID_404"), "");

  LocalizeMgr english("English");
  EXPECT_FALSE(english.GetIsReady());
  // Rows end at the line feed alone, so the carriage return stays with the last field. English is
  // the last column here, which is why its texts end in one.
  ASSERT_TRUE(english.OnInit("Key\tChineseSimplified\tEnglish\r\nID_1\t你好\tHello\r\nID_2\ta\\nb\tc\\nd\r\n"));
  EXPECT_TRUE(english.GetIsReady());
  EXPECT_EQ(english.GetLocalizedValue("ID_1"), "Hello\r");  // the last column keeps the carriage return
  EXPECT_EQ(english.GetLocalizedValue("ID_2"), "c\nd\r");
  // The last header cell also ends in a carriage return, yet the language name is reported without
  // it.
  EXPECT_EQ(english.CurLanguage(), "English");
}

TEST(LocalizeMgrTest, ARefusedTableLeavesTheOneInUse) {
  LocalizeMgr mgr("Thai");
  int changes = 0;
  mgr.languageChanged.Add(Owner::Run(), [&] { ++changes; });
  test::LogCapture capture;
  // Thai is column 3, and the second entry stops after English.
  EXPECT_FALSE(mgr.OnInit("Key\tChineseSimplified\tEnglish\tThai\nID_1\ta\tb\tc\nID_2\ta\tb\n"));
  EXPECT_TRUE(capture.HasError({"line 3", "column 3"}));
  EXPECT_FALSE(mgr.GetIsReady());
  ASSERT_TRUE(mgr.OnInit(kTable));
  // One change after two calls: the refused table raised no event, and the accepted one raised it
  // once.
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(mgr.OnInit(std::string(kTable) + "ID_1\ta\tb\tc\n"));  // a key twice
  EXPECT_TRUE(capture.HasError({"ID_1", "twice"}));
  EXPECT_EQ(mgr.GetLocalizedValue("ID_2"), "x");
  EXPECT_EQ(changes, 1);
}

TEST(LocalizeMgrTest, FontsAndLanguageNames) {
  const struct {
    const char* device;
    bool chineseFont;
  } fonts[] = {{"ChineseSimplified", true}, {"Chinese", true}, {"ChineseTraditional", false},
               {"English", false},          {"Thai", false},   {"French", false}};
  for (const auto& f : fonts) {
    // No table is loaded here, so the font follows from the device's language alone.
    LocalizeMgr mgr(f.device);
    EXPECT_EQ(mgr.CurFont() == mgr.chineseFont, f.chineseFont) << f.device;
  }
  LocalizeMgr english("English");
  EXPECT_NE(english.CurFont().find("Quicksand-Bold"), std::string::npos);
  EXPECT_NE(LocalizeMgr("Chinese").CurFont().find("wqy-microhei"), std::string::npos);

  const std::pair<const char*, const char*> locales[] = {
      {"en_US", "English"},
      {"en", "English"},
      {"zh_CN", "ChineseSimplified"},
      {"zh", "ChineseSimplified"},
      {"zh-TW", "ChineseTraditional"},
      {"zh_Hant_HK", "ChineseTraditional"},
      {"id_ID", "Indonesian"},
      {"th", "Thai"},
      {"English", "English"},
      {"ChineseSimplified", "ChineseSimplified"},
      {"xx", "Unknown"},
  };
  // Underscore and hyphen both separate the parts of a locale, and full language names such as
  // English pass through unchanged. Plain zh means simplified Chinese, and a code that is not
  // recognised gives Unknown.
  for (const auto& [locale, name] : locales) EXPECT_EQ(LocalizeMgr::LanguageFromLocale(locale), name) << locale;
}

}  // namespace
}  // namespace velmo
