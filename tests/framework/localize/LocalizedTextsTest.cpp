// Text widgets read the framework's table, so a table the server sends reaches every screen; what it lacks still
// comes from the baked table.
#include "framework/localize/LocalizedTexts.h"

#include <gtest/gtest.h>

#include "framework/localize/LocalizeMgr.h"

namespace velmo {
namespace {

TEST(LocalizedTextsTest, TheFrameworksTableWinsAndTheBakedOneFillsIn) {
  auto baked = std::make_shared<MemoryLanguageTable>();
  baked->Add("ID_1", "Baked hello", "烘焙你好");
  baked->Add("ID_9", "Only baked", "只在烘焙");
  Texts texts;
  texts.SetTable(baked);
  int changes = 0;
  texts.onChanged.Add(texts, [&] { ++changes; });

  auto& localize = LocalizeMgr::Ins();
  ASSERT_TRUE(localize.OnInit("Key\tChineseSimplified\tEnglish\nID_1\t服务器你好\tServer hello\n"));
  LocalizedTexts::Join(texts);
  EXPECT_EQ(texts.Current(), LocalizedTexts::Current());
  EXPECT_EQ(texts.Get("ID_1"), localize.GetLocalizedValue("ID_1"));
  EXPECT_EQ(*texts.Table()->Find("ID_9", Language::English), "Only baked");

  const int before = changes;
  ASSERT_TRUE(localize.OnInit("Key\tChineseSimplified\tEnglish\nID_1\t再见\tBye\n"));
  EXPECT_GT(changes, before);  // widgets redraw
  EXPECT_EQ(texts.Get("ID_1"), localize.GetLocalizedValue("ID_1"));
  // Joining again does not stack one adapter on another.
  LocalizedTexts::Join(texts);
  EXPECT_EQ(*texts.Table()->Find("ID_9", Language::Chinese), "只在烘焙");
}

}  // namespace
}  // namespace velmo
