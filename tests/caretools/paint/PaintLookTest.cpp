// The dog's dirty coat rubbed away by a soft brush over the clean one, as the player sees it. Set
// VELMO_PAINT_SHOTS to a folder to keep the pictures: before, halfway, won, and a close look at a stroke's edge.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "caretools/paint/PaintFixture.h"
#include "caretools/paint/PrintDrawExt.h"
#include "engine/ContentFixture.h"

namespace velmo::test {
namespace {

class PaintLookTest : public ContentTest<PaintTest> {
 protected:
  void Save(const Bitmap& image, const char* name) {
    if (const char* folder = std::getenv("VELMO_PAINT_SHOTS")) {
      std::filesystem::create_directories(folder);
      image.SavePng((std::filesystem::path(folder) / name).string());
    }
  }
};

TEST_F(PaintLookTest, RubbingTheDirtyCoatAwayIsSmoothAndWinsInSeconds) {
  const SpritePtr coat = library->FindSprite("care/level02/dog#body-coat");
  const SpritePtr dirt = library->FindSprite("care/level02/dog#body-dirty");
  if (!coat || !dirt) GTEST_SKIP() << "the dog's sheet is not baked";

  Camera& camera = MakeCamera(9);
  camera.clearColor = {0.93f, 0.86f, 0.9f, 1};
  Put(coat, {0, -6.5f}, 0);
  SpriteRenderer& layer = Put(dirt, {0, -6.5f}, 1);
  DrawableExt& painter = world().Create("Sponge").Add<DrawableExt>();
  painter.brushSize = {8, 8};
  painter.alphaValue = 0.6f;  // a firm sponge: each pass takes most of the dirt
  painter.InitPaint(layer);
  const Bitmap before = renderer().Capture(camera, {540, 540});
  Save(before, "before.png");

  // Rubbing to and fro across the back at about six units a second, judged at each lift of the finger.
  const float step = 1.0f / 60;
  double rubbed = 0;
  bool savedHalf = false;
  while (rubbed < 20 && !painter.Won()) {
    for (int i = 0; i < 60; ++i, rubbed += step) {
      const float t = static_cast<float>(rubbed);
      // Down the back and over the haunches, and up again.
      const float phase = std::fmod(t / 6, 2.0f), down = 5 - 12 * (phase < 1 ? phase : 2 - phase);
      const glm::vec2 finger(7 * std::sin(t * 3.1f), std::clamp(down, -7.0f, 5.0f) + 0.5f * std::sin(t * 7));
      painter.UpdatePaint(finger);
      Frames(1);
    }
    if (!savedHalf && painter.GetDrawPercent() >= 0.5f) {
      Save(renderer().Capture(camera, {540, 540}), "halfway.png");
      Camera& close = MakeCamera(1.2f);
      close.GetNode().SetPosition({2, 1.5f});
      Save(renderer().Capture(close, {480, 480}), "edge.png");
      close.GetNode().SetActive(false);
      savedHalf = true;
    }
    painter.JudgeWin(false);
  }
  EXPECT_TRUE(painter.Won());
  EXPECT_GE(rubbed, 3);
  EXPECT_LE(rubbed, 8);
  Save(renderer().Capture(camera, {540, 540}), "won.png");
}

// A spray held and moved over a mat: soft round stamps at the interval content uses.
TEST_F(PaintLookTest, SprayingLeavesSoftStampsAlongTheWay) {
  Camera& camera = MakeCamera(2);
  camera.clearColor = {0.93f, 0.86f, 0.9f, 1};
  SpriteRenderer& mat = Layer({300, 200}, {90, 140, 200, 255});
  auto& spray = world().Create("Spray").Add<PrintDrawExt>();
  spray.printInterval = 0.03f;
  spray.brushScale = {1.5f, 1.5f};
  spray.brushColor = {1, 0.95f, 0.8f, 0.9f};
  spray.Init(mat, {0.35f, 0.55f, 0.78f, 1});
  for (int i = 0; i < 90; ++i) {
    const float t = i / 60.0f;
    spray.UpdatePaint({-1.2f + 1.6f * t, 0.5f * std::sin(t * 5)});
    Frames(1);
  }
  const Bitmap shot = renderer().Capture(camera, {400, 400});
  Save(shot, "stamps.png");
  // The path's start is sprayed, the mat's far corner is not.
  EXPECT_GT(spray.Pixels().At(30, 100).x, 200);
  EXPECT_EQ(spray.Pixels().At(290, 10), glm::u8vec4(89, 140, 199, 255));
}

}  // namespace
}  // namespace velmo::test
