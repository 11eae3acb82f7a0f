/*
 * Converts between float samples and 16-bit PCM WAV files, holding the whole file in memory in
 * both directions. Writing builds a fixed 44-byte header and the samples in one string, puts that
 * in a temporary file and renames it into place. Reading walks the chunks until it has a format
 * and then sample data, so it also takes files with other chunks in between.
 */
#include "bake/sound/Wav.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace velmo::sound {
namespace {

void Put16(std::string& out, std::uint16_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}
void Put32(std::string& out, std::uint32_t v) {
  Put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
  Put16(out, static_cast<std::uint16_t>(v >> 16));
}
// Little-endian: starts at the highest byte, so the bytes 34 12 give 0x1234. The caller must make
// sure `at + bytes` lies inside `in`.
std::uint32_t Get(const std::string& in, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(in[at + i]);
  return v;
}

}  // namespace

bool WriteWav(const std::string& path, const std::vector<float>& samples, int rate, std::string& error) {
  const std::uint32_t bytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::string data;
  data.reserve(44 + bytes);
  data += "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the samples.
  Put32(data, 36 + bytes);
  data += "WAVEfmt ";
  Put32(data, 16);
  Put16(data, 1);  // PCM
  Put16(data, 1);  // mono
  Put32(data, static_cast<std::uint32_t>(rate));
  Put32(data, static_cast<std::uint32_t>(rate * 2));
  Put16(data, 2);
  Put16(data, 16);
  data += "data";
  Put32(data, bytes);
  for (float s : samples) {
    // Clamped before scaling, so the result fits 16 bits: 1.0 becomes 32767 and -1.0 becomes
    // -32767.
    const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    Put16(data, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
  }
  const std::string temp = path + ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    // Closed before the check, since the last buffered bytes may fail only when they are flushed.
    out.close();
    if (!out) {
      std::remove(temp.c_str());
      error = path + ": cannot be written";
      return false;
    }
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    error = path + ": cannot be written (" + std::strerror(errno) + ")";
    return false;
  }
  return true;
}

bool ReadWav(const std::string& path, std::vector<float>& samples, int& rate, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot be read";
    return false;
  }
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (file.size() < 12 || file.compare(0, 4, "RIFF") != 0 || file.compare(8, 4, "WAVE") != 0) {
    error = path + ": not a WAV file";
    return false;
  }
  int channels = 0;
  int bits = 0;
  for (std::size_t at = 12; at + 8 <= file.size();) {
    const std::string id = file.substr(at, 4);
    const std::size_t size = Get(file, at + 4, 4);
    const std::size_t body = at + 8;
    if (body + size > file.size()) break;
    if (id == "fmt " && size >= 16) {
      if (Get(file, body, 2) != 1) break;
      channels = static_cast<int>(Get(file, body + 2, 2));
      rate = static_cast<int>(Get(file, body + 4, 4));
      bits = static_cast<int>(Get(file, body + 14, 2));
    } else if (id == "data" && channels > 0 && bits == 16) {
      // Whole frames only: 400 bytes of stereo give 100 frames, and a trailing partial frame is
      // dropped.
      const std::size_t frames = size / (2 * channels);
      samples.resize(frames);
      for (std::size_t i = 0; i < frames; ++i)
        samples[i] = static_cast<std::int16_t>(Get(file, body + i * 2 * channels, 2)) / 32768.0f;
      return true;
    }
    // Chunks are padded to an even length: a body of 5 bytes moves on by 6.
    at = body + size + (size & 1);
  }
  error = path + ": not a 16-bit PCM WAV file";
  return false;
}

}  // namespace velmo::sound
