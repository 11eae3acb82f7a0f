/*
 * Bakes pictures and animations from sheets as a YAML recipe lists them, one output file per
 * entry. A .png is a single rendering of the sheet; for a .gif or .mp4 the sheet is rendered once
 * per listed frame, the pictures are encoded in memory and the bytes are then written as a whole.
 * Both encoders need at least one picture and take the size of the first for the whole animation.
 * Failures in encoding come out as a DocError with the entry's place.
 */
#include "Media.h"

#include <gif_lib.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <array>
#include <filesystem>

#include "Sheet.h"
#include "engine/assets/Doc.h"
#include "engine/storage/Files.h"

namespace velmo::bake {

namespace {
namespace fs = std::filesystem;

// The palette: the 256 commonest colours of all frames at five bits a channel; each pixel takes the nearest.
struct Palette {
  std::array<GifColorType, 256> colours{};
  std::vector<int> index = std::vector<int>(1 << 15, -1);  // by five-bit colour, filled as needed
  int count = 0;

  // Drops the low three bits of each channel and packs the rest into 15 bits: (255, 128, 0) gives
  // 31, 16, 0, so 31 * 1024 + 16 * 32 = 32256. Alpha plays no part.
  static int Key(const std::uint8_t* p) { return ((p[0] >> 3) << 10) | ((p[1] >> 3) << 5) | (p[2] >> 3); }
  explicit Palette(const std::vector<Image>& frames) {
    std::vector<std::pair<int, int>> seen(1 << 15);
    // Each count carries its key along, since sorting by count would otherwise lose which colour
    // it belongs to.
    for (int k = 0; k < (1 << 15); ++k) seen[static_cast<std::size_t>(k)] = {0, k};
    for (const Image& f : frames)
      for (std::size_t i = 0; i + 3 < f.rgba.size(); i += 4) ++seen[static_cast<std::size_t>(Key(&f.rgba[i]))].first;
    std::sort(seen.begin(), seen.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // Stops at the first colour that never occurs, so count can stay below 256 and Of does not
    // pick the unused black entries.
    for (; count < 256 && seen[static_cast<std::size_t>(count)].first > 0; ++count) {
      const int k = seen[static_cast<std::size_t>(count)].second;
      // Stretches five bits back to the full range: 31 becomes 255 and 16 becomes 131.
      colours[static_cast<std::size_t>(count)] = {static_cast<GifByteType>(((k >> 10) & 31) * 255 / 31),
                                                  static_cast<GifByteType>(((k >> 5) & 31) * 255 / 31),
                                                  static_cast<GifByteType>((k & 31) * 255 / 31)};
    }
  }
  GifPixelType Of(const std::uint8_t* p) {
    int& at = index[static_cast<std::size_t>(Key(p))];
    // The search runs once per five-bit colour, and the first pixel seen with that key decides for
    // all later ones. On equal distance the lower index wins, which is the commoner colour.
    if (at < 0) {
      int best = 1 << 30;
      for (int c = 0; c < count; ++c) {
        const auto& q = colours[static_cast<std::size_t>(c)];
        const int dr = q.Red - p[0], dg = q.Green - p[1], db = q.Blue - p[2];
        const int d = dr * dr + dg * dg + db * db;
        if (d < best) best = d, at = c;
      }
    }
    return static_cast<GifPixelType>(at);
  }
};

// The delay is in hundredths of a second and 0 loops means endless, as GIF defines them. Every
// frame must be at least as large as the first, because pixels are indexed by the first one's
// width and height.
std::string EncodeGif(const std::vector<Image>& frames, int delay, int loops, const std::string& where) {
  std::string out;
  const auto write = [](GifFileType* gif, const GifByteType* data, int n) {
    static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(data), static_cast<std::size_t>(n));
    return n;
  };
  int error = 0;
  GifFileType* gif = EGifOpen(&out, write, &error);
  if (!gif) throw DocError(where + ": the animation cannot be written");
  Palette palette(frames);
  // The map has all 256 entries even if fewer are used, as giflib wants a power of two.
  ColorMapObject* map = GifMakeMapObject(256, palette.colours.data());
  const int w = frames.front().width, h = frames.front().height;
  bool ok = map && EGifPutScreenDesc(gif, w, h, 8, 0, map) == GIF_OK;
  EGifSetGifVersion(gif, true);
  // The loop count goes low byte first: 300 is written as 44, 1.
  const GifByteType netscape[3] = {1, static_cast<GifByteType>(loops & 0xff), static_cast<GifByteType>(loops >> 8)};
  ok = ok && EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
       EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_OK && EGifPutExtensionBlock(gif, 3, netscape) == GIF_OK &&
       EGifPutExtensionTrailer(gif) == GIF_OK;
  std::vector<GifPixelType> row(static_cast<std::size_t>(w));
  for (const Image& frame : frames) {
    GraphicsControlBlock gcb{};
    gcb.DelayTime = delay;
    // Each frame covers the whole screen with opaque pixels, so nothing of the one before shows
    // through.
    gcb.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType ext[4];
    EGifGCBToExtension(&gcb, ext);
    ok = ok && EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, ext) == GIF_OK &&
         EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        row[static_cast<std::size_t>(x)] = palette.Of(&frame.rgba[(static_cast<std::size_t>(y) * w + x) * 4]);
      }
      ok = EGifPutLine(gif, row.data(), w) == GIF_OK;
    }
  }
  // Runs after a failure as well, since closing also frees the gif; ok comes second so that it
  // cannot skip the call.
  ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
  GifFreeMapObject(map);
  if (!ok) throw DocError(where + ": the animation cannot be written");
  return out;
}

// MPEG-4 pictures in an MP4 whose index comes in fragments, so that it can be written into memory; each picture is
// shown `hold` times at `fps` a second. Bit-exact, so a bake gives the same bytes each time.
std::string EncodeMp4(const std::vector<Image>& frames, int hold, int fps, const std::string& where) {
  // YUV420P stores colour at half size both ways, so the sides are rounded down to even: 101
  // becomes 100 and the last column is cut off.
  const int w = frames.front().width & ~1, h = frames.front().height & ~1;
  if (w < 2 || h < 2) throw DocError(where + ": the video's sheet is too small");
  std::string out;
  // All start as null so that the cleanup at the end works from whatever step failed.
  AVFormatContext* oc = nullptr;
  AVCodecContext* c = nullptr;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;
  SwsContext* sws = nullptr;
  std::uint8_t* buffer = nullptr;
  bool ok = avformat_alloc_output_context2(&oc, nullptr, "mp4", nullptr) >= 0;
  const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
  AVStream* st = ok && codec ? avformat_new_stream(oc, nullptr) : nullptr;
  if (st) c = avcodec_alloc_context3(codec);
  if (c) {
    oc->flags |= AVFMT_FLAG_BITEXACT;
    c->width = w;
    c->height = h;
    c->time_base = {1, fps};
    c->framerate = {fps, 1};
    c->pix_fmt = AV_PIX_FMT_YUV420P;
    // At least one key frame a second, and with frag_keyframe each of them opens a new fragment.
    c->gop_size = fps;
    c->bit_rate = 1000000;
    c->thread_count = 1;
    c->flags |= AV_CODEC_FLAG_BITEXACT;
    if (oc->oformat->flags & AVFMT_GLOBALHEADER) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  }
  AVDictionary* options = nullptr;
  av_dict_set(&options, "movflags", "frag_keyframe+empty_moov", 0);
  // The parameters are copied only after opening, when the encoder has filled in its headers for
  // the container.
  ok = c && avcodec_open2(c, codec, nullptr) >= 0 && avcodec_parameters_from_context(st->codecpar, c) >= 0 &&
       avio_open_dyn_buf(&oc->pb) >= 0;
  if (ok) {
    // This is only a wish: writing the header may change the stream's time base, which is why
    // drain rescales each packet.
    st->time_base = c->time_base;
    ok = avformat_write_header(oc, &options) >= 0;
  }
  av_dict_free(&options);
  if (ok) {
    frame = av_frame_alloc();
    packet = av_packet_alloc();
    sws = sws_getContext(w, h, AV_PIX_FMT_RGBA, w, h, AV_PIX_FMT_YUV420P, SWS_BILINEAR | SWS_BITEXACT, nullptr, nullptr,
                         nullptr);
    ok = frame && packet && sws;
  }
  if (ok) {
    frame->format = c->pix_fmt;
    frame->width = w;
    frame->height = h;
    ok = av_frame_get_buffer(frame, 0) >= 0;
  }
  const auto drain = [&] {
    // Ends without an error when the encoder wants more input or is finished, as both return
    // non-zero.
    while (ok && avcodec_receive_packet(c, packet) == 0) {
      if (packet->duration <= 0) packet->duration = 1;
      av_packet_rescale_ts(packet, c->time_base, st->time_base);
      packet->stream_index = st->index;
      ok = av_interleaved_write_frame(oc, packet) >= 0;
    }
  };
  std::int64_t pts = 0;
  for (const Image& picture : frames) {
    // Two pictures with a hold of 3 get the times 0 to 5; at 25 a second each stays for 0.12
    // seconds.
    for (int k = 0; ok && k < hold; ++k) {
      // The encoder may still hold the last frame's buffer, so it must not be overwritten in
      // place.
      ok = av_frame_make_writable(frame) >= 0;
      const std::uint8_t* rows[1] = {picture.rgba.data()};
      // The stride follows the uncropped width, or rows would slide sideways when an odd column is
      // cut off.
      const int stride[1] = {picture.width * 4};
      if (ok) sws_scale(sws, rows, stride, 0, h, frame->data, frame->linesize);
      frame->pts = pts++;
      ok = ok && avcodec_send_frame(c, frame) >= 0;
      drain();
    }
  }
  if (ok) {
    // A null frame flushes the encoder; the packets it held back must be written before the
    // trailer.
    avcodec_send_frame(c, nullptr);
    drain();
    ok = ok && av_write_trailer(oc) >= 0;
  }
  if (oc && oc->pb) {
    // Closing hands over the buffer, which has to be freed here even after a failure. The output
    // is filled only if all went well, so an empty one means failure below.
    const int size = avio_close_dyn_buf(oc->pb, &buffer);
    oc->pb = nullptr;
    if (ok && size > 0) out.assign(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(size));
    av_free(buffer);
  }
  sws_freeContext(sws);
  av_packet_free(&packet);
  av_frame_free(&frame);
  avcodec_free_context(&c);
  avformat_free_context(oc);
  if (out.empty()) throw DocError(where + ": the video cannot be written");
  return out;
}

std::vector<std::string> Names(const Doc* list) {
  std::vector<std::string> out;
  if (list)
    for (std::size_t i = 0; i < list->Size(); ++i) out.push_back((*list)[i].Text());
  return out;
}
}  // namespace

std::vector<std::string> BakeMedia(const ContentTree& tree, const std::string& rel, const std::string& outDir,
                                   std::vector<std::string>& deps) {
  const Doc recipe = Doc::ParseYaml(tree.Read(rel), ContentTree::Display(rel));
  std::vector<std::string> written;
  const fs::path folder = fs::path(rel).parent_path();
  for (const auto& [file, spec] : recipe.Entries()) {
    const std::string where = spec.Where();
    const Doc* sheetName = spec.Find("sheet");
    if (!sheetName) throw DocError(where + ": " + file + " names no sheet");
    const auto sheetRel = tree.Find(rel, sheetName->Text());
    if (!sheetRel) throw DocError(where + ": no sheet " + sheetName->Text());
    deps.push_back(*sheetRel);
    const SheetSource sheet = ReadSheet(tree, *sheetRel);
    const std::string out = (folder / file).generic_string();
    const fs::path path = fs::path(outDir) / out;
    fs::create_directories(path.parent_path());
    if (file.ends_with(".png")) {
      WritePng(RenderPreview(sheet, {}, {}), path.string());
    } else if (file.ends_with(".gif") || file.ends_with(".mp4")) {
      const std::vector<std::string> frames = Names(spec.Find("frames"));
      if (frames.empty()) throw DocError(where + ": " + file + " has no frames");
      // Each name once, so a frame listed twice is not hidden from itself: [a, b, a] renders a
      // without b, b without a, then a again.
      std::vector<std::string> all = frames;
      std::sort(all.begin(), all.end());
      all.erase(std::unique(all.begin(), all.end()), all.end());
      std::vector<Image> pictures;
      for (const std::string& frame : frames) {
        std::vector<std::string> others;
        for (const std::string& o : all)
          if (o != frame) others.push_back(o);
        pictures.push_back(RenderPreview(sheet, {frame}, others));
      }
      std::string bytes;
      if (file.ends_with(".mp4")) {
        const Doc* hold = spec.Find("hold");
        const Doc* fps = spec.Find("fps");
        // Without settings a video shows each picture once at 25 a second, and a GIF changes every
        // tenth of a second and loops endlessly.
        const int holdN = hold ? hold->Int() : 1, fpsN = fps ? fps->Int() : 25;
        if (holdN < 1 || holdN > 1000 || fpsN < 1 || fpsN > 120)
          throw DocError(where + ": " + file + " needs a hold of 1 to 1000 and 1 to 120 pictures a second");
        bytes = EncodeMp4(pictures, holdN, fpsN, where);
      } else {
        const Doc* delay = spec.Find("delay");
        const Doc* loops = spec.Find("loops");
        bytes = EncodeGif(pictures, delay ? delay->Int() : 10, loops ? loops->Int() : 0, where);
      }
      if (!WriteFileAtomically(path, bytes)) throw DocError(where + ": " + out + " cannot be written");
    } else {
      throw DocError(where + ": " + file + " is not a .png, .gif or .mp4");
    }
    // Added only once the file is on disk. If a later entry throws, the files before it remain
    // although no list is returned.
    written.push_back(out);
  }
  return written;
}

}  // namespace velmo::bake
