#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Bitmap.h"

struct libdeflate_decompressor;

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

// An 8-bit RGBA PNG, what the bake and the album write, decoded at several times the speed of a streaming reader,
// each row premultiplied if asked while it is still in cache. A banded file's bands decode side by side on a few
// threads, each straight into its place; any other needs its filtered rows in memory once. Safe off the main thread.
Whole WholeRgba(std::span<const std::uint8_t> bytes, bool premultiply);

struct EncodeOptions {
  // Content: each row filtered its best way and packed thoroughly. Without it, a photo written while the player
  // plays on: the Sub filter and a light deflate, in a fraction of the time, for a file hardly larger.
  bool thorough = false;
};

// A straight-alpha picture as an 8-bit RGBA PNG in bands (see kBandChunk), which any reader reads; empty if it
// cannot be made. Needs little memory beside the picture and the file.
std::vector<std::uint8_t> EncodeRgba(const Bitmap& straight, const EncodeOptions& options = {});

// A private chunk before the data, which other readers pass over: the rows a band and where each band's deflate data
// starts in the stream. The stream is flushed whole at the end of each band, and a band's first row is filtered
// without the row above, so that each band inflates and unfilters alone.
inline constexpr std::string_view kBandChunk = "bnDs";

struct Layout;

// A banded PNG read a band at a time. Safe to decode from several threads at once.
class Banded {
 public:
  // Null unless `bytes` is a whole 8-bit RGBA PNG with a table of bands that fits it. Keeps `bytes` by reference.
  static std::unique_ptr<Banded> Open(std::span<const std::uint8_t> bytes);
  ~Banded();

  int Width() const;
  int Height() const;
  int BandRows() const;  // the last band may have fewer
  std::size_t Bands() const;
  // What decoding a band needs beside the file, kept for the next band: one to a thread at a time. Made on the
  // thread that owns it, so that threads lent to a decode allocate nothing and leave nothing behind.
  struct Scratch {
    std::vector<std::uint8_t> packed, filtered;
    std::shared_ptr<libdeflate_decompressor> inflater;
  };
  Scratch MakeScratch() const;
  // Band `band`'s rows, straight, into `out`, Width() * 4 bytes a row. False if the band is damaged.
  bool Decode(std::size_t band, std::uint8_t* out, Scratch& scratch) const;

 private:
  explicit Banded(std::shared_ptr<const Layout> layout);
  std::shared_ptr<const Layout> layout_;
};

}  // namespace velmo::png
