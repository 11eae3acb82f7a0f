// The stored forms of flags, dates and integer arrays, byte for byte.
#include <gtest/gtest.h>

#include "framework/data/PrefsFormat.h"

namespace velmo {
namespace {

using namespace prefs_format;

// Pins the text that preferences hold by comparing it with literals and reading it back, since
// values already stored must stay readable. Dates use a twelve-hour clock without padding of
// month, day or hour: 15 becomes 3 PM, and hour 0 becomes 12 AM.
TEST(PrefsFormatTest, DatesAreWrittenInTheOneFixedPatternAndReadBack) {
  const struct {
    DateTime t;
    const char* text;
  } cases[] = {
      {{2024, 1, 31, 15, 4, 5}, "1/31/2024 3:04:05 PM"},
      {{2026, 12, 29, 0, 0, 0}, "12/29/2026 12:00:00 AM"},
      {{2026, 7, 4, 12, 30, 59}, "7/4/2026 12:30:59 PM"},
      {DateTime::MinValue(), "1/1/1 12:00:00 AM"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatDateTime(c.t), c.text);
    EXPECT_EQ(ParseDateTime(c.text), c.t) << c.text;
  }
  // Empty text, a month of 13, a missing AM or PM and the wrong separator are each refused rather
  // than read in part.
  for (const char* bad : {"", "13/1/2024 1:00:00 PM", "1/31/2024 3:04:05", "1-31-2024 3:04:05 PM"})
    EXPECT_FALSE(ParseDateTime(bad)) << bad;
  // The same offset of 3600 s goes both ways and cancels out.
  EXPECT_EQ(DateTime::FromUnix(DateTime{2024, 1, 31, 15, 4, 5}.ToUnix(3600), 3600), (DateTime{2024, 1, 31, 15, 4, 5}));
  EXPECT_EQ(DateTime::FromUnix(0), (DateTime{1970, 1, 1, 0, 0, 0}));
}

TEST(PrefsFormatTest, IntegerArraysAreATypeByteAndLittleEndianValuesInBase64) {
  const std::string text = EncodeIntArray({1, 258});
  // 258 is 1 * 256 + 2, so its bytes are 2, 1, 0, 0, after the leading type byte.
  EXPECT_EQ(text, Base64Encode({1, 1, 0, 0, 0, 2, 1, 0, 0}));
  EXPECT_EQ(text, "AQEAAAACAQAA");
  std::string error;
  EXPECT_EQ(DecodeIntArray(text, error), (std::vector<int>{1, 258}));
  EXPECT_EQ(DecodeIntArray(EncodeIntArray({-1}), error), (std::vector<int>{-1}));
  EXPECT_FALSE(DecodeIntArray(Base64Encode({1, 2, 3}), error));        // not a multiple of four
  EXPECT_FALSE(DecodeIntArray(Base64Encode({2, 0, 0, 0, 0}), error));  // another kind of array
  EXPECT_FALSE(DecodeIntArray("%%%", error));
  // Only 1 is shown to count as true; 2 does not, unlike in C++.
  EXPECT_FALSE(ToBool(2));
  EXPECT_TRUE(ToBool(1));
}

}  // namespace
}  // namespace velmo
