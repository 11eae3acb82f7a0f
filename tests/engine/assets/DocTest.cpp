// Content documents: values, their places, and the baked round trip.
#include <gtest/gtest.h>

#include "engine/assets/Doc.h"

namespace velmo {
namespace {

// Values are read lazily: parsing accepts `count: x`, and the error comes when `Int()` asks for a
// number.
TEST(DocTest, ReadsYamlAndNamesTheLineOfABadValue) {
  const Doc d = Doc::ParseYaml("name: tool\nat: [1, 2.5]\ncolor: F2789F80\ncount: x\n", "tools.yaml");
  EXPECT_EQ(d["name"].Text(), "tool");
  EXPECT_EQ(d["at"].Vec2(), glm::vec2(1, 2.5f));
  // The last hex pair is alpha: 0x80 is 128, so w is 128 / 255, about 0.502.
  EXPECT_NEAR(d["color"].Color().w, 128 / 255.0f, 1e-6);
  EXPECT_TRUE(d["missing"].IsNull());
  try {
    (void)d["count"].Int();
    FAIL();
  } catch (const DocError& e) {
    EXPECT_STREQ(e.what(), "tools.yaml:4: expected a whole number, found 'x'");
  }
}

TEST(DocTest, UnknownKeysAndRepeatedKeysFailWithTheirPlace) {
  const Doc d = Doc::ParseYaml("a: 1\nb:\n  c: 2\n  zz: 3\n", "f.yaml");
  EXPECT_NO_THROW(d.CheckKeys({"a", "b"}));
  EXPECT_THROW(d["b"].CheckKeys({"c"}), DocError);
  // A repeated key fails in the parse itself, while an unknown key is found when `CheckKeys` is
  // called.
  EXPECT_THROW(Doc::ParseYaml("a: 1\na: 2\n", "f.yaml"), DocError);
  EXPECT_THROW(Doc::ParseYaml("a: [1, 2\n", "f.yaml"), DocError);
}

TEST(DocTest, BakedJsonKeepsOrderAndSources) {
  const Doc d = Doc::ParseYaml("z: 1\na:\n  k: v\nlist: [3, 4]\n", "src.yaml");
  const Doc back = Doc::ParseJson(d.ToJson(), "baked.json");
  ASSERT_EQ(back.Entries().size(), 3u);
  EXPECT_EQ(back.Entries()[0].first, "z");
  EXPECT_EQ(back["a"].Where(), "src.yaml:3");
  EXPECT_EQ(back["list"][1].Int(), 4);
}

}  // namespace
}  // namespace velmo
