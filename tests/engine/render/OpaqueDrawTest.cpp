#include "engine/render/Opacity.h"
#include "engine/render/RenderFixture.h"

namespace velmo::test {
namespace {

// A 128x128 picture, opaque but for the texels listed, each given its colour.
Bitmap Picture(glm::u8vec4 fill, std::initializer_list<glm::ivec2> holes = {}) {
  Bitmap b(128, 128, fill);
  for (glm::ivec2 h : holes) b.Set(h.x, h.y, {0, 0, 0, 0});
  return b;
}

TEST(OpacityTest, CoversOnlyBoxesOfFullyOpaqueLongRuns) {
  Bitmap b = Picture({10, 20, 30, 255}, {{100, 5}});
  for (int x = 0; x < 40; ++x) b.Set(x, 20, {0, 0, 0, 254});  // row 20: a run of 88 from x = 40
  for (int x = 0; x < 128; ++x)
    if (x != 30 && x != 100) b.Set(x, 30, {0, 0, 0, 200});  // row 30: opaque only at two single texels
  const Opacity o = Opacity::Of(b);
  struct Case {
    const char* name;
    glm::ivec2 min, max;
    bool covered;
  };
  const Case cases[] = {
      {"whole rows", {0, 0}, {128, 5}, true},
      {"a row with one hole", {0, 0}, {128, 6}, false},
      {"beside the hole", {0, 0}, {100, 10}, true},
      {"almost opaque is not opaque", {0, 19}, {60, 21}, false},
      {"the opaque part of that row", {40, 19}, {128, 21}, true},
      {"a run too short to keep", {30, 30}, {31, 31}, false},
      {"off the picture", {120, 0}, {129, 4}, false},
      {"empty", {10, 10}, {10, 12}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(o.Covers(c.min, c.max), c.covered) << c.name;
}

class OpaqueDrawTest : public RenderTest {
 protected:
  // The picture as a sprite `size` units across, its opacity known.
  static SpritePtr Covering(const Bitmap& picture, float size) {
    auto sprite = std::make_shared<Sprite>();
    auto texture = Texture::FromImage(picture);
    texture->SetOpacity(std::make_shared<const Opacity>(Opacity::Of(picture)));
    sprite->texture = texture;
    sprite->size = {size, size};
    sprite->pivot = sprite->size * 0.5f;
    return sprite;
  }
};

TEST_F(OpaqueDrawTest, DrawsWhatHidesTheViewUnblendedWithTheSamePixels) {
  struct Case {
    const char* name;
    Bitmap picture;
    float size;        // units; the view is 2 across
    glm::vec2 at;      // where the picture's middle is
    float alpha;       // its tint's
    int unblended;     // draw calls made without blending
    glm::ivec4 probe;  // the shot at world (-0.9, 0.9)
  };
  Case cases[] = {
      {"opaque over the view", Picture({0, 0, 255, 255}), 2.5f, {0, 0}, 1, 1, {0, 0, 255, 255}},
      {"tinted half through", Picture({0, 0, 255, 255}), 2.5f, {0, 0}, 0.5f, 0, {128, 0, 128, 255}},
      // 8 texels a unit, its top-left corner at (-1.5, 1.5): the hole is under (-0.9, 0.9).
      {"a hole where it is seen",
       Picture({0, 0, 255, 255}, {{4, 4}, {5, 4}, {4, 5}, {5, 5}}),
       16,
       {6.5f, -6.5f},
       1,
       0,
       {255, 0, 0, 255}},
      {"a hole off the view", Picture({0, 0, 255, 255}, {{0, 0}}), 4, {0, 0}, 1, 1, {0, 0, 255, 255}},
      {"too small to look up", Picture({0, 0, 255, 255}), 0.3f, {-0.9f, 0.9f}, 1, 0, {0, 0, 255, 255}},
  };
  Camera& camera = MakeCamera();
  Put(Solid(kRed, {2, 2}), {0, 0}, 0);  // what lies under, red all over
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteRenderer& top = Put(Covering(c.picture, c.size), c.at, 1);
    top.color.w = c.alpha;
    const int before = renderer().Stats().opaque;  // captures add to the frame's figures
    const Bitmap shot = Shot(camera);
    EXPECT_EQ(renderer().Stats().opaque - before, c.unblended);
    EXPECT_TRUE(Near(At(shot, -0.9f, 0.9f), c.probe, 1));
    top.GetNode().SetActive(false);
  }
}

TEST_F(OpaqueDrawTest, WhatFollowsOnTheSamePictureIsStillBlended) {
  Camera& camera = MakeCamera();
  Put(Solid(kRed, {2, 2}), {0, 0}, 0);
  const SpritePtr blue = Covering(Picture({0, 0, 255, 255}), 2.5f);
  SpriteRenderer& cover = Put(blue, {0, 0}, 1);
  SpriteRenderer& glass = Put(blue, {0, 0}, 2);  // the same texture next: it must not join the unblended run
  glass.SetSize({0.4f, 0.4f});
  glass.color.w = 0.5f;
  const Bitmap shot = Shot(camera);
  EXPECT_EQ(renderer().Stats().opaque, 1);
  EXPECT_TRUE(Near(At(shot, 0, 0), {0, 0, 255, 255}, 1));  // unblended, its alpha would be half
  cover.order = -1;                                        // now under the red
  EXPECT_TRUE(Near(At(Shot(camera), 0.6f, 0.6f), {255, 0, 0, 255}, 1));
}

}  // namespace
}  // namespace velmo::test
