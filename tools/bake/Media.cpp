#include "Media.h"

#include <gif_lib.h>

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

  static int Key(const std::uint8_t* p) { return ((p[0] >> 3) << 10) | ((p[1] >> 3) << 5) | (p[2] >> 3); }
  explicit Palette(const std::vector<Image>& frames) {
    std::vector<std::pair<int, int>> seen(1 << 15);
    for (int k = 0; k < (1 << 15); ++k) seen[static_cast<std::size_t>(k)] = {0, k};
    for (const Image& f : frames)
      for (std::size_t i = 0; i + 3 < f.rgba.size(); i += 4) ++seen[static_cast<std::size_t>(Key(&f.rgba[i]))].first;
    std::sort(seen.begin(), seen.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (; count < 256 && seen[static_cast<std::size_t>(count)].first > 0; ++count) {
      const int k = seen[static_cast<std::size_t>(count)].second;
      colours[static_cast<std::size_t>(count)] = {static_cast<GifByteType>(((k >> 10) & 31) * 255 / 31),
                                                  static_cast<GifByteType>(((k >> 5) & 31) * 255 / 31),
                                                  static_cast<GifByteType>((k & 31) * 255 / 31)};
    }
  }
  GifPixelType Of(const std::uint8_t* p) {
    int& at = index[static_cast<std::size_t>(Key(p))];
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
  ColorMapObject* map = GifMakeMapObject(256, palette.colours.data());
  const int w = frames.front().width, h = frames.front().height;
  bool ok = map && EGifPutScreenDesc(gif, w, h, 8, 0, map) == GIF_OK;
  EGifSetGifVersion(gif, true);
  const GifByteType netscape[3] = {1, static_cast<GifByteType>(loops & 0xff), static_cast<GifByteType>(loops >> 8)};
  ok = ok && EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
       EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_OK && EGifPutExtensionBlock(gif, 3, netscape) == GIF_OK &&
       EGifPutExtensionTrailer(gif) == GIF_OK;
  std::vector<GifPixelType> row(static_cast<std::size_t>(w));
  for (const Image& frame : frames) {
    GraphicsControlBlock gcb{};
    gcb.DelayTime = delay;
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
  ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
  GifFreeMapObject(map);
  if (!ok) throw DocError(where + ": the animation cannot be written");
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
    } else if (file.ends_with(".gif")) {
      const std::vector<std::string> frames = Names(spec.Find("frames"));
      if (frames.empty()) throw DocError(where + ": " + file + " has no frames");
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
      const Doc* delay = spec.Find("delay");
      const Doc* loops = spec.Find("loops");
      const std::string bytes = EncodeGif(pictures, delay ? delay->Int() : 10, loops ? loops->Int() : 0, where);
      if (!WriteFileAtomically(path, bytes)) throw DocError(where + ": " + out + " cannot be written");
    } else {
      throw DocError(where + ": " + file + " is neither a .png nor a .gif");
    }
    written.push_back(out);
  }
  return written;
}

}  // namespace velmo::bake
