// The loader's store of atlases over the baked content: an atlas that only the store holds goes with the unused
// sheets, so that its sheet goes too, and is made again when asked for; one its user keeps stays.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/EngineFixture.h"
#include "engine/assets/Assets.h"
#include "engine/content/ContentLibrary.h"
#include "engine/render/Texture.h"
#include "framework/res/ResMgr.h"

namespace velmo {
namespace {

class ResMgrAtlasReleaseTest : public test::EngineTest {
 protected:
  ResMgrAtlasReleaseTest() {
    auto& assets = engine().Provide<Assets>(engine(), AssetsOptions{.contentRoot = VELMO_CONTENT_DIR});
    library = &engine().Provide<ContentLibrary>(engine(), assets, VELMO_CONTENT_DIR);
    ResMgr::Init({.contentRoot = VELMO_CONTENT_DIR, .content = library});
  }
  // What leaving a module does: what nothing holds goes at the end of the frame.
  void Unload() {
    ResMgr::UnloadUnusedAssets();
    Frames(1);
  }
  // The dog level's tool cards, as the level's card list loads them.
  static constexpr const char* kCards = "Level2_Icon";
  ContentLibrary* library;
};

TEST_F(ResMgrAtlasReleaseTest, AnAtlasOnlyTheStoreHoldsGoesWithItsSheetAndIsMadeAgainWhenAskedFor) {
  std::vector<SpritePtr> cards;
  ResMgr::LoadSpriteAtlasAsync(kCards, [&](std::vector<SpritePtr> all) { cards = std::move(all); });
  Frames(3);
  ASSERT_FALSE(cards.empty());
  const std::weak_ptr<Texture> page = cards.front()->texture;
  Unload();
  EXPECT_FALSE(page.expired()) << "the cards still show it";
  cards.clear();
  // A load handed to the workers and done on the main thread meanwhile stays in their queue, with what it made,
  // until a worker takes it up: on a busy machine, a moment longer.
  int released = 0;
  for (int i = 0; i < 500 && released == 0; ++i) {
    released = library->ReleaseUnused();
    if (released == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(released, 1) << "the store's atlas still holds the sheet's sprites";
  for (int i = 0; i < 500 && !page.expired(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(page.expired());

  SpritePtr card;
  ResMgr::LoadSprite(kCards, "2_yifu_1", [&](SpritePtr s) { card = std::move(s); });
  Frames(3);
  ASSERT_NE(card, nullptr);
  EXPECT_NE(card->texture, nullptr);
}

TEST_F(ResMgrAtlasReleaseTest, AnAtlasItsUserKeepsStaysInTheStore) {
  std::shared_ptr<const SpriteAtlas> kept, again;
  ResMgr::LoadAssetAsync<SpriteAtlas>(kCards, ResMgr::Callback<SpriteAtlas>([&](auto a) { kept = std::move(a); }));
  Frames(3);
  ASSERT_TRUE(kept && !kept->sprites.empty());
  const std::weak_ptr<Texture> page = kept->sprites.front()->texture;
  Unload();
  EXPECT_FALSE(page.expired());
  ResMgr::LoadAssetAsync<SpriteAtlas>(kCards, ResMgr::Callback<SpriteAtlas>([&](auto a) { again = std::move(a); }));
  Frames(3);
  EXPECT_EQ(again, kept);
}

}  // namespace
}  // namespace velmo
