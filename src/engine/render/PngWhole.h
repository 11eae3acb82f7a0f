#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Bitmap.h"

namespace velmo::png {

// Walks a PNG's chunks after its signature, each checked against its checksum, until IEND or until `each` says
// stop. Returns why the file is not a whole PNG, or an empty text.
std::string Chunks(std::span<const std::uint8_t> bytes,
                   const std::function<bool(std::string_view type, std::span<const std::uint8_t> data)>& each);

// What WholeRgba made of a file.
struct Whole {
  std::optional<Bitmap> image;
  bool otherKind = false;  // a PNG, whole, but not 8-bit RGBA: for another reader
  std::string error;
};

// An 8-bit RGBA PNG, what the bake and the album write, decoded in one pass at several times the speed of a
// streaming reader, each row premultiplied if asked while it is still in cache. It needs the picture's size in
// memory once, so large pictures bound for the GPU go through PngRows instead. Safe off the main thread.
Whole WholeRgba(std::span<const std::uint8_t> bytes, bool premultiply);

// A straight-alpha picture as an 8-bit RGBA PNG. A photo is written while the player plays on: the Sub filter and
// a light deflate take a fraction of a streaming writer's time, for a file no larger.
std::vector<std::uint8_t> EncodeRgba(const Bitmap& straight);

}  // namespace velmo::png
