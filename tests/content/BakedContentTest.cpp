// Every layout of the game builds from the baked content with the real loaders: each sprite, marker, rig, sound
// and field it names exists.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ContentFixture.h"
#include "engine/core/Log.h"
#include "engine/layout/Layout.h"

namespace velmo {
namespace {

namespace fs = std::filesystem;

using BakedContentTest = test::ContentTest<>;

TEST_F(BakedContentTest, EveryLayoutBuilds) {
  const fs::path source = fs::path(VELMO_SOURCE_DIR) / "content";
  int layouts = 0;
  for (const auto& entry : fs::recursive_directory_iterator(source)) {
    if (!entry.is_regular_file() || !Layout::IsLayoutFile(entry.path())) continue;
    const fs::path rel = fs::relative(entry.path(), source).replace_extension();
    const int before = log::ErrorCount();
    Node* root = library->InstantiateNow((rel.generic_string() + ".json"), nullptr);
    EXPECT_NE(root, nullptr) << rel;
    EXPECT_EQ(log::ErrorCount(), before) << rel;
    if (root) root->Destroy();
    ++layouts;
  }
  Frames(1);
  EXPECT_GT(layouts, 0);
}

// Layouts made by the bake from recipes (the box games' levels) build the same way.
TEST_F(BakedContentTest, EveryGeneratedLayoutBuilds) {
  const fs::path baked = fs::path(VELMO_CONTENT_DIR) / "minigames" / "levels";
  int layouts = 0;
  for (const auto& entry : fs::recursive_directory_iterator(baked)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    const std::string rel = fs::relative(entry.path(), VELMO_CONTENT_DIR).generic_string();
    const int before = log::ErrorCount();
    Node* root = library->InstantiateNow(rel, nullptr);
    EXPECT_NE(root, nullptr) << rel;
    EXPECT_EQ(log::ErrorCount(), before) << rel;
    if (root) root->Destroy();
    Frames(1);
    ++layouts;
  }
  EXPECT_GT(layouts, 0);
}

}  // namespace
}  // namespace velmo
