/*
 * Builds small scenes of cameras and sprites, renders them and checks single pixels, at places
 * worked out from the camera's size, which is half the height it shows in units. Pictures come
 * back as a Bitmap from Capture and CaptureFrame, or go into a render target through CaptureInto,
 * which the tests read by showing the target on a sprite to a second camera. Layers keep the two
 * cameras apart, so the target is never drawn into itself. The last test sends a mixed scene
 * through a PNG on disk and samples what is loaded back.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/render/DriverWork.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/SpriteMask.h"

namespace velmo::test {
namespace {

class CameraCaptureTest : public RenderTest {};

TEST_F(CameraCaptureTest, CamerasSeeTheirLayersAndDrawFromTheLowestDepth) {
  Camera& back = MakeCamera(1);
  back.SetLayers({0});
  // This camera clears nothing, so the frame holds both pictures only while the clearing camera
  // draws before it.
  Camera& front = MakeCamera(1, Camera::Clear::Nothing);
  front.SetLayers({3});
  front.depth = 1;
  Put(Solid(kRed), {-0.5f, 0});  // layer 0
  Put(Solid(kBlue), {0.5f, 0}).GetNode().SetLayer(3);
  Put(Solid(kGreen), {0, 0.5f}).GetNode().SetLayer(5);  // nobody sees it
  // A frame of 90x160 pixels (the screen's shape) shows 1.125 units across: sample the middle row.
  auto frame = [&] { return renderer().CaptureFrame({90, 160}); };
  // 160 rows over 2 units make 80 pixels to the unit, with x = 0 at column 45: -0.5 falls on
  // column 5 and 0.5 on column 85, both within the 90 columns.
  auto px = [](const Bitmap& image, float x) { return glm::ivec4(image.At(static_cast<int>(45 + 80 * x), 80)); };
  Bitmap image = frame();
  EXPECT_TRUE(Near(px(image, -0.5f), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(px(image, 0.5f), {0, 0, 255, 255}));
  // Row 40 is 40 pixels above the middle, which is y = 0.5, where the layer 5 sprite stands.
  EXPECT_TRUE(Near(glm::ivec4(image.At(45, 40)), {0, 0, 0, 255}));
  // Drawn second, the clearing camera wipes the other out.
  back.depth = 2;
  image = frame();
  EXPECT_TRUE(Near(px(image, 0.5f), {0, 0, 0, 255}));
  EXPECT_TRUE(Near(px(image, -0.5f), {255, 0, 0, 255}));
  // By default a camera sees every layer but those kept for the screens and for captures.
  Camera& everyday = MakeCamera(1);
  Put(Solid(kGreen), {0, -0.5f}).GetNode().SetLayer(Camera::kCaptureLayer);
  Put(Solid(kGreen), {-0.5f, -0.5f}).GetNode().SetLayer(Camera::kScreenLayer);
  EXPECT_TRUE(Near(At(Shot(everyday), 0.5f, 0), {0, 0, 255, 255}));
  EXPECT_TRUE(Near(At(Shot(everyday), 0, -0.5f), {0, 0, 0, 255}));
  EXPECT_TRUE(Near(At(Shot(everyday), -0.5f, -0.5f), {0, 0, 0, 255}));
  // With every bit set the two reserved layers count as well, so the same two spots turn from
  // black to green.
  everyday.layers = ~0u;
  EXPECT_TRUE(Near(At(Shot(everyday), 0, -0.5f), {0, 255, 0, 255}));
  EXPECT_TRUE(Near(At(Shot(everyday), -0.5f, -0.5f), {0, 255, 0, 255}));
}

TEST_F(CameraCaptureTest, TransparentClearCapturesStraightAlpha) {
  Camera& camera = MakeCamera(1, Camera::Clear::Transparent);
  SpriteRenderer& half = Put(Solid({255, 128, 0, 255}), {-0.5f, 0});
  half.color = {1, 1, 1, 0.5f};
  Put(Solid({0, 0, 255, 128}), {0.5f, 0});  // half alpha in the picture itself
  const Bitmap image = Shot(camera);
  // Straight alpha leaves the colour whole and puts the half in the alpha alone; a premultiplied
  // result would read about 128, 64, 0 here.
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
  // Two handles of 0 would also be equal, so this makes sure that there was a texture to reuse.
  EXPECT_NE(first, 0u);

  Camera& viewer = MakeCamera(1);
  // The red sprite is on layer 6, so red in the viewer's shot can only have come through the
  // target.
  viewer.SetLayers({0});
  Put(Texture::AsSprite(target, {1, 1}), {0, 0});
  const Bitmap image = Shot(viewer);
  EXPECT_TRUE(Near(At(image, 0, 0.3f), {255, 0, 0, 255}));  // right way up
  EXPECT_TRUE(Near(At(image, 0, -0.3f), {0, 0, 0, 255}));
}

TEST_F(CameraCaptureTest, AGpuCaptureIsDrawnAgainOnlyWhenWhatItShowsHasChanged) {
  Camera& source = MakeCamera(1);
  source.SetLayers({6});
  SpriteRenderer& shown = Put(Solid(kRed, {2, 2}), {0, 0});
  shown.GetNode().SetLayer(6);
  auto target = Texture::MakeRenderTarget({16, 16});
  Camera& viewer = MakeCamera(1);
  viewer.SetLayers({0});
  Put(Texture::AsSprite(target, {2, 2}), {0, 0});
  // Captures again, says whether it drew, and gives the middle of the target as the viewer sees it.
  const auto capture = [&](glm::ivec4& middle) {
    const int drawn = DriverWorkSent().passes;
    // Asked before the capture, because the capture itself brings the target up to date and would
    // change the answer.
    const bool wouldChange = renderer().WouldChange(source, *target);
    renderer().CaptureInto(source, *target);
    // Compared before the viewer's shot below, so that drawing the shot can't be mistaken for the
    // capture drawing.
    const bool drew = DriverWorkSent().passes != drawn;
    EXPECT_EQ(drew, wouldChange);
    middle = At(Shot(viewer), 0, 0);
    return drew;
  };
  glm::ivec4 middle;
  // The target has never been drawn, so this one must draw. The cases below start from its red
  // picture.
  ASSERT_TRUE(capture(middle));
  EXPECT_TRUE(Near(middle, {255, 0, 0, 255}));

  std::vector<std::uint8_t> green;
  for (int i = 0; i < 16; ++i) green.insert(green.end(), {0, 255, 0, 255});
  auto grey = Material::Make("grey");
  struct Case {
    const char* change;
    std::function<void()> make;
    bool drawn;
    glm::ivec4 middle;
  };
  // The cases build on one another and their order matters: each starts from the scene the one
  // before it left. The blue tint times the red picture gives black, the tint back gives red, the
  // upload turns the picture green, and the grey material then shows that green as 150 until its
  // amount goes to 0.
  const Case cases[] = {
      {"nothing", [] {}, false, {255, 0, 0, 255}},
      {"hidden and shown again",
       [&] {
         // Both switches happen between two captures, so the scene ends as it was last drawn and
         // no redraw is due.
         shown.GetNode().SetActive(false);
         shown.GetNode().SetActive(true);
       },
       false,
       {255, 0, 0, 255}},
      {"a tint", [&] { shown.color = {0, 0, 1, 1}; }, true, {0, 0, 0, 255}},
      {"the tint back", [&] { shown.color = {1, 1, 1, 1}; }, true, {255, 0, 0, 255}},
      {"pixels sent into its picture",
       [&] { shown.GetSprite()->texture->Upload(green, {0, 0, 4, 4}); },
       true,
       {0, 255, 0, 255}},
      {"a material", [&] { shown.material = grey; }, true, {150, 150, 150, 255}},
      {"a value of the material", [&] { grey->SetFloat("_Amount", 0); }, true, {0, 255, 0, 255}},
      {"the sprite moved away", [&] { shown.GetNode().SetPosition(glm::vec2(3, 0)); }, true, {0, 0, 0, 255}},
      {"the clear colour", [&] { source.clearColor = {1, 1, 1, 1}; }, true, {255, 255, 255, 255}},
      {"new storage", [&] { target->Resize({8, 8}); }, true, {255, 255, 255, 255}},
      {"nothing again", [] {}, false, {255, 255, 255, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    c.make();
    // This call also fills in middle, so it has to come before the colour is checked.
    EXPECT_EQ(capture(middle), c.drawn);
    EXPECT_TRUE(Near(middle, c.middle, 3));
  }

  // Something else drawn into the target since: drawn again, though the scene is the same.
  Camera& other = MakeCamera(1);
  // No sprite is on layer 3, so this camera only clears, leaving the target without the white that
  // source drew.
  other.SetLayers({3});
  other.target = target;
  renderer().CaptureFrame({90, 160});
  // Gone before the next capture, so what calls for a redraw is the target's changed contents and
  // not a camera still drawing into it.
  other.GetNode().Destroy();
  Frames();
  EXPECT_TRUE(capture(middle));
  EXPECT_TRUE(Near(middle, {255, 255, 255, 255}));
}

TEST_F(CameraCaptureTest, ReadBackCapturesKeepNoTextureAfterwards) {
  Camera& camera = MakeCamera(1);
  Put(Solid(kRed), {0, 0});
  // Without this first shot the sprite's upload would fall between the two readings of LiveBytes
  // and look like a texture left behind by the capture.
  Shot(camera);  // the sprite's own texture goes up here
  const std::size_t before = Texture::LiveBytes();
  EXPECT_TRUE(Near(glm::ivec4(renderer().Capture(camera, {400, 300}).At(200, 150)), {255, 0, 0, 255}));
  EXPECT_FALSE(renderer().CaptureFrame({90, 160}).Empty());
  EXPECT_EQ(Texture::LiveBytes(), before);
}

TEST_F(CameraCaptureTest, ACameraWithATargetDrawsIntoItBeforeTheScreen) {
  auto target = Texture::MakeRenderTarget({16, 16});
  Camera& offscreen = MakeCamera(1);
  offscreen.target = target;
  offscreen.depth = 5;  // depth orders cameras within their kind; targets still come first
  // Nothing is on layer 6, so the target holds just the blue clear colour.
  offscreen.SetLayers({6});
  offscreen.clearColor = {0, 0, 1, 1};
  Camera& screen = MakeCamera(1);
  screen.SetLayers({0});
  Put(Texture::AsSprite(target, {2, 2}), {0, 0});
  const Bitmap image = renderer().CaptureFrame({90, 160});
  // Blue here means that the target was filled earlier in this same frame. Had the screen camera
  // gone first, its sprite would have shown a target not yet drawn.
  EXPECT_TRUE(Near(glm::ivec4(image.At(45, 80)), {0, 0, 255, 255}));
}

TEST_F(CameraCaptureTest, ScreenPointsAndWorldPointsMapBothWays) {
  Camera& camera = MakeCamera(9.6f);  // the full screen at 100 pixels to the unit
  camera.GetNode().SetPosition(glm::vec2(2, 1));
  EXPECT_NEAR(camera.WorldToScreen({2, 1, 0}).x, 540, 1e-3);
  EXPECT_NEAR(camera.WorldToScreen({2, 1, 0}).y, 960, 1e-3);
  // Half the view is 5.4 by 9.6 units, so this point is the view's top-left corner. Screen y runs
  // down from the top while world y runs up.
  const glm::vec2 corner = camera.WorldToScreen({2 - 5.4f, 1 + 9.6f, 0});
  EXPECT_NEAR(corner.x, 0, 1e-2);
  EXPECT_NEAR(corner.y, 0, 1e-2);
  // Once turned, the camera's axes no longer line up with the world's, so the round trip holds
  // only if both directions take the turn into account.
  camera.GetNode().SetTurn(30);
  const glm::vec3 back = camera.ScreenToWorld(camera.WorldToScreen({3.5f, -2, 0}));
  EXPECT_NEAR(back.x, 3.5f, 1e-3);
  EXPECT_NEAR(back.y, -2, 1e-3);
}

// A soft disc: straight-alpha colour with an antialiased edge and a highlight toward the upper left.
SpritePtr Disc(glm::vec3 colour, float size) {
  Bitmap image(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      // The middle of the pixel on a scale from -1 to 1, with y turned to point up: column 0 gives
      // 0.5 / 32 - 1, about -0.98.
      const glm::vec2 p((x + 0.5f) / 32 - 1, 1 - (y + 0.5f) / 32);
      // One pixel is 1/32 on this scale, so alpha falls from 1 to 0 across the last pixel inside
      // the rim: at a distance of 0.984 it is about a half.
      const float edge = glm::clamp((1 - glm::length(p)) * 32, 0.0f, 1.0f);
      // Full within 0.2 of the highlight's centre and gone at 1.2 from it. The mix below takes
      // half of this, so the brightest spot is still only half white.
      const float light = glm::clamp(1.2f - glm::length(p - glm::vec2(-0.4f, 0.4f)), 0.0f, 1.0f);
      const glm::vec3 c = glm::mix(colour * 0.8f, glm::vec3(1), light * 0.5f);
      // The parts stay between 0 and 1, so the product fits a byte; the conversion drops the
      // fraction.
      image.Set(x, y, glm::u8vec4(glm::vec4(c, edge) * 255.0f));
    }
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = Texture::FromImage(image);
  sprite->size = {size, size};
  sprite->pivot = sprite->size * 0.5f;
  return sprite;
}

TEST_F(CameraCaptureTest, FrameSavesAsAPng) {
  Camera& camera = MakeCamera(9.6f);
  camera.clearColor = {1, 0.965f, 0.925f, 1};  // cream
  // 6 units high about y = -6.6, it reaches from -9.6, the bottom of the view, up to -3.6, and
  // 10.8 is the view's full width.
  SpriteRenderer& floor = Put(Solid({205, 232, 250, 255}, {10.8f, 6}), {0, -6.6f});
  floor.order = -1;
  Put(Disc({0.949f, 0.471f, 0.624f}, 4), {-1.5f, 1}, 1);                        // rose
  Put(Disc({0.247f, 0.71f, 0.639f}, 3), {1.5f, 0}, 2).color = {1, 1, 1, 0.7f};  // teal, see-through
  Put(Disc({0.961f, 0.722f, 0.239f}, 2.5f), {0, -2.5f}, 3).material = Material::Make("grey");
  Node& lineNode = world().Create("Guide");
  auto& line = lineNode.Add<LineRenderer>();
  line.points = {{-4, 5, 0}, {0, 6.5f, 0}, {4, 5, 0}};
  line.width = 0.3f;
  line.rounded = true;
  line.color = {0.357f, 0.227f, 0.247f, 1};
  line.order = 4;
  auto& dots = world().Create("Dots").Add<LineRenderer>();
  dots.points = {{-4, -6, 0}, {4, -6, 0}};
  dots.width = 0.4f;
  dots.dotted = true;
  dots.material = Material::Make("dotted-line");
  dots.material->SetFloat("_Spacing", 0.6f);
  dots.material->SetFloat("_Radius", 0.15f);
  dots.color = {0.722f, 0.231f, 0.42f, 1};
  dots.order = 4;
  Node& maskNode = world().Create("Mask");
  maskNode.SetPosition(glm::vec2(1.5f, 0));
  // The same size and place as the teal disc, so clipping to the mask is clipping to the disc.
  maskNode.Add<SpriteMask>().SetSprite(Disc({1, 1, 1}, 3));
  Put(Solid({184, 59, 107, 255}, {4, 0.4f}), {1.5f, 0}, 5).masking = Drawable::Masking::Inside;  // a stripe in the teal

  const std::string path = ::testing::TempDir() + "velmo_frame.png";
  std::string error;
  ASSERT_TRUE(renderer().SaveFramePng(path, {540, 960}, &error)) << error;
  const auto loaded = Bitmap::Load(path, &error);
  ASSERT_TRUE(loaded) << error;
  EXPECT_EQ(loaded->width, 540);
  EXPECT_EQ(loaded->height, 960);
  // A corner that no drawing reaches, so it shows the clear colour: 0.965 * 255 is about 246 and
  // 0.925 * 255 about 236.
  EXPECT_TRUE(Near(glm::ivec4(loaded->At(4, 4)), {255, 246, 236, 255}));
  // The stripe shows inside the teal disc only.
  EXPECT_TRUE(Near(glm::ivec4(loaded->At(270 + 75, 480)), {184, 59, 107, 255}));
  // At 50 pixels to the unit this is x = 3.3. The stripe reaches 3.5 but the disc ends at 3, so
  // only the mask can hide it here.
  EXPECT_FALSE(Near(glm::ivec4(loaded->At(270 + 75 + 90, 480)), {184, 59, 107, 255}, 20));
}

}  // namespace
}  // namespace velmo::test
