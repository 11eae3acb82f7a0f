// Mask painting: where strokes land, how coverage is counted and judged, and how one painter moves between layers.
#include <gtest/gtest.h>

#include "caretools/paint/PaintFixture.h"
#include "engine/core/Routine.h"

namespace velmo::test {
namespace {

using DrawableExtTest = PaintTest;

// A 200x100 layer has a 50x25 mask: coverage samples every 50th pixel from the bottom row, which is the left
// pixel of each row, 25 samples. Painting the bottom n rows paints n of them.
TEST_F(DrawableExtTest, CoverageCountsEveryFiftiethMaskPixelAndWinsAboveFinishPercentSquared) {
  struct Case {
    int rows;
    float alpha;
    float percent;
    bool wins;
  };
  const Case cases[] = {
      {0, 1, 0, false},
      {9, 1, 0.6f, false},          // 36 %: exactly finishPercent squared does not win
      {10, 1, 0.4f / 0.6f, true},   // one more sample does
      {15, 1, 1, true},             // 60 % and more: clamped
      {25, 10.0f / 255, 0, false},  // alpha 10/255 is unpainted
      {25, 11.0f / 255, 1, true},
  };
  SpriteRenderer& layer = Layer({200, 100});
  DrawableExt& painter = Painter();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rows);
    painter.InitPaint(layer);
    EXPECT_EQ(painter.Mask().width, 50);
    EXPECT_EQ(painter.Mask().height, 25);
    painter.alphaValue = c.alpha;
    painter.brushSize = {100, 2.0f * c.rows};  // centred on the bottom edge: its lower half falls off the mask
    if (c.rows > 0) painter.UpdatePaint({0, -0.5f});
    EXPECT_FLOAT_EQ(painter.GetDrawPercent(), c.percent);
    EXPECT_EQ(painter.JudgeWin(false), c.wins);
    EXPECT_TRUE(painter.canPaint);
    Frames(2);  // the next case starts a new stroke
  }
}

TEST_F(DrawableExtTest, AStampIsCentredUnderThePointInTheLayersFrame) {
  SpriteRenderer& layer = Layer({200, 100});
  layer.GetNode().SetPosition({1, 2});
  layer.GetNode().SetScale(2);  // a 4x2 unit layer; world (2, 2.5) is its top-right quarter's middle
  DrawableExt& painter = Painter();
  painter.alphaValue = 1;
  painter.brushSize = {23, 11};
  painter.InitPaint(layer);
  painter.UpdatePaint({1.5f, 2}, {0.5f, 0.5f});
  const Bitmap& mask = painter.Mask();
  // Mask (37.5, 6.25): a 23x11 stamp over columns 26 to 48 and rows 1 to 11.
  EXPECT_EQ(mask.At(26, 1).w, 255);
  EXPECT_EQ(mask.At(48, 11).w, 255);
  EXPECT_EQ(mask.At(25, 6).w, 0);
  EXPECT_EQ(mask.At(49, 6).w, 0);
  EXPECT_EQ(mask.At(37, 0).w, 0);
  EXPECT_EQ(mask.At(37, 12).w, 0);
}

// From one frame to the next a stroke is filled in, with no more than one stamp's strength.
TEST_F(DrawableExtTest, AQuickFingerLeavesALineNotDots) {
  SpriteRenderer& layer = Layer({400, 100});  // a 100x25 mask
  DrawableExt& painter = Painter();
  painter.brushSize = {4, 4};
  painter.alphaValue = 0.5f;
  painter.InitPaint(layer);
  painter.UpdatePaint({-1.5f, 0});  // mask x 12.5
  Frames(1);
  painter.UpdatePaint({-0.7f, 0});  // 20 pixels on: five brushes
  const Bitmap& mask = painter.Mask();
  for (int x = 15; x <= 32; ++x) {  // beyond the first stamp
    SCOPED_TRACE(x);
    EXPECT_GT(mask.At(x, 12).w, 20);
    EXPECT_LE(mask.At(x, 12).w, 128);
  }
  // A finger that was lifted in between starts a new stroke: nothing between the two points.
  painter.InitPaint(layer);
  painter.UpdatePaint({-1.5f, 0});
  Frames(2);
  painter.UpdatePaint({-0.7f, 0});
  EXPECT_EQ(painter.Mask().At(22, 12).w, 0);
}

TEST_F(DrawableExtTest, AManagedWinEndsPaintingAndTheLayerDrawsPlainly) {
  for (const DrawMode mode : {DrawMode::Erase, DrawMode::Draw}) {
    SpriteRenderer& layer = Layer({200, 100});
    DrawableExt& painter = Painter(mode);
    painter.InitPaint(layer);
    EXPECT_EQ(layer.material->ShaderName(), mode == DrawMode::Draw ? "paint-mask" : "flipped-mask");
    const MaterialPtr masked = layer.material;
    painter.alphaValue = 1;
    painter.brushSize = {100, 50};
    painter.UpdatePaint({0, 0});
    EXPECT_FALSE(painter.Won());
    ASSERT_TRUE(painter.JudgeWin(true));
    EXPECT_TRUE(painter.Won());
    EXPECT_FALSE(painter.canPaint);
    EXPECT_EQ(layer.material, Material::Shared("sprite"));
    EXPECT_EQ(masked->GetTexture("_Mask"), nullptr);
    // Erase ends with nothing hidden by a clear mask, draw with nothing hidden by a full one.
    EXPECT_FLOAT_EQ(painter.GetDrawPercent(), mode == DrawMode::Draw ? 1 : 0);
    const Bitmap before = painter.Mask();
    painter.UpdatePaint({0, 0});
    EXPECT_EQ(painter.Mask().pixels, before.pixels);
  }
}

// A drawn look won with spots still bare fills them in over fillSeconds and then draws plainly. Moving on to another
// layer, or the painter going, shows it whole at once; an erased layer has nothing to fill and ends at once.
TEST_F(DrawableExtTest, AWonDrawnLookFillsInWhatTheFingerMissed) {
  enum class End { InTime, NextLayer, PainterGone };
  for (const End end : {End::InTime, End::NextLayer, End::PainterGone}) {
    SCOPED_TRACE(static_cast<int>(end));
    SpriteRenderer& layer = Layer({200, 100});
    SpriteRenderer& next = Layer({200, 100});
    DrawableExt& painter = Painter(DrawMode::Draw);
    painter.fillSeconds = 0.3f;
    painter.alphaValue = 1;
    painter.brushSize = {100, 30};  // the bottom 15 of 25 rows: 60 %
    painter.InitPaint(layer);
    painter.UpdatePaint({0, -0.5f});
    ASSERT_TRUE(painter.JudgeWin(true));
    EXPECT_FALSE(painter.canPaint);
    EXPECT_TRUE(painter.Filling());
    EXPECT_EQ(layer.material->ShaderName(), "paint-mask");
    EXPECT_EQ(painter.Mask().At(25, 2).w, 0);
    Frames(3);
    const int bare = painter.Mask().At(25, 2).w;
    EXPECT_GT(bare, 0);
    EXPECT_LT(bare, 255);
    EXPECT_EQ(painter.Mask().At(25, 20).w, 255);  // what was painted stays painted
    switch (end) {
      case End::InTime:
        Frames(6);
        EXPECT_GT(painter.Mask().At(25, 2).w, bare);
        Frames(12);  // past 0.3 s
        EXPECT_EQ(layer.material, Material::Shared("sprite"));
        break;
      case End::NextLayer:
        painter.InitPaint(next);
        EXPECT_EQ(layer.material->ShaderName(), "sprite");
        EXPECT_EQ(layer.material->GetTexture("_Mask"), nullptr);
        EXPECT_FLOAT_EQ(painter.GetDrawPercent(), 0);
        EXPECT_TRUE(painter.canPaint);
        break;
      case End::PainterGone:
        painter.GetNode().Destroy();
        Frames(1);
        EXPECT_EQ(layer.material, Material::Shared("sprite"));
        break;
    }
    if (end != End::PainterGone) EXPECT_FALSE(painter.Filling());
  }

  SpriteRenderer& dirt = Layer({200, 100});
  DrawableExt& eraser = Painter(DrawMode::Erase);
  eraser.fillSeconds = 0.3f;
  eraser.alphaValue = 1;
  eraser.brushSize = {100, 30};
  eraser.InitPaint(dirt);
  eraser.UpdatePaint({0, -0.5f});
  ASSERT_TRUE(eraser.JudgeWin(true));
  EXPECT_FALSE(eraser.Filling());
  EXPECT_EQ(dirt.material, Material::Shared("sprite"));
}

// One painter, layers of two sizes: each gets a mask of its own size, and the one left behind draws plainly.
TEST_F(DrawableExtTest, TheMaskIsSizedForEachLayer) {
  SpriteRenderer& wide = Layer({200, 100});
  SpriteRenderer& tall = Layer({80, 160});
  DrawableExt& painter = Painter();
  painter.InitPaint(wide);
  painter.InitPaint(tall);
  EXPECT_EQ(wide.material->ShaderName(), "sprite");
  EXPECT_NE(wide.material, Material::Shared("sprite"));  // a copy of its own
  EXPECT_EQ(painter.Mask().width, 20);
  EXPECT_EQ(painter.Mask().height, 40);
  EXPECT_EQ(painter.MaskTexture()->Size(), glm::ivec2(20, 40));
  EXPECT_EQ(painter.TexRect().width, 20);
  EXPECT_EQ(painter.TexRect().height, 40);
  EXPECT_EQ(tall.material->GetTexture("_Mask"), painter.MaskTexture());
  painter.alphaValue = 1;
  painter.brushSize = {20, 40};
  painter.UpdatePaint({0, 0});
  EXPECT_FLOAT_EQ(painter.GetDrawPercent(), 1);
  // And back: the wide layer starts empty again.
  painter.InitPaint(wide);
  EXPECT_EQ(painter.Mask().width, 50);
  EXPECT_FLOAT_EQ(painter.GetDrawPercent(), 0);
}

TEST_F(DrawableExtTest, ALayerThatWasDestroyedIsLeftAlone) {
  SpriteRenderer& gone = Layer({200, 100});
  SpriteRenderer& next = Layer({200, 100});
  DrawableExt& painter = Painter();
  painter.InitPaint(gone);
  gone.GetNode().Destroy();
  Frames(1);
  painter.InitPaint(next);
  EXPECT_EQ(painter.TargetRenderer(), &next);
  painter.brushSize = {100, 50};
  painter.UpdatePaint({0, 0});
  EXPECT_GT(painter.GetDrawPercent(), 0);
}

// The layer under a painter that goes keeps drawing what was painted, never an undefined mask.
TEST_F(DrawableExtTest, ALayerOutlivingItsPainterKeepsItsPaintedMask) {
  Camera& camera = MakeCamera();
  SpriteRenderer& layer = Layer({200, 100});
  DrawableExt& painter = Painter();
  painter.alphaValue = 1;
  painter.brushSize = {24, 24};  // the right half of the layer is erased
  painter.InitPaint(layer);
  painter.UpdatePaint({0.5f, 0});
  painter.GetNode().Destroy();
  Frames(1);
  ASSERT_TRUE(layer.material);
  ASSERT_TRUE(layer.material->GetTexture("_Mask"));
  const Bitmap shot = Shot(camera);
  EXPECT_TRUE(Near(At(shot, -0.5f, 0), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(At(shot, 0.5f, 0), {0, 0, 0, 255}));
}

// The values the painting driver and level tools set on a masked layer: its strength and its edges' softness.
TEST_F(DrawableExtTest, TheMaskMaterialFadesTheLayerAndItsEdges) {
  Camera& camera = MakeCamera();
  SpriteRenderer& layer = Layer({200, 100}, kWhite);
  Painter().InitPaint(layer);
  EXPECT_TRUE(Near(At(Shot(camera), -0.95f, 0), {255, 255, 255, 255}));
  layer.material->SetFloat("_XEdgeAlpha", 0.25f);
  layer.material->SetFloat("_YEdgeAlpha", 0.25f);
  const Bitmap soft = Shot(camera);
  EXPECT_TRUE(Near(At(soft, 0, 0), {255, 255, 255, 255}));
  EXPECT_LT(At(soft, -0.95f, 0).x, 40);
  EXPECT_LT(At(soft, 0, 0.45f).x, 100);
  layer.material->SetFloat("_Alpha", 0.5f);
  EXPECT_TRUE(Near(At(Shot(camera), 0, 0), {128, 128, 128, 255}));
}

TEST_F(DrawableExtTest, PaintedWaitsForTheWin) {
  SpriteRenderer& layer = Layer({200, 100});
  DrawableExt& painter = Painter();
  painter.InitPaint(layer);
  bool done = false;
  painter.StartRoutine([](DrawableExt& p, bool& flag) -> Routine {
    co_await Painted(p);
    flag = true;
  }(painter, done));
  Frames(3);
  EXPECT_FALSE(done);
  painter.FinishAtOnce();
  Frames(1);
  EXPECT_TRUE(done);
}

TEST_F(DrawableExtTest, NothingIsPaintedBeforeInitPaint) {
  DrawableExt& painter = Painter();
  painter.UpdatePaint({0, 0});
  EXPECT_FLOAT_EQ(painter.GetDrawPercent(), 0);
  EXPECT_FALSE(painter.JudgeWin(true));
  painter.ClearRenderTexture();
  EXPECT_TRUE(painter.Mask().Empty());
}

}  // namespace
}  // namespace velmo::test
