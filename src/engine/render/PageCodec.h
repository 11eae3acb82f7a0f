#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace velmo {

struct Bitmap;

namespace page {

// A sheet page as the bake writes it: lossy WebP in bands of rows, each band a whole WebP picture of its own, so
// that bands decode apart (side by side, or one after another without the page ever being whole on the CPU).
//   kMagic, then width, height, rows a band and bands (32-bit little-endian)
//   for each band: where its bytes start in the file, how many there are, and their CRC-32
//   the CRC-32 of all the above
//   the bands' WebP files end to end, up to the file's end
// Colours keep within a few levels of the picture's; alpha is kept exactly, since hit shapes are read from it.
// Colours under fully clear pixels are not kept at all: pages are premultiplied, which clears them.
inline constexpr std::string_view kMagic{"VPAGE\r\n\x1a", 8};

// Whether `bytes` begin as a page does (whole or not).
bool IsPage(std::span<const std::uint8_t> bytes);

struct EncodeOptions {
  int quality = 92;       // of the colours, 0 to 100
  int bandRows = 256;     // a multiple of 16, the height of the codec's blocks
  int threads = 1;        // bands encoded side by side
  bool lossless = false;  // colours kept exactly too (but for those under clear pixels), for about twice the bytes
};

// A straight-alpha picture as a page; empty if it cannot be made.
std::vector<std::uint8_t> Encode(const Bitmap& straight, const EncodeOptions& options = {});

// The size of a page whose header, table and bands are whole and pass their checksums, read without decoding its
// pixels (far cheaper). Safe off the main thread.
std::optional<glm::ivec2> Check(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

struct Table;

// A page read a band at a time. Keeps `bytes` by reference. Safe to decode from several threads at once.
class Banded {
 public:
  // Null, with `error` set, unless `bytes` hold a page whose header and table are whole and fit each other.
  static std::unique_ptr<Banded> Open(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
  ~Banded();

  int Width() const;
  int Height() const;
  int BandRows() const;  // the last band may have fewer
  std::size_t Bands() const;
  int RowsOf(std::size_t band) const;
  // Band `band`'s rows, straight, into `out`, Width() * 4 bytes a row. False if the band is damaged.
  bool Decode(std::size_t band, std::uint8_t* out) const;

 private:
  Banded(std::span<const std::uint8_t> bytes, std::shared_ptr<const Table> table);
  std::span<const std::uint8_t> bytes_;
  std::shared_ptr<const Table> table_;
};

// A whole page, its bands decoded side by side on a few threads, each straight into its place; premultiplied if
// asked. Safe off the main thread.
std::optional<Bitmap> DecodeWhole(std::span<const std::uint8_t> bytes, bool premultiply, std::string* error = nullptr);

}  // namespace page

// A page read a few rows at a time, so that a large page can go where it is wanted (the GPU) without ever being
// whole on the CPU. Keeps `bytes` by reference: they must outlive the reader. Safe off the main thread, one reader
// to a thread at a time.
class PageRows {
 public:
  // Reads the header and table. Fails (Ok() false, Error() says why) for anything but a page that fits its table.
  explicit PageRows(std::span<const std::uint8_t> bytes);
  ~PageRows();
  PageRows(const PageRows&) = delete;
  PageRows& operator=(const PageRows&) = delete;

  bool Ok() const { return error_.empty(); }
  const std::string& Error() const { return error_; }
  // Failed as a page whose data is broken, rather than as a file of another kind.
  bool Damaged() const { return damaged_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  int RowsRead() const { return row_; }
  bool Done() const { return row_ == height_; }

  // The next `rows` rows (fewer at the end) into `into`, replacing its pixels: width by rows, premultiplied if
  // asked. False, with Error() set, once the page turns out damaged.
  bool Read(int rows, Bitmap& into, bool premultiply);

 private:
  std::unique_ptr<page::Banded> banded_;
  std::vector<std::uint8_t> band_;  // a band decoded but not yet all taken
  int bandLeft_ = 0;                // rows of it still to take
  int width_ = 0, height_ = 0, row_ = 0;
  bool damaged_ = false;
  std::string error_;
};

}  // namespace velmo
