// A drawn run sends a large page up a band of rows at a time: what lies on either side of a band's edge (the
// page's own, and the reader's) must come out where the sheet says, and the page's opacity must be whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/content/ContentLibrary.h"
#include "engine/render/Opacity.h"
#include "engine/render/PageCodec.h"
#include "engine/render/RenderFixture.h"

namespace velmo::test {
namespace {

TEST_F(RenderTest, APageSentInBandsDrawsEachSpriteFromItsOwnRows) {
  const auto root = std::filesystem::path(::testing::TempDir()) / "velmo_bands";
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root);
  // 1024 pixels wide, 2100 rows: more than one band. Red above row 2048, blue from it.
  constexpr int kEdge = 2048;
  Bitmap page(1024, 2100, kBlue);
  for (int y = 0; y < kEdge; ++y)
    for (int x = 0; x < page.width; ++x) page.Set(x, y, kRed);
  const auto bytes = page::Encode(page);
  ASSERT_FALSE(bytes.empty());
  std::ofstream(root / "big.page0.vpage", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  const char* sprite = R"("page": 0, "size": [0.5, 0.5], "pivot": [0.25, 0.25], "drawnAt": [0, 0])";
  std::ofstream(root / "big.sheet.json")
      << R"({"density": 1, "pages": [{"file": "big.page0.vpage", "size": [1024, 2100]}], "sprites": {)"
      << R"("above": {"name": "above", "rect": [0, 2040, 8, 8], )" << sprite << "}, "
      << R"("below": {"name": "below", "rect": [0, 2048, 8, 8], )" << sprite << R"(}}, "markers": {}})";
  auto& assets = engine().Provide<Assets>(engine(), AssetsOptions{.contentRoot = root});
  auto& library = engine().Provide<ContentLibrary>(engine(), assets, root);

  const auto above = library.FindSprite("big#above"), below = library.FindSprite("big#below");
  ASSERT_TRUE(above && below);
  ASSERT_EQ(above->texture, below->texture);
  const Opacity* opacity = above->texture->GetOpacity();
  ASSERT_NE(opacity, nullptr);
  EXPECT_TRUE(opacity->Covers({0, 0}, {1024, 2100}));

  const Camera& camera = MakeCamera();
  auto& shown = Put(above, {0, 0});
  EXPECT_TRUE(Near(At(Shot(camera), 0, 0), glm::ivec4(kRed)));
  shown.SetSprite(below);
  EXPECT_TRUE(Near(At(Shot(camera), 0, 0), glm::ivec4(kBlue)));
}

}  // namespace
}  // namespace velmo::test
