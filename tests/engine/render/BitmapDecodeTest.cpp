// Decoding PNGs: the album's and the bake's pictures take a faster road than the general reader, which must give
// the same pixels.
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <functional>
#include <string_view>

#include "engine/render/Bitmap.h"
#include "engine/render/PngCodec.h"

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

// A PNG put together by hand from rows that carry their own filter bytes, its data split over two chunks.
std::vector<std::uint8_t> AssemblePng(int width, int height, const std::vector<std::uint8_t>& filteredRows) {
  std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  const auto be32 = [](std::vector<std::uint8_t>& to, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) to.push_back(static_cast<std::uint8_t>(v >> shift));
  };
  const auto chunk = [&](const char* type, const std::vector<std::uint8_t>& data) {
    be32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    be32(out, static_cast<std::uint32_t>(crc32(0, &out[typeAt], static_cast<uInt>(data.size() + 4))));
  };
  std::vector<std::uint8_t> header;
  be32(header, static_cast<std::uint32_t>(width));
  be32(header, static_cast<std::uint32_t>(height));
  header.insert(header.end(), {8, 6, 0, 0, 0});
  chunk("IHDR", header);
  uLongf size = compressBound(static_cast<uLong>(filteredRows.size()));
  std::vector<std::uint8_t> packed(size);
  EXPECT_EQ(compress(packed.data(), &size, filteredRows.data(), static_cast<uLong>(filteredRows.size())), Z_OK);
  packed.resize(size);
  const auto half = packed.begin() + static_cast<long>(size / 2);
  chunk("IDAT", {packed.begin(), half});
  chunk("IDAT", {half, packed.end()});
  chunk("IEND", {});
  return out;
}

// What libpng's own reader, which reads a row at a time, makes of a PNG, premultiplied if asked.
std::vector<std::uint8_t> ReadWithLibpng(const std::vector<std::uint8_t>& png, bool premultiply) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  EXPECT_TRUE(png_image_begin_read_from_memory(&image, png.data(), png.size()));
  image.format = PNG_FORMAT_RGBA;
  Bitmap out(static_cast<int>(image.width), static_cast<int>(image.height));
  EXPECT_TRUE(png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr));
  if (premultiply) out.Premultiply();
  return out.pixels;
}

TEST(BitmapDecode, TheWholeReaderUndoesEveryFilterAsTheBandReaderDoes) {
  constexpr int kWidth = 37, kHeight = 15;  // every filter three times
  std::vector<std::uint8_t> rows;
  std::uint32_t noise = 7;
  for (int y = 0; y < kHeight; ++y) {
    rows.push_back(static_cast<std::uint8_t>(y % 5));
    for (int i = 0; i < kWidth * 4; ++i)
      rows.push_back(static_cast<std::uint8_t>((noise = noise * 1664525u + 1013904223u) >> 24));
  }
  const auto png = AssemblePng(kWidth, kHeight, rows);
  for (const bool premultiply : {false, true}) {
    const auto whole = premultiply ? Bitmap::DecodePremultiplied(png) : Bitmap::Decode(png);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->premultiplied, premultiply);
    EXPECT_EQ(whole->pixels, ReadWithLibpng(png, premultiply)) << "premultiplied " << premultiply;
  }
  rows[(kWidth * 4 + 1) * 3] = 9;  // no such filter
  std::string error;
  EXPECT_FALSE(Bitmap::Decode(AssemblePng(kWidth, kHeight, rows), &error));
  EXPECT_NE(error.find("filter"), std::string::npos) << error;
  rows.resize(rows.size() - 10);  // the data ends before the last row does
  EXPECT_FALSE(Bitmap::Decode(AssemblePng(kWidth, kHeight, rows), &error));
}

// Noise over every alpha, so that rows pack poorly and each filter is worth trying somewhere.
Bitmap Noise(int width, int height) {
  Bitmap b(width, height);
  std::uint32_t noise = 11;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      noise = noise * 1664525u + 1013904223u;
      const auto smooth = static_cast<std::uint8_t>(x + y);  // some rows ask for Up or Paeth
      b.Set(x, y,
            {smooth, static_cast<std::uint8_t>(noise >> 24), static_cast<std::uint8_t>(x * 3),
             static_cast<std::uint8_t>((noise >> 16) | (y % 3 ? 0 : 255))});
    }
  return b;
}

// Finds a chunk of `type` in a PNG, lets `edit` change its data in place and seals it again.
void EditChunk(std::vector<std::uint8_t>& png, std::string_view type, const std::function<void(std::uint8_t*)>& edit) {
  const auto be32 = [&](std::size_t at) {
    return std::uint32_t(png[at]) << 24 | std::uint32_t(png[at + 1]) << 16 | std::uint32_t(png[at + 2]) << 8 |
           png[at + 3];
  };
  for (std::size_t at = 8; at + 12 <= png.size(); at += 12 + be32(at)) {
    if (std::string_view(reinterpret_cast<const char*>(&png[at + 4]), 4) != type) continue;
    const std::uint32_t length = be32(at);
    edit(&png[at + 8]);
    const auto crc = static_cast<std::uint32_t>(crc32(0, &png[at + 4], length + 4));
    for (int i = 0; i < 4; ++i) png[at + 8 + length + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    return;
  }
  ADD_FAILURE() << "no " << type << " chunk";
}

TEST(BitmapDecode, ABandedPngIsAPlainPngThatEveryReaderReadsAlike) {
  const Bitmap picture = Noise(512, 1300);  // bands of 512 rows: 512, 512 and 276
  Bitmap premultiplied = picture;
  premultiplied.Premultiply();
  const auto png = png::EncodeRgba(picture, {.thorough = true});
  const auto banded = png::Banded::Open(png);
  ASSERT_TRUE(banded);
  EXPECT_EQ(banded->Bands(), 3u);

  // A general reader, which knows nothing of bands.
  EXPECT_EQ(ReadWithLibpng(png, false), picture.pixels);

  const auto check = [&](const std::vector<std::uint8_t>& file, const char* what) {
    const auto straight = Bitmap::Decode(file);
    ASSERT_TRUE(straight) << what;
    EXPECT_EQ(straight->pixels, picture.pixels) << what;
    const auto whole = Bitmap::DecodePremultiplied(file);
    ASSERT_TRUE(whole) << what;
    EXPECT_EQ(whole->pixels, premultiplied.pixels) << what;
  };
  check(png, "banded");
  // A table that points into the middle of a band is a hint gone wrong, not a damaged picture.
  auto misled = png;
  EditChunk(misled, png::kBandChunk, [](std::uint8_t* table) { ++table[11]; });
  check(misled, "a wrong table");
}

}  // namespace
}  // namespace velmo
