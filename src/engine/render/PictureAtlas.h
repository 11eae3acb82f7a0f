#pragma once
#include <cstdint>
#include <memory>
#include <span>

#include <glm/glm.hpp>

#include "engine/render/Bitmap.h"

namespace velmo {

class Texture;

// A picture made at run time (a text's), as a part of a texture: uvMin is its top-left corner, uvMax its
// bottom-right (v = 0 at the top).
struct AtlasPicture {
  std::shared_ptr<Texture> texture;
  glm::vec2 uvMin{0}, uvMax{1};
  glm::ivec2 size{0};

  AtlasPicture() = default;
  AtlasPicture(const AtlasPicture&) = delete;
  AtlasPicture& operator=(const AtlasPicture&) = delete;
  ~AtlasPicture();  // gives its place back

 private:
  friend class PictureAtlas;
  struct Page* page_ = nullptr;
  PixelRect slot_;
};

// Small pictures made at run time share a few large textures, so that a screen of many labels draws in a few
// calls instead of one a label. A picture too large to share gets a texture of its own. Main thread.
class PictureAtlas {
 public:
  static constexpr int kPageSize = 1024;
  static constexpr glm::ivec2 kLargest{512, 256};  // larger pictures get their own texture

  // Straight-alpha RGBA of `size`, top row first. Null for an empty picture or too few bytes.
  static std::shared_ptr<AtlasPicture> Place(glm::ivec2 size, std::span<const std::uint8_t> rgba);
  // Shared textures in use now.
  static int Pages();
};

}  // namespace velmo
