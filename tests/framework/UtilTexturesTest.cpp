// Texture operations: flips, reading a texture back from the GPU, and pictures from base64.
#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "engine/TempFolder.h"
#include "engine/render/RenderFixture.h"
#include "framework/data/PrefsFormat.h"
#include "framework/util/UtilTextures.h"

namespace velmo {
namespace {

// 3 x 2 pixels, each telling its place: (x, y, 10 * x + y, 255).
Bitmap Numbered() {
  // No two pixels are alike, for example (2, 1) holds (2, 1, 21, 255), so one that lands in the
  // wrong place shows up.
  Bitmap b(3, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) b.Set(x, y, glm::u8vec4(x, y, 10 * x + y, 255));
  return b;
}

TEST(UtilTexturesTest, FlipsMovePixelsExactly) {
  const Bitmap source = Numbered();
  const Bitmap v = Util::VerticalFlipTexture(source);
  const Bitmap h = Util::HorizontalFlipTexture(source);
  ASSERT_EQ(glm::ivec2(v.width, v.height), glm::ivec2(3, 2));
  ASSERT_EQ(glm::ivec2(h.width, h.height), glm::ivec2(3, 2));
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) {
      // With two rows and three columns, row 0 must come from row 1 and column 0 from column 2,
      // while the middle column stays.
      EXPECT_EQ(v.At(x, y), source.At(x, 1 - y));
      EXPECT_EQ(h.At(x, y), source.At(2 - x, y));
    }
  EXPECT_EQ(Util::VerticalFlipTexture(v).pixels, source.pixels);
}

TEST(UtilTexturesTest, Base64PicturesAndWhatDoesNotDecode) {
  test::TempFolder folder;
  const auto path = (folder.path() / "p.png").string();
  ASSERT_TRUE(Numbered().SavePng(path));
  // Binary mode keeps the bytes as they are; text mode may translate line ends on some platforms
  // and spoil the picture.
  std::ifstream in(path, std::ios::binary);
  // The extra parentheses around the first iterator matter: without them the line would declare a
  // function.
  const std::vector<std::uint8_t> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

  const SpritePtr sprite = Util::Base64ToSprite(prefs_format::Base64Encode(png));
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->texture->Size(), glm::ivec2(3, 2));
  // A hundred pixels make one unit, so 3 x 2 pixels give 0.03 x 0.02. The pivot is the middle in
  // the same units, not a fraction of the size.
  EXPECT_EQ(sprite->size, glm::vec2(0.03f, 0.02f));
  EXPECT_EQ(sprite->pivot, glm::vec2(0.015f, 0.01f));

  EXPECT_EQ(Util::Base64ToSprite(""), nullptr);
  test::LogCapture capture;
  EXPECT_EQ(Util::Base64ToSprite("not base64!"), nullptr);
  EXPECT_EQ(Util::Base64ToSprite(prefs_format::Base64Encode({1, 2, 3, 4})), nullptr);  // base64, but no picture
  const auto lines = capture.Lines();
  // Both bad inputs must log this line once: the text that is not base64, and the four bytes that
  // decode but form no picture.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("FromBase64String编译出错！ e:") != l.npos; }),
            2);
}

// Reading back needs a GPU, so this test has a render fixture, unlike the plain tests around it.
class UtilTexturesRenderTest : public test::RenderTest {};

TEST_F(UtilTexturesRenderTest, ATextureReadsBackAsItsPixels) {
  Bitmap source = Numbered();
  // The alpha of 128 shows whether colour is multiplied by it on the way: 200 would then come back
  // as about 100.
  for (int x = 0; x < 3; ++x) source.Set(x, 1, glm::u8vec4(200, 100, 50, 128));  // half transparent row
  const Bitmap back = Util::ToTexture2D(Texture::FromImage(source));
  ASSERT_EQ(glm::ivec2(back.width, back.height), glm::ivec2(3, 2));
  for (int x = 0; x < 3; ++x) {
    // Allows a difference of 1 per channel for rounding.
    EXPECT_TRUE(test::Near(glm::ivec4(back.At(x, 0)), glm::ivec4(source.At(x, 0)), 1));
    EXPECT_TRUE(test::Near(glm::ivec4(back.At(x, 1)), {200, 100, 50, 128}));
  }
  EXPECT_TRUE(Util::ToTexture2D(nullptr).Empty());
}

TEST(UtilTexturesTest, NothingReadsBackWithoutADisplay) {
  // An engine without a display can still create the texture, but reading it back gives an empty
  // bitmap, as a null texture does.
  Engine engine;
  EXPECT_TRUE(Util::ToTexture2D(Texture::FromImage(Numbered())).Empty());
}

}  // namespace
}  // namespace velmo
