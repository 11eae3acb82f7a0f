/*
 * Serves a picture's rows in order from one of two sources: decoded bands when the file opens as
 * banded, otherwise a libpng stream over the same bytes. Read clamps the request, sizes the bitmap
 * and asks ReadBands or ReadInto for the pixels; both sources share row_ as the position. A band
 * that fails to decode drops the banded source for good, and the picture is replayed through
 * libpng. Once error_ is set, Read refuses to go on.
 */
#include "engine/render/PngRows.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/render/Bitmap.h"
#include "engine/render/PngCodec.h"

namespace velmo {
namespace {

// png_error does not return but jumps to the latest setjmp. `at` never passes the end, so the
// subtraction cannot wrap.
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
  // A picture of another kind still returns true, with rgba false, so that OpenStream can report
  // it without marking it damaged.
  rgba = png_get_bit_depth(png, info) == 8 && png_get_color_type(png, info) == PNG_COLOR_TYPE_RGB_ALPHA &&
         png_get_interlace_type(png, info) == PNG_INTERLACE_NONE && w > 0 && h > 0 && w <= 1u << 15 && h <= 1u << 15;
  return true;
}

// Sets its own jump target, because the one ReadHeader set died when that function returned.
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
  // (c * a + 127) / 255 is exactly (t + (t >> 8)) >> 8 with t = c * a + 128, which needs no division.
  std::size_t i = 0;
#if defined(__SSE2__)
  // Four pixels at a time; the alpha byte is multiplied by 255, which keeps it.
  const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128);
  const __m128i keepAlpha = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
  // Arguments run from the highest lane down, so the zeros fall on lanes 3 and 7, the alphas.
  const __m128i colours = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
  const auto scale = [&](__m128i px) {
    const __m128i alpha =
        _mm_shufflehi_epi16(_mm_shufflelo_epi16(px, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    // The largest t is 255 * 255 + 128 = 65153, and adding its high byte, 254, gives 65407, so
    // unsigned 16-bit lanes hold every step.
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(px, _mm_or_si128(_mm_and_si128(alpha, colours), keepAlpha)), half);
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
  };
  for (; i + 4 <= pixels; i += 4) {
    __m128i* at = reinterpret_cast<__m128i*>(p + i * 4);
    const __m128i v = _mm_loadu_si128(at);
    _mm_storeu_si128(at, _mm_packus_epi16(scale(_mm_unpacklo_epi8(v, zero)), scale(_mm_unpackhi_epi8(v, zero))));
  }
#endif
  for (; i < pixels; ++i) {
    std::uint8_t* px = p + i * 4;
    const unsigned a = px[3];
    if (a == 255) continue;
    for (int c = 0; c < 3; ++c) {
      // With a colour of 200 and an alpha of 128, t is 25728, t >> 8 is 100, and 25828 >> 8 gives
      // 100.
      const unsigned t = px[c] * a + 128;
      px[c] = static_cast<std::uint8_t>((t + (t >> 8)) >> 8);
    }
  }
}

PngRows::PngRows(std::span<const std::uint8_t> bytes) : input_{bytes}, banded_(png::Banded::Open(bytes)) {
  if (banded_) {
    width_ = banded_->Width();
    height_ = banded_->Height();
    return;
  }
  OpenStream();
}

void PngRows::OpenStream() {
  const auto bytes = input_.bytes;
  if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
    error_ = "not a PNG";
    return;
  }
  png_structp png =
      png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, [](png_structp, png_const_charp) {});
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // Stored before the checks below so that the destructor frees them whichever way this returns.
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

// Expects `rows` to be no more than remain. With bands of 64 rows and a height of 200, a read of
// 100 decodes band 0 in place and takes 36 rows of band 1 from band_; the next 100 take its last
// 28, then bands 2 and 3 in place.
bool PngRows::ReadBands(int rows, std::uint8_t* out) {
  const std::size_t rowBytes = static_cast<std::size_t>(width_) * 4;
  while (rows > 0) {
    if (bandLeft_ == 0) {
      const std::size_t k = static_cast<std::size_t>(row_ / banded_->BandRows());
      const int bandRows = std::min(banded_->BandRows(), height_ - row_);
      // A band wanted whole goes straight where it is wanted.
      const bool direct = rows >= bandRows;
      band_.resize(direct ? 0 : bandRows * rowBytes);
      if (!scratch_) scratch_ = std::make_unique<png::Banded::Scratch>(banded_->MakeScratch());
      if (!banded_->Decode(k, direct ? out : band_.data(), *scratch_)) return false;
      if (direct) {
        out += bandRows * rowBytes;
        rows -= bandRows;
        row_ += bandRows;
        continue;
      }
      bandLeft_ = bandRows;
    }
    const int take = std::min(rows, bandLeft_);
    const std::size_t taken = band_.size() / rowBytes - static_cast<std::size_t>(bandLeft_);
    std::memcpy(out, band_.data() + taken * rowBytes, take * rowBytes);
    out += take * rowBytes;
    rows -= take;
    row_ += take;
    bandLeft_ -= take;
  }
  return true;
}

bool PngRows::Read(int rows, Bitmap& into, bool premultiply) {
  if (!Ok()) return false;
  rows = std::max(0, std::min(rows, height_ - row_));
  into.width = width_;
  into.height = rows;
  into.premultiplied = premultiply;
  into.pixels.resize(static_cast<std::size_t>(width_) * rows * 4);
  // At the end of the picture this also keeps png_read_end from running twice.
  if (rows == 0) return true;
  if (banded_) {
    const int from = row_;
    if (ReadBands(rows, into.pixels.data())) {
      if (premultiply) PremultiplyRow(into.pixels.data(), static_cast<std::size_t>(width_) * rows);
      return true;
    }
    // A table of bands that does not hold: the rows are read again as one stream, up to where this read began.
    banded_.reset();
    band_ = {};
    bandLeft_ = 0;
    row_ = 0;
    // input_.at is still 0 here, as only libpng's reads move it.
    OpenStream();
    // The new stream starts at row 0, so the rows already handed out are decoded into `into` and
    // dropped; with banded_ gone, the nested reads take the libpng path.
    if (!Ok() || (from > 0 && !Read(from, into, false))) return false;
    return Read(rows, into, premultiply);
  }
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
