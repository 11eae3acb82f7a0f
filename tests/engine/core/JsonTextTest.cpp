// Texts from outside nested too deep are refused before anything reads them, by every reader of such files.
#include "engine/core/JsonText.h"

#include <gtest/gtest.h>

#include <string>

#include "decoration/Catalogue.h"
#include "framework/config/ConfigModel.h"
#include "services/promo/ADInsideUIData.h"

namespace velmo {
namespace {

std::string Nested(int depth, char open = '[', char close = ']') {
  return std::string(static_cast<std::size_t>(depth), open) + std::string(static_cast<std::size_t>(depth), close);
}

TEST(JsonTextTest, NestingIsCountedOutsideStringsAndLimited) {
  EXPECT_TRUE(JsonNestsWithin(Nested(3), 3));
  EXPECT_FALSE(JsonNestsWithin(Nested(4), 3));
  EXPECT_TRUE(JsonNestsWithin(R"({"a": "[[[[\"[[[[", "b": [1]})", 2));
  EXPECT_FALSE(JsonNestsWithin(R"({"a": {"b": [[1]]}})", 3));
  EXPECT_FALSE(ParseJson(Nested(kJsonMaxDepth)).is_discarded());
  EXPECT_TRUE(ParseJson(Nested(kJsonMaxDepth + 1)).is_discarded());
  EXPECT_TRUE(ParseJson("{").is_discarded());
}

// 50,000 levels as a downloaded configuration, catalogue or cross-promotion file could hold them.
TEST(JsonTextTest, DeepDownloadsAreRefusedWhole) {
  const std::string deepList = Nested(50000);
  const std::string deepObject = "{\"a\":" + Nested(50000) + "}";
  ConfigModel model;
  std::string error;
  EXPECT_FALSE(ReadConfigModel(deepObject, model, error));
  EXPECT_FALSE(ReadConfigModel(deepList, model, error));
  EXPECT_NE(error.find("nested deeper"), std::string::npos) << error;
  EXPECT_FALSE(Logic::ZhuangXiu::ParseCatalogue(deepList, error));
  EXPECT_NE(error.find("nested deeper"), std::string::npos) << error;
  EXPECT_FALSE(ADInsideUI_UI::ADInsideUIData::Parse(deepObject));
  EXPECT_FALSE(ParseOrderedJson(deepObject).is_object());
  // What is not too deep is still read.
  EXPECT_TRUE(ReadConfigModel(R"({"SDSwitch": 1})", model, error)) << error;
}

}  // namespace
}  // namespace velmo
