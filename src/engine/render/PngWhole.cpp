/*
 * Turns PNG bytes into a bitmap in one go, and a bitmap into PNG bytes. Chunks walks the file and
 * checks framing and checksums; WholeRgba gives it a callback that gathers the header and the
 * data, then inflates the lot at once and undoes the filters row by row in the same buffer.
 * EncodeRgba runs the other way: filter, deflate, then PutChunk for each part. Both directions
 * hold the whole filtered picture in memory.
 */
#include "engine/render/PngWhole.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/render/PngRows.h"

namespace velmo::png {
namespace {

std::uint32_t Be32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | std::uint32_t(p[3]);
}

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Undoes one row's filter in place; `above` is the row before, already undone (zeros for the first).
bool Unfilter(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* above, std::size_t n) {
  constexpr std::size_t bpp = 4;
  switch (filter) {
    case 0:
      return true;
    case 1:
      for (std::size_t i = bpp; i < n; ++i) row[i] = static_cast<std::uint8_t>(row[i] + row[i - bpp]);
      return true;
    case 2:
      for (std::size_t i = 0; i < n; ++i) row[i] = static_cast<std::uint8_t>(row[i] + above[i]);
      return true;
    case 3:
      for (std::size_t i = 0; i < bpp; ++i) row[i] = static_cast<std::uint8_t>(row[i] + (above[i] >> 1));
      // The sum is taken wider than a byte: 200 and 101 make 301, halved to 150, where a byte
      // would have wrapped to 45.
      for (std::size_t i = bpp; i < n; ++i)
        row[i] = static_cast<std::uint8_t>(row[i] + ((unsigned(row[i - bpp]) + above[i]) >> 1));
      return true;
    case 4: {
      for (std::size_t i = 0; i < bpp; ++i) row[i] = static_cast<std::uint8_t>(row[i] + above[i]);
      for (std::size_t i = bpp; i < n; ++i) {
        const int a = row[i - bpp], b = above[i], c = above[i - bpp];
        // The distances of a + b - c from a, b and c. With a = 50, b = 80 and c = 50 they are 30,
        // 0 and 30, so b predicts. Ties go to a, then b, and must, to match the encoder.
        const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
        const int predictor = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
        row[i] = static_cast<std::uint8_t>(row[i] + predictor);
      }
      return true;
    }
    default:
      return false;
  }
}

void PutBe32(std::vector<std::uint8_t>& to, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) to.push_back(static_cast<std::uint8_t>(v >> shift));
}

void PutChunk(std::vector<std::uint8_t>& to, const char* type, std::span<const std::uint8_t> data) {
  PutBe32(to, static_cast<std::uint32_t>(data.size()));
  // An index, not a pointer, since the inserts may move the buffer.
  const std::size_t typeAt = to.size();
  to.insert(to.end(), type, type + 4);
  to.insert(to.end(), data.begin(), data.end());
  PutBe32(to, static_cast<std::uint32_t>(crc32(0, &to[typeAt], static_cast<uInt>(data.size() + 4))));
}

}  // namespace

std::string Chunks(std::span<const std::uint8_t> bytes,
                   const std::function<bool(std::string_view type, std::span<const std::uint8_t> data)>& each) {
  if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0) return "not a PNG";
  for (std::size_t at = 8;;) {
    // A chunk is 12 bytes beside its data: length, type and checksum. Comparing with what is left
    // avoids adding an unchecked length to the position; a file that runs out without IEND also
    // ends here.
    if (bytes.size() - at < 12 || Be32(&bytes[at]) > bytes.size() - at - 12) return "damaged PNG: it ends inside a chunk";
    const std::uint32_t length = Be32(&bytes[at]);
    const std::uint8_t* type = &bytes[at + 4];
    if (crc32(crc32(0, nullptr, 0), type, length + 4) != Be32(&bytes[at + 8 + length]))
      return "damaged PNG: a chunk fails its checksum";
    if ((std::memcmp(type, "IHDR", 4) == 0) != (at == 8)) return "damaged PNG: its header is not its first chunk";
    const std::string_view name(reinterpret_cast<const char*>(type), 4);
    // A stop asked for by `each` returns the same empty text as IEND, so a caller that stops must
    // keep its own reason, as WholeRgba does with otherKind.
    if (!each(name, {type + 4, length}) || name == "IEND") return {};
    at += 12 + std::size_t(length);
  }
}

Whole WholeRgba(std::span<const std::uint8_t> bytes, bool premultiply) {
  Whole out;
  std::size_t width = 0, height = 0, packed = 0;
  std::vector<std::uint8_t> packedOnce;  // the data chunks laid end to end
  std::span<const std::uint8_t> onlyChunk;
  bool ended = false;
  out.error = Chunks(bytes, [&](std::string_view type, std::span<const std::uint8_t> data) {
    if (type == "IHDR") {
      // Bit depth 8, colour type RGBA, standard compression and filters, no interlacing.
      if (data.size() != 13 || data[8] != 8 || data[9] != 6 || data[10] != 0 || data[11] != 0 || data[12] != 0) {
        out.otherKind = true;
        return false;
      }
      width = Be32(&data[0]);
      height = Be32(&data[4]);
      if (width == 0 || height == 0 || width > 1u << 15 || height > 1u << 15) {
        out.otherKind = true;
        return false;
      }
    } else if (type == "IDAT") {
      // A single data chunk is used where it lies; only a further one causes a copy, which takes
      // the first along.
      if (packed == 0) onlyChunk = data;
      else {
        if (packedOnce.empty()) packedOnce.assign(onlyChunk.begin(), onlyChunk.end());
        packedOnce.insert(packedOnce.end(), data.begin(), data.end());
      }
      packed += data.size();
    } else if (type == "IEND") {
      ended = true;
    }
    return true;
  });
  if (out.otherKind || !out.error.empty()) return out;
  if (!ended || packed == 0) {
    out.error = "damaged PNG: no picture data";
    return out;
  }
  // Each row carries one filter byte: 2 by 3 pixels make 27 bytes filtered and 24 at the end.
  const std::size_t rowBytes = width * 4, filtered = (rowBytes + 1) * height;
  // One buffer: the rows inflate into it with their filter bytes and are then packed down over them in place.
  std::vector<std::uint8_t> pixels(filtered);
  const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
      libdeflate_alloc_decompressor(), &libdeflate_free_decompressor);
  const std::span<const std::uint8_t> stream = packedOnce.empty() ? onlyChunk : std::span<const std::uint8_t>(packedOnce);
  std::size_t inflated = 0;
  // Too much data fails the call itself, but too little succeeds with a smaller count, hence the
  // comparison with `filtered`.
  if (!inflater || libdeflate_zlib_decompress(inflater.get(), stream.data(), stream.size(), pixels.data(), filtered,
                                              &inflated) != LIBDEFLATE_SUCCESS ||
      inflated != filtered) {
    out.error = "damaged PNG: its picture data does not inflate to its size";
    return out;
  }
  std::vector<std::uint8_t> above(rowBytes, 0);
  for (std::size_t y = 0; y < height; ++y) {
    std::uint8_t* row = &pixels[y * (rowBytes + 1) + 1];
    if (!Unfilter(row[-1], row, above.data(), rowBytes)) {
      out.error = "damaged PNG: a row has an unknown filter";
      return out;
    }
    // Must come before premultiplying, as the next row's filter refers to straight bytes.
    std::memcpy(above.data(), row, rowBytes);
    if (premultiply) PremultiplyRow(row, width);
    // The row moves down by y + 1 bytes and can overlap itself, so memcpy will not do. With 8-byte
    // rows, row 1 goes from offset 10 to 8 and ends at 16, short of row 2's filter byte at 18.
    std::memmove(&pixels[y * rowBytes], row, rowBytes);
  }
  pixels.resize(rowBytes * height);
  out.image.emplace();
  out.image->width = static_cast<int>(width);
  out.image->height = static_cast<int>(height);
  out.image->pixels = std::move(pixels);
  out.image->premultiplied = premultiply;
  out.error.clear();
  return out;
}

// Takes the pixels as they are, without looking at `premultiplied`, so the caller must pass
// straight alpha.
std::vector<std::uint8_t> EncodeRgba(const Bitmap& straight) {
  const std::size_t width = static_cast<std::size_t>(std::max(straight.width, 0));
  const std::size_t height = static_cast<std::size_t>(std::max(straight.height, 0));
  const std::size_t rowBytes = width * 4;
  std::vector<std::uint8_t> filtered((rowBytes + 1) * height);
  for (std::size_t y = 0; y < height; ++y) {
    const std::uint8_t* in = &straight.pixels[y * rowBytes];
    std::uint8_t* out = &filtered[y * (rowBytes + 1)];
    out[0] = 1;  // Sub: each byte less the one a pixel to its left
    std::memcpy(out + 1, in, std::min<std::size_t>(4, rowBytes));
    // Differences wrap modulo 256: 5 after 250 is stored as 11, and 250 + 11 wraps back to 5.
    for (std::size_t i = 4; i < rowBytes; ++i) out[1 + i] = static_cast<std::uint8_t>(in[i] - in[i - 4]);
  }
  const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> deflater(
      libdeflate_alloc_compressor(1), &libdeflate_free_compressor);
  if (!deflater) return {};
  std::vector<std::uint8_t> packed(libdeflate_zlib_compress_bound(deflater.get(), filtered.size()));
  packed.resize(libdeflate_zlib_compress(deflater.get(), filtered.data(), filtered.size(), packed.data(), packed.size()));
  if (packed.empty()) return {};

  std::vector<std::uint8_t> png(std::begin(kSignature), std::end(kSignature));
  // The signature takes 8 bytes, the header chunk 25 and the other two chunks 12 each beside the
  // data: 57 in all, so appending never has to move the buffer.
  png.reserve(packed.size() + 64);
  std::vector<std::uint8_t> header;
  PutBe32(header, static_cast<std::uint32_t>(width));
  PutBe32(header, static_cast<std::uint32_t>(height));
  header.insert(header.end(), {8, 6, 0, 0, 0});
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", packed);
  PutChunk(png, "IEND", {});
  return png;
}

}  // namespace velmo::png
