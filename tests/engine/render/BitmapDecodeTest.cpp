// Decoding pictures: baked pages take a faster road through libpng, which must give what the general one gives.
#include <gtest/gtest.h>
#include <png.h>

#include "engine/render/Bitmap.h"
#include "engine/render/PngRows.h"

namespace velmo {
namespace {

std::vector<std::uint8_t> EncodePng(const Bitmap& source, png_uint_32 format) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(source.width);
  image.height = static_cast<png_uint_32>(source.height);
  image.format = format;
  std::vector<std::uint8_t> rgb;  // RGB wants three bytes a pixel
  const void* pixels = source.pixels.data();
  if (format == PNG_FORMAT_RGB) {
    for (std::size_t i = 0; i < source.pixels.size(); i += 4)
      rgb.insert(rgb.end(), &source.pixels[i], &source.pixels[i + 3]);
    pixels = rgb.data();
  }
  png_alloc_size_t size = 0;
  EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, pixels, 0, nullptr));
  std::vector<std::uint8_t> bytes(size);
  EXPECT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels, 0, nullptr));
  bytes.resize(size);
  return bytes;
}

// Every alpha from clear to opaque against bright, dark and mixed colours.
Bitmap Ramp() {
  Bitmap b(256, 3);
  for (int x = 0; x < 256; ++x) {
    const auto a = static_cast<std::uint8_t>(x);
    b.Set(x, 0, {255, 255, 255, a});
    b.Set(x, 1, {1, 0, 2, a});
    b.Set(x, 2, {200, 127, 64, a});
  }
  return b;
}

TEST(BitmapDecode, PremultipliedDecodeMatchesDecodingThenPremultiplying) {
  const Bitmap ramp = Ramp();
  Bitmap expected = ramp;
  expected.Premultiply();
  // The premultiplication itself: opaque unchanged, clear black, the rest rounded to nearest.
  EXPECT_EQ(expected.At(255, 2), glm::u8vec4(200, 127, 64, 255));
  EXPECT_EQ(expected.At(0, 0), glm::u8vec4(0, 0, 0, 0));
  EXPECT_EQ(expected.At(128, 2), glm::u8vec4(100, 64, 32, 128));

  const auto png = EncodePng(ramp, PNG_FORMAT_RGBA);
  const auto straight = Bitmap::Decode(png);
  ASSERT_TRUE(straight);
  EXPECT_FALSE(straight->premultiplied);
  EXPECT_EQ(straight->pixels, ramp.pixels);
  const auto premultiplied = Bitmap::DecodePremultiplied(png);
  ASSERT_TRUE(premultiplied);
  EXPECT_TRUE(premultiplied->premultiplied);
  EXPECT_EQ(glm::ivec2(premultiplied->width, premultiplied->height), glm::ivec2(256, 3));
  EXPECT_EQ(premultiplied->pixels, expected.pixels);
}

TEST(BitmapDecode, PicturesWithoutAlphaComeOutOpaque) {
  const auto png = EncodePng(Ramp(), PNG_FORMAT_RGB);
  for (const auto& decoded : {Bitmap::Decode(png), Bitmap::DecodePremultiplied(png)}) {
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->At(7, 2), glm::u8vec4(200, 127, 64, 255));
    EXPECT_EQ(decoded->At(0, 1), glm::u8vec4(1, 0, 2, 255));
  }
}

TEST(BitmapDecode, ACutOrDamagedPngIsAnErrorNotAPicture) {
  auto png = EncodePng(Ramp(), PNG_FORMAT_RGBA);
  const std::vector<std::uint8_t> cut(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
  png[png.size() / 2] ^= 0xff;  // inside the compressed rows: the checksum no longer agrees
  for (const auto& bytes : {cut, png}) {
    std::string error;
    EXPECT_FALSE(Bitmap::DecodePremultiplied(bytes, &error));
    EXPECT_FALSE(error.empty());
  }
}

TEST(BitmapDecode, RowsReadInBandsAreTheWholeDecodeAndACutPngFailsWhereItEnds) {
  // Noisy, so that its compressed rows run well past what libpng reads at once.
  Bitmap tall(512, 60);
  std::uint32_t noise = 1;
  for (int y = 0; y < tall.height; ++y)
    for (int x = 0; x < tall.width; ++x) {
      noise = noise * 1664525u + 1013904223u;
      tall.Set(x, y,
               {static_cast<std::uint8_t>(noise >> 24), static_cast<std::uint8_t>(noise >> 16), 90,
                static_cast<std::uint8_t>(noise >> 8)});
    }
  const auto png = EncodePng(tall, PNG_FORMAT_RGBA);
  const auto whole = Bitmap::DecodePremultiplied(png);
  ASSERT_TRUE(whole);
  PngRows rows(png);
  ASSERT_TRUE(rows.Ok()) << rows.Error();
  EXPECT_EQ(glm::ivec2(rows.Width(), rows.Height()), glm::ivec2(512, 60));
  std::vector<std::uint8_t> joined;
  for (Bitmap band; !rows.Done();) {
    ASSERT_TRUE(rows.Read(25, band, true));  // 25, 25, then the last 10
    EXPECT_EQ(band.width, 512);
    joined.insert(joined.end(), band.pixels.begin(), band.pixels.end());
  }
  EXPECT_EQ(joined, whole->pixels);

  const std::vector<std::uint8_t> cut(png.begin(), png.begin() + static_cast<long>(png.size() * 3 / 4));
  PngRows short_(cut);
  ASSERT_TRUE(short_.Ok());
  Bitmap band;
  EXPECT_TRUE(short_.Read(5, band, true));  // the first rows are all there
  EXPECT_FALSE(short_.Read(60, band, true));
  EXPECT_TRUE(short_.Damaged());
  EXPECT_FALSE(short_.Read(1, band, true));  // and it stays failed
  EXPECT_FALSE(PngRows(EncodePng(Ramp(), PNG_FORMAT_RGB)).Ok());
}

TEST(BitmapDecode, CheckPngPassesOnlyAWholeRgbaPng) {
  const auto png = EncodePng(Ramp(), PNG_FORMAT_RGBA);
  EXPECT_EQ(Bitmap::CheckPng(png), glm::ivec2(256, 3));
  auto flipped = png;
  flipped[flipped.size() / 2] ^= 0x01;  // one bit of the compressed rows
  auto noEnd = png;
  noEnd.resize(png.size() - 12);  // every chunk whole, but the end chunk gone
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
  } rejected[] = {
      {"cut short", {png.begin(), png.begin() + static_cast<long>(png.size() / 2)}},
      {"one bit flipped", flipped},
      {"no end", noEnd},
      {"RGB", EncodePng(Ramp(), PNG_FORMAT_RGB)},
      {"not a PNG", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
      {"empty", {}},
  };
  for (const auto& r : rejected) {
    std::string error;
    EXPECT_FALSE(Bitmap::CheckPng(r.bytes, &error)) << r.what;
    EXPECT_FALSE(error.empty()) << r.what;
  }
}

}  // namespace
}  // namespace velmo
