/*
 * Builds tiny GIF and MPEG files wholly in memory, so that a decoder can be checked against
 * colours and timings the caller chose. Both functions return the file's bytes in a string and
 * share no state. The GIF path has the library append its output to that string through a
 * callback, while the video path encodes flat grey pictures, muxes the packets into a growing
 * memory buffer and copies it out at the end.
 */
#pragma once
// Small animations and videos made on the spot, for the players' tests.
#include <gif_lib.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velmo::test {

// A GIF of `frames.size()` frames of `w` x `h`, frame k all of colour frames[k] (RGB), each `delayCs` hundredths
// long; a loop block with `loops` unless it is negative.
inline std::string MakeGif(int w, int h, const std::vector<std::array<std::uint8_t, 3>>& frames, int delayCs,
                           int loops) {
  std::string out;
  const auto write = [](GifFileType* gif, const GifByteType* data, int n) {
    static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(data), n);
    return n;
  };
  int error = 0;
  GifFileType* gif = EGifOpen(&out, write, &error);
  // Pixel values are frame numbers, so frame k finds its colour at entry k; four entries serve up
  // to four frames.
  std::vector<GifColorType> colours(4, GifColorType{0, 0, 0});
  for (std::size_t k = 0; k < frames.size() && k < 4; ++k) colours[k] = {frames[k][0], frames[k][1], frames[k][2]};
  ColorMapObject* map = GifMakeMapObject(4, colours.data());
  // The version goes out with the screen descriptor, so it has to be set first; GIF89 is what
  // allows the extension blocks below.
  EGifSetGifVersion(gif, true);
  EGifPutScreenDesc(gif, w, h, 8, 0, map);
  if (loops >= 0) {
    EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE);
    EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0");
    // The loop count is stored low byte first: 2 gives {1, 2, 0} and 300 gives {1, 44, 1}.
    const GifByteType count[3] = {1, static_cast<GifByteType>(loops & 0xff), static_cast<GifByteType>(loops >> 8)};
    EGifPutExtensionBlock(gif, 3, count);
    EGifPutExtensionTrailer(gif);
  }
  std::vector<GifPixelType> row(static_cast<std::size_t>(w));
  for (std::size_t k = 0; k < frames.size(); ++k) {
    GraphicsControlBlock gcb{};
    gcb.DelayTime = delayCs;
    // Left at zero, this would make colour 0 transparent, and that is the whole of frame 0.
    gcb.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType ext[4];
    EGifGCBToExtension(&gcb, ext);
    EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, ext);
    EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr);
    std::fill(row.begin(), row.end(), static_cast<GifPixelType>(k));
    for (int y = 0; y < h; ++y) EGifPutLine(gif, row.data(), w);
  }
  EGifCloseFile(gif, &error);
  GifFreeMapObject(map);
  return out;
}

// An MPEG program stream of `count` frames of `w` x `h` at 25 a second, frame k of grey level greys[k % size].
inline std::string MakeVideo(int w, int h, int count, const std::vector<std::uint8_t>& greys) {
  AVFormatContext* oc = nullptr;
  avformat_alloc_output_context2(&oc, nullptr, "mpeg", nullptr);
  const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG1VIDEO);
  AVStream* st = avformat_new_stream(oc, nullptr);
  AVCodecContext* c = avcodec_alloc_context3(codec);
  c->width = w;
  c->height = h;
  c->time_base = {1, 25};
  c->framerate = {25, 1};
  c->pix_fmt = AV_PIX_FMT_YUV420P;
  c->gop_size = 5;
  c->bit_rate = 400000;
  avcodec_open2(c, codec, nullptr);
  avcodec_parameters_from_context(st->codecpar, c);
  st->time_base = c->time_base;
  if (avio_open_dyn_buf(&oc->pb) < 0) return {};
  if (avformat_write_header(oc, nullptr) < 0) return {};
  AVFrame* frame = av_frame_alloc();
  frame->format = c->pix_fmt;
  frame->width = w;
  frame->height = h;
  av_frame_get_buffer(frame, 0);
  AVPacket* packet = av_packet_alloc();
  const auto drain = [&] {
    while (avcodec_receive_packet(c, packet) == 0) {
      // Writing the header may change the stream's time base, so stamps counted in 1/25 s are
      // converted: at 1/90000, frame 1 becomes 3600.
      av_packet_rescale_ts(packet, c->time_base, st->time_base);
      packet->stream_index = st->index;
      av_interleaved_write_frame(oc, packet);
    }
  };
  for (int k = 0; k < count; ++k) {
    // The encoder may still hold a reference to the last picture's buffer; this gives the frame
    // its own copy before it is painted over.
    av_frame_make_writable(frame);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) frame->data[0][y * frame->linesize[0] + x] = greys[k % greys.size()];
    // The colour planes are half size each way, and 128 is their neutral value, which leaves pure
    // grey.
    for (int p = 1; p < 3; ++p)
      for (int y = 0; y < h / 2; ++y)
        for (int x = 0; x < w / 2; ++x) frame->data[p][y * frame->linesize[p] + x] = 128;
    frame->pts = k;
    avcodec_send_frame(c, frame);
    drain();
  }
  // A null frame tells the encoder that input has ended, so the second drain gets the pictures it
  // was holding back.
  avcodec_send_frame(c, nullptr);
  drain();
  av_write_trailer(oc);
  std::uint8_t* buffer = nullptr;
  // Closing hands the buffer over to the caller, hence the copy and av_free.
  const int size = avio_close_dyn_buf(oc->pb, &buffer);
  std::string out(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(size));
  av_free(buffer);
  av_packet_free(&packet);
  av_frame_free(&frame);
  avcodec_free_context(&c);
  avformat_free_context(oc);
  return out;
}

}  // namespace velmo::test
