#include "engine/render/Bitmap.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/render/PngCodec.h"
#include "engine/render/PngRows.h"

namespace velmo {
namespace {
void Fail(std::string* error, std::string what) {
  if (error) *error = std::move(what);
}

std::optional<Bitmap> FromSurface(SDL_Surface* loaded, std::string* error) {
  if (!loaded) {
    Fail(error, std::string("cannot decode picture: ") + IMG_GetError());
    return std::nullopt;
  }
  // Most pictures decode as RGBA already: a converted copy would only add one more picture's worth of memory.
  SDL_Surface* rgba = loaded->format->format == SDL_PIXELFORMAT_RGBA32
                          ? loaded
                          : SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  if (rgba != loaded) SDL_FreeSurface(loaded);
  if (!rgba) {
    Fail(error, std::string("cannot convert picture: ") + SDL_GetError());
    return std::nullopt;
  }
  Bitmap image(rgba->w, rgba->h);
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
  // 8-bit RGBA PNG, what the bake writes, goes straight into the bitmap. Other pictures are left to SDL_image.
  if (bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0) {
    auto whole = png::WholeRgba(bytes, premultiply);
    if (whole.image) return std::move(whole.image);
    if (!whole.otherKind) {
      Fail(error, "cannot decode picture: " + whole.error);
      return std::nullopt;
    }
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  auto image = FromSurface(rw ? IMG_Load_RW(rw, 1) : nullptr, error);
  if (image && premultiply) image->Premultiply();
  return image;
}
}  // namespace

Bitmap::Bitmap(int w, int h, glm::u8vec4 fill) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4) {
  for (std::size_t i = 0; i < pixels.size(); i += 4) std::memcpy(&pixels[i], &fill, 4);
}

std::optional<Bitmap> Bitmap::Decode(std::span<const std::uint8_t> bytes, std::string* error) {
  return DecodeAny(bytes, false, error);
}

std::optional<Bitmap> Bitmap::DecodePremultiplied(std::span<const std::uint8_t> bytes, std::string* error) {
  return DecodeAny(bytes, true, error);
}

std::optional<Bitmap> Bitmap::Load(const std::string& path, std::string* error) {
  return FromSurface(IMG_Load(path.c_str()), error);
}

std::optional<glm::ivec2> Bitmap::CheckPng(std::span<const std::uint8_t> bytes, std::string* error) {
  std::optional<glm::ivec2> size;
  bool plain = true;
  std::string broken = png::Chunks(bytes, [&](std::string_view type, std::span<const std::uint8_t> h) {
    if (type != "IHDR") return true;
    const auto be32 = [&](std::size_t at) {
      return std::uint32_t(h[at]) << 24 | std::uint32_t(h[at + 1]) << 16 | std::uint32_t(h[at + 2]) << 8 |
             std::uint32_t(h[at + 3]);
    };
    const std::uint32_t w = h.size() == 13 ? be32(0) : 0, hi = h.size() == 13 ? be32(4) : 0;
    // Bit depth 8, colour type RGBA, no interlacing: what the bake writes and the readers here take.
    plain = h.size() == 13 && h[8] == 8 && h[9] == PNG_COLOR_TYPE_RGB_ALPHA && h[12] == PNG_INTERLACE_NONE && w != 0 &&
            hi != 0 && w <= 1u << 15 && hi <= 1u << 15;
    if (plain) size = glm::ivec2(static_cast<int>(w), static_cast<int>(hi));
    return plain;
  });
  if (broken.empty() && !plain) broken = "not an 8-bit RGBA PNG";
  if (!broken.empty()) {
    Fail(error, std::move(broken));
    return std::nullopt;
  }
  return size;
}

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
    const std::vector<std::uint8_t> png = png::EncodeRgba(*source);
    std::FILE* file = png.empty() ? nullptr : std::fopen(path.c_str(), "wb");
    if (!file) {
      Fail(error, "cannot write " + path + (png.empty() ? "" : std::string(": ") + std::strerror(errno)));
      return false;
    }
    const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) Fail(error, "cannot write " + path + ": " + std::strerror(errno));
    return written && closed;
  }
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
  return Save(path, std::clamp(quality, 1, 100), error);
}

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
