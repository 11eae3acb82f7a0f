/*
 * Unpacks a GIF from memory into full-canvas RGBA pictures. DecodeGif lets giflib pull the bytes
 * through Read and parse the whole file, checks the size against the limits, then draws the frames
 * in file order onto one canvas. Each frame is copied out after drawing and before its disposal,
 * so the order of those steps decides what the next frame is drawn over.
 */
#include "engine/media/GifDecoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace velmo {

namespace {

struct Reader {
  std::string_view bytes;
  std::size_t at = 0;
};

// Near the end fewer bytes than `wanted` are returned, which giflib takes as a failed read, so a
// file cut short fails to decode.
int Read(GifFileType* gif, GifByteType* out, int wanted) {
  auto* r = static_cast<Reader*>(gif->UserData);
  const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(std::max(wanted, 0)), r->bytes.size() - r->at);
  std::memcpy(out, r->bytes.data() + r->at, n);
  r->at += n;
  return static_cast<int>(n);
}

struct Closer {
  void operator()(GifFileType* gif) const {
    int error = 0;
    DGifCloseFile(gif, &error);
  }
};

// The "NETSCAPE2.0" block's repeat count, found before any frame; 1 when there is none.
int LoopCount(const GifFileType& gif) {
  for (int i = 0; i < gif.ImageCount; ++i) {
    const SavedImage& image = gif.SavedImages[i];
    // The name and the count sit in two neighbouring blocks, hence the walk in pairs.
    for (int b = 0; b + 1 < image.ExtensionBlockCount; ++b) {
      const ExtensionBlock& app = image.ExtensionBlocks[b];
      const ExtensionBlock& data = image.ExtensionBlocks[b + 1];
      if (app.Function != APPLICATION_EXT_FUNC_CODE || app.ByteCount != 11 ||
          std::memcmp(app.Bytes, "NETSCAPE2.0", 11) != 0)
        continue;
      if (data.Function == CONTINUE_EXT_FUNC_CODE && data.ByteCount >= 3 && data.Bytes[0] == 1)
        return data.Bytes[1] | (data.Bytes[2] << 8);
    }
  }
  return 1;
}

}  // namespace

std::optional<GifAnimation> DecodeGif(std::string_view bytes, GifLimits limits) {
  Reader reader{bytes};
  int error = 0;
  std::unique_ptr<GifFileType, Closer> gif(DGifOpen(&reader, Read, &error));
  if (!gif || DGifSlurp(gif.get()) != GIF_OK || gif->ImageCount <= 0) return std::nullopt;

  const int w = gif->SWidth, h = gif->SHeight;
  if (w <= 0 || h <= 0 || w > limits.maxSide || h > limits.maxSide) return std::nullopt;
  const std::size_t frameBytes = static_cast<std::size_t>(w) * h * 4;
  // At 2048 by 2048 a frame takes 16 MiB, so the default limit admits 16 such frames and refuses
  // 17.
  if (frameBytes * static_cast<std::size_t>(gif->ImageCount) > limits.maxBytes) return std::nullopt;

  GifAnimation out;
  out.width = w;
  out.height = h;
  out.loopCount = LoopCount(*gif);
  std::vector<std::uint8_t> canvas(frameBytes, 0), saved;
  for (int i = 0; i < gif->ImageCount; ++i) {
    const SavedImage& image = gif->SavedImages[i];
    const GifImageDesc& d = image.ImageDesc;
    const ColorMapObject* map = d.ColorMap ? d.ColorMap : gif->SColorMap;
    if (!map || !image.RasterBits) return std::nullopt;
    GraphicsControlBlock gcb{};
    // A zeroed block would make colour 0 transparent. The result of the next call is ignored
    // because a frame may have no control block, and is then drawn opaque.
    gcb.TransparentColor = NO_TRANSPARENT_COLOR;
    DGifSavedExtensionToGCB(gif.get(), i, &gcb);
    // Must be taken before drawing, as this is the canvas the next frame starts from.
    if (gcb.DisposalMode == DISPOSE_PREVIOUS) saved = canvas;

    for (int y = 0; y < d.Height; ++y) {
      const int cy = d.Top + y;
      if (cy < 0 || cy >= h) continue;
      for (int x = 0; x < d.Width; ++x) {
        const int cx = d.Left + x;
        if (cx < 0 || cx >= w) continue;
        const int index = image.RasterBits[static_cast<std::size_t>(y) * d.Width + x];
        // Skipped pixels keep what earlier frames left there.
        if (index == gcb.TransparentColor || index >= map->ColorCount) continue;
        const GifColorType& c = map->Colors[index];
        std::uint8_t* p = &canvas[(static_cast<std::size_t>(cy) * w + cx) * 4];
        p[0] = c.Red;
        p[1] = c.Green;
        p[2] = c.Blue;
        p[3] = 255;
      }
    }
    GifFrame frame;
    frame.rgba = canvas;
    frame.delay = gcb.DelayTime <= 1 ? 0.1f : static_cast<float>(gcb.DelayTime) / 100.0f;
    out.frames.push_back(std::move(frame));

    // Cleared to transparent, not to the file's background colour, and only within the frame's own
    // rectangle, clipped to the canvas.
    if (gcb.DisposalMode == DISPOSE_BACKGROUND) {
      for (int y = std::max(d.Top, 0); y < std::min(d.Top + d.Height, h); ++y)
        for (int x = std::max(d.Left, 0); x < std::min(d.Left + d.Width, w); ++x)
          std::memset(&canvas[(static_cast<std::size_t>(y) * w + x) * 4], 0, 4);
    } else if (gcb.DisposalMode == DISPOSE_PREVIOUS) {
      canvas = std::move(saved);
    }
  }
  return out;
}

}  // namespace velmo
