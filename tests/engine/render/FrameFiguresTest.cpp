#include "engine/render/RenderFixture.h"

#include "engine/render/DriverWork.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteMask.h"

namespace velmo::test {
namespace {

class FrameFiguresTest : public RenderTest {};

TEST_F(FrameFiguresTest, FillCountsWhatLandsOnTheTargetWithItsOverlaps) {
  struct Case {
    const char* name;
    glm::vec2 size, at;  // of a solid sprite; the view is 2 units across, 100 pixels
    double pixels;
  };
  const Case cases[] = {
      {"the whole view", {2, 2}, {0, 0}, 10000},   {"larger than the view", {6, 6}, {0, 0}, 10000},
      {"half off the side", {2, 2}, {1, 0}, 5000}, {"off the view", {1, 1}, {3, 0}, 0},
      {"a corner", {1, 1}, {1, 1}, 625},
  };
  Camera& camera = MakeCamera();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteRenderer& sprite = Put(Solid(kRed, c.size), c.at);
    const double before = renderer().Stats().fill;  // captures add to the frame's figures
    Shot(camera);
    EXPECT_NEAR(renderer().Stats().fill - before, c.pixels, 1);
    sprite.GetNode().SetActive(false);
  }
  Put(Solid(kRed, {2, 2}), {0, 0});
  SpriteRenderer& green = Put(Solid(kGreen, {2, 2}), {0, 0});
  double before = renderer().Stats().fill;
  Shot(camera);
  EXPECT_NEAR(renderer().Stats().fill - before, 20000, 1);  // two layers, each counted

  // One faded out entirely costs nothing and leaves the red under it as it was.
  green.SetAlpha(0);
  before = renderer().Stats().fill;
  const Bitmap shot = Shot(camera);
  EXPECT_NEAR(renderer().Stats().fill - before, 10000, 1);
  EXPECT_EQ(shot.At(50, 50), kRed);
}

TEST_F(FrameFiguresTest, NoFrameLinksAProgram) {
  // The renderer has made every program it draws with: a screen's first frame waits on no link.
  Camera& camera = MakeCamera();
  SpriteRenderer& sprite = Put(Solid(kWhite, {2, 2}), {0, 0});
  auto& mask = world().Create("Mask").Add<SpriteMask>();
  mask.SetSprite(Solid(kWhite, {1, 2}));
  sprite.masking = Drawable::Masking::Inside;
  const int linked = DriverWorkSent().programs;
  for (std::string_view name : Material::BuiltinNames()) {
    SCOPED_TRACE(name);
    sprite.material = Material::Make(name);
    Shot(camera);
    Frames();
  }
  EXPECT_EQ(DriverWorkSent().programs, linked);
}

TEST_F(FrameFiguresTest, DriverWorkCountsPixelsSentAndTargetsMade) {
  const DriverWork before = DriverWorkSent();
  auto texture = Texture::FromPixels({4, 4}, std::vector<std::uint8_t>(64, 255));
  EXPECT_EQ(DriverWorkSent().uploadBytes - before.uploadBytes, 64u);
  texture->Upload(std::vector<std::uint8_t>(64, 0), {1, 1, 2, 2});
  EXPECT_EQ(DriverWorkSent().uploadBytes - before.uploadBytes, 64u + 16u);  // only the changed rectangle goes
  auto target = Texture::MakeRenderTarget({8, 8});
  target->Resize({8, 8});  // the same size keeps its storage
  EXPECT_EQ(DriverWorkSent().targets - before.targets, 1);
  target->Resize({16, 8});
  EXPECT_EQ(DriverWorkSent().targets - before.targets, 2);
  EXPECT_EQ(DriverWorkSent().uploadBytes - before.uploadBytes, 64u + 16u);  // storage alone sends no pixels
}

}  // namespace
}  // namespace velmo::test
