#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace velmo {

// A rectangle of pixels, from the top-left corner, rows going down.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool Empty() const { return width <= 0 || height <= 0; }

 private:
  bool Save(const std::string& path, int jpegQuality, std::string* error) const;
};

// Pixels on the CPU: RGBA, 8 bits a channel, top row first. Straight alpha unless `premultiplied`.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
  bool premultiplied = false;

  Bitmap() = default;
  Bitmap(int w, int h, glm::u8vec4 fill = glm::u8vec4(0));

  // PNG, a sheet page (see page::Encode), JPEG, GIF (first frame) and the other formats SDL_image reads. Safe off
  // the main thread.
  static std::optional<Bitmap> Decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
  // The same, premultiplied; cheaper than decoding and then premultiplying.
  static std::optional<Bitmap> DecodePremultiplied(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
  static std::optional<Bitmap> Load(const std::string& path, std::string* error = nullptr);
  // Writes straight-alpha PNG (un-premultiplying a copy if needed).
  bool SavePng(const std::string& path, std::string* error = nullptr) const;
  // Writes JPEG (no alpha) at `quality` from 1 to 100.
  bool SaveJpg(const std::string& path, int quality = 75, std::string* error = nullptr) const;

  glm::u8vec4 At(int x, int y) const;
  void Set(int x, int y, glm::u8vec4 rgba);
  void Premultiply();
  void Unpremultiply();
  bool Empty() const { return width <= 0 || height <= 0; }

 private:
  bool Save(const std::string& path, int jpegQuality, std::string* error) const;
};

// Same rounding as Bitmap::Premultiply; opaque and clear pixels, most of a sheet, skip the arithmetic.
void PremultiplyRow(std::uint8_t* rgba, std::size_t pixels);

}  // namespace velmo
