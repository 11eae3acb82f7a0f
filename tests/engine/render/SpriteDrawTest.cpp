/*
 * Draws sprites through a camera and checks placement, stacking, tint, size, batching and cover by
 * reading captured pixels and renderer counters. The counters run on from shot to shot, so a test
 * reads them before and after a capture and uses the difference. Tests that loop over cases with
 * new nodes hide or destroy them at the end of each pass, or the next capture would show them as
 * well.
 */
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderFixture.h"

namespace velmo::test {
namespace {

class SpriteDrawTest : public RenderTest {};

TEST_F(SpriteDrawTest, PlacesTheSpriteByItsPivotAndFlipsAboutIt) {
  struct Case {
    const char* name;
    glm::vec2 pivot;  // from the bottom-left, of a 0.5 x 0.5 sprite at (0, 0)
    bool flipX, flipY;
    glm::vec2 inside, outside;
  };
  const Case cases[] = {
      {"bottom-left pivot", {0, 0}, false, false, {0.25f, 0.25f}, {-0.25f, 0.25f}},
      {"centre pivot", {0.25f, 0.25f}, false, false, {-0.2f, -0.2f}, {0.3f, 0.3f}},
      {"flipped across", {0, 0}, true, false, {-0.25f, 0.25f}, {0.25f, 0.25f}},
      {"flipped up", {0, 0}, false, true, {0.25f, -0.25f}, {0.25f, 0.25f}},
  };
  Camera& camera = MakeCamera();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // With pivot (0, 0) the sprite covers 0 to 0.5 on both axes, and flipping across moves it to
    // -0.5 to 0 on x. With the centre pivot it covers -0.25 to 0.25, so 0.3 is outside.
    SpriteRenderer& sprite = Put(Solid(kRed, {0.5f, 0.5f}, c.pivot), {0, 0});
    sprite.flipX = c.flipX;
    sprite.flipY = c.flipY;
    const Bitmap image = Shot(camera);
    EXPECT_TRUE(Near(At(image, c.inside.x, c.inside.y), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(image, c.outside.x, c.outside.y), {0, 0, 0, 255}));
    sprite.GetNode().SetActive(false);
  }
}

TEST_F(SpriteDrawTest, FollowsTheNodeAndItsParentsAndTheCamera) {
  Camera& camera = MakeCamera();
  Node& parent = world().Create("Parent");
  parent.SetPosition(glm::vec2(0.5f, 0));
  parent.SetScale(2);
  Put(Solid(kRed, {0.1f, 0.1f}), {0, 0.25f}, 0, &parent);  // at (0.5, 0.5), 0.2 wide
  Bitmap image = Shot(camera);
  EXPECT_TRUE(Near(At(image, 0.5f, 0.5f), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(At(image, 0.5f, 0.65f), {0, 0, 0, 255}));
  // The centre is at y 0.5. Undoubled, the sprite would end at 0.55 and miss this probe; doubled,
  // it ends at 0.6, which still leaves 0.65 dark.
  EXPECT_TRUE(Near(At(image, 0.5f, 0.58f), {255, 0, 0, 255}));  // doubled by the parent
  camera.GetNode().SetPosition(glm::vec2(0.5f, 0.5f));
  image = Shot(camera);
  EXPECT_TRUE(Near(At(image, 0, 0), {255, 0, 0, 255}));
}

TEST_F(SpriteDrawTest, OrderDecidesThenTreeOrder) {
  Camera& camera = MakeCamera();
  SpriteRenderer& red = Put(Solid(kRed), {0, 0}, 1);
  Put(Solid(kGreen), {0, 0}, 0);                           // later in the tree, lower order: under
  SpriteRenderer& blue = Put(Solid(kBlue), {0.1f, 0}, 1);  // same order, later: over red
  Bitmap image = Shot(camera);
  // Red spans x -0.25 to 0.25 and blue -0.15 to 0.35, so -0.2 shows red over green alone, while
  // 0.05 lies under both and tells which is on top.
  EXPECT_TRUE(Near(At(image, -0.2f, 0), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(At(image, 0.05f, 0), {0, 0, 255, 255}));
  red.order = 2;
  image = Shot(camera);
  EXPECT_TRUE(Near(At(image, 0.05f, 0), {255, 0, 0, 255}));
  // Both changes are needed: with the orders equal again only the tree decides, and red now comes
  // after blue.
  blue.GetNode().SetSiblingIndex(0);
  red.order = 1;  // blue is now first in the tree
  image = Shot(camera);
  EXPECT_TRUE(Near(At(image, 0.05f, 0), {255, 0, 0, 255}));
}

TEST_F(SpriteDrawTest, TintIsClampedWhenDrawn) {
  struct Case {
    glm::vec4 tint;
    glm::ivec4 want;
  };
  // Over black: an unclamped (2, 2, 2, 0.5) would come out white; a negative channel would eat the others.
  const Case cases[] = {
      {{2, 2, 2, 0.5f}, {128, 128, 128, 255}},
      {{1, -1, 0.5f, 1}, {255, 0, 128, 255}},
      {{1, 1, 1, 3}, {255, 255, 255, 255}},
  };
  Camera& camera = MakeCamera();
  SpriteRenderer& sprite = Put(Solid(kWhite), {0, 0});
  for (const Case& c : cases) {
    // In the first case the colour is cut to 1 and then weighted by alpha 0.5, giving 128 over
    // black; the capture stays opaque because the background is.
    sprite.color = c.tint;
    EXPECT_TRUE(Near(At(Shot(camera), 0, 0), c.want));
  }
}

TEST_F(SpriteDrawTest, ScaleZeroOnXOrYHidesButZAloneDoesNot) {
  struct Case {
    const char* name;
    glm::vec3 parentScale, scale;
    bool drawn;
  };
  // A zero counts wherever it stands in the chain of parents. A negative x only mirrors the
  // sprite, which its centre pivot leaves in the same place.
  const Case cases[] = {
      {"x zero", {1, 1, 1}, {0, 1, 1}, false},
      {"y zero above", {1, 0, 1}, {1, 1, 1}, false},
      {"z zero", {1, 1, 0}, {1, 1, 0}, true},
      {"x negative", {-1, 1, 1}, {1, 1, 1}, true},
  };
  Camera& camera = MakeCamera();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node& parent = world().Create("Parent");
    parent.SetScale(c.parentScale);
    SpriteRenderer& sprite = Put(Solid(kRed), {0, 0}, 0, &parent);
    sprite.GetNode().SetScale(c.scale);
    // A world-space line is not shrunk by its node, so only hiding keeps it off the screen.
    auto& line = sprite.GetNode().Add<LineRenderer>();
    line.worldSpace = true;
    line.points = {{-1, 0.5f, 0}, {1, 0.5f, 0}};
    line.width = 0.2f;
    const Bitmap image = Shot(camera);
    const glm::ivec4 black(0, 0, 0, 255);
    EXPECT_TRUE(Near(At(image, 0, 0), c.drawn ? glm::ivec4(255, 0, 0, 255) : black));
    // The line covers y 0.4 to 0.6 and the sprite ends at 0.25, so each probe sees just one of
    // them.
    EXPECT_TRUE(Near(At(image, 0, 0.5f), c.drawn ? glm::ivec4(255, 255, 255, 255) : black));
    parent.SetActive(false);
  }
}

TEST_F(SpriteDrawTest, DrawnSizeIsItsOwnAndSurvivesAnEmptySprite) {
  Camera& camera = MakeCamera();
  SpriteRenderer& sprite = Put(Solid(kRed, {0.2f, 0.2f}), {0, 0});
  // A size set by hand outlives the null sprite, and keepSize decides whether the next sprite
  // takes it over. At 1 by 1 the square reaches 0.5 and lights the probe at 0.4; at its own 0.2 it
  // reaches only 0.1 and leaves it dark.
  sprite.SetSize({1, 1});
  sprite.SetSprite(nullptr);
  EXPECT_EQ(sprite.Size(), glm::vec2(1, 1));
  EXPECT_TRUE(Near(At(Shot(camera), 0, 0), {0, 0, 0, 255}));
  sprite.keepSize = true;
  sprite.SetSprite(Solid(kBlue, {0.2f, 0.2f}));
  EXPECT_TRUE(Near(At(Shot(camera), 0.4f, 0.4f), {0, 0, 255, 255}));
  sprite.keepSize = false;
  sprite.SetSprite(Solid(kBlue, {0.2f, 0.2f}));
  EXPECT_TRUE(Near(At(Shot(camera), 0.4f, 0.4f), {0, 0, 0, 255}));
}

TEST_F(SpriteDrawTest, SpritesOfOneTextureShareADrawCallUnlessAnOverlapKeepsThemApart) {
  // Two rows of one small red picture, with a blue square drawn between them.
  struct Case {
    const char* name;
    glm::vec2 blue;
    int calls;
    glm::vec2 probe;  // a point of a red square under the blue one
    glm::ivec4 shown;
  };
  // Blue reaches 0.25 from its centre, and the rows lie at y 0 and -0.5, each 0.1 high. At y 0
  // blue touches the first row only, so the second can still join the first in one call before
  // blue. At -0.5 it meets the second row, which must then wait: row, blue, row makes 3 calls.
  const Case cases[] = {
      {"the blue square covers neither row: the rows draw together", {0, 0.5f}, 2, {0, 0}, {255, 0, 0, 255}},
      {"it covers the first row: still together, under it", {0, 0}, 2, {0, 0}, {0, 0, 255, 255}},
      {"the second row covers it: that row goes after it", {0, -0.5f}, 3, {0, -0.5f}, {255, 0, 0, 255}},
  };
  Camera& camera = MakeCamera();
  // One sprite serves both rows because each call to Solid makes a texture of its own, and
  // separate textures would spoil the count.
  const SpritePtr shared = Solid(kRed, {0.1f, 0.1f});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node& group = world().Create("Group");
    // The squares are 0.1 wide but only 0.03 apart, so a row is an unbroken strip from -0.95 to
    // 0.62 and the probe at x 0 is sure to hit it.
    for (int i = 0; i < 50; ++i) Put(shared, {-0.9f + i * 0.03f, 0}, 0, &group);
    Put(Solid(kBlue), c.blue, 0, &group);
    for (int i = 0; i < 50; ++i) Put(shared, {-0.9f + i * 0.03f, -0.5f}, 0, &group);
    const RenderStats before = renderer().Stats();
    const Bitmap image = Shot(camera);
    EXPECT_EQ(renderer().Stats().batches - before.batches, c.calls);
    EXPECT_TRUE(Near(At(image, c.probe.x, c.probe.y), c.shown));
    group.Destroy();
    Frames();
  }
}

TEST_F(SpriteDrawTest, ASpriteDrawnByItsCoverShowsTheSamePixelsForLessFill) {
  // A 16-texel picture whose top-left quarter alone shows, fading at its edge; the cover keeps that quarter and
  // the texel beside it, through which filtering reaches.
  std::vector<std::uint8_t> pixels(16 * 16 * 4, 0);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const auto a = static_cast<std::uint8_t>(x == 7 || y == 7 ? 120 : 255);
      std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * 16 + x) * 4];
      p[0] = 200, p[1] = static_cast<std::uint8_t>(x * 30), p[2] = static_cast<std::uint8_t>(y * 30), p[3] = a;
    }
  auto whole = std::make_shared<Sprite>();
  whole->texture = Texture::FromPixels({16, 16}, pixels);
  whole->size = {1.3f, 1.1f};  // stretched, so that texels and pixels do not line up
  whole->pivot = {0.4f, 0.7f};
  // The copy shares the texture, size and pivot, so the cover is the only difference between the
  // two shots.
  auto covered = std::make_shared<Sprite>(*whole);
  // 9 of 16 texels each way: the 8 that show and the one beside them.
  covered->cover = {{0, 0, 9 / 16.0f, 9 / 16.0f}};
  Camera& camera = MakeCamera();
  for (const bool flip : {false, true}) {
    SCOPED_TRACE(flip ? "flipped" : "as drawn");
    Bitmap shots[2];
    double fill[2];
    for (int i = 0; i < 2; ++i) {
      SpriteRenderer& sprite = Put(i ? covered : whole, {0.07f, -0.03f});
      sprite.flipX = flip;
      const RenderStats before = renderer().Stats();
      shots[i] = Shot(camera);
      fill[i] = renderer().Stats().fill - before.fill;
      sprite.GetNode().Destroy();
      Frames();
    }
    EXPECT_EQ(shots[1].pixels, shots[0].pixels);
    // The cover keeps 81 of 256 texels, about 0.32 of the area, which leaves some room below 0.4.
    EXPECT_LT(fill[1], fill[0] * 0.4);
  }
}

TEST_F(SpriteDrawTest, ASpriteClearAllOverFillsNothing) {
  // A frame that captures fill later, baked with one part of no size: drawn over red, it leaves the red.
  auto frame = std::make_shared<Sprite>();
  frame->texture = Texture::FromPixels({16, 16}, std::vector<std::uint8_t>(16 * 16 * 4, 0));
  frame->size = {1.5f, 1.5f};
  frame->pivot = frame->size * 0.5f;
  // One part of no size is not the same as an empty list: a sprite without a cover is drawn whole.
  frame->cover = {glm::vec4(0)};
  Camera& camera = MakeCamera();
  Put(Solid(kRed, {2, 2}), {0, 0});
  const RenderStats before = renderer().Stats();
  const Bitmap alone = Shot(camera);
  const double red = renderer().Stats().fill - before.fill;
  Put(frame, {0, 0}, 1);
  const RenderStats after = renderer().Stats();
  const Bitmap image = Shot(camera);
  EXPECT_EQ(image.pixels, alone.pixels);
  // The texture is clear, so equal pixels alone would prove little; the equal fill shows that the
  // frame itself covered nothing.
  EXPECT_EQ(renderer().Stats().fill - after.fill, red);
}

}  // namespace
}  // namespace velmo::test
