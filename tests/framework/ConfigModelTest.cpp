// The main configuration: what the file leaves out keeps its built-in value; lists append, arrays replace.
#include <gtest/gtest.h>

#include "framework/config/ConfigModel.h"

namespace velmo {
namespace {

// Reads a JSON text over a model's built-in values and then runs OnInit, giving the model in its
// finished state. The tests on orders and records go through this helper, while those on refused
// texts and senseless amounts call ReadConfigModel directly to see its result, its error and the
// fields before OnInit. Each model is a local object, so no test depends on another. A failed read
// is reported here but does not stop the test, and the model is still returned.
ConfigModel Read(std::string_view json) {
  ConfigModel m;
  std::string error;
  EXPECT_TRUE(ReadConfigModel(json, m, error)) << error;
  m.OnInit();
  return m;
}

TEST(ConfigModelTest, OrdersComeFromTheFileOrFromTheBuiltInValues) {
  EXPECT_EQ(Read("{}").CareGameOrder, (std::vector<int>{2, 10, 5, 1, 4, 6, 3, 9, 7, 8, 11}));
  // An empty list counts as left out, so all eleven built-in entries are there.
  EXPECT_EQ(Read(R"({"CareGameOrder": []})").CareGameOrder.size(), 11u);
  EXPECT_EQ(Read(R"({"CareGameOrder": [1, 2, 3]})").CareGameOrder, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Read("{}").MiniGameOrder, (std::vector<int>{5, 6}));
  EXPECT_EQ(Read("{}").MiniGameLevelOrder[2].size(), 100u);
}

// With SDSwitch at 0, the order at index 5 loses one 11 and no more: [11, 3, 11] becomes [3, 11].
// The text gives six inner lists so that index 5 exists.
TEST(ConfigModelTest, HolidaySwitchOffRemovesTheFirstElevenFromTheSixthOrder) {
  EXPECT_EQ(Read(R"({"SDSwitch": 0})").MiniGameLevelOrder[5], (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(
      Read(R"({"SDSwitch": 0, "MiniGameLevelOrder": [[1], [1], [1], [1], [1], [11, 3, 11]]})").MiniGameLevelOrder[5],
      (std::vector<int>{3, 11}));
}

TEST(ConfigModelTest, RecordsFillInPlaceListsAppendAndArraysReplace) {
  const ConfigModel m = Read(R"({"shangYe3": {"qiPaoIsOpen": true}, "ADInside": {"showInside": [1, 0]},
                                 "TicketsData": {"starMultipleCount": [4]}, "unknown": 3,
                                 "allTestGroup": [{"TestId": 2, "Ratio": 0.5}],
                                 "AttributionChannelAntiAddictionControls": {"a": true}})");
  EXPECT_TRUE(m.shangYe3.qiPaoIsOpen);
  // Naming one member of a record leaves its other members at their built-in values, here and in
  // ADInside below.
  EXPECT_TRUE(m.shangYe3.huDongIsOpen);
  EXPECT_EQ(m.shangYe3.baoXiangNum, 9);
  EXPECT_EQ(m.ADInside.showInside, (std::vector<int>{1, 0}));
  EXPECT_EQ(m.ADInside.insideDelay, 60);
  // The built-in list is 2, 3, 5, 3, 2, and the file's 4 goes behind it, whereas showInside above
  // was replaced. The unknown key in the text is no error.
  EXPECT_EQ(m.TicketsData.starMultipleCount, (std::vector<int>{2, 3, 5, 3, 2, 4}));
  EXPECT_EQ(m.allTestGroup.at(0).TestId, 2);
  EXPECT_TRUE(m.AttributionChannelAntiAddictionControls.at("a"));
}

TEST(ConfigModelTest, ATextThatDoesNotFitChangesNothing) {
  // The cases are a root that is no object, a member of the wrong type, a null where a list
  // belongs, and text that is not JSON.
  for (const char* bad : {"[1]", "{\"showInter\": \"x\"}", "{\"CareGameOrder\": null}", "not json"}) {
    ConfigModel m;
    // A value unlike the default makes any write to the model visible, even one made before the
    // error was found.
    m.showInter = 7;
    std::string error;
    EXPECT_FALSE(ReadConfigModel(bad, m, error)) << bad;
    EXPECT_EQ(m.showInter, 7);
    EXPECT_FALSE(error.empty());
  }
  EXPECT_EQ(StarConsumption().props.size(), 66u);
  EXPECT_EQ(StarConsumption().props[4], 1200);
}

// 50,000 levels as a downloaded configuration could hold them.
TEST(ConfigModelTest, DeepDownloadsAreRefusedWhole) {
  // The brackets balance, so the text is refused for its depth and not for its syntax.
  const std::string deepList = std::string(50000, '[') + std::string(50000, ']');
  // The depth counts even under a key that the model does not know.
  const std::string deepObject = "{\"a\":" + deepList + "}";
  ConfigModel model;
  std::string error;
  EXPECT_FALSE(ReadConfigModel(deepObject, model, error));
  EXPECT_FALSE(ReadConfigModel(deepList, model, error));
  EXPECT_NE(error.find("nested deeper"), std::string::npos) << error;
  // What is not too deep is still read.
  EXPECT_TRUE(ReadConfigModel(R"({"SDSwitch": 1})", model, error)) << error;
}

// Amounts no reward, price or refill could mean fall back to the built-in ones; sensible ones are kept.
TEST(ConfigModelTest, AmountsThatMakeNoSenseFallBackToTheBuiltInOnes) {
  // A senseless amount does not make the read fail: it succeeds and the field keeps its default.
  // Zero is judged field by field, so a resume rate of 0 falls back to 180 while
  // careGameRewardStartCount keeps its 0. Values at either end of the int range fall back too.
  const TicketsData built;
  const struct {
    const char* text;
    // A pointer to the member lets one loop check a different field in each case.
    int TicketsData::* field;
    int want;
  } cases[] = {
      {R"({"TicketsData": {"miniGameTicketsResumeRate": 0}})", &TicketsData::miniGameTicketsResumeRate, 180},
      {R"({"TicketsData": {"miniGameTicketsResumeRate": -60}})", &TicketsData::miniGameTicketsResumeRate, 180},
      {R"({"TicketsData": {"miniGameTicketsResumeRate": 60}})", &TicketsData::miniGameTicketsResumeRate, 60},
      {R"({"TicketsData": {"miniGameWinRewardStarCount": -100}})", &TicketsData::miniGameWinRewardStarCount, 100},
      {R"({"TicketsData": {"miniGameWinRewardStarCount": 2147483647}})", &TicketsData::miniGameWinRewardStarCount, 100},
      {R"({"TicketsData": {"careGameRewardStartCount": -2147483648}})", &TicketsData::careGameRewardStartCount, 400},
      {R"({"TicketsData": {"careGameRewardStartCount": 0}})", &TicketsData::careGameRewardStartCount, 0},
      {R"({"TicketsData": {"rewardAddStarCount": -1}})", &TicketsData::rewardAddStarCount, 699},
      {R"({"TicketsData": {"rewardAddMiniGameTicketsCount": -5}})", &TicketsData::rewardAddMiniGameTicketsCount, 5},
      {R"({"TicketsData": {"miniGameTicketsCountMax": -1}})", &TicketsData::miniGameTicketsCountMax, 5},
  };
  for (const auto& c : cases) {
    ConfigModel m;
    std::string error;
    ASSERT_TRUE(ReadConfigModel(c.text, m, error)) << c.text << error;
    EXPECT_EQ(m.TicketsData.*c.field, c.want) << c.text;
  }
  ConfigModel m;
  std::string error;
  ASSERT_TRUE(ReadConfigModel(R"({"TicketsData": {"starMultipleCount": [0, -3]},
                                  "shangYe3": {"baoXiangStarNum": [-20], "ZhuanPanStar": {"pisa": [2147483647]}}})",
                              m, error));
  // This list normally appends, so equality with the built-in one shows that 0 and -3 were dropped
  // rather than added behind it.
  EXPECT_EQ(m.TicketsData.starMultipleCount, built.starMultipleCount);
  EXPECT_EQ(m.shangYe3.baoXiangStarNum, ShangYe3().baoXiangStarNum);
  EXPECT_EQ(m.shangYe3.ZhuanPanStar.pisa, ShangYe3().ZhuanPanStar.pisa);
}

}  // namespace
}  // namespace velmo
