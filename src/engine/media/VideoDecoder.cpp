/*
 * Decodes the pictures of an in-memory video with FFmpeg. Open gives libavformat a custom I/O
 * context whose callbacks read and seek in the held bytes, picks a video stream and opens its
 * decoder. Next has Decoded feed packets until a picture comes out, then converts it to tightly
 * packed RGBA. Rewind returns to the start and clears the end-of-stream state, after which Next
 * can be called again. Impl owns every FFmpeg object and is passed to the callbacks by address, so
 * it must stay where it was allocated.
 */
#include "engine/media/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>

namespace velmo {

namespace {
// Containers of a single file: MP4 and QuickTime, Matroska and WebM, AVI, MPEG program and transport streams,
// FLV, Ogg and animated GIF.
constexpr const char* kContainers = "mov,mp4,m4a,3gp,3g2,mj2,matroska,webm,avi,mpeg,mpegts,flv,ogg,gif";
}  // namespace

struct VideoDecoder::Impl {
  std::string bytes;
  std::int64_t at = 0;
  AVIOContext* io = nullptr;
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  SwsContext* scale = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  int stream = -1;
  bool draining = false;
  double frameDuration = 1.0 / 25;
  std::vector<std::uint8_t> scratch;

  // The format context goes before `io`, which it reads through. With custom I/O, closing it does
  // not free `io`. The buffer is freed through `io->buffer`, because libavformat may have replaced
  // the one first allocated. Members still null are accepted, so this also cleans up after an Open
  // that failed half-way.
  ~Impl() {
    sws_freeContext(scale);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
    if (io) av_freep(&io->buffer);
    avio_context_free(&io);
  }

  static int ReadPacket(void* opaque, std::uint8_t* buf, int size) {
    auto* self = static_cast<Impl*>(opaque);
    const std::int64_t left = static_cast<std::int64_t>(self->bytes.size()) - self->at;
    if (left <= 0) return AVERROR_EOF;
    const int n = static_cast<int>(std::min<std::int64_t>(left, size));
    std::memcpy(buf, self->bytes.data() + self->at, static_cast<std::size_t>(n));
    self->at += n;
    return n;
  }
  static std::int64_t Seek(void* opaque, std::int64_t offset, int whence) {
    auto* self = static_cast<Impl*>(opaque);
    const auto size = static_cast<std::int64_t>(self->bytes.size());
    // A question about the total size, which must not move the position.
    if ((whence & ~AVSEEK_FORCE) == AVSEEK_SIZE) return size;
    std::int64_t to = offset;
    switch (whence & ~AVSEEK_FORCE) {
      case SEEK_SET: break;
      case SEEK_CUR: to = self->at + offset; break;
      case SEEK_END: to = size + offset; break;
      default: return -1;
    }
    // Landing exactly on the end is allowed; the next read then reports the end of the file.
    if (to < 0 || to > size) return -1;
    self->at = to;
    return to;
  }

  // Leaves the next picture in `frame`. The decoder is asked first, since one packet may yield
  // several pictures or none. EAGAIN means it wants more input, so packets are read until one of
  // the chosen stream has been sent. When reading fails, usually at the end of the file, a null
  // packet makes the decoder hand over the pictures it still holds; once draining, any answer but
  // a picture ends the stream.
  bool Decoded() {
    for (;;) {
      const int got = avcodec_receive_frame(codec, frame);
      if (got == 0) return true;
      if (got != AVERROR(EAGAIN) || draining) return false;
      for (;;) {
        const int read = av_read_frame(format, packet);
        if (read < 0) {
          draining = true;
          avcodec_send_packet(codec, nullptr);
          break;
        }
        const bool ours = packet->stream_index == stream;
        const int sent = ours ? avcodec_send_packet(codec, packet) : 0;
        // Released before the result is looked at, so that every way out of the loop leaves the
        // packet empty for the next read.
        av_packet_unref(packet);
        if (sent < 0) return false;
        if (ours) break;
      }
    }
  }
};

VideoDecoder::VideoDecoder() : impl_(std::make_unique<Impl>()) {}
VideoDecoder::~VideoDecoder() = default;

std::unique_ptr<VideoDecoder> VideoDecoder::Open(std::string bytes, int maxSide) {
  std::unique_ptr<VideoDecoder> video(new VideoDecoder());
  Impl& m = *video->impl_;
  m.bytes = std::move(bytes);
  if (m.bytes.empty()) return nullptr;
  constexpr int kBuffer = 32 * 1024;
  // Has to come from av_malloc, as libavformat may free or replace it. Once avio_alloc_context
  // succeeds, it belongs to `m.io`.
  auto* buffer = static_cast<std::uint8_t*>(av_malloc(kBuffer));
  m.io = avio_alloc_context(buffer, kBuffer, 0, &m, Impl::ReadPacket, nullptr, Impl::Seek);
  if (!m.io) {
    av_free(buffer);
    return nullptr;
  }
  m.format = avformat_alloc_context();
  m.format->pb = m.io;
  m.format->flags |= AVFMT_FLAG_CUSTOM_IO;
  // The bytes come from outside: only plain containers are read, and nothing in them may open another file or
  // address (playlists and references would otherwise reach the disk and the network).
  m.format->io_open = [](AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) { return AVERROR(EPERM); };
  AVDictionary* options = nullptr;
  av_dict_set(&options, "format_whitelist", kContainers, 0);
  av_dict_set(&options, "protocol_whitelist", "", 0);
  const int opened = avformat_open_input(&m.format, nullptr, nullptr, &options);  // frees the context on failure
  av_dict_free(&options);
  if (opened < 0) return nullptr;
  if (avformat_find_stream_info(m.format, nullptr) < 0) return nullptr;
  const AVCodec* decoder = nullptr;
  m.stream = av_find_best_stream(m.format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
  if (m.stream < 0 || !decoder) return nullptr;
  const AVStream* stream = m.format->streams[m.stream];
  m.codec = avcodec_alloc_context3(decoder);
  if (!m.codec || avcodec_parameters_to_context(m.codec, stream->codecpar) < 0 ||
      avcodec_open2(m.codec, decoder, nullptr) < 0)
    return nullptr;
  if (m.codec->width <= 0 || m.codec->height <= 0 || m.codec->width > maxSide || m.codec->height > maxSide)
    return nullptr;
  const AVRational rate = av_guess_frame_rate(m.format, const_cast<AVStream*>(stream), nullptr);
  // The rate is turned into seconds per picture: 25/1 gives 0.04. The clamp keeps odd rates
  // usable: 1000 pictures a second becomes 1/120 s, and one every five seconds becomes 1 s.
  if (rate.num > 0 && rate.den > 0) m.frameDuration = std::clamp(av_q2d(av_inv_q(rate)), 1.0 / 120, 1.0);
  m.packet = av_packet_alloc();
  m.frame = av_frame_alloc();
  if (!m.packet || !m.frame) return nullptr;
  return video;
}

int VideoDecoder::Width() const { return impl_->codec->width; }
int VideoDecoder::Height() const { return impl_->codec->height; }
double VideoDecoder::FrameDuration() const { return impl_->frameDuration; }

bool VideoDecoder::Next(std::vector<std::uint8_t>& rgba) {
  Impl& m = *impl_;
  if (!m.Decoded()) return false;
  const int w = m.codec->width, h = m.codec->height;
  if (m.frame->width != w || m.frame->height != h) return false;  // a stream that changes size mid-way
  // Reuses the converter while size and pixel format stay the same, and replaces it when the
  // format changes.
  m.scale = sws_getCachedContext(m.scale, w, h, static_cast<AVPixelFormat>(m.frame->format), w, h, AV_PIX_FMT_RGBA,
                                 SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (!m.scale) return false;
  // The converter's wide stores run past the end of a row whose width is not a multiple of 16 pixels: it writes
  // into padded rows of its own, copied out tight.
  const std::size_t row = static_cast<std::size_t>(w) * 4, padded = (row + 63) / 64 * 64;
  m.scratch.resize(padded * static_cast<std::size_t>(h) + 64);
  std::uint8_t* planes[1] = {m.scratch.data()};
  const int strides[1] = {static_cast<int>(padded)};
  sws_scale(m.scale, m.frame->data, m.frame->linesize, 0, h, planes, strides);
  av_frame_unref(m.frame);
  rgba.resize(row * static_cast<std::size_t>(h));
  for (int y = 0; y < h; ++y)
    std::memcpy(rgba.data() + row * static_cast<std::size_t>(y),
                m.scratch.data() + padded * static_cast<std::size_t>(y), row);
  return true;
}

bool VideoDecoder::Rewind() {
  Impl& m = *impl_;
  // BACKWARD lands on a key frame at or before the start, from which decoding can begin.
  if (av_seek_frame(m.format, m.stream, 0, AVSEEK_FLAG_BACKWARD) < 0) return false;
  // A decoder that has been drained accepts no more packets until it is flushed.
  avcodec_flush_buffers(m.codec);
  m.draining = false;
  return true;
}

}  // namespace velmo
