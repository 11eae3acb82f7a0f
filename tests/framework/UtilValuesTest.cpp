// Numbers, names, colours and times shared by every screen and tool.
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "framework/util/UtilHash.h"
#include "framework/util/UtilValues.h"

namespace velmo {
namespace {

using UtilValuesTest = test::EngineTest;

TEST_F(UtilValuesTest, ChineseNumeralsAndDurations) {
  // The numbers cover the irregular spellings: 10 and 15 drop the leading 一 but 110 keeps it
  // before 十, 1001 speaks its two zeros once, 110000 counts eleven 万, and 0 gives no text.
  const std::pair<int, const char*> numerals[] = {
      {10, "十"},         {15, "十五"}, {105, "一百零五"},  {110, "一百一十"},
      {110000, "十一万"}, {0, ""},      {1001, "一千零一"}, {20304, "二万零三百零四"}};
  for (const auto& [n, text] : numerals) EXPECT_EQ(Util::ToChinese(n), text) << n;
  EXPECT_EQ(Util::SecondFormatHMS(59), "59秒");
  EXPECT_EQ(Util::SecondFormatHMS(61), "1分1秒");
  // Starts at the largest unit that is not zero and writes the smaller ones even when they are.
  EXPECT_EQ(Util::SecondFormatHMS(3600), "1时0分0秒");
  EXPECT_EQ(Util::SecondFormatHMS(86400), "1天0时0分0秒");
}

TEST_F(UtilValuesTest, ColoursNamesAndRandomRanges) {
  EXPECT_EQ(Util::ToColor(""), glm::vec4(0, 0, 0, 1));
  // Spaces around the digits are ignored, and alpha becomes 1.
  EXPECT_EQ(Util::ToColor(" FF8000 "), glm::vec4(1, 128 / 255.0f, 0, 1));
  EXPECT_EQ(Util::ColorToInt(Util::ToColor("FF8000")), 0xFF8000);
  EXPECT_EQ(Util::GetIconNameIndex("card_12"), 12);
  EXPECT_EQ(Util::GetIconNameIndex("card_12_true"), 12);
  // The upper bound is excluded, so 0 is the one possible result. Many draws are made because a
  // single one could pass by luck.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(Util::Random(0, 1), 0);
  EXPECT_EQ(Util::RandomGet(std::vector<int>{1, 2, 3}, 5).size(), 3u);  // more than there are: all of them
  EXPECT_TRUE(Util::IsHandset("13912345678"));
  EXPECT_FALSE(Util::IsHandset("12912345678"));
  EXPECT_EQ(Util::md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Util::sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // 0.125 and 0.375 are exact in binary, so both are true ties.
  EXPECT_EQ(Util::Float(0.125), 0.12f);  // ties go to the even digit
  EXPECT_EQ(Util::Float(0.375), 0.38f);
}

}  // namespace
}  // namespace velmo
