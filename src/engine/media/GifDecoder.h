#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace velmo {

// One picture of an animation: straight-alpha RGBA rows of the whole canvas, top row first, and how long it
// stays up.
struct GifFrame {
  std::vector<std::uint8_t> rgba;
  float delay = 0.1f;  // seconds
};

struct GifAnimation {
  int width = 0;
  int height = 0;
  // Passes over the frames: 0 for ever (as the file's loop block says), 1 when the file has no loop block.
  int loopCount = 1;
  std::vector<GifFrame> frames;
};

// Caps on what one file may unpack to, so that a hostile file cannot exhaust memory.
struct GifLimits {
  int maxSide = 2048;
  std::size_t maxBytes = 256u << 20;  // all frames together
};

// Decodes a GIF87a or GIF89a file, composing each frame over the ones before as their disposal says. Frames
// with a delay of 0 or 1 hundredths show for a tenth of a second, as browsers do. Nothing for a file that is
// not a GIF, is cut short, has no frames or exceeds the limits.
std::optional<GifAnimation> DecodeGif(std::string_view bytes, GifLimits limits = {});

}  // namespace velmo
