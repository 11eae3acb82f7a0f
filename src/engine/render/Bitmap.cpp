#include "engine/render/Bitmap.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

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
}  // namespace

Bitmap::Bitmap(int w, int h, glm::u8vec4 fill) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4) {
  for (std::size_t i = 0; i < pixels.size(); i += 4) std::memcpy(&pixels[i], &fill, 4);
}

std::optional<Bitmap> Bitmap::Decode(std::span<const std::uint8_t> bytes, std::string* error) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  return FromSurface(rw ? IMG_Load_RW(rw, 1) : nullptr, error);
}

std::optional<Bitmap> Bitmap::Load(const std::string& path, std::string* error) {
  return FromSurface(IMG_Load(path.c_str()), error);
}

bool Bitmap::Save(const std::string& path, int jpegQuality, std::string* error) const {
  Bitmap straight;
  const Bitmap* source = this;
  if (premultiplied) {
    straight = *this;
    straight.Unpremultiply();
    source = &straight;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(source->pixels.data()), width,
                                                            height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Fail(error, std::string("cannot wrap pixels: ") + SDL_GetError());
    return false;
  }
  const int written =
      jpegQuality > 0 ? IMG_SaveJPG(surface, path.c_str(), jpegQuality) : IMG_SavePNG(surface, path.c_str());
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
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    const unsigned a = pixels[i + 3];
    for (int c = 0; c < 3; ++c) pixels[i + c] = static_cast<std::uint8_t>((pixels[i + c] * a + 127) / 255);
  }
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
