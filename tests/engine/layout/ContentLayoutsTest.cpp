// Every layout under content/ loads: its keys, components, fields and node references are all known.
#include <gtest/gtest.h>

#include "LayoutFixtures.h"
#include "engine/layout/FieldTypes.h"
#include "engine/layout/Layout.h"

namespace velmo {
namespace {

TEST(ContentLayouts, ABrokenLayoutIsFoundByFileAndLine) {
  const layout_test::StandInContent content;
  const auto errors = Layout::CheckFolder(VELMO_SOURCE_DIR "/tests/engine/layout/fixtures/layouts", content);
  // The good layout passes and the rig file is not a layout.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].starts_with("layouts/tools/broken.yaml:4: unknown field 'cuont'")) << errors[0];
}

TEST(ContentLayouts, FieldListingsNameEachFieldsType) {
  const auto fields = ListFields("LayoutTest::Gauge");
  const auto type = [&](std::string_view name) {
    for (const auto& f : fields)
      if (f.name == name) return f.type;
    return std::string("(missing)");
  };
  EXPECT_EQ(type("ratio"), "float");
  EXPECT_EQ(type("tint"), "color");
  EXPECT_EQ(type("mood"), "mood");
  EXPECT_EQ(type("steps"), "list of float");
  EXPECT_EQ(type("clip"), "clip");
  EXPECT_EQ(type("rig"), "Ref<Node>");
  EXPECT_EQ(type("hand"), "Ref<layout_test::Gauge>");
  EXPECT_EQ(type("marks"), "list of Ref<Node>");
  EXPECT_EQ(ListFields("SpriteRenderer").front().type, "sprite");
  EXPECT_THROW(ListFields("Nope"), std::invalid_argument);
}

}  // namespace
}  // namespace velmo
