/*
 * Places pictures in shared atlas pages and checks where they land, how they draw and when their
 * room is reused. A placed picture carries a texture and a uv rectangle, which AsSprite turns into
 * something the renderer can draw. The page count is shared by all callers, so the test that
 * measures it compares against the count it found at its start.
 */
#include <random>

#include "engine/render/PictureAtlas.h"
#include "engine/render/RenderFixture.h"

namespace velmo::test {
namespace {

class PictureAtlasTest : public RenderTest {
 protected:
  static std::vector<std::uint8_t> Filled(glm::ivec2 size, glm::u8vec4 rgba) {
    std::vector<std::uint8_t> out;
    for (int i = 0; i < size.x * size.y; ++i) out.insert(out.end(), {rgba.x, rgba.y, rgba.z, rgba.w});
    return out;
  }

  // The picture as a sprite of `size` world units.
  static SpritePtr AsSprite(const std::shared_ptr<AtlasPicture>& picture, glm::vec2 size) {
    // The sprite takes the texture and uv but not the picture itself, so the caller keeps the
    // picture alive while drawing; dropping it gives its place back.
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = picture->texture;
    sprite->uv = {picture->uvMin, picture->uvMax};
    sprite->size = size;
    sprite->pivot = size * 0.5f;
    return sprite;
  }
};

TEST_F(PictureAtlasTest, SmallPicturesShareATextureAndDrawTheirOwnPixels) {
  const auto red = PictureAtlas::Place({40, 20}, Filled({40, 20}, kRed));
  const auto blue = PictureAtlas::Place({30, 30}, Filled({30, 30}, kBlue));
  ASSERT_TRUE(red && blue);
  EXPECT_EQ(red->texture, blue->texture);
  EXPECT_EQ(red->texture->Size(), glm::ivec2(PictureAtlas::kPageSize));
  // Two rectangles overlap only if the larger minimum lies below the smaller maximum on both axes,
  // so one separated axis is enough.
  const glm::vec2 lo = glm::max(red->uvMin, blue->uvMin), hi = glm::min(red->uvMax, blue->uvMax);
  EXPECT_TRUE(lo.x >= hi.x || lo.y >= hi.y) << "the two places overlap";
  EXPECT_NEAR((red->uvMax - red->uvMin).x * PictureAtlas::kPageSize, 40, 1e-3);

  // Drawn larger than they are, neither shows its neighbour at its edges; both draw in one call.
  Camera& camera = MakeCamera();
  Put(AsSprite(red, {0.8f, 0.8f}), {-0.5f, 0});
  Put(AsSprite(blue, {0.8f, 0.8f}), {0.5f, 0});
  const RenderStats before = renderer().Stats();
  const Bitmap image = Shot(camera);
  EXPECT_EQ(renderer().Stats().batches - before.batches, 1);
  EXPECT_TRUE(Near(At(image, -0.5f, 0), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(At(image, 0.5f, 0), {0, 0, 255, 255}));
  // The squares span -0.9 to -0.1 and 0.1 to 0.9, so these probes sit 0.02, one pixel, inside
  // their left and right edges.
  for (const float x : {-0.88f, -0.12f, 0.12f, 0.88f}) {
    const glm::ivec4 edge = At(image, x, 0.3f);
    EXPECT_TRUE(edge.x == 0 || edge.z == 0) << "red and blue mixed at " << x;
  }
}

TEST_F(PictureAtlasTest, LargePicturesStandAloneAndPlacesAreGivenBack) {
  const glm::ivec2 large = PictureAtlas::kLargest + glm::ivec2(1, 0);
  const auto alone = PictureAtlas::Place(large, Filled(large, kGreen));
  ASSERT_TRUE(alone);
  EXPECT_EQ(alone->texture->Size(), large);
  EXPECT_EQ(alone->uvMin, glm::vec2(0));
  EXPECT_EQ(alone->uvMax, glm::vec2(1));
  EXPECT_FALSE(PictureAtlas::Place({0, 10}, {}));
  // 10 by 10 pixels need 400 bytes, so 12 are refused.
  EXPECT_FALSE(PictureAtlas::Place({10, 10}, std::vector<std::uint8_t>(12)));

  // Labels made and dropped for a long time, fifty alive at once, of changing sizes: a page or two, not a pile.
  const int pagesBefore = PictureAtlas::Pages();
  std::mt19937 random(3);
  std::vector<std::shared_ptr<AtlasPicture>> alive(50);
  for (int i = 0; i < 5000; ++i) {
    const glm::ivec2 size(8 + random() % 300, 8 + random() % 120);
    // The new picture is placed before the slot lets go of its old one, so up to 51 are held for a
    // moment.
    alive[random() % alive.size()] = PictureAtlas::Place(size, Filled(size, kWhite));
    ASSERT_LE(PictureAtlas::Pages(), pagesBefore + 3);
  }
  alive.clear();
  // One page stays even when nothing is left on it, hence at least 1.
  EXPECT_EQ(PictureAtlas::Pages(), std::max(pagesBefore, 1));
}

}  // namespace
}  // namespace velmo::test
