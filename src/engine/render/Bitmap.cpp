/*
 * Turns encoded pictures into RGBA rows in memory and writes them back as PNG or JPEG. Decoding
 * from bytes tries a sheet page first, then the direct PNG path, then SDL_image, whose surface is
 * copied into a bitmap; loading from a path looks for the page magic itself and leaves other files
 * to SDL_image. Whether colours carry their alpha is tracked by the `premultiplied` flag, which
 * the conversions check, so calling one twice does no harm. Failures come back as an empty
 * optional or false, with the reason in `error` when the caller gave one.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/render/PageCodec.h"
#include "engine/render/PngCodec.h"

namespace velmo {
namespace {
void Fail(std::string* error, std::string what) {
  if (error) *error = std::move(what);
}

// Takes ownership of `loaded` and frees it on each path. Null stands for a decode that failed,
// whose reason SDL_image still holds.
std::optional<Bitmap> FromSurface(SDL_Surface* loaded, std::string* error) {
  if (!loaded) {
    Fail(error, std::string("cannot decode picture: ") + IMG_GetError());
    return std::nullopt;
  }
  // Most pictures decode as RGBA already: a converted copy would only add one more picture's worth of memory.
  SDL_Surface* rgba = loaded->format->format == SDL_PIXELFORMAT_RGBA32
                          ? loaded
                          : SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  // Must come before the null check: a failed conversion leaves `rgba` null, which differs from
  // `loaded`, so the source is freed then too.
  if (rgba != loaded) SDL_FreeSurface(loaded);
  if (!rgba) {
    Fail(error, std::string("cannot convert picture: ") + SDL_GetError());
    return std::nullopt;
  }
  Bitmap image(rgba->w, rgba->h);
  // Rows are copied one by one because a surface's pitch may be wider than its width times 4,
  // while a bitmap's rows have no padding.
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&image.pixels[static_cast<std::size_t>(y) * rgba->w * 4],
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

std::optional<Bitmap> DecodeAny(std::span<const std::uint8_t> bytes, bool premultiply, std::string* error) {
  // A sheet page, as the bake writes it.
  if (page::IsPage(bytes)) {
    std::string why;
    auto image = page::DecodeWhole(bytes, premultiply, &why);
    if (!image) Fail(error, "cannot decode picture: " + why);
    return image;
  }
  // 8-bit RGBA PNG, what the bake writes, goes straight into the bitmap. Other pictures are left to SDL_image.
  if (bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0) {
    auto whole = png::WholeRgba(bytes, premultiply);
    if (whole.image) return std::move(whole.image);
    // A PNG of the expected kind that fails to decode stops here with its own error; one of
    // another kind goes on to SDL_image.
    if (!whole.otherKind) {
      Fail(error, "cannot decode picture: " + whole.error);
      return std::nullopt;
    }
  }
  // The stream reads `bytes` in place, so they must stay alive until the load ends. The 1 passed
  // to IMG_Load_RW makes it close the stream, also on failure.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  auto image = FromSurface(rw ? IMG_Load_RW(rw, 1) : nullptr, error);
  if (image && premultiply) image->Premultiply();
  return image;
}
}  // namespace

// Works in place. For example, colour 200 at alpha 128 gives t = 25728, then (25728 + 100) >> 8 =
// 100.
void PremultiplyRow(std::uint8_t* p, std::size_t pixels) {
  // (c * a + 127) / 255 is exactly (t + (t >> 8)) >> 8 with t = c * a + 128, which needs no division.
  std::size_t i = 0;
#if defined(__SSE2__)
  // Four pixels at a time; the alpha byte is multiplied by 255, which keeps it.
  const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128);
  const __m128i keepAlpha = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
  const __m128i colours = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
  // Takes two pixels widened to 16 bits a channel. The alpha is spread over its pixel's four
  // lanes, then replaced by 255 in the alpha lane. The largest sum, 65153 + 254, still fits an
  // unsigned 16-bit lane, so nothing wraps.
  const auto scale = [&](__m128i px) {
    const __m128i alpha =
        _mm_shufflehi_epi16(_mm_shufflelo_epi16(px, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(px, _mm_or_si128(_mm_and_si128(alpha, colours), keepAlpha)), half);
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
  };
  // Loads and stores are the unaligned kind, since `p` may point anywhere. Of 7 pixels, this loop
  // does 4 and the one below the last 3.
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
      const unsigned t = px[c] * a + 128;
      px[c] = static_cast<std::uint8_t>((t + (t >> 8)) >> 8);
    }
  }
}

// Width is widened before multiplying, so the byte count of a large picture does not overflow int.
Bitmap::Bitmap(int w, int h, glm::u8vec4 fill) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4) {
  for (std::size_t i = 0; i < pixels.size(); i += 4) std::memcpy(&pixels[i], &fill, 4);
}

std::optional<Bitmap> Bitmap::Decode(std::span<const std::uint8_t> bytes, std::string* error) {
  return DecodeAny(bytes, false, error);
}

std::optional<Bitmap> Bitmap::DecodePremultiplied(std::span<const std::uint8_t> bytes, std::string* error) {
  return DecodeAny(bytes, true, error);
}

// The result has straight alpha. The file is opened once to look at its first bytes; if it can't
// be opened or is shorter than the magic, SDL_image gets the path and reports any error.
std::optional<Bitmap> Bitmap::Load(const std::string& path, std::string* error) {
  // A sheet page is no format SDL_image knows.
  if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
    char magic[page::kMagic.size()] = {};
    const bool isPage = std::fread(magic, 1, sizeof magic, file) == sizeof magic &&
                        std::string_view(magic, sizeof magic) == page::kMagic;
    std::vector<std::uint8_t> bytes;
    if (isPage) {
      std::fseek(file, 0, SEEK_END);
      bytes.resize(static_cast<std::size_t>(std::max(0L, std::ftell(file))));
      std::fseek(file, 0, SEEK_SET);
      // Shrinks to what was really read, so a short read doesn't leave zero bytes at the end for
      // the decoder.
      bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    }
    std::fclose(file);
    if (isPage) return Decode(bytes, error);
  }
  return FromSurface(IMG_Load(path.c_str()), error);
}

// A `jpegQuality` of 0 or less means PNG. Both formats are written from straight alpha, so a
// premultiplied bitmap is converted in a copy and stays unchanged itself.
bool Bitmap::Save(const std::string& path, int jpegQuality, std::string* error) const {
  Bitmap straight;
  const Bitmap* source = this;
  if (premultiplied) {
    straight = *this;
    straight.Unpremultiply();
    source = &straight;
  }
  if (jpegQuality <= 0) {
    if (source->Empty() || source->pixels.size() < static_cast<std::size_t>(width) * height * 4) {
      Fail(error, "cannot write " + path + ": no picture");
      return false;
    }
    // Encoded before the file is opened, since opening truncates it: a failed encoding leaves an
    // existing file as it was.
    const std::vector<std::uint8_t> png = png::EncodeRgba(*source);
    std::FILE* file = png.empty() ? nullptr : std::fopen(path.c_str(), "wb");
    if (!file) {
      Fail(error, "cannot write " + path + (png.empty() ? "" : std::string(": ") + std::strerror(errno)));
      return false;
    }
    const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
    // Closing flushes what is still buffered, so a full disk may show up only here.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) Fail(error, "cannot write " + path + ": " + std::strerror(errno));
    return written && closed;
  }
  // The surface borrows the pixels without copying them, so `source` must outlive it.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(source->pixels.data()), width,
                                                            height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Fail(error, std::string("cannot wrap pixels: ") + SDL_GetError());
    return false;
  }
  const int written = IMG_SaveJPG(surface, path.c_str(), jpegQuality);
  SDL_FreeSurface(surface);
  if (written != 0) Fail(error, "cannot write " + path + ": " + IMG_GetError());
  return written == 0;
}

bool Bitmap::SavePng(const std::string& path, std::string* error) const { return Save(path, 0, error); }

bool Bitmap::SaveJpg(const std::string& path, int quality, std::string* error) const {
  // The lower bound of 1 matters: a quality of 0 would make Save write a PNG.
  return Save(path, std::clamp(quality, 1, 100), error);
}

// Outside the picture this reads as transparent black, and Set does nothing there, so callers may
// run over the edges.
glm::u8vec4 Bitmap::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return glm::u8vec4(0);
  const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void Bitmap::Set(int x, int y, glm::u8vec4 rgba) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  std::memcpy(&pixels[(static_cast<std::size_t>(y) * width + x) * 4], &rgba, 4);
}

void Bitmap::Premultiply() {
  if (premultiplied) return;
  PremultiplyRow(pixels.data(), pixels.size() / 4);
  premultiplied = true;
}

// Not an exact inverse: 200 at alpha 128 was stored as 100 and comes back as (25500 + 64) / 128 =
// 199. Colours under alpha 0 are lost and become 0. The cap at 255 catches a colour greater than
// its alpha, which Set can put there.
void Bitmap::Unpremultiply() {
  if (!premultiplied) return;
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    const unsigned a = pixels[i + 3];
    for (int c = 0; c < 3; ++c)
      pixels[i + c] = a == 0 ? 0 : static_cast<std::uint8_t>(std::min(255u, (pixels[i + c] * 255 + a / 2) / a));
  }
  premultiplied = false;
}

}  // namespace velmo
