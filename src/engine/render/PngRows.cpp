#include "engine/render/PngRows.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>

#include "engine/render/Bitmap.h"

namespace velmo {
namespace {

void ReadBytes(png_structp png, png_bytep out, png_size_t n) {
  auto* in = static_cast<PngRows::Input*>(png_get_io_ptr(png));
  if (n > in->bytes.size() - in->at) png_error(png, "truncated");
  std::memcpy(out, in->bytes.data() + in->at, n);
  in->at += n;
}

// libpng jumps back here on an error, so only plain data may live in these frames: the jump skips destructors.
bool ReadHeader(png_structp png, png_infop info, png_uint_32& w, png_uint_32& h, bool& rgba) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  w = png_get_image_width(png, info);
  h = png_get_image_height(png, info);
  rgba = png_get_bit_depth(png, info) == 8 && png_get_color_type(png, info) == PNG_COLOR_TYPE_RGB_ALPHA &&
         png_get_interlace_type(png, info) == PNG_INTERLACE_NONE && w > 0 && h > 0 && w <= 1u << 15 && h <= 1u << 15;
  return true;
}

bool ReadInto(png_structp png, std::uint8_t* out, png_uint_32 width, int rows, bool last, bool premultiply) {
  if (setjmp(png_jmpbuf(png))) return false;
  for (int y = 0; y < rows; ++y) {
    std::uint8_t* row = out + static_cast<std::size_t>(y) * width * 4;
    png_read_row(png, row, nullptr);
    if (premultiply) PremultiplyRow(row, width);
  }
  if (last) png_read_end(png, nullptr);
  return true;
}

}  // namespace

void PremultiplyRow(std::uint8_t* p, std::size_t pixels) {
  for (std::size_t i = 0; i < pixels * 4; i += 4) {
    const unsigned a = p[i + 3];
    if (a == 255) continue;
    for (int c = 0; c < 3; ++c) p[i + c] = static_cast<std::uint8_t>((p[i + c] * a + 127) / 255);
  }
}

PngRows::PngRows(std::span<const std::uint8_t> bytes) : input_{bytes} {
  if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
    error_ = "not a PNG";
    return;
  }
  png_structp png =
      png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, [](png_structp, png_const_charp) {});
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  png_ = png;
  info_ = info;
  if (!info) {
    error_ = "no memory to read a PNG";
    return;
  }
  png_set_read_fn(png, &input_, ReadBytes);
  png_uint_32 w = 0, h = 0;
  bool rgba = false;
  if (!ReadHeader(png, info, w, h, rgba)) {
    error_ = "damaged PNG";
    damaged_ = true;
    return;
  }
  if (!rgba) {
    error_ = "not an 8-bit RGBA PNG";
    return;
  }
  width_ = static_cast<int>(w);
  height_ = static_cast<int>(h);
}

PngRows::~PngRows() {
  auto* png = static_cast<png_structp>(png_);
  auto* info = static_cast<png_infop>(info_);
  if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
}

bool PngRows::Read(int rows, Bitmap& into, bool premultiply) {
  if (!Ok()) return false;
  rows = std::max(0, std::min(rows, height_ - row_));
  into.width = width_;
  into.height = rows;
  into.premultiplied = premultiply;
  into.pixels.resize(static_cast<std::size_t>(width_) * rows * 4);
  if (rows == 0) return true;
  const bool last = row_ + rows == height_;
  if (!ReadInto(static_cast<png_structp>(png_), into.pixels.data(), static_cast<png_uint_32>(width_), rows, last,
                premultiply)) {
    error_ = "damaged PNG";
    damaged_ = true;
    return false;
  }
  row_ += rows;
  return true;
}

}  // namespace velmo
