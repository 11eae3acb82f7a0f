// Texts from outside nested too deep are refused before anything reads them. The readers of downloaded files test
// the same refusal where they live: the configuration, the decoration catalogue and the cross-promotion data.
#include "engine/core/JsonText.h"

#include <gtest/gtest.h>

#include <string>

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

// 50,000 levels as a downloaded file could hold them.
TEST(JsonTextTest, DeepDownloadsAreRefusedWhole) {
  const std::string deepObject = "{\"a\":" + Nested(50000) + "}";
  EXPECT_FALSE(ParseOrderedJson(deepObject).is_object());
}

}  // namespace
}  // namespace velmo
