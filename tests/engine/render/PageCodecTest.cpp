// Sheet pages: lossy WebP in bands. Colours come back near what was drawn, alpha exactly, every band in its place
// whichever way the page is read, and a cut or damaged page is an error, never a crash or a wrong picture.
#include <gtest/gtest.h>
#include <libdeflate.h>

#include <cstdlib>
#include <fstream>

#include "engine/render/Bitmap.h"
#include "engine/render/PageCodec.h"

namespace velmo {
namespace {

// Soft gradients and a thin dark line every 7 rows, opaque on the left, every alpha from opaque to clear across the
// right half; the colour also follows the row, so a band decoded into the wrong place shows.
Bitmap Drawing(int width, int height) {
  const auto wave = [](int v, int period) { return std::abs(v % (2 * period) - period); };
  Bitmap b(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int half = width / 2, ramp = width - half;
      const auto alpha = static_cast<std::uint8_t>(x < half || ramp < 2 ? 255 : 255 - (x - half) * 255 / (ramp - 1));
      const glm::ivec3 skin(180 + wave(x + y, 60), 140 + wave(x, 50), 120 + wave(y, 40));
      const glm::ivec3 c = y % 7 == 3 ? glm::ivec3(70, 45, 40) : skin;  // a lash or an outline
      b.Set(x, y, glm::u8vec4(c.x, c.y, c.z, alpha));
    }
  return b;
}

struct Difference {
  int most = 0;       // of colour, where the picture is opaque
  double mean = 0;    // of colour, where the picture is opaque
  bool alpha = true;  // every alpha the same
};

Difference Compare(const Bitmap& want, const Bitmap& got) {
  Difference d;
  if (want.width != got.width || want.height != got.height) return {999, 999, false};
  std::size_t opaque = 0;
  double sum = 0;
  for (std::size_t i = 0; i < want.pixels.size(); i += 4) {
    d.alpha &= want.pixels[i + 3] == got.pixels[i + 3];
    if (want.pixels[i + 3] != 255) continue;
    ++opaque;
    for (int c = 0; c < 3; ++c) {
      const int e = std::abs(int(want.pixels[i + c]) - int(got.pixels[i + c]));
      d.most = std::max(d.most, e);
      sum += e;
    }
  }
  d.mean = opaque ? sum / (3.0 * opaque) : 0;
  return d;
}

std::vector<std::uint8_t> Encoded(const Bitmap& picture, int bandRows = 16) {
  auto bytes = page::Encode(picture, {.bandRows = bandRows});
  EXPECT_FALSE(bytes.empty());
  return bytes;
}

TEST(PageCodec, RoundTripsNearInColourExactInAlphaWhateverTheSize) {
  const struct {
    int width, height;
  } sizes[] = {{1, 1}, {37, 1}, {64, 15}, {64, 16}, {64, 17}, {33, 49}, {200, 80}};
  for (const auto& s : sizes) {
    SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
    const Bitmap picture = Drawing(s.width, s.height);
    const auto bytes = Encoded(picture);
    EXPECT_EQ(page::Check(bytes), glm::ivec2(s.width, s.height));
    const auto banded = page::Banded::Open(bytes);
    ASSERT_TRUE(banded);
    EXPECT_EQ(banded->Bands(), static_cast<std::size_t>((s.height + 15) / 16));
    const auto straight = page::DecodeWhole(bytes, false);
    ASSERT_TRUE(straight);
    EXPECT_FALSE(straight->premultiplied);
    const Difference d = Compare(picture, *straight);
    EXPECT_TRUE(d.alpha);
    // A line every 7 rows is far busier than a sheet: about 3 levels off on average, 40 at worst, at the lines.
    // A band out of place, channels swapped or the quality lost would be off by far more.
    EXPECT_LE(d.most, 60);
    EXPECT_LE(d.mean, 5.0);
    // The general decoder takes pages too (a page kept until first used goes through it).
    const auto general = Bitmap::DecodePremultiplied(bytes);
    ASSERT_TRUE(general);
    Bitmap premultiplied = *straight;
    premultiplied.Premultiply();
    EXPECT_EQ(general->pixels, premultiplied.pixels);
  }
}

TEST(PageCodec, ALosslessPageKeepsEveryColourThatShows) {
  const Bitmap picture = Drawing(70, 40);
  const auto bytes = page::Encode(picture, {.bandRows = 16, .lossless = true});
  const auto decoded = page::DecodeWhole(bytes, false);
  ASSERT_TRUE(decoded);
  int shown = 0;
  for (std::size_t i = 0; i < picture.pixels.size(); i += 4) {
    if (picture.pixels[i + 3] == 0) continue;  // its colour is not kept
    ++shown;
    for (int c = 0; c < 4; ++c) ASSERT_EQ(decoded->pixels[i + c], picture.pixels[i + c]) << i / 4;
  }
  EXPECT_GT(shown, 70 * 30);
}

TEST(PageCodec, APageFileLoadsAsAPicture) {
  const auto bytes = Encoded(Drawing(40, 20));
  const std::string path = ::testing::TempDir() + "velmo_page.vpage";
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  const auto loaded = Bitmap::Load(path);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->pixels, page::DecodeWhole(bytes, false)->pixels);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), 40);
  std::string error;
  EXPECT_FALSE(Bitmap::Load(path, &error));
  EXPECT_NE(error.find("damaged page"), std::string::npos) << error;
}

TEST(PageCodec, ReadsInRowsThatCrossBandEdgesGiveTheWholeDecode) {
  const Bitmap picture = Drawing(96, 100);  // bands of 16: six whole and one of 4
  const auto bytes = Encoded(picture);
  const auto whole = page::DecodeWhole(bytes, true);
  ASSERT_TRUE(whole);
  // Inside a band, up to its edge, across several, one row, and past the end.
  for (const auto& counts : {std::vector<int>{5, 11, 16, 1, 40, 27, 50}, std::vector<int>{100}, std::vector<int>{1}}) {
    PageRows rows(bytes);
    ASSERT_TRUE(rows.Ok()) << rows.Error();
    EXPECT_EQ(glm::ivec2(rows.Width(), rows.Height()), glm::ivec2(96, 100));
    std::vector<std::uint8_t> joined;
    for (std::size_t i = 0; !rows.Done(); ++i) {
      Bitmap part;
      ASSERT_TRUE(rows.Read(counts[std::min(i, counts.size() - 1)], part, true)) << rows.Error();
      EXPECT_EQ(part.width, 96);
      EXPECT_TRUE(part.premultiplied);
      joined.insert(joined.end(), part.pixels.begin(), part.pixels.end());
    }
    EXPECT_EQ(rows.RowsRead(), 100);
    EXPECT_EQ(joined, whole->pixels);
    Bitmap after;
    EXPECT_TRUE(rows.Read(10, after, true));  // nothing is left to read
    EXPECT_EQ(after.height, 0);
  }
}

TEST(PageCodec, BandsEncodedSideBySideMakeTheSameFile) {
  const Bitmap picture = Drawing(120, 300);
  const auto alone = page::Encode(picture, {.bandRows = 32, .threads = 1});
  EXPECT_EQ(page::Encode(picture, {.bandRows = 32, .threads = 4}), alone);
  // A lower quality packs smaller: the setting reaches the codec.
  EXPECT_LT(page::Encode(picture, {.quality = 40, .bandRows = 32}).size(), alone.size());
}

TEST(PageCodec, RefusesWhatItCannotWrite) {
  EXPECT_TRUE(page::Encode(Bitmap()).empty());
  EXPECT_TRUE(page::Encode(Drawing(8, 8), {.bandRows = 20}).empty());  // not whole blocks of the codec
  Bitmap short_ = Drawing(8, 8);
  short_.pixels.resize(10);
  EXPECT_TRUE(page::Encode(short_).empty());
}

TEST(PageCodec, ACutOrDamagedPageIsAnErrorEverywhere) {
  const Bitmap picture = Drawing(64, 40);  // three bands
  const auto good = Encoded(picture);
  const std::size_t firstBand = 8 + 16 + 3 * 12 + 4;
  const auto flipped = [&](std::size_t at) {
    auto bytes = good;
    bytes[at] ^= 0x10;
    return bytes;
  };
  const auto cut = [&](std::size_t to) { return std::vector<std::uint8_t>(good.begin(), good.begin() + long(to)); };
  auto longer = good;
  longer.push_back(0);
  // A header that says no bands at all for its rows, with a checksum made to agree: the rows a band wrap around.
  std::vector<std::uint8_t> hollow(good.begin(), good.begin() + 24);
  for (int i = 16; i < 24; ++i) hollow[i] = i < 20 ? 0xff : 0;
  const std::uint32_t crc = libdeflate_crc32(0, hollow.data(), hollow.size());
  for (int shift = 0; shift < 32; shift += 8) hollow.push_back(static_cast<std::uint8_t>(crc >> shift));
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
    bool aPage;  // begins as a page does
  } cases[] = {
      {"empty", {}, false},
      {"not a page", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'E', 'B', 'P'}, false},
      {"cut in its header", cut(12), true},
      {"cut in its table", cut(30), true},
      {"cut in the first band", cut(firstBand + 30), true},
      {"its last byte gone", cut(good.size() - 1), true},
      {"a byte after its end", longer, true},
      {"its height changed", flipped(12), true},
      {"its table changed", flipped(26), true},
      {"a header whose checksum agrees but not its bands", hollow, true},
      {"a bit of the first band flipped", flipped(firstBand + 40), true},
      {"a bit of the last band flipped", flipped(good.size() - 20), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_FALSE(page::Check(c.bytes, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(page::IsPage(c.bytes), c.aPage);
    EXPECT_FALSE(page::DecodeWhole(c.bytes, true, &error));
    if (c.aPage) {
      // A page: the general decoder says why, rather than trying it as a picture of another kind.
      error.clear();
      EXPECT_FALSE(Bitmap::Decode(c.bytes, &error));
      EXPECT_NE(error.find("damaged page"), std::string::npos) << error;
    }
    // Read in rows, it fails at the latest at the damaged band, and says it is damaged.
    PageRows rows(c.bytes);
    Bitmap part;
    bool read = rows.Ok();
    while (read && !rows.Done()) read = rows.Read(16, part, true);
    EXPECT_FALSE(read);
    EXPECT_FALSE(rows.Ok());
    EXPECT_EQ(rows.Damaged(), c.aPage);
    EXPECT_FALSE(rows.Read(1, part, true));  // and it stays failed
  }
  // Damage in the last band spares the bands before it.
  PageRows rows(flipped(good.size() - 20));
  Bitmap part;
  EXPECT_TRUE(rows.Read(32, part, false));
  EXPECT_FALSE(rows.Read(8, part, false));
  EXPECT_TRUE(rows.Damaged());
}

}  // namespace
}  // namespace velmo
