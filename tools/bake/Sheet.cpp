/*
 * Turns a sheet that has been read into cropped sprite images with their game measurements, and
 * writes images to disk. BakeSheet picks the markup for each sprite's variant, and BakeSprite
 * shows that sprite's group by CSS, renders it on the sheet's pixel grid, crops it and converts
 * positions to world units with y up; the finished sprites are then packed together. VariantText,
 * Css and Render also serve the preview. Page writing borrows threads from a shared counter, which
 * other bake threads raise and lower through LendIdleThreads. Failures to draw or write are thrown
 * as DocError.
 */
#include "Sheet.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <map>

#include "SheetRender.h"
#include "engine/assets/Doc.h"
#include "engine/render/PageCodec.h"
#include "engine/render/PngCodec.h"

namespace velmo::bake {

// Returns the markup with the styles of every other variant blanked. Overwriting with spaces, and
// keeping newlines, leaves each offset in variantStyles and each line number valid, which erasing
// would not. An empty variant keeps only the plain look.
std::string VariantText(const SheetSource& sheet, const std::string& variant) {
  std::string text = sheet.text;
  for (const auto& v : sheet.variantStyles) {
    if (v.variant == variant) continue;
    for (std::size_t i = v.begin; i < v.end; ++i)
      if (text[i] != '\n') text[i] = ' ';
  }
  return text;
}

// Both kinds of rule are !important, and for the same path they are equally specific, so the later
// one wins: a path in both lists is hidden.
std::string Css(const std::vector<std::string>& show, const std::vector<std::string>& hide) {
  std::string css;
  for (const auto& p : show) css += p + " { display: inline !important; }\n";
  for (const auto& p : hide) css += p + " { display: none !important; }\n";
  return css;
}

// Draws one layer, or the whole document when `layer` is null, on a clear surface and converts
// cairo's premultiplied pixels to straight alpha. The viewport may reach outside the surface;
// BakeSprite uses that to draw just a window of the sheet.
Image Render(const Handle& handle, const char* layer, const RsvgRectangle& viewport, int w, int h,
             const std::string& where) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  // Cairo reports a failed creation through the status of the surface it returns, not by a null
  // pointer.
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    throw DocError(where + ": no room to draw " + std::to_string(w) + "x" + std::to_string(h) + " pixels");
  }
  cairo_t* cr = cairo_create(surface);
  GError* err = nullptr;
  const bool ok = layer ? rsvg_handle_render_layer(handle.h, cr, layer, &viewport, &err)
                        : rsvg_handle_render_document(handle.h, cr, &viewport, &err);
  cairo_destroy(cr);
  // Pending drawing must reach the pixels before they are read directly.
  cairo_surface_flush(surface);
  if (!ok) {
    // The message is copied here because the next line frees the error that holds it.
    const std::string m = err ? err->message : "cannot be drawn";
    if (err) g_error_free(err);
    cairo_surface_destroy(surface);
    throw DocError(where + ": " + m);
  }
  // The buffer starts at zero, so the clear pixels skipped below end as transparent black.
  Image img{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
      // ARGB32 is a native-endian 32-bit word with alpha on top; reading whole words keeps the
      // shifts right on either byte order.
      const unsigned a = p >> 24;
      std::uint8_t* o = &img.rgba[(static_cast<std::size_t>(y) * w + x) * 4];
      o[3] = static_cast<std::uint8_t>(a);
      if (a == 0) continue;
      for (int c = 0; c < 3; ++c) {
        const unsigned v = (p >> (16 - 8 * c)) & 255;
        // Undoes the premultiplication, rounding to nearest: a stored 100 at alpha 128 gives
        // (25500 + 64) / 128 = 199. The cap keeps the result within a byte.
        o[c] = static_cast<std::uint8_t>(std::min(255u, (v * 255 + a / 2) / a));
      }
    }
  cairo_surface_destroy(surface);
  return img;
}

namespace {

// Copies row by row without clamping: the rectangle must lie inside `img`.
Image Crop(const Image& img, int x0, int y0, int w, int h) {
  Image out{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
  for (int y = 0; y < h; ++y)
    std::copy_n(&img.rgba[(static_cast<std::size_t>(y + y0) * img.width + x0) * 4], w * 4,
                &out.rgba[static_cast<std::size_t>(y) * w * 4]);
  return out;
}

// Gives fully transparent pixels next to drawn ones their neighbours' colour: the page's lossy colours then carry on
// smoothly past a drawn edge instead of jumping to black at it, which would ring into the edge's own pixels.
void Bleed(Image& img) {
  // Neighbours are read from this copy, so a pixel filled earlier in the loop does not pass its
  // colour on, and the fill stays one pixel wide.
  const Image src = img;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      std::uint8_t* o = &img.rgba[(static_cast<std::size_t>(y) * img.width + x) * 4];
      if (o[3] != 0) continue;
      int sum[3] = {0, 0, 0}, n = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= img.width || ny >= img.height) continue;
          const std::uint8_t* p = &src.rgba[(static_cast<std::size_t>(ny) * img.width + nx) * 4];
          if (p[3] == 0) continue;
          for (int c = 0; c < 3; ++c) sum[c] += p[c];
          ++n;
        }
      // Alpha stays 0, so the sprite looks the same. A pixel with no drawn neighbour keeps its
      // black.
      if (n)
        for (int c = 0; c < 3; ++c) o[c] = static_cast<std::uint8_t>(sum[c] / n);
    }
}

// Draws one sprite and works out its measurements. `text` must already be the markup for the
// sprite's variant. Without a frame the ink is measured, drawn with room to spare and cropped to
// its visible pixels; with one, the frame alone sets the size, clear borders included.
BakedSprite BakeSprite(const SheetSource& sheet, const SheetSprite& s, const std::string& text) {
  const std::string where = ContentTree::Display(sheet.rel) + ":" + std::to_string(s.line);
  std::vector<std::string> hide = sheet.markerPaths;
  const Handle handle(text, Css(sheet.showPaths[s.element], hide), where);
  // Variants share one group in the markup, so the suffix is cut: "card@dark" with variant "dark"
  // keeps 9 - 4 - 1 = 4 characters, "card".
  const std::string layer = "#" + (s.variant.empty() ? s.id : s.id.substr(0, s.id.size() - s.variant.size() - 1));
  const double d = s.density;
  const glm::vec2 vbo(sheet.viewBox.x, sheet.viewBox.y);
  // Pixel (0, 0) of the grid is the view box corner, so every sprite of a density shares one pixel grid.
  const auto tooLarge = [&](double x, double y, double w, double h) {
    // Checked while the values are still doubles, since converting one that does not fit an int is
    // undefined. The size limit is loose here; the exact one is applied after cropping.
    constexpr double kReach = 1 << 24;  // pixels from the corner, well inside what an int holds
    return std::abs(x) > kReach || std::abs(y) > kReach || w > 4 * kMaxSide || h > 4 * kMaxSide;
  };
  int x0, y0, x1, y1;
  if (s.frame) {
    if (tooLarge((s.frame->x - vbo.x) * d, (s.frame->y - vbo.y) * d, s.frame->z * d, s.frame->w * d))
      throw DocError(where + ": '" + s.id + "' is larger than " + std::to_string(kMaxSide) + " pixels a side");
    // Each edge is rounded by itself, not the width, so frames that touch in the sheet touch in
    // pixels: at density 1, one ending at 10.3 and one starting there both use 10.
    x0 = static_cast<int>(std::lround((s.frame->x - vbo.x) * d));
    y0 = static_cast<int>(std::lround((s.frame->y - vbo.y) * d));
    x1 = static_cast<int>(std::lround((s.frame->x + s.frame->z - vbo.x) * d));
    y1 = static_cast<int>(std::lround((s.frame->y + s.frame->w - vbo.y) * d));
    // A frame thinner than a pixel still gets one.
    x1 = std::max(x1, x0 + 1);
    y1 = std::max(y1, y0 + 1);
  } else {
    // A viewport of the view box's own size makes the measured ink come out in sheet units from
    // the view box corner.
    RsvgRectangle vp{0, 0, sheet.viewBox.z, sheet.viewBox.w}, ink, logical;
    GError* err = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(handle.h, layer.c_str(), &vp, &ink, &logical, &err)) {
      const std::string m = err ? err->message : "cannot be measured";
      if (err) g_error_free(err);
      throw DocError(where + ": " + m);
    }
    if (ink.width <= 0 || ink.height <= 0) throw DocError(where + ": '" + s.id + "' draws nothing");
    if (tooLarge(ink.x * d, ink.y * d, ink.width * d, ink.height * d))
      throw DocError(where + ": '" + s.id + "' is larger than " + std::to_string(kMaxSide) + " pixels a side");
    // Two spare pixels go on each side. Ink from 3.4 to 8.4 at density 2 spans 6.8 to 16.8, so it
    // is drawn from 4 to 19.
    x0 = static_cast<int>(std::floor(ink.x * d)) - 2;
    y0 = static_cast<int>(std::floor(ink.y * d)) - 2;
    x1 = static_cast<int>(std::ceil((ink.x + ink.width) * d)) + 2;
    y1 = static_cast<int>(std::ceil((ink.y + ink.height) * d)) + 2;
  }
  const int w = x1 - x0, h = y1 - y0;
  // Limits the total area before Render allocates it, as two sides that each pass the loose check
  // can still multiply to too much.
  if (static_cast<long>(w) * h > 64L * 1024 * 1024)
    throw DocError(where + ": '" + s.id + "' would be drawn over " + std::to_string(w) + "x" + std::to_string(h) +
                   " pixels; no sprite may exceed " + std::to_string(kMaxSide) + " a side");
  // Shifts the full-size sheet so that grid pixel (x0, y0) lands on the image's first pixel.
  const RsvgRectangle viewport{double(-x0), double(-y0), sheet.viewBox.z * d, sheet.viewBox.w * d};
  Image img = Render(handle, layer.c_str(), viewport, w, h, where);

  if (!s.frame) {
    // The bounds start inside out, so hx is still -1 if no pixel has any alpha, which can happen
    // even when the measured ink has a size.
    int lx = w, ly = h, hx = -1, hy = -1;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (img.rgba[(static_cast<std::size_t>(y) * w + x) * 4 + 3]) {
          lx = std::min(lx, x);
          hx = std::max(hx, x);
          ly = std::min(ly, y);
          hy = std::max(hy, y);
        }
    if (hx < 0) throw DocError(where + ": '" + s.id + "' draws nothing");
    lx = std::max(0, lx - kMargin);
    ly = std::max(0, ly - kMargin);
    hx = std::min(w - 1, hx + kMargin);
    hy = std::min(h - 1, hy + kMargin);
    img = Crop(img, lx, ly, hx - lx + 1, hy - ly + 1);
    // The corner must move with the crop, because the pivot and position below are worked out from
    // it.
    x0 += lx;
    y0 += ly;
  }
  if (img.width > kMaxSide || img.height > kMaxSide)
    throw DocError(where + ": '" + s.id + "' is " + std::to_string(img.width) + "x" + std::to_string(img.height) +
                   " pixels; no sprite may exceed " + std::to_string(kMaxSide) + " a side (lower its data-density)");

  BakedSprite b;
  b.source = s;
  // The crop in sheet units.
  const glm::vec2 cropMin(vbo.x + x0 / d, vbo.y + y0 / d);
  const glm::vec2 cropSize(img.width / d, img.height / d);
  // The default pivot is the middle of the cropped image, margin included.
  const glm::vec2 pivot = s.pivot ? *s.pivot : cropMin + cropSize * 0.5f;
  b.size = cropSize / kUnit;
  // Measured from the crop's lower left corner with y up: a crop from y 10, 20 high, with its
  // pivot at y 25 gives 10 + 20 - 25 = 5 sheet units.
  b.pivot = glm::vec2(pivot.x - cropMin.x, cropMin.y + cropSize.y - pivot.y) / kUnit;
  b.drawnAt = glm::vec2(pivot.x - s.origin.x, s.origin.y - pivot.y) / kUnit;
  if (s.slice) b.slice = *s.slice / kUnit;
  if (s.outline) {
    for (const auto& poly : TraceOutline(img, 1.0f)) {
      std::vector<glm::vec2> world;
      // Outline points come in pixels from the top, so y is flipped and density divided out before
      // the pivot is subtracted.
      for (glm::vec2 p : poly) world.push_back(glm::vec2(p.x / d / kUnit, (img.height - p.y) / d / kUnit) - b.pivot);
      b.outline.push_back(std::move(world));
    }
  }
  Bleed(img);
  b.image = std::move(img);
  return b;
}

}  // namespace

// Bakes sprites in sheet order, then packs them together.
BakedSheet BakeSheet(const SheetSource& sheet) {
  BakedSheet out;
  std::map<std::string, std::string> texts;
  for (const auto& s : sheet.sprites) {
    // Such a sprite is still reachable by its index in `sprites` when another sheet takes it.
    if (s.apart) continue;
    if (s.from) {
      // A taken sprite is drawn from its own sheet's markup, variant and density; afterwards only
      // id, name and line are replaced with those of this sheet.
      const SheetSprite& drawn = s.from->sprites[s.fromSprite];
      BakedSprite b = BakeSprite(*s.from, drawn, VariantText(*s.from, drawn.variant));
      b.source.id = s.id;
      b.source.name = s.name;
      b.source.line = s.line;
      out.sprites.push_back(std::move(b));
      continue;
    }
    // The markup is built once per variant and reused, as many sprites can share one.
    auto it = texts.find(s.variant);
    if (it == texts.end()) it = texts.emplace(s.variant, VariantText(sheet, s.variant)).first;
    out.sprites.push_back(BakeSprite(sheet, s, it->second));
  }
  Pack(out);
  return out;
}

namespace {

// Bake threads that have run out of files, lent to the pages still being encoded: a lone sheet baked again after an
// edit encodes its bands side by side instead of one after another.
std::atomic<int> idleThreads{0};
// Counts the page's own thread too, so a page borrows at most seven.
constexpr int kMostPageThreads = 8;
// Compared by area, inclusive: 512x512 is still small, while 1024x300, at 307200 pixels, is not.
constexpr long kLosslessPixels = 512 * 512;

void WriteFile(const std::vector<std::uint8_t>& bytes, const std::string& path) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Flushing first brings out write errors that buffering would otherwise hold back until the
  // stream closes, where nothing checks.
  if (!out.flush()) throw DocError(path + ": cannot be written");
}

Bitmap ToBitmap(const Image& image, const std::string& path) {
  if (image.width <= 0 || image.height <= 0) throw DocError(path + ": nothing to write");
  Bitmap pixels;
  pixels.width = image.width;
  pixels.height = image.height;
  pixels.pixels = image.rgba;
  return pixels;
}

}  // namespace

// The count may fall below zero while pages hold threads: lend 3, a page borrows 3, take back 3
// leaves -3, and the page's return brings it to 0.
void LendIdleThreads(int threads) { idleThreads += threads; }

void WritePage(const Image& image, const std::string& path, bool lossless) {
  const Bitmap pixels = ToBitmap(image, path);
  int lent = idleThreads.load();
  // A failed exchange reloads `lent` and tries again. On success it still holds the old total, so
  // the share is worked out once more below: of 10 idle threads the page takes 7 and leaves 3. A
  // negative total skips the loop and becomes 0.
  while (lent > 0 && !idleThreads.compare_exchange_weak(lent, lent - std::min(lent, kMostPageThreads - 1))) {
  }
  lent = std::max(0, std::min(lent, kMostPageThreads - 1));
  // A small page is icons or cards shown about their own size, where lossy colour, kept at half the resolution,
  // greys a thin coloured line; all such pages together weigh little.
  const bool small = static_cast<long>(image.width) * image.height <= kLosslessPixels;
  const std::vector<std::uint8_t> bytes = page::Encode(pixels, {.threads = 1 + lent, .lossless = lossless || small});
  // Given back before the check that may throw, so a page that fails to encode does not keep its
  // threads.
  idleThreads += lent;
  if (bytes.empty()) throw DocError(path + ": cannot be encoded");
  WriteFile(bytes, path);
}

void WritePng(const Image& image, const std::string& path) {
  // Packed thoroughly: written once and looked at many times.
  const std::vector<std::uint8_t> png = png::EncodeRgba(ToBitmap(image, path), {.thorough = true});
  if (png.empty()) throw DocError(path + ": cannot be encoded");
  WriteFile(png, path);
}

}  // namespace velmo::bake
