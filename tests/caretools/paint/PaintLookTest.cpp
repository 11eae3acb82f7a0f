// The dog's dirty coat rubbed away by a soft brush over the clean one, as the player sees it. Set
// VELMO_PAINT_SHOTS to a folder to keep the pictures: before, halfway, won, and a close look at a stroke's edge.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "caretools/paint/PaintFixture.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/content/ContentLibrary.h"

namespace velmo::test {
namespace {

class PaintLookTest : public PaintTest {
 protected:
  void Save(const Bitmap& image, const char* name) {
    if (const char* folder = std::getenv("VELMO_PAINT_SHOTS")) {
      std::filesystem::create_directories(folder);
      image.SavePng((std::filesystem::path(folder) / name).string());
    }
  }
};

TEST_F(PaintLookTest, RubbingTheDirtyCoatAwayIsSmoothAndWinsInSeconds) {
  auto& assets = engine().Provide<Assets>(engine(), AssetsOptions{.contentRoot = VELMO_CONTENT_DIR});
  auto& library = engine().Provide<ContentLibrary>(engine(), assets, VELMO_CONTENT_DIR);
  const SpritePtr coat = library.FindSprite("care/level02/dog#body-coat");
  const SpritePtr dirt = library.FindSprite("care/level02/dog#body-dirty");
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

}  // namespace
}  // namespace velmo::test
