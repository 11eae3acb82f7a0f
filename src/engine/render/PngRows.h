#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/PngCodec.h"

namespace velmo {

struct Bitmap;

// An 8-bit RGBA PNG read a few rows at a time, so that a large picture can go where it is wanted without ever
// being whole on the CPU. A banded file (see png::EncodeRgba) is read a band at a time, several times faster. Keeps
// `bytes` by reference: they must outlive the reader. Safe off the main thread, one reader to a thread at a time.
class PngRows {
 public:
  // Reads the header. Fails (Ok() false, Error() says why) for anything but a plain 8-bit RGBA PNG.
  explicit PngRows(std::span<const std::uint8_t> bytes);
  ~PngRows();
  PngRows(const PngRows&) = delete;
  PngRows& operator=(const PngRows&) = delete;

  bool Ok() const { return error_.empty(); }
  const std::string& Error() const { return error_; }
  // Failed as a PNG whose data is broken, rather than as a picture of another kind.
  bool Damaged() const { return damaged_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  int RowsRead() const { return row_; }
  bool Done() const { return row_ == height_; }

  // The next `rows` rows (fewer at the end) into `into`, replacing its pixels: width by rows, premultiplied if
  // asked. False, with Error() set, once the picture turns out damaged.
  bool Read(int rows, Bitmap& into, bool premultiply);

  // How far libpng has read.
  struct Input {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
  };

 private:
  void OpenStream();
  bool ReadBands(int rows, std::uint8_t* out);

  Input input_;
  std::unique_ptr<png::Banded> banded_;
  std::unique_ptr<png::Banded::Scratch> scratch_;
  std::vector<std::uint8_t> band_;  // a band read but not yet all taken
  int bandLeft_ = 0;                // rows of it still to take
  void* png_ = nullptr;             // png_structp
  void* info_ = nullptr;            // png_infop
  int width_ = 0, height_ = 0, row_ = 0;
  bool damaged_ = false;
  std::string error_;
};

// Same rounding as Bitmap::Premultiply; opaque and clear pixels, most of a sheet, skip the arithmetic.
void PremultiplyRow(std::uint8_t* rgba, std::size_t pixels);

}  // namespace velmo
