/*
 * Draws a sound into a 1200 by 500 RGB buffer and writes it as a PNG without an image or
 * compression library. PlotPng fills the buffer column by column, first the waveform and then
 * spectra from Fft, and hands it to EncodePng. That wraps the rows in a zlib stream and frames it
 * in chunks with their lengths and checksums. An empty sound still gives a picture, plain white.
 */
#include "bake/sound/Plot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdint>
#include <fstream>
#include <numbers>

namespace velmo::sound {
namespace {

std::uint32_t Crc(const std::string& bytes) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// Most significant byte first, as PNG and the zlib trailer want it: 1200 becomes 00 00 04 B0.
void Be32(std::string& out, std::uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out += static_cast<char>((v >> s) & 0xFF);
}

// The length counts the body alone, while the checksum covers the type and the body together.
void Chunk(std::string& png, const char* type, const std::string& body) {
  Be32(png, static_cast<std::uint32_t>(body.size()));
  const std::string typed = std::string(type) + body;
  png += typed;
  Be32(png, Crc(typed));
}

// RGB rows into a PNG, stored without compression (zlib's "stored" blocks).
std::string EncodePng(int w, int h, const std::vector<std::uint8_t>& rgb) {
  std::string raw;
  for (int y = 0; y < h; ++y) {
    // Each row opens with its filter type; 0 leaves the bytes as they are.
    raw += '\0';
    raw.append(reinterpret_cast<const char*>(&rgb[static_cast<std::size_t>(y) * w * 3]),
               static_cast<std::size_t>(w) * 3);
  }
  std::string z = "\x78\x01";
  std::uint32_t a = 1, b = 0;
  // Adler-32 of the unpacked bytes; b must add the a already updated by the same byte.
  for (unsigned char c : raw) a = (a + c) % 65521, b = (b + a) % 65521;
  // 65535 is the most a block's 16-bit length can hold: the 1,800,500 raw bytes of a 1200 by 500
  // picture take 28 blocks.
  for (std::size_t at = 0; at < raw.size() || at == 0; at += 65535) {
    const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
    z += static_cast<char>(at + n >= raw.size() ? 1 : 0);
    z += static_cast<char>(n & 0xFF), z += static_cast<char>(n >> 8);
    z += static_cast<char>(~n & 0xFF), z += static_cast<char>((~n >> 8) & 0xFF);
    z.append(raw, at, n);
    if (at + n >= raw.size()) break;
  }
  Be32(z, (b << 16) | a);
  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  Be32(header, static_cast<std::uint32_t>(w));
  Be32(header, static_cast<std::uint32_t>(h));
  header += "\x08\x02";  // 8 bits, RGB
  header += std::string(3, '\0');
  Chunk(png, "IHDR", header);
  Chunk(png, "IDAT", z);
  Chunk(png, "IEND", "");
  return png;
}

// In-place forward transform without scaling; the size must be a power of two, as the 2048 of
// PlotPng is.
void Fft(std::vector<std::complex<double>>& a) {
  const std::size_t n = a.size();
  // Bit-reversed order; i < j swaps a pair once: for n = 8, elements 1 and 4 trade places at i = 1
  // and stay put at i = 4.
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (std::size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> w = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(len));
    for (std::size_t i = 0; i < n; i += len) {
      std::complex<double> wk = 1;
      for (std::size_t k = 0; k < len / 2; ++k, wk *= w) {
        const auto u = a[i + k], v = a[i + k + len / 2] * wk;
        a[i + k] = u + v, a[i + k + len / 2] = u - v;
      }
    }
  }
}

}  // namespace

bool PlotPng(const std::string& path, const std::vector<float>& samples, int rate, std::string& error) {
  const int w = 1200, wave = 200, bands = 300, h = wave + bands;
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(w) * h * 3, 255);
  auto put = [&](int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 3;
    rgb[i] = r, rgb[i + 1] = g, rgb[i + 2] = b;
  };
  const std::size_t n = samples.size();
  for (int x = 0; x < w && n; ++x) {
    // A sound with fewer samples than columns still gets one per column: with 300 samples, column
    // 1 spans 0 to 0 and is widened to 0 to 1.
    const std::size_t from = n * x / w, to = std::max(from + 1, n * (x + 1) / w);
    float lo = 0, hi = 0;
    for (std::size_t i = from; i < to && i < n; ++i) lo = std::min(lo, samples[i]), hi = std::max(hi, samples[i]);
    const int top = static_cast<int>((1 - hi) * (wave - 1) / 2), bottom = static_cast<int>((1 - lo) * (wave - 1) / 2);
    for (int y = 0; y < wave; ++y) {
      if (y >= top && y <= bottom)
        put(x, y, 60, 90, 160);
      else if (y == wave / 2)
        put(x, y, 200, 200, 200);
    }
  }
  const std::size_t size = 2048;
  std::vector<std::complex<double>> frame(size);
  for (int x = 0; x < w && n; ++x) {
    const std::ptrdiff_t centre = static_cast<std::ptrdiff_t>(n * x / w);
    for (std::size_t k = 0; k < size; ++k) {
      const std::ptrdiff_t i = centre - static_cast<std::ptrdiff_t>(size / 2) + static_cast<std::ptrdiff_t>(k);
      const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * k / size);
      frame[k] = (i >= 0 && i < static_cast<std::ptrdiff_t>(n)) ? samples[i] * hann : 0.0;
    }
    Fft(frame);
    for (int y = 0; y < bands; ++y) {
      // Rows from 20 kHz at the top to 40 Hz at the bottom, spaced by octaves.
      const double hz = 40 * std::pow(500.0, 1 - static_cast<double>(y) / bands);
      const std::size_t bin = std::min(size / 2 - 1, static_cast<std::size_t>(hz * size / rate));
      // A full-scale sine under the Hann window peaks near size / 4, so it reads about 0 dB; the
      // tiny addend keeps silence finite at -240 dB.
      const double db = 20 * std::log10(std::abs(frame[bin]) / (size / 4) + 1e-12);
      const double v = std::clamp((db + 100) / 100, 0.0, 1.0);
      put(x, wave + y, static_cast<std::uint8_t>(255 * v), static_cast<std::uint8_t>(255 * v * v),
          static_cast<std::uint8_t>(255 * std::sqrt(v) * (1 - v)));
    }
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  const std::string png = EncodePng(w, h, rgb);
  out.write(png.data(), static_cast<std::streamsize>(png.size()));
  if (!out) {
    error = path + ": cannot be written";
    return false;
  }
  return true;
}

}  // namespace velmo::sound
