// Stamp painting: one stamp an interval of game time, the opaque share, and a canvas made again after it was freed.
#include <gtest/gtest.h>

#include "caretools/paint/PaintFixture.h"
#include "caretools/paint/PrintDrawExt.h"

namespace velmo::test {
namespace {

class PrintDrawExtTest : public PaintTest {
 protected:
  // A 1x1 unit target (a 100x100 canvas) and a stamper with a hard 20x20 brush.
  void SetUp() override {
    PaintTest::SetUp();
    if (IsSkipped()) return;
    target = &Layer({100, 100});
    stamper = &world().Create("Stamper").Add<PrintDrawExt>();
    stamper->brushTexList = {Solid(kWhite, {0.2f, 0.2f})};
  }
  // Holds the tool still for `seconds`, one frame at a time, and counts the stamps.
  int Hold(double seconds) {
    int stamps = 0;
    for (int frames = static_cast<int>(std::round(seconds * 60)); frames > 0; --frames) {
      const auto before = stamper->Pixels().At(50, 50).w;
      stamper->UpdatePaint({0, 0});
      stamps += stamper->Pixels().At(50, 50).w != before;
      Frames(1);
    }
    return stamps;
  }
  SpriteRenderer* target = nullptr;
  PrintDrawExt* stamper = nullptr;
};

TEST_F(PrintDrawExtTest, OneStampAnIntervalOfGameTime) {
  stamper->brushColor = {1, 1, 1, 0.25f};  // each stamp raises the alpha further
  stamper->Init(*target, {0, 0, 0, 0});
  EXPECT_EQ(Hold(1.2), 3);  // at once, then after 0.5 and 1 s
  // At half speed 1.2 s of play is 0.6 s of the game's time.
  engine().time.scale = 0.5f;
  EXPECT_EQ(Hold(1.2), 1);
}

TEST_F(PrintDrawExtTest, TheOpaqueShareCountsFromTheFirstStamp) {
  stamper->Init(*target, {0, 0, 1, 1});
  EXPECT_EQ(stamper->GetPrintRatio(), 0);
  EXPECT_FALSE(stamper->JudgeWin(true));
  stamper->UpdatePaint({0, 0});
  EXPECT_FLOAT_EQ(stamper->GetPrintRatio(), 1);
  // On a clear canvas a 20x20 stamp is 4 % of it, centred on the target's origin.
  SpriteRenderer& other = Layer({100, 100});
  auto& second = world().Create("Second").Add<PrintDrawExt>();
  second.brushTexList = stamper->brushTexList;
  second.Init(other, {0, 0, 0, 0});
  second.UpdatePaint({0.25f, 0.25f});
  EXPECT_FLOAT_EQ(second.GetPrintRatio(), 0.04f);
  EXPECT_EQ(second.Pixels().At(75, 25).w, 255);
  EXPECT_EQ(second.Pixels().At(50, 50).w, 0);
  second.finishPercent = 0.04f;  // the share must lie above it
  EXPECT_FALSE(second.JudgeWin(true));
}

TEST_F(PrintDrawExtTest, AWinFreesTheCanvasAndInitMakesAClearedOne) {
  Camera& camera = MakeCamera();
  stamper->brushColor = {0, 1, 0, 1};
  stamper->brushTexList = {Solid(kWhite, {1, 1})};  // one stamp covers the canvas
  stamper->Init(*target, {0, 0, 0, 0});
  stamper->UpdatePaint({0, 0});
  ASSERT_TRUE(stamper->JudgeWin(true));
  EXPECT_FALSE(stamper->canPaint);
  EXPECT_EQ(stamper->RenderTexture(), nullptr);
  Frames(40);
  stamper->UpdatePaint({0, 0});  // ignored
  // The target keeps the last picture.
  EXPECT_TRUE(Near(At(Shot(camera), 0, 0), {0, 255, 0, 255}));

  stamper->Init(*target, {0, 0, 1, 1});
  ASSERT_TRUE(stamper->RenderTexture());
  EXPECT_TRUE(stamper->canPaint);
  EXPECT_EQ(stamper->Pixels().At(50, 50), glm::u8vec4(0, 0, 255, 255));
  EXPECT_EQ(stamper->GetPrintRatio(), 0);
  EXPECT_TRUE(Near(At(Shot(camera), 0, 0), {0, 0, 255, 255}));
  stamper->QuickFinish();
  EXPECT_EQ(stamper->RenderTexture(), nullptr);
  Frames(40);
  stamper->UpdatePaint({0, 0});
  EXPECT_EQ(stamper->Pixels().At(50, 50), glm::u8vec4(0, 0, 255, 255));
}

// Foam and water read apart by their stamps' own colours: a stamp prints what it is drawn in, times the painter's
// colour, and its alpha still decides what counts.
TEST_F(PrintDrawExtTest, AStampPrintsItsOwnColoursTintedByThePainters) {
  // A 4x4 brush drawn half blue (left) and half cream (right), the cream at alpha 128.
  std::vector<std::uint8_t> drawn;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      drawn.insert(drawn.end(), x < 2 ? std::initializer_list<std::uint8_t>{40, 120, 220, 255}
                                      : std::initializer_list<std::uint8_t>{250, 240, 200, 128});
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = Texture::FromPixels({4, 4}, drawn);
  sprite->size = {1, 1};
  sprite->pivot = {0.5f, 0.5f};
  stamper->brushTexList = {sprite};
  stamper->Init(*target, {0, 0, 0, 0});
  stamper->UpdatePaint({0, 0});
  EXPECT_TRUE(Near(glm::ivec4(stamper->Pixels().At(10, 50)), {40, 120, 220, 255}));
  EXPECT_TRUE(Near(glm::ivec4(stamper->Pixels().At(90, 50)), {250, 240, 200, 128}));
  // Half the canvas is opaque enough to count.
  EXPECT_NEAR(stamper->GetPrintRatio(), 0.5f, 0.03f);

  // A red painter keeps only the red of what the stamp is drawn in.
  SpriteRenderer& other = Layer({100, 100});
  auto& tinted = world().Create("Tinted").Add<PrintDrawExt>();
  tinted.brushTexList = {sprite};
  tinted.brushColor = {1, 0, 0, 1};
  tinted.Init(other, {0, 0, 0, 0});
  tinted.UpdatePaint({0, 0});
  EXPECT_TRUE(Near(glm::ivec4(tinted.Pixels().At(10, 50)), {40, 0, 0, 255}));
}

}  // namespace
}  // namespace velmo::test
