/*
 * Checks how a window maps to the fixed 1080 x 1920 screen, and how textures get their pixels from
 * memory, from a PNG decoded on first use, or from encoded files. A texture may exist before there
 * is a display; its handle stays 0 until one is open and the texture is drawn. The two tests about
 * a missing display depend on the state of the process, so they check it before anything else. The
 * later ones share the fixture's display and compare captured pixels, live byte counts and logged
 * errors.
 */
#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/render/Opacity.h"
#include "engine/render/RenderFixture.h"

namespace velmo::test {
namespace {

TEST(Letterbox, FitsTheScreenCentredWithBars) {
  EXPECT_EQ(Letterbox({1080, 1920}, {1080, 1920}), glm::vec4(0, 0, 1080, 1920));
  // The smaller of the two scales wins: 960 / 1920 = 0.5 against 1000 / 1080, so the picture is
  // 540 wide and the 460 left over is split into two bars of 230.
  EXPECT_EQ(Letterbox({1000, 960}, {1080, 1920}), glm::vec4(230, 0, 540, 960));  // bars left and right
  EXPECT_EQ(Letterbox({540, 1200}, {1080, 1920}), glm::vec4(0, 120, 540, 960));  // bars above and below
}

TEST(DisplayOpen, WithoutAVideoDriverFailsWithOneLine) {
  // With video already running, the driver named in the environment would no longer decide the
  // outcome.
  if (SDL_WasInit(SDL_INIT_VIDEO)) GTEST_SKIP() << "video already started in this process";
  const char* was = std::getenv("SDL_VIDEODRIVER");
  // Copied, because the setenv below may invalidate the pointer that getenv returned.
  const std::string saved = was ? was : "";
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  std::string error;
  EXPECT_EQ(Display::Open({.hidden = true}, &error), nullptr);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(error.find('\n'), std::string::npos);
  // Put back for the tests that follow in this process. A variable that was unset is removed
  // again, since an empty value is not the same as none.
  if (was)
    setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_VIDEODRIVER");
}

TEST(TextureBeforeDisplay, WaitsOnTheCpuUntilThereIsOne) {
  // A handle of 0 shows that the texture is waiting only if no display is there to make one.
  ASSERT_EQ(Display::Current(), nullptr);
  std::vector<std::uint8_t> pixels;
  for (int i = 0; i < 16; ++i) pixels.insert(pixels.end(), {0, 255, 0, 255});
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = Texture::FromPixels({4, 4}, pixels);
  sprite->size = {2, 2};
  sprite->pivot = {1, 1};
  EXPECT_EQ(sprite->texture->Handle(), 0u);

  Engine engine;
  std::string error;
  auto display = Display::Open({.size = {64, 64}, .vsync = false, .hidden = true}, &error);
  // Where no display can be opened, the check above has still run; only the drawing half is
  // skipped.
  if (!display) GTEST_SKIP() << error;
  auto& renderer = engine.Provide<Renderer>(engine, std::move(display));  // owns it from here
  auto& camera = engine.world.Create("Camera").Add<Camera>();
  camera.size = 1;
  engine.world.Create("Sprite").Add<SpriteRenderer>().SetSprite(sprite);
  EXPECT_TRUE(Near(glm::ivec4(renderer.Capture(camera, {8, 8}).At(4, 4)), {0, 255, 0, 255}));
  // Drawing sent the waiting pixels up, with no call from here to ask for it.
  EXPECT_NE(sprite->texture->Handle(), 0u);
}

class DisplayTextureTest : public RenderTest {};

TEST_F(DisplayTextureTest, WindowPointsMapToTheVirtualScreen) {
  SDL_SetWindowSize(display().Window(), 200, 200);
  // 200 high shows 1920: the screen is 112.5 wide, from x = 43.75.
  EXPECT_EQ(display().WindowToScreen({100, 100}), glm::vec2(540, 960));
  EXPECT_EQ(display().WindowToScreen({43.75f, 0}), glm::vec2(0, 0));
  // The right edge is 43.75 + 112.5 = 156.25.
  EXPECT_EQ(display().ScreenToWindow({1080, 1920}), glm::vec2(156.25f, 200));
  EXPECT_FALSE(display().InScreen({20, 100}));
  EXPECT_TRUE(display().InScreen({60, 100}));
  // The viewport is in whole pixels: 43.75 becomes 44 and 112.5 becomes 113.
  EXPECT_EQ(display().ScreenViewport(), glm::ivec4(44, 0, 113, 200));
}

TEST_F(DisplayTextureTest, UploadSendsOnlyTheDirtyRectangle) {
  Bitmap paint(8, 8, {255, 255, 255, 255});
  auto texture = Texture::FromImage(paint);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) paint.Set(x, y, {0, 0, 255, 255});
  // The pixels handed over are blue throughout, so white left on the right proves that the
  // rectangle, not the data, decides what is sent.
  texture->Upload(paint.pixels, {0, 0, 4, 8});  // the left half only
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = texture;
  sprite->size = {2, 2};
  sprite->pivot = {1, 1};
  Camera& camera = MakeCamera();
  Put(sprite, {0, 0});
  const Bitmap image = Shot(camera);
  EXPECT_TRUE(Near(At(image, -0.5f, 0), {0, 0, 255, 255}));
  EXPECT_TRUE(Near(At(image, 0.5f, 0), {255, 255, 255, 255}));
}

TEST_F(DisplayTextureTest, APngKeptUntilUsedDrawsAsIfDecodedAtOnce) {
  // Opaque red on the left, long enough a run to count as opaque; half-clear blue on the right.
  Bitmap picture(128, 4, {255, 0, 0, 255});
  for (int y = 0; y < 4; ++y)
    for (int x = 64; x < 128; ++x) picture.Set(x, y, {0, 0, 255, 128});
  const std::string path = ::testing::TempDir() + "velmo_on_use.png";
  ASSERT_TRUE(picture.SavePng(path));
  // Binary, so that no byte of the PNG is altered on the way in.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream read;
  read << in.rdbuf();
  const std::string png = read.str();

  const std::size_t before = Texture::LiveBytes();
  {
    auto unused = Texture::FromPngOnUse({128, 4}, png, "page.png");
    EXPECT_EQ(Texture::LiveBytes(), before + 128 * 4 * 4);  // counted as what it takes once used
    // Asking for the handle counts as use and decodes the picture; the total must not count it a
    // second time.
    unused->Handle();
    EXPECT_EQ(Texture::LiveBytes(), before + 128 * 4 * 4);
  }
  EXPECT_EQ(Texture::LiveBytes(), before);
  {
    // Dropped without ever being used, it must give back the bytes it was counted for.
    auto unused = Texture::FromPngOnUse({128, 4}, png, "page.png");
  }
  EXPECT_EQ(Texture::LiveBytes(), before);

  auto kept = Texture::FromPngOnUse({128, 4}, png, "page.png");
  // Each strip is the full 2 units wide, so x = -0.5 falls in the red half and x = 0.5 in the blue
  // one.
  const auto strip = [&](std::shared_ptr<Texture> texture, float y) {
    auto s = std::make_shared<Sprite>();
    s->texture = std::move(texture);
    s->size = {2, 0.25f};
    s->pivot = {1, 0.125f};
    Put(s, {0, y});
  };
  strip(kept, 0.5f);
  strip(Texture::FromPngOnUse({128, 4}, png, "other.png"), 0);  // two at once are decoded side by side
  strip(Texture::FromImage(picture), -0.5f);
  // Putting a sprite in the scene does not use its texture yet; the shot below does.
  EXPECT_TRUE(Texture::AnyWaiting());
  const Bitmap image = Shot(MakeCamera());
  EXPECT_FALSE(Texture::AnyWaiting());
  for (const float x : {-0.5f, 0.5f})
    for (const float y : {0.0f, 0.5f}) EXPECT_TRUE(Near(At(image, x, y), At(image, x, -0.5f))) << x << ", " << y;
  // The comparisons above would also pass if all three strips were blank, so one colour is checked
  // outright.
  EXPECT_TRUE(Near(At(image, -0.5f, 0.5f), {255, 0, 0, 255}));
  ASSERT_NE(kept->GetOpacity(), nullptr);
  EXPECT_TRUE(kept->GetOpacity()->Covers({0, 0}, {64, 4}));
  // Texels 64 to 69 of this box are the half-clear blue.
  EXPECT_FALSE(kept->GetOpacity()->Covers({60, 0}, {70, 4}));

  // A PNG that turns out other than it was said to be is an error when used, not a crash.
  const int errors = log::ErrorCount();
  // Announced as 64 wide, while the PNG is 128. It still gets a handle, so drawing can go on, but
  // no opacity.
  auto wrong = Texture::FromPngOnUse({64, 4}, png, "page.png");
  EXPECT_NE(wrong->Handle(), 0u);
  EXPECT_EQ(wrong->GetOpacity(), nullptr);
  EXPECT_EQ(log::ErrorCount(), errors + 1);
}

TEST_F(DisplayTextureTest, EncodedPicturesDecodeOrSayWhyNot) {
  Bitmap original(3, 2, {10, 200, 30, 255});
  // One texel with a different alpha, so that a PNG losing its alpha or mixing up its rows would
  // fail the exact comparison.
  original.Set(2, 1, {255, 0, 0, 64});
  const std::string path = ::testing::TempDir() + "velmo_small.png";
  ASSERT_TRUE(original.SavePng(path));
  auto loaded = Bitmap::Load(path);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->pixels, original.pixels);
  // JPEG keeps the size and, near enough, the colour, and drops the alpha.
  const std::string jpeg = ::testing::TempDir() + "velmo_small.jpg";
  ASSERT_TRUE(Bitmap(16, 8, {10, 200, 30, 128}).SaveJpg(jpeg, 90));
  loaded = Bitmap::Load(jpeg);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(glm::ivec2(loaded->width, loaded->height), glm::ivec2(16, 8));
  // JPEG is lossy, so the green may be off by up to 12; the alpha of 128 that went in comes back
  // as 255.
  EXPECT_NEAR(loaded->At(8, 4).y, 200, 12);
  EXPECT_EQ(loaded->At(8, 4).w, 255);
  std::string error;
  const std::uint8_t junk[] = {1, 2, 3, 4, 5};
  EXPECT_EQ(Texture::FromEncoded(junk, &error), nullptr);
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace velmo::test
