#include "engine/render/RenderFixture.h"

namespace velmo::test {
namespace {

class CameraCaptureTest : public RenderTest {};

TEST_F(CameraCaptureTest, CamerasSeeTheirLayersAndDrawFromTheLowestDepth) {
  Camera& back = MakeCamera(1);
  back.SetLayers({0});
  Camera& front = MakeCamera(1, Camera::Clear::Nothing);
  front.SetLayers({3});
  front.depth = 1;
  Put(Solid(kRed), {-0.5f, 0});                    // layer 0
  Put(Solid(kBlue), {0.5f, 0}).GetNode().SetLayer(3);
  Put(Solid(kGreen), {0, 0.5f}).GetNode().SetLayer(5);  // nobody sees it
  // A frame of 90x160 pixels (the screen's shape) shows 1.125 units across: sample the middle row.
  auto frame = [&] { return renderer().CaptureFrame({90, 160}); };
  auto px = [](const Image& image, float x) { return glm::ivec4(image.At(static_cast<int>(45 + 80 * x), 80)); };
  Image image = frame();
  EXPECT_TRUE(Near(px(image, -0.5f), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(px(image, 0.5f), {0, 0, 255, 255}));
  EXPECT_TRUE(Near(glm::ivec4(image.At(45, 40)), {0, 0, 0, 255}));
  // Drawn second, the clearing camera wipes the other out.
  back.depth = 2;
  image = frame();
  EXPECT_TRUE(Near(px(image, 0.5f), {0, 0, 0, 255}));
  EXPECT_TRUE(Near(px(image, -0.5f), {255, 0, 0, 255}));
}

TEST_F(CameraCaptureTest, TransparentClearCapturesStraightAlpha) {
  Camera& camera = MakeCamera(1, Camera::Clear::Transparent);
  SpriteRenderer& half = Put(Solid({255, 128, 0, 255}), {-0.5f, 0});
  half.color = {1, 1, 1, 0.5f};
  Put(Solid({0, 0, 255, 128}), {0.5f, 0});  // half alpha in the picture itself
  const Image image = Shot(camera);
  EXPECT_TRUE(Near(At(image, -0.5f, 0), {255, 128, 0, 128}, 3));
  EXPECT_TRUE(Near(At(image, 0.5f, 0), {0, 0, 255, 128}, 3));
  EXPECT_EQ(At(image, 0, 0.8f).w, 0);
}

TEST_F(CameraCaptureTest, GpuCaptureReusesItsTextureAndGoesBackOntoASprite) {
  Camera& source = MakeCamera(1);
  source.SetLayers({6});
  Put(Solid(kRed, {2, 1}), {0, 0.5f}).GetNode().SetLayer(6);  // the top half red, the rest cleared black
  auto target = Texture::MakeRenderTarget({32, 32});
  renderer().CaptureInto(source, *target);
  const unsigned first = target->Handle();
  renderer().CaptureInto(source, *target);
  target->Resize({32, 32});
  EXPECT_EQ(target->Handle(), first);
  EXPECT_NE(first, 0u);

  Camera& viewer = MakeCamera(1);
  viewer.SetLayers({0});
  Put(Texture::AsSprite(target, {1, 1}), {0, 0});
  const Image image = Shot(viewer);
  EXPECT_TRUE(Near(At(image, 0, 0.3f), {255, 0, 0, 255}));  // right way up
  EXPECT_TRUE(Near(At(image, 0, -0.3f), {0, 0, 0, 255}));
}

TEST_F(CameraCaptureTest, ACameraWithATargetDrawsIntoItBeforeTheScreen) {
  auto target = Texture::MakeRenderTarget({16, 16});
  Camera& offscreen = MakeCamera(1);
  offscreen.target = target;
  offscreen.depth = 5;  // depth orders cameras within their kind; targets still come first
  offscreen.SetLayers({6});
  offscreen.clearColor = {0, 0, 1, 1};
  Camera& screen = MakeCamera(1);
  screen.SetLayers({0});
  Put(Texture::AsSprite(target, {2, 2}), {0, 0});
  const Image image = renderer().CaptureFrame({90, 160});
  EXPECT_TRUE(Near(glm::ivec4(image.At(45, 80)), {0, 0, 255, 255}));
}

TEST_F(CameraCaptureTest, ScreenPointsAndWorldPointsMapBothWays) {
  Camera& camera = MakeCamera(9.6f);  // the full screen at 100 pixels to the unit
  camera.GetNode().SetPosition(glm::vec2(2, 1));
  EXPECT_NEAR(camera.WorldToScreen({2, 1, 0}).x, 540, 1e-3);
  EXPECT_NEAR(camera.WorldToScreen({2, 1, 0}).y, 960, 1e-3);
  const glm::vec2 corner = camera.WorldToScreen({2 - 5.4f, 1 + 9.6f, 0});
  EXPECT_NEAR(corner.x, 0, 1e-2);
  EXPECT_NEAR(corner.y, 0, 1e-2);
  camera.GetNode().SetTurn(30);
  const glm::vec3 back = camera.ScreenToWorld(camera.WorldToScreen({3.5f, -2, 0}));
  EXPECT_NEAR(back.x, 3.5f, 1e-3);
  EXPECT_NEAR(back.y, -2, 1e-3);
}

TEST_F(CameraCaptureTest, FrameSavesAsAPng) {
  MakeCamera(1).clearColor = {1, 1, 1, 1};
  Put(Solid(kRed), {0, 0});
  const std::string path = ::testing::TempDir() + "velmo_frame.png";
  std::string error;
  ASSERT_TRUE(renderer().SaveFramePng(path, {90, 160}, &error)) << error;
  const auto loaded = Image::Load(path, &error);
  ASSERT_TRUE(loaded) << error;
  EXPECT_EQ(loaded->width, 90);
  EXPECT_TRUE(Near(glm::ivec4(loaded->At(45, 80)), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(glm::ivec4(loaded->At(2, 2)), {255, 255, 255, 255}));
}

}  // namespace
}  // namespace velmo::test
