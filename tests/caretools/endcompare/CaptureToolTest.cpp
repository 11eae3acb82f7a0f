// Captures of one sprite, to go back onto a rig: as dense as the sprite's own picture and no denser, handed over
// as a sprite of the region's world size that shows what was there.
#include "caretools/endcompare/CaptureTool.h"

#include <gtest/gtest.h>

#include "engine/render/DriverWork.h"
#include "engine/render/RenderFixture.h"

namespace velmo::test {
namespace {

class CaptureToolTest : public RenderTest {
 protected:
  CaptureTool& Tool() {
    Node& node = world().Create("Capture");
    auto& camera = node.Add<Camera>();
    auto& tool = node.Add<CaptureTool>();
    tool._camera = camera;
    camera.layers = 1u << Camera::kCaptureLayer;
    camera.clear = Camera::Clear::Transparent;
    return tool;
  }

  static SpritePtr Picture(glm::ivec2 texels, glm::vec2 size) {
    std::vector<std::uint8_t> red;
    for (int i = 0; i < texels.x * texels.y; ++i) red.insert(red.end(), {255, 0, 0, 255});
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = Texture::FromPixels(texels, red);
    sprite->size = size;
    sprite->pivot = size * 0.5f;
    return sprite;
  }
};

TEST_F(CaptureToolTest, ASpriteIsCapturedAtItsOwnDensityAndWorldSize) {
  struct Case {
    glm::ivec2 texels;
    glm::vec2 size;
    bool drawnSize;
    glm::vec2 drawn;
    glm::ivec2 want;
    float most = 100;
  };
  const Case cases[] = {
      {{48, 24}, {2, 1}, false, {}, {48, 24}},           // 24 texels a unit, not 100
      {{600, 300}, {2, 1}, false, {}, {200, 100}},       // denser pictures stop at 100 a unit
      {{48, 24}, {2, 1}, true, {4, 2}, {48, 24}},        // drawn twice as large: its texels spread over twice the units
      {{600, 300}, {2, 1}, false, {}, {440, 220}, 220},  // a close level allows more
      {{300, 150}, {2, 1}, false, {}, {300, 150}, 220},  // and still no more than the picture has
  };
  CaptureTool& tool = Tool();
  for (const Case& c : cases) {
    tool.maxDensity = c.most;
    SpriteRenderer& shown = Put(Picture(c.texels, c.size), {3, 1});
    shown.GetNode().SetLayer(Camera::kCaptureLayer);
    if (c.drawnSize) shown.SetSize(c.drawn);
    SpritePtr got;
    tool.Capture(shown, [&](SpritePtr picture) { got = std::move(picture); }, c.drawnSize);
    ASSERT_TRUE(got && got->texture);
    EXPECT_EQ(got->texture->Size(), c.want);
    EXPECT_EQ(got->size, c.drawnSize ? c.drawn : c.size);

    // Shown in place of the sprite, it looks like the sprite.
    shown.GetNode().SetActive(false);
    Camera& viewer = MakeCamera(2);
    viewer.SetLayers({0});
    SpriteRenderer& copy = Put(got, {0, 0});
    EXPECT_TRUE(Near(At(Shot(viewer), 0, 0), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(Shot(viewer), 0.2f, 0.2f), {255, 0, 0, 255}));
    copy.GetNode().Destroy();
    shown.GetNode().Destroy();
    viewer.GetNode().Destroy();
    Frames();
  }
}

// A level captures her face twice a second onto her rig, and a "before" picture once: a picture handed over
// shows what the sprite showed then, whatever is captured later, and one nobody else holds is drawn into again.
TEST_F(CaptureToolTest, APictureHandedOverIsNeverDrawnIntoAgain) {
  CaptureTool& tool = Tool();
  SpriteRenderer& shown = Put(Picture({20, 20}, {1, 1}), {3, 1});
  shown.GetNode().SetLayer(Camera::kCaptureLayer);
  const auto capture = [&] {
    SpritePtr got;
    tool.Capture(shown, [&](SpritePtr picture) { got = std::move(picture); }, false);
    EXPECT_TRUE(got && got->texture);
    return got;
  };
  Camera& viewer = MakeCamera(1);
  viewer.SetLayers({0});
  // The middle of `picture` as the viewer sees it.
  const auto middle = [&](const SpritePtr& picture) {
    SpriteRenderer& copy = Put(picture, {0, 0});
    const glm::ivec4 pixel = At(Shot(viewer), 0, 0);
    copy.GetNode().Destroy();
    Frames();
    return pixel;
  };

  const SpritePtr before = capture();
  const int drawn = DriverWorkSent().passes;
  EXPECT_EQ(capture()->texture, before->texture);  // unchanged: the same picture, not drawn again
  EXPECT_EQ(DriverWorkSent().passes, drawn);

  shown.color = {0.5f, 1, 1, 1};
  SpritePtr after = capture();
  EXPECT_NE(after->texture, before->texture);
  EXPECT_TRUE(Near(middle(before), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(middle(after), {128, 0, 0, 255}));

  // Let go of by everyone else, it is drawn into again rather than made anew.
  const Texture* kept = after->texture.get();
  after.reset();
  shown.color = {0.25f, 1, 1, 1};
  after = capture();
  EXPECT_EQ(after->texture.get(), kept);
  EXPECT_TRUE(Near(middle(after), {64, 0, 0, 255}));
  EXPECT_TRUE(Near(middle(before), {255, 0, 0, 255}));
}

// The album keeps a full picture with the logo and a small one without, both taken in the same frame.
TEST_F(CaptureToolTest, TheLogoIsOnlyOnThePictureThatAsksForIt) {
  CaptureTool& tool = Tool();
  tool._camera->layers = 1;
  tool._camera->size = 5;
  tool.texLogo = Picture({8, 4}, {2, 1});
  const glm::ivec2 size{640, 2100};
  const int x = static_cast<int>(CaptureTool::kLogoX + CaptureTool::kLogoW / 2);
  const int y = static_cast<int>(CaptureTool::kLogoY + CaptureTool::kLogoH / 2);
  const Bitmap full = tool.CapturePicture(size.x, size.y, true);
  const Bitmap small = tool.CapturePicture(size.x, size.y, false);
  ASSERT_FALSE(full.Empty());
  ASSERT_FALSE(small.Empty());
  EXPECT_TRUE(Near(glm::ivec4(full.At(x, y)), {255, 0, 0, 255}));
  EXPECT_EQ(glm::ivec4(small.At(x, y)).x, 0);
}

}  // namespace
}  // namespace velmo::test
