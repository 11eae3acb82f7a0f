// Painters are set per layer in layouts.
#include <gtest/gtest.h>

#include "caretools/paint/DrawableExt.h"
#include "caretools/paint/PrintDrawExt.h"
#include "engine/EngineFixture.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutFixtures.h"
#include "engine/scene/Node.h"

namespace velmo::test {
namespace {

using PaintLayoutTest = EngineTest;

TEST_F(PaintLayoutTest, PaintersReadTheirFieldsFromALayout) {
  layout_test::StandInContent content;
  Node& root = Layout::Instantiate(Doc::ParseYaml(R"(
name: Lips
DrawableExt: {brushSize: [2, 1], finishPercent: 0.5, brushTex: kit#brush, drawMode: Draw, alphaValue: 0.8}
PrintDrawExt: {brushTexList: [kit#a, kit#b], printInterval: 0.03, brushColor: F2789F, brushScale: 2}
)",
                                                  "lips.yaml"),
                                   nullptr, content);
  const DrawableExt& painter = *root.Get<DrawableExt>();
  EXPECT_EQ(painter.drawMode, DrawMode::Draw);
  EXPECT_EQ(painter.brushSize, glm::vec2(2, 1));
  EXPECT_FLOAT_EQ(painter.finishPercent, 0.5f);
  EXPECT_FLOAT_EQ(painter.alphaValue, 0.8f);
  EXPECT_TRUE(painter.brushTex);
  // The layout does not name canPaint and nothing has started this painter on a layer, so the flag
  // still reads false.
  EXPECT_FALSE(painter.canPaint);
  const PrintDrawExt& stamper = *root.Get<PrintDrawExt>();
  EXPECT_EQ(stamper.brushTexList.size(), 2u);
  EXPECT_FLOAT_EQ(stamper.printInterval, 0.03f);
  // A single number fills both components, so brushScale: 2 reads as (2, 2), while brushSize is
  // given as a list of two.
  EXPECT_EQ(stamper.brushScale, glm::vec2(2));
  // The colour is written as hex pairs without a hash sign; the first pair, F2, is 242, or about
  // 0.949 as a float channel.
  EXPECT_NEAR(stamper.brushColor.x, 0xF2 / 255.0f, 1e-6);
  // A mode name the enum does not know must stop the load with a DocError, not leave the painter
  // in a default mode.
  EXPECT_THROW(Layout::Instantiate(Doc::ParseYaml("DrawableExt: {drawMode: Rub}", "bad.yaml"), nullptr, content),
               DocError);
}

}  // namespace
}  // namespace velmo::test
