/*
 * Packs a picture into bands of rows, each a WebP of its own behind a checksummed table, and
 * unpacks them again. Encode compresses the bands first and writes the table after, since offsets
 * need the finished sizes. Reading goes through ReadTable, which settles sizes and offsets before
 * a band is touched; a band's own checksum is tested in Check or when Banded decodes it.
 * SideBySide hands band numbers to threads, whose outputs never overlap. PageRows keeps the
 * untaken rows of a half-used band for its next read.
 */
#include "engine/render/PageCodec.h"

#include <libdeflate.h>
#include <webp/decode.h>
#include <webp/encode.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>

#include "engine/render/Bitmap.h"

namespace velmo::page {
namespace {

// The magic and four numbers make 24 bytes, and an entry takes 12. With three bands the table's
// checksum is at 60 and the first band at 64.
constexpr std::size_t kHeaderBytes = 8 + 4 * 4, kEntryBytes = 3 * 4;
constexpr std::uint32_t kMaxSide = 1u << 15;

std::uint32_t Le32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

void PutLe32(std::vector<std::uint8_t>& to, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) to.push_back(static_cast<std::uint8_t>(v >> shift));
}

std::uint32_t Crc(std::span<const std::uint8_t> bytes) { return libdeflate_crc32(0, bytes.data(), bytes.size()); }

// A band as a lossy WebP: sharp colour conversion keeps thin dark lines on light skin from bleeding, and alpha goes
// in losslessly.
std::vector<std::uint8_t> EncodeBand(const std::uint8_t* rgba, int width, int rows, const EncodeOptions& options) {
  WebPConfig config;
  if (!WebPConfigInit(&config)) return {};
  config.lossless = options.lossless ? 1 : 0;
  config.quality = options.lossless ? 75.0f : static_cast<float>(std::clamp(options.quality, 0, 100));
  config.method = 4;
  config.use_sharp_yuv = 1;
  config.alpha_quality = 100;
  config.alpha_compression = 1;
  config.exact = 0;  // what lies under clear pixels may change: it is cleared on load
  if (!WebPValidateConfig(&config)) return {};
  WebPPicture picture;
  if (!WebPPictureInit(&picture)) return {};
  picture.width = width;
  picture.height = rows;
  // Imported as RGB, so that the encoder itself converts it, with the sharp conversion.
  picture.use_argb = 1;
  std::vector<std::uint8_t> out;
  WebPMemoryWriter writer;
  WebPMemoryWriterInit(&writer);
  picture.writer = WebPMemoryWrite;
  picture.custom_ptr = &writer;
  if (WebPPictureImportRGBA(&picture, rgba, width * 4) && WebPEncode(&config, &picture))
    out.assign(writer.mem, writer.mem + writer.size);
  WebPPictureFree(&picture);
  WebPMemoryWriterClear(&writer);
  return out;
}

}  // namespace

// Runs `each(k)` for k below `count` on up to `threads` threads, the caller's among them; false once any says so.
template <class F>
bool SideBySide(std::size_t count, std::size_t threads, const F& each) {
  // At least the caller's own thread, and no more threads than items: 8 asked for 3 bands gives 3.
  threads = std::clamp<std::size_t>(threads, 1, std::max<std::size_t>(1, count));
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  const auto work = [&] {
    // Each number goes to one thread, whichever is free first. After a failure the threads stop
    // taking numbers but finish those begun, so some items may never have been tried.
    for (std::size_t k; !failed && (k = next++) < count;)
      if (!each(k)) failed = true;
  };
  std::vector<std::thread> helpers;
  for (std::size_t i = 1; i < threads; ++i) helpers.emplace_back(work);
  work();
  // The helpers use this call's locals by reference, so all must end before it returns; joining
  // also makes what they wrote visible to the caller.
  for (auto& t : helpers) t.join();
  return !failed;
}

namespace {

void Fail(std::string* error, std::string what) {
  if (error) *error = std::move(what);
}

}  // namespace

struct Table {
  std::uint32_t width = 0, height = 0, bandRows = 0;
  struct Band {
    std::uint32_t at = 0, size = 0, crc = 0;
  };
  std::vector<Band> bands;
};

namespace {

// The header and table, checked against each other and the file's length; the bands' bytes are not looked at.
std::shared_ptr<Table> ReadTable(std::span<const std::uint8_t> bytes, std::string& error) {
  if (!IsPage(bytes)) {
    error = "not a page";
    return nullptr;
  }
  if (bytes.size() < kHeaderBytes + 4) {
    error = "damaged page: it ends inside its header";
    return nullptr;
  }
  auto t = std::make_shared<Table>();
  t->width = Le32(&bytes[8]);
  t->height = Le32(&bytes[12]);
  t->bandRows = Le32(&bytes[16]);
  const std::uint32_t count = Le32(&bytes[20]);
  // bandRows is known to be above zero before the division is reached. The count rounds up: 600
  // rows in bands of 256 need (600 + 255) / 256 = 3.
  const bool sized = t->width > 0 && t->height > 0 && t->width <= kMaxSide && t->height <= kMaxSide &&
                     t->bandRows > 0 && t->bandRows <= kMaxSide && count == (t->height + t->bandRows - 1) / t->bandRows;
  if (!sized) {
    error = "damaged page: its header does not hold";
    return nullptr;
  }
  const std::size_t tableEnd = kHeaderBytes + std::size_t(count) * kEntryBytes;
  if (bytes.size() < tableEnd + 4) {
    error = "damaged page: it ends inside its table";
    return nullptr;
  }
  // Tested before any entry is used, and over the magic and header too, since they lie in front of
  // the table.
  if (Crc(bytes.first(tableEnd)) != Le32(&bytes[tableEnd])) {
    error = "damaged page: its table fails its checksum";
    return nullptr;
  }
  std::size_t expected = tableEnd + 4;
  for (std::uint32_t k = 0; k < count; ++k) {
    const std::uint8_t* e = &bytes[kHeaderBytes + std::size_t(k) * kEntryBytes];
    const Table::Band band{Le32(e), Le32(e + 4), Le32(e + 8)};
    // Bands lie end to end, in order, each at least a WebP file's header long.
    if (band.at != expected || band.size < 20 || band.size > bytes.size() - expected) {
      error = "damaged page: it ends inside a band";
      return nullptr;
    }
    // The size was just held against the bytes remaining, so expected never passes the file's end
    // and the subtraction in the next turn cannot wrap.
    expected += band.size;
    t->bands.push_back(band);
  }
  if (expected != bytes.size()) {
    error = "damaged page: it runs on past its last band";
    return nullptr;
  }
  return t;
}

}  // namespace

bool IsPage(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= kMagic.size() && std::memcmp(bytes.data(), kMagic.data(), kMagic.size()) == 0;
}

std::vector<std::uint8_t> Encode(const Bitmap& straight, const EncodeOptions& options) {
  const int width = straight.width, height = straight.height;
  // An empty result is the one sign of failure, here for a bad size, too few pixels or band rows
  // that are not a positive multiple of 16.
  if (width <= 0 || height <= 0 || width > static_cast<int>(kMaxSide) || height > static_cast<int>(kMaxSide) ||
      straight.pixels.size() < std::size_t(width) * height * 4 || options.bandRows <= 0 || options.bandRows % 16)
    return {};
  const int bandRows = options.bandRows;
  const std::size_t count = static_cast<std::size_t>((height + bandRows - 1) / bandRows);
  std::vector<std::vector<std::uint8_t>> bands(count);
  const bool encoded = SideBySide(count, static_cast<std::size_t>(std::max(1, options.threads)), [&](std::size_t k) {
    const int y = static_cast<int>(k) * bandRows;
    bands[k] = EncodeBand(&straight.pixels[std::size_t(y) * width * 4], width, std::min(bandRows, height - y), options);
    return !bands[k].empty();
  });
  if (!encoded) return {};
  std::vector<std::uint8_t> out(kMagic.begin(), kMagic.end());
  for (const std::uint32_t v :
       {std::uint32_t(width), std::uint32_t(height), std::uint32_t(bandRows), static_cast<std::uint32_t>(count)})
    PutLe32(out, v);
  // Offsets count from the file's start, so the first band lies past the header, the table and its
  // checksum. ReadTable demands exactly this sum.
  std::size_t at = kHeaderBytes + count * kEntryBytes + 4;
  for (const auto& band : bands) {
    PutLe32(out, static_cast<std::uint32_t>(at));
    PutLe32(out, static_cast<std::uint32_t>(band.size()));
    PutLe32(out, Crc(band));
    at += band.size();
  }
  // The checksum is worked out before its own bytes are appended, so it covers just what precedes
  // it.
  PutLe32(out, Crc(out));
  out.reserve(at);
  for (const auto& band : bands) out.insert(out.end(), band.begin(), band.end());
  return out;
}

// Compares checksums without opening the WebP data, so a page that passes can still fail in
// Decode, which also checks each band's own size.
std::optional<glm::ivec2> Check(std::span<const std::uint8_t> bytes, std::string* error) {
  std::string why;
  const auto table = ReadTable(bytes, why);
  if (!table) {
    Fail(error, why);
    return std::nullopt;
  }
  for (const auto& band : table->bands)
    if (Crc(bytes.subspan(band.at, band.size)) != band.crc) {
      Fail(error, "damaged page: a band fails its checksum");
      return std::nullopt;
    }
  return glm::ivec2(static_cast<int>(table->width), static_cast<int>(table->height));
}

Banded::Banded(std::span<const std::uint8_t> bytes, std::shared_ptr<const Table> table)
    : bytes_(bytes), table_(std::move(table)) {}
Banded::~Banded() = default;

std::unique_ptr<Banded> Banded::Open(std::span<const std::uint8_t> bytes, std::string* error) {
  std::string why;
  auto table = ReadTable(bytes, why);
  if (!table) {
    Fail(error, why);
    return nullptr;
  }
  return std::unique_ptr<Banded>(new Banded(bytes, std::move(table)));
}

int Banded::Width() const { return static_cast<int>(table_->width); }
int Banded::Height() const { return static_cast<int>(table_->height); }
int Banded::BandRows() const { return static_cast<int>(table_->bandRows); }
std::size_t Banded::Bands() const { return table_->bands.size(); }
// Needs a band below Bands(); beyond it the unsigned subtraction can wrap and yield a full band's
// rows.
int Banded::RowsOf(std::size_t band) const {
  return static_cast<int>(std::min<std::size_t>(table_->bandRows, table_->height - band * table_->bandRows));
}

bool Banded::Decode(std::size_t band, std::uint8_t* out) const {
  if (band >= Bands()) return false;
  const Table::Band& b = table_->bands[band];
  const auto data = bytes_.subspan(b.at, b.size);
  // Lossy data has no checksum of its own: damage would decode to wrong pixels, not to an error.
  if (Crc(data) != b.crc) return false;
  // The WebP carries its own size, which must match the table's, as callers set aside room and
  // place the next band by the table.
  int w = 0, h = 0;
  if (!WebPGetInfo(data.data(), data.size(), &w, &h) || w != Width() || h != RowsOf(band)) return false;
  const std::size_t stride = std::size_t(w) * 4;
  return WebPDecodeRGBAInto(data.data(), data.size(), out, stride * h, static_cast<int>(stride)) != nullptr;
}

std::optional<Bitmap> DecodeWhole(std::span<const std::uint8_t> bytes, bool premultiply, std::string* error) {
  const auto banded = Banded::Open(bytes, error);
  if (!banded) return std::nullopt;
  Bitmap image(banded->Width(), banded->Height());
  image.premultiplied = premultiply;
  const std::size_t rowBytes = std::size_t(image.width) * 4;
  const std::size_t threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  const bool decoded = SideBySide(banded->Bands(), threads, [&](std::size_t k) {
    // Only the last band may be short, so every band begins a whole number of full bands down.
    std::uint8_t* out = &image.pixels[k * banded->BandRows() * rowBytes];
    if (!banded->Decode(k, out)) return false;
    if (premultiply) PremultiplyRow(out, std::size_t(banded->RowsOf(k)) * image.width);
    return true;
  });
  if (!decoded) {
    Fail(error, "damaged page: a band does not decode");
    return std::nullopt;
  }
  return image;
}

}  // namespace velmo::page

namespace velmo {
namespace {
// Threads a read of several bands decodes them on: a few, beside the other workers loading other sheets.
constexpr std::size_t kThreads = 4;
}  // namespace

PageRows::PageRows(std::span<const std::uint8_t> bytes) {
  banded_ = page::Banded::Open(bytes, &error_);
  if (!banded_) {
    // Tells a broken page from a file of another kind, which fails without counting as damaged.
    damaged_ = page::IsPage(bytes);
    return;
  }
  width_ = banded_->Width();
  height_ = banded_->Height();
}

PageRows::~PageRows() = default;

bool PageRows::Read(int rows, Bitmap& into, bool premultiply) {
  if (!Ok()) return false;
  // Near the end fewer rows are given; at the end, or for a negative request, none, and the read
  // still succeeds.
  rows = std::max(0, std::min(rows, height_ - row_));
  into.width = width_;
  into.height = rows;
  into.premultiplied = premultiply;
  into.pixels.resize(std::size_t(width_) * rows * 4);
  const std::size_t rowBytes = std::size_t(width_) * 4;
  std::uint8_t* out = into.pixels.data();
  const auto take = [&](int count) {
    // Rows of the band already handed out: 256 decoded with 112 left means the copy starts at row
    // 144.
    const std::size_t taken = band_.size() / rowBytes - static_cast<std::size_t>(bandLeft_);
    std::memcpy(out, band_.data() + taken * rowBytes, count * rowBytes);
    out += count * rowBytes;
    row_ += count;
    bandLeft_ -= count;
    if (bandLeft_ == 0) band_ = {};
  };
  const auto fail = [&] {
    // A set error makes Ok() false, so each later Read returns false at once.
    error_ = "damaged page: a band does not decode";
    damaged_ = true;
    return false;
  };
  int left = rows;
  // What is left of a band begun by the last read.
  if (bandLeft_ > 0) {
    const int count = std::min(left, bandLeft_);
    take(count);
    left -= count;
  }
  // The bands wanted whole go side by side, each straight into its place.
  const std::size_t first = static_cast<std::size_t>(row_ / banded_->BandRows());
  std::size_t whole = 0;
  // If rows are still wanted here, the leftover is used up and row_ stands at a band's start. With
  // 600 rows in bands of 256, Read(400) takes band 0 whole and 144 rows of band 1; the next
  // Read(400) is cut to 200, takes the 112 left over and then band 2 whole.
  for (int r = left; first + whole < banded_->Bands() && r >= banded_->RowsOf(first + whole);)
    r -= banded_->RowsOf(first + whole++);
  if (whole > 0) {
    std::uint8_t* at = out;
    if (!page::SideBySide(whole, kThreads, [&](std::size_t i) {
          return banded_->Decode(first + i, at + i * banded_->BandRows() * rowBytes);
        }))
      return fail();
    // A short last band makes the product too large: one whole band of 88 rows would count as 256,
    // so left caps it.
    const int count = static_cast<int>(std::min<std::size_t>(left, whole * banded_->BandRows()));
    out += count * rowBytes;
    row_ += count;
    left -= count;
  }
  // A band of which only the first rows are wanted now.
  if (left > 0) {
    band_.resize(banded_->RowsOf(first + whole) * rowBytes);
    if (!banded_->Decode(first + whole, band_.data())) return fail();
    // Set before take, which works out its starting row from it: a full count gives row 0.
    bandLeft_ = banded_->RowsOf(first + whole);
    take(left);
  }
  // Left to the end so that no row is multiplied twice, while band_ stays straight for the next
  // read, which may ask otherwise.
  if (premultiply) PremultiplyRow(into.pixels.data(), std::size_t(width_) * rows);
  return true;
}

}  // namespace velmo
