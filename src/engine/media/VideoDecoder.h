#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace velmo {

// A video held in memory, decoded a picture at a time into straight-alpha RGBA rows, top row first. Only the
// first video stream is read; sound is ignored. Nothing is read from anywhere but the bytes given.
class VideoDecoder {
 public:
  // Nothing for bytes that hold no decodable video, or a picture larger than `maxSide` on a side.
  static std::unique_ptr<VideoDecoder> Open(std::string bytes, int maxSide = 2048);
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  int Width() const;
  int Height() const;
  // Seconds a picture stays up, from the stream's frame rate (a 25th when it gives none).
  double FrameDuration() const;

  // The next picture into `rgba` (resized to fit); false at the end of the stream or on a broken packet.
  bool Next(std::vector<std::uint8_t>& rgba);
  // Back to the first picture; false when the stream cannot be read again.
  bool Rewind();

 private:
  VideoDecoder();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace velmo
