// A sheet's pages come decoded when every frame is drawn and are kept as checked files when not: either way the
// sprites are the same, and a damaged or misdescribed page fails the load at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/EngineFixture.h"
#include "engine/assets/Assets.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/render/PageCodec.h"
#include "engine/render/Texture.h"

namespace velmo {
namespace {

class ContentLibraryPagesTest : public test::EngineTest {
 protected:
  ContentLibraryPagesTest() : root(std::filesystem::path(::testing::TempDir()) / "velmo_pages") {
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    auto& assets = engine().Provide<Assets>(engine(), AssetsOptions{.contentRoot = root.string()});
    library = &engine().Provide<ContentLibrary>(engine(), assets, root);
  }
  // A sheet of one 8x4 sprite on one page, said to be `said` pixels.
  void WriteSheet(const std::string& name, glm::ivec2 said = {8, 4}) {
    const auto page = page::Encode(Bitmap(8, 4, {0, 128, 255, 255}));
    ASSERT_FALSE(page.empty());
    std::ofstream(root / (name + ".page0.vpage"), std::ios::binary)
        .write(reinterpret_cast<const char*>(page.data()), static_cast<std::streamsize>(page.size()));
    std::ofstream(root / (name + ".sheet.json"))
        << R"({"density": 1, "pages": [{"file": ")" << name << R"(.page0.vpage", "size": [)" << said.x << ", " << said.y
        << R"(]}], "sprites": {"dot": {"name": "dot", "page": 0, "rect": [0, 0, 8, 4], "size": [8, 4],)"
        << R"( "pivot": [4, 2], "drawnAt": [0, 0]}}, "markers": {}})";
  }
  void Damage(const std::string& name) {
    const auto path = root / (name + ".page0.vpage");
    std::ifstream in(path, std::ios::binary);
    std::string page((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GT(page.size(), 100u);
    page[page.size() - 20] ^= 0x5a;  // inside the coded pixels
    std::ofstream(path, std::ios::binary) << page;
  }
  std::filesystem::path root;
  ContentLibrary* library;
};

TEST_F(ContentLibraryPagesTest, PagesLoadTheSameDrawnOrNotAndBadOnesFailEither) {
  for (const bool drawing : {true, false}) {
    engine().drawing = drawing;
    const std::string tag = drawing ? "drawn" : "undrawn";
    WriteSheet("good_" + tag);
    const auto sprite = library->FindSprite("good_" + tag + "#dot");
    ASSERT_NE(sprite, nullptr) << tag;
    ASSERT_NE(sprite->texture, nullptr) << tag;
    EXPECT_EQ(sprite->texture->Size(), glm::ivec2(8, 4)) << tag;

    WriteSheet("damaged_" + tag);
    Damage("damaged_" + tag);
    WriteSheet("misdescribed_" + tag, {16, 4});
    for (const std::string bad : {"damaged_", "misdescribed_"}) {
      const int errors = log::ErrorCount();
      EXPECT_EQ(library->FindSprite(bad + tag + "#dot"), nullptr) << bad << tag;
      EXPECT_GT(log::ErrorCount(), errors) << bad << tag;
    }
  }
}

}  // namespace
}  // namespace velmo
