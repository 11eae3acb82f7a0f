// Stand-in for the renderer's texture upload, until it lands: keeps only the size, so widgets can be built,
// measured and tested without a GPU. Deleted when the renderer's own definition arrives.
#include "engine/render/Texture.h"

namespace velmo {
namespace {
class SizeOnlyTexture final : public Texture {
 public:
  SizeOnlyTexture(int w, int h) {
    width_ = w;
    height_ = h;
  }
};
}  // namespace

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, const std::uint8_t* /*rgba*/) {
  return std::make_shared<SizeOnlyTexture>(width, height);
}

}  // namespace velmo
