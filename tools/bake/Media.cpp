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

// A fixed palette of 6 reds, 7 greens and 6 blues, nearest colour per pixel: enough for flat cartoon frames.
constexpr int kR = 6, kG = 7, kB = 6;
int Level(int value, int levels) { return (value * (levels - 1) + 127) / 255; }

std::string EncodeGif(const std::vector<Image>& frames, int delay, int loops, const std::string& where) {
  std::string out;
  const auto write = [](GifFileType* gif, const GifByteType* data, int n) {
    static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(data), static_cast<std::size_t>(n));
    return n;
  };
  int error = 0;
  GifFileType* gif = EGifOpen(&out, write, &error);
  if (!gif) throw DocError(where + ": the animation cannot be written");
  std::array<GifColorType, 256> colours{};
  for (int r = 0; r < kR; ++r)
    for (int g = 0; g < kG; ++g)
      for (int b = 0; b < kB; ++b)
        colours[static_cast<std::size_t>((r * kG + g) * kB + b)] = {static_cast<GifByteType>(r * 255 / (kR - 1)),
                                                                    static_cast<GifByteType>(g * 255 / (kG - 1)),
                                                                    static_cast<GifByteType>(b * 255 / (kB - 1))};
  ColorMapObject* map = GifMakeMapObject(256, colours.data());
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
        const std::uint8_t* p = &frame.rgba[(static_cast<std::size_t>(y) * w + x) * 4];
        row[static_cast<std::size_t>(x)] =
            static_cast<GifPixelType>((Level(p[0], kR) * kG + Level(p[1], kG)) * kB + Level(p[2], kB));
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
