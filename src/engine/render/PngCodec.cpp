#include "engine/render/PngCodec.h"

#include <libdeflate.h>
#include <zlib.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace velmo::png {
namespace {

std::uint32_t Be32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | std::uint32_t(p[3]);
}

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// One pixel's four bytes.
std::uint32_t Load4(const std::uint8_t* p) {
  std::uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}
void Store4(std::uint8_t* p, std::uint32_t v) { std::memcpy(p, &v, 4); }

// Adds four bytes to four without carries from one into the next.
std::uint32_t AddBytes(std::uint32_t x, std::uint32_t y) {
  return ((x & 0x7f7f7f7fu) + (y & 0x7f7f7f7fu)) ^ ((x ^ y) & 0x80808080u);
}

#if defined(__SSE2__)
__m128i Widen(std::uint32_t v) {
  return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(v)), _mm_setzero_si128());
}
__m128i Abs16(__m128i v) { return _mm_max_epi16(v, _mm_sub_epi16(_mm_setzero_si128(), v)); }
#endif

// The predictor of the Paeth filter, for each of a pixel's four bytes: left, above or above-left.
std::uint32_t Paeth(std::uint32_t left, std::uint32_t above, std::uint32_t aboveLeft) {
#if defined(__SSE2__)
  const __m128i a = Widen(left), b = Widen(above), c = Widen(aboveLeft);
  const __m128i towardB = _mm_sub_epi16(b, c), towardA = _mm_sub_epi16(a, c);
  const __m128i pa = Abs16(towardB), pb = Abs16(towardA), pc = Abs16(_mm_add_epi16(towardB, towardA));
  const __m128i takeB = _mm_cmpgt_epi16(pa, pb);
  __m128i nearest = _mm_or_si128(_mm_and_si128(takeB, b), _mm_andnot_si128(takeB, a));
  const __m128i takeC = _mm_cmpgt_epi16(_mm_min_epi16(pa, pb), pc);
  nearest = _mm_or_si128(_mm_and_si128(takeC, c), _mm_andnot_si128(takeC, nearest));
  return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(nearest, nearest)));
#else
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const int a = (left >> shift) & 255, b = (above >> shift) & 255, c = (aboveLeft >> shift) & 255;
    const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
    const int p = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
    out |= static_cast<std::uint32_t>(p) << shift;
  }
  return out;
#endif
}

// The floor of the mean of each of four bytes.
std::uint32_t Mean(std::uint32_t x, std::uint32_t y) { return (x & y) + (((x ^ y) & 0xfefefefeu) >> 1); }

// Undoes one row's filter from `in` into `out`, which may be the same bytes or lie before them; `above` is the
// row before, already undone (zeros for the first). Rows are whole pixels of four bytes.
bool Unfilter(std::uint8_t filter, const std::uint8_t* in, std::uint8_t* out, const std::uint8_t* above,
              std::size_t n) {
  switch (filter) {
    case 0: std::memmove(out, in, n); return true;
    case 1: {
      std::uint32_t left = 0;
      for (std::size_t i = 0; i < n; i += 4) Store4(out + i, left = AddBytes(Load4(in + i), left));
      return true;
    }
    case 2:
      for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<std::uint8_t>(in[i] + above[i]);
      return true;
    case 3: {
      std::uint32_t left = 0;
      for (std::size_t i = 0; i < n; i += 4)
        Store4(out + i, left = AddBytes(Load4(in + i), Mean(left, Load4(above + i))));
      return true;
    }
    case 4: {
      std::uint32_t left = 0, aboveLeft = 0;
      for (std::size_t i = 0; i < n; i += 4) {
        const std::uint32_t up = Load4(above + i);
        Store4(out + i, left = AddBytes(Load4(in + i), Paeth(left, up, aboveLeft)));
        aboveLeft = up;
      }
      return true;
    }
    default: return false;
  }
}

void PutBe32(std::vector<std::uint8_t>& to, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) to.push_back(static_cast<std::uint8_t>(v >> shift));
}

void PutChunk(std::vector<std::uint8_t>& to, const char* type, std::span<const std::uint8_t> data) {
  PutBe32(to, static_cast<std::uint32_t>(data.size()));
  const std::size_t typeAt = to.size();
  to.insert(to.end(), type, type + 4);
  to.insert(to.end(), data.begin(), data.end());
  PutBe32(to, static_cast<std::uint32_t>(crc32(0, &to[typeAt], static_cast<uInt>(data.size() + 4))));
}

// Filters a row as the encoder chooses: `filter` 0 to 4, from `row` and the straight row above (zeros for none)
// into `out`, one filter byte and the row.
void Filter(std::uint8_t filter, const std::uint8_t* row, const std::uint8_t* above, std::uint8_t* out, std::size_t n) {
  out[0] = filter;
  ++out;
  for (std::size_t i = 0; i < n; ++i) {
    const int a = i >= 4 ? row[i - 4] : 0, b = above[i], c = i >= 4 ? above[i - 4] : 0;
    int predictor = 0;
    switch (filter) {
      case 1: predictor = a; break;
      case 2: predictor = b; break;
      case 3: predictor = (a + b) >> 1; break;
      case 4: {
        const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
        predictor = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
        break;
      }
      default: break;
    }
    out[i] = static_cast<std::uint8_t>(row[i] - predictor);
  }
}

// The usual guess at the filter that packs a row best: the least sum of its bytes taken as signed.
std::uint8_t ChooseFilter(const std::uint8_t* row, const std::uint8_t* above, std::size_t n, bool mayLookUp,
                          std::vector<std::uint8_t>& trial) {
  trial.resize(n + 1);
  std::uint8_t best = 0;
  std::uint64_t least = ~std::uint64_t(0);
  for (std::uint8_t f = 0; f <= (mayLookUp ? 4 : 1); ++f) {
    Filter(f, row, above, trial.data(), n);
    std::uint64_t sum = 0;
    for (std::size_t i = 1; i <= n; ++i)
      sum += static_cast<std::uint64_t>(std::abs(static_cast<std::int8_t>(trial[i])));
    if (sum < least) least = sum, best = f;
  }
  return best;
}

using Inflater = std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)>;
Inflater NewInflater() { return {libdeflate_alloc_decompressor(), &libdeflate_free_decompressor}; }

// An empty last block, which ends a band's deflate data where the band was flushed, so that it inflates alone.
constexpr std::uint8_t kLastBlock[5] = {0x01, 0x00, 0x00, 0xff, 0xff};

}  // namespace

std::string Chunks(std::span<const std::uint8_t> bytes,
                   const std::function<bool(std::string_view type, std::span<const std::uint8_t> data)>& each) {
  if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0) return "not a PNG";
  for (std::size_t at = 8;;) {
    if (bytes.size() - at < 12 || Be32(&bytes[at]) > bytes.size() - at - 12)
      return "damaged PNG: it ends inside a chunk";
    const std::uint32_t length = Be32(&bytes[at]);
    const std::uint8_t* type = &bytes[at + 4];
    if (crc32(crc32(0, nullptr, 0), type, length + 4) != Be32(&bytes[at + 8 + length]))
      return "damaged PNG: a chunk fails its checksum";
    if ((std::memcmp(type, "IHDR", 4) == 0) != (at == 8)) return "damaged PNG: its header is not its first chunk";
    const std::string_view name(reinterpret_cast<const char*>(type), 4);
    if (!each(name, {type + 4, length}) || name == "IEND") return {};
    at += 12 + std::size_t(length);
  }
}

// What the chunks of an 8-bit RGBA PNG say.
struct Layout {
  std::size_t width = 0, height = 0;
  std::vector<std::uint8_t> joined;       // the data chunks end to end, when there are several
  std::span<const std::uint8_t> stream;   // the zlib stream of the rows
  std::size_t bandRows = 0;               // rows a band, or 0 for none
  std::vector<std::uint32_t> bandStarts;  // where each band's deflate data starts in the stream
  bool otherKind = false;
  std::string error;

  std::size_t RowBytes() const { return width * 4; }
  std::size_t Bands() const { return bandStarts.size(); }
  std::size_t RowsOf(std::size_t band) const { return std::min(bandRows, height - band * bandRows); }
};

namespace {

Layout ReadLayout(std::span<const std::uint8_t> bytes) {
  Layout l;
  std::span<const std::uint8_t> table, onlyChunk;
  std::size_t packed = 0;
  bool ended = false;
  l.error = Chunks(bytes, [&](std::string_view type, std::span<const std::uint8_t> data) {
    if (type == "IHDR") {
      // Bit depth 8, colour type RGBA, standard compression and filters, no interlacing.
      l.otherKind =
          data.size() != 13 || data[8] != 8 || data[9] != 6 || data[10] != 0 || data[11] != 0 || data[12] != 0;
      if (!l.otherKind) {
        l.width = Be32(&data[0]);
        l.height = Be32(&data[4]);
        l.otherKind = l.width == 0 || l.height == 0 || l.width > 1u << 15 || l.height > 1u << 15;
      }
      return !l.otherKind;
    }
    if (type == kBandChunk) table = data;
    if (type == "IDAT") {
      if (packed == 0)
        onlyChunk = data;
      else {
        if (l.joined.empty()) l.joined.assign(onlyChunk.begin(), onlyChunk.end());
        l.joined.insert(l.joined.end(), data.begin(), data.end());
      }
      packed += data.size();
    }
    ended |= type == "IEND";
    return true;
  });
  if (l.otherKind || !l.error.empty()) return l;
  if (!ended || packed < 6) {
    l.error = "damaged PNG: no picture data";
    return l;
  }
  l.stream = l.joined.empty() ? onlyChunk : std::span<const std::uint8_t>(l.joined);
  // The table of bands is a hint: one that does not fit this picture is not used.
  if (table.size() >= 8 && table.size() % 4 == 0) {
    const std::size_t rows = Be32(&table[0]), count = table.size() / 4 - 1;
    bool fits = rows > 0 && count == (l.height + rows - 1) / rows;
    std::vector<std::uint32_t> starts;
    for (std::size_t k = 0; fits && k < count; ++k) {
      const std::uint32_t at = Be32(&table[4 + 4 * k]);
      fits = at >= 2 && at < l.stream.size() - 4 && (starts.empty() || at > starts.back());
      starts.push_back(at);
    }
    if (fits) {
      l.bandRows = rows;
      l.bandStarts = std::move(starts);
    }
  }
  return l;
}

}  // namespace

Banded::Banded(std::shared_ptr<const Layout> layout) : layout_(std::move(layout)) {}
Banded::~Banded() = default;

std::unique_ptr<Banded> Banded::Open(std::span<const std::uint8_t> bytes) {
  auto layout = std::make_shared<Layout>(ReadLayout(bytes));
  if (!layout->error.empty() || layout->otherKind || layout->Bands() == 0) return nullptr;
  return std::unique_ptr<Banded>(new Banded(std::move(layout)));
}

int Banded::Width() const { return static_cast<int>(layout_->width); }
int Banded::Height() const { return static_cast<int>(layout_->height); }
int Banded::BandRows() const { return static_cast<int>(layout_->bandRows); }
std::size_t Banded::Bands() const { return layout_->Bands(); }

Banded::Scratch Banded::MakeScratch() const {
  const Layout& l = *layout_;
  Scratch scratch;
  std::size_t longest = 0;
  for (std::size_t k = 0; k < l.Bands(); ++k)
    longest =
        std::max<std::size_t>(longest, (k + 1 < l.Bands() ? l.bandStarts[k + 1] : l.stream.size()) - l.bandStarts[k]);
  scratch.packed.reserve(longest + sizeof kLastBlock);
  scratch.filtered.reserve(l.bandRows * (l.RowBytes() + 1));
  scratch.inflater.reset(libdeflate_alloc_decompressor(), &libdeflate_free_decompressor);
  return scratch;
}

bool Banded::Decode(std::size_t band, std::uint8_t* out, Scratch& scratch) const {
  const Layout& l = *layout_;
  if (band >= l.Bands() || !scratch.inflater) return false;
  const bool last = band + 1 == l.Bands();
  const std::size_t from = l.bandStarts[band], to = last ? l.stream.size() - 4 : l.bandStarts[band + 1];
  // The band's deflate data with an end put to it, and its rows as filtered.
  std::vector<std::uint8_t>& packed = scratch.packed;
  std::vector<std::uint8_t>& filtered = scratch.filtered;
  packed.assign(l.stream.begin() + static_cast<std::ptrdiff_t>(from),
                l.stream.begin() + static_cast<std::ptrdiff_t>(to));
  if (!last) packed.insert(packed.end(), std::begin(kLastBlock), std::end(kLastBlock));
  const std::size_t rows = l.RowsOf(band), rowBytes = l.RowBytes();
  filtered.resize(rows * (rowBytes + 1));
  std::size_t inflated = 0;
  if (libdeflate_deflate_decompress(scratch.inflater.get(), packed.data(), packed.size(), filtered.data(),
                                    filtered.size(), &inflated) != LIBDEFLATE_SUCCESS ||
      inflated != filtered.size())
    return false;
  // A band's first row looks at no row above it: that is what lets bands inflate apart.
  if (filtered[0] > 1) return false;
  for (std::size_t y = 0; y < rows; ++y) {
    std::uint8_t* row = out + y * rowBytes;
    if (!Unfilter(filtered[y * (rowBytes + 1)], &filtered[y * (rowBytes + 1) + 1], row, y ? row - rowBytes : nullptr,
                  rowBytes))
      return false;
  }
  return true;
}

namespace {

// All rows in one pass through a buffer of the whole filtered picture, packed down over it in place.
std::optional<Bitmap> WholeInOne(const Layout& l, bool premultiply, std::string& error) {
  const std::size_t rowBytes = l.RowBytes(), filtered = (rowBytes + 1) * l.height;
  std::vector<std::uint8_t> pixels(filtered);
  const Inflater inflater = NewInflater();
  std::size_t inflated = 0;
  if (!inflater ||
      libdeflate_zlib_decompress(inflater.get(), l.stream.data(), l.stream.size(), pixels.data(), filtered,
                                 &inflated) != LIBDEFLATE_SUCCESS ||
      inflated != filtered) {
    error = "damaged PNG: its rows do not inflate to the picture";
    return std::nullopt;
  }
  // Each row is undone straight into its packed place, over its own filtered bytes, which lie a little after it.
  // The row above is read where it was packed, so it is premultiplied only once the row under it is done.
  const std::vector<std::uint8_t> none(rowBytes, 0);
  for (std::size_t y = 0; y < l.height; ++y) {
    const std::uint8_t* in = &pixels[y * (rowBytes + 1) + 1];
    std::uint8_t* row = &pixels[y * rowBytes];
    if (!Unfilter(in[-1], in, row, y ? row - rowBytes : none.data(), rowBytes)) {
      error = "damaged PNG: a row has an unknown filter";
      return std::nullopt;
    }
    if (premultiply && y) PremultiplyRow(row - rowBytes, l.width);
  }
  if (premultiply) PremultiplyRow(&pixels[(l.height - 1) * rowBytes], l.width);
  pixels.resize(rowBytes * l.height);
  Bitmap image;
  image.width = static_cast<int>(l.width);
  image.height = static_cast<int>(l.height);
  image.pixels = std::move(pixels);
  image.premultiplied = premultiply;
  return image;
}

// The bands side by side on a few threads, each straight into its place.
std::optional<Bitmap> WholeInBands(const Banded& banded, bool premultiply) {
  Bitmap image(banded.Width(), banded.Height());
  image.premultiplied = premultiply;
  const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
  const std::size_t threads =
      std::min<std::size_t>(banded.Bands(), std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
  std::vector<Banded::Scratch> scratch;
  for (std::size_t i = 0; i < threads; ++i) scratch.push_back(banded.MakeScratch());
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  const auto work = [&](Banded::Scratch& mine) {
    for (std::size_t k; !failed && (k = next++) < banded.Bands();) {
      std::uint8_t* out = &image.pixels[k * banded.BandRows() * rowBytes];
      if (!banded.Decode(k, out, mine))
        failed = true;
      else if (premultiply)
        PremultiplyRow(out,
                       std::min<std::size_t>(banded.BandRows(), image.height - k * banded.BandRows()) * image.width);
    }
  };
  std::vector<std::thread> helpers;
  for (std::size_t i = 1; i < threads; ++i) helpers.emplace_back(work, std::ref(scratch[i]));
  work(scratch[0]);
  for (auto& t : helpers) t.join();
  if (failed) return std::nullopt;
  return image;
}

}  // namespace

Whole WholeRgba(std::span<const std::uint8_t> bytes, bool premultiply) {
  Whole out;
  if (auto banded = Banded::Open(bytes)) {
    out.image = WholeInBands(*banded, premultiply);
    if (out.image) return out;  // else the rows are read as one stream, which a hint gone wrong cannot spoil
  }
  const Layout layout = ReadLayout(bytes);
  out.otherKind = layout.otherKind;
  out.error = layout.error;
  if (out.otherKind || !out.error.empty()) return out;
  out.image = WholeInOne(layout, premultiply, out.error);
  return out;
}

namespace {

std::vector<std::uint8_t> Assemble(std::size_t width, std::size_t height, std::span<const std::uint8_t> stream,
                                   std::span<const std::uint8_t> bandTable) {
  std::vector<std::uint8_t> png(std::begin(kSignature), std::end(kSignature));
  png.reserve(stream.size() + bandTable.size() + 64);
  std::vector<std::uint8_t> header;
  PutBe32(header, static_cast<std::uint32_t>(width));
  PutBe32(header, static_cast<std::uint32_t>(height));
  header.insert(header.end(), {8, 6, 0, 0, 0});
  PutChunk(png, "IHDR", header);
  if (!bandTable.empty()) PutChunk(png, kBandChunk.data(), bandTable);
  PutChunk(png, "IDAT", stream);
  PutChunk(png, "IEND", {});
  return png;
}

// Rows go through zlib one at a time and its output a chunk at a time, so that nothing the size of the picture is
// made beside it; the stream is flushed whole at every band's end, and the table of bands says where each starts.
std::vector<std::uint8_t> Encode(const std::uint8_t* rgba, std::size_t width, std::size_t height, bool thorough) {
  const std::size_t rowBytes = width * 4;
  // Bands of about a megabyte: small enough to share out among threads, large enough to pack well.
  const std::size_t bandRows = std::max<std::size_t>(8, (1u << 20) / rowBytes);
  z_stream z{};
  if (deflateInit(&z, thorough ? Z_DEFAULT_COMPRESSION : 1) != Z_OK) return {};
  std::vector<std::uint8_t> stream, table, row(rowBytes + 1), trial;
  std::vector<std::uint8_t> chunk(256 << 10);
  PutBe32(table, static_cast<std::uint32_t>(bandRows));
  const std::vector<std::uint8_t> none(rowBytes, 0);
  bool ok = true;
  for (std::size_t y = 0; y < height && ok; ++y) {
    const bool first = y % bandRows == 0, lastOfBand = (y + 1) % bandRows == 0 || y + 1 == height;
    if (first) PutBe32(table, static_cast<std::uint32_t>(stream.empty() ? 2 : stream.size()));
    const std::uint8_t* in = rgba + y * rowBytes;
    const std::uint8_t* above = first ? none.data() : in - rowBytes;
    // A photo is written while the player plays on: every row Sub and a light deflate, for a file hardly larger.
    Filter(thorough ? ChooseFilter(in, above, rowBytes, !first, trial) : 1, in, above, row.data(), rowBytes);
    z.next_in = row.data();
    z.avail_in = static_cast<uInt>(row.size());
    const int flush = y + 1 == height ? Z_FINISH : lastOfBand ? Z_FULL_FLUSH : Z_NO_FLUSH;
    int rc = Z_OK;
    do {
      z.next_out = chunk.data();
      z.avail_out = static_cast<uInt>(chunk.size());
      rc = deflate(&z, flush);
      stream.insert(stream.end(), chunk.data(), chunk.data() + (chunk.size() - z.avail_out));
    } while (rc == Z_OK && z.avail_out == 0);
    ok = (flush == Z_FINISH ? rc == Z_STREAM_END : rc == Z_OK) && z.avail_in == 0;
  }
  deflateEnd(&z);
  if (!ok) return {};
  return Assemble(width, height, stream, table);
}

}  // namespace

std::vector<std::uint8_t> EncodeRgba(const Bitmap& straight, const EncodeOptions& options) {
  const std::size_t width = static_cast<std::size_t>(std::max(straight.width, 0));
  const std::size_t height = static_cast<std::size_t>(std::max(straight.height, 0));
  if (width == 0 || height == 0 || straight.pixels.size() < width * height * 4) return {};
  return Encode(straight.pixels.data(), width, height, options.thorough);
}

}  // namespace velmo::png
