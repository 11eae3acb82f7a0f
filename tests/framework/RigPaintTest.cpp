// Painting on a rig's slots: masks an eighth of the page, the painted share, and the end of painting.
#include <gtest/gtest.h>

#include "engine/assets/Doc.h"
#include "engine/render/RenderFixture.h"
#include "engine/rig/Rig.h"
#include "framework/rig/RigPaint.h"

namespace velmo {
namespace {

class RigPaintTest : public test::RenderTest {
 protected:
  // A 64 x 64 pixel picture at 100 pixels to the unit, its pivot (and bone) at the origin.
  Rig& Body() {
    std::vector<std::uint8_t> pixels(64 * 64 * 4, 255);
    auto body = std::make_shared<Sprite>();
    body->name = "body";
    body->texture = Texture::FromPixels({64, 64}, pixels);
    body->size = {0.64f, 0.64f};
    body->pivot = body->size * 0.5f;
    RigResolvers resolvers{[body](const Doc&) -> SpritePtr { return body; },
                           [](const Doc&) -> std::optional<glm::vec2> { return std::nullopt; }};
    const Doc doc = Doc::ParseYaml("pup: {parts: {body: sheet#body}}", "pup.rigs.yaml");
    Rig& rig = world().Create("Pup").Add<Rig>();
    rig.SetData(RigData::FromDoc("pup", doc["pup"], resolvers));
    return rig;
  }
};

TEST_F(RigPaintTest, AStampPaintsItsShareOfTheSlotAndFinishingLetsGo) {
  Rig& rig = Body();
  auto& paint = rig.GetNode().Add<RigPaint>();
  paint.texBrush = Solid(test::kWhite, {0.08f, 0.08f});  // 4 x 4 pixels ...
  paint.brushSizeScale = 8;                              // ... stamped 4 x 4 mask pixels
  EXPECT_EQ(paint.GetFinishRatio(), 0);

  paint.InitPaint(rig, {"body"});
  paint.InitPaint(rig, {"body", "body"});  // already painting: nothing
  ASSERT_EQ(paint.AllSlotPaintParam().size(), 1u);
  const Texture* page = rig.Slot("body")->GetSprite()->texture.get();
  ASSERT_NE(paint.Mask(page), nullptr);
  EXPECT_EQ(glm::ivec2(paint.Mask(page)->width, paint.Mask(page)->height), glm::ivec2(8, 8));
  EXPECT_EQ(rig.Slot("body")->material, paint.AllSlotPaintParam()[0].SlotParam.Mat);
  EXPECT_EQ(paint.GetFinishRatio(), 0);
  EXPECT_FALSE(paint.JudgeWin());

  paint.UpdatePaint({0, 0});
  EXPECT_FLOAT_EQ(paint.GetFinishRatio(), 16.0f / 64);
  // The slot shows where it is painted only.
  Camera& camera = MakeCamera();
  const Bitmap shot = Shot(camera);
  EXPECT_TRUE(test::Near(At(shot, 0, 0), {255, 255, 255, 255}));
  EXPECT_TRUE(test::Near(At(shot, 0.25f, -0.25f), {0, 0, 0, 255}));
  paint.UpdatePaint({0.64f, 0});  // the brush's corner beyond the picture: skipped
  EXPECT_FLOAT_EQ(paint.GetFinishRatio(), 16.0f / 64);
  for (const float x : {-0.16f, 0.16f})
    for (const float y : {-0.16f, 0.16f}) paint.UpdatePaint({x, y});
  EXPECT_FLOAT_EQ(paint.GetFinishRatio(), 1);
  EXPECT_TRUE(paint.JudgeWin());

  paint.FinishPaint();
  EXPECT_FALSE(paint.IsCanPaint());
  EXPECT_EQ(rig.Slot("body")->material, nullptr);
  EXPECT_EQ(paint.Mask(page), nullptr);
  EXPECT_EQ(paint.GetFinishRatio(), 0);
}

}  // namespace
}  // namespace velmo
