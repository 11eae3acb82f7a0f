#pragma once
#include <cstdint>
#include <memory>

namespace velmo {

// A picture on the GPU. Made from pixels or files on the main thread; drawn through the renderer.
class Texture {
 public:
  virtual ~Texture() = default;
  // Straight-alpha RGBA rows, top row first.
  static std::shared_ptr<Texture> FromPixels(int width, int height, const std::uint8_t* rgba);
  int Width() const { return width_; }
  int Height() const { return height_; }

 protected:
  int width_ = 0;
  int height_ = 0;
};

}  // namespace velmo
