/*
 * Draws pictures for people to look at, using the sheet renderer and cairo directly. RenderPreview
 * turns lists of group ids into selector paths, makes show and hide rules of them, and hands the
 * whole sheet to Render. RenderContactSheet works from sprites already baked: it draws the ground
 * and the labels as markup first, then paints each sprite's pixels over them. Both return
 * straight-alpha pixels.
 */
#include <algorithm>
#include <cmath>
#include <sstream>

#include "SheetRender.h"
#include "engine/assets/Doc.h"

namespace velmo::bake {

Image RenderPreview(const SheetSource& sheet, const std::vector<std::string>& show,
                    const std::vector<std::string>& hide) {
  // Marker groups start out on the hide list, and Css writes hide rules last, so a marker stays
  // hidden even if it is also asked for.
  std::vector<std::string> showPaths, hidePaths = sheet.markerPaths;
  // The first group with the id wins. An unknown id throws instead of giving a picture that
  // silently lacks the group.
  auto pathOf = [&](const std::string& id) {
    for (const auto& [gid, path] : sheet.groupPaths)
      if (gid == id) return path;
    throw DocError(ContentTree::Display(sheet.rel) + ": no group '" + id + "'");
  };
  for (const auto& id : show) {
    // For ":root > :nth-child(3) > :nth-child(2)" the separator at 5 ends the root and is passed
    // over; the one at 21 adds ":root > :nth-child(3)", since a hidden folder would hide the group
    // inside it.
    const std::string path = pathOf(id);
    // Show the folders above it too.
    for (std::size_t at = path.find(" > ", 1); at != std::string::npos; at = path.find(" > ", at + 3))
      if (at > std::string(":root").size()) showPaths.push_back(path.substr(0, at));
    showPaths.push_back(path);
  }
  for (const auto& id : hide) hidePaths.push_back(pathOf(id));
  const std::string where = ContentTree::Display(sheet.rel);
  const Handle handle(VariantText(sheet, ""), Css(showPaths, hidePaths), where);
  const double d = sheet.density;
  // The raster rounds up and is at least one pixel, while the viewport keeps the exact size, so a
  // part pixel at the edge is not cut off.
  const int w = std::max(1, static_cast<int>(std::ceil(sheet.viewBox.z * d)));
  const int h = std::max(1, static_cast<int>(std::ceil(sheet.viewBox.w * d)));
  return Render(handle, nullptr, {0, 0, sheet.viewBox.z * d, sheet.viewBox.w * d}, w, h, where);
}

namespace {
// Goes through the input once, so the "&" of an entity just written is not escaped again.
std::string XmlEscape(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (c == '&')
      out += "&amp;";
    else if (c == '"')
      out += "&quot;";
    else
      out += c;
  }
  return out;
}
}  // namespace

Image RenderContactSheet(const BakedSheet& baked) {
  constexpr int cell = 220, picture = 180, columns = 6;
  const int count = static_cast<int>(baked.sprites.size());
  // Rounds up: 13 sprites give (13 + 5) / 6 = 3 rows. No sprites still give one row, so the
  // picture has a height.
  const int rows = std::max(1, (count + columns - 1) / columns);
  const int W = columns * cell, H = rows * cell;
  // Build the whole sheet as markup: a checkered ground, each sprite as an embedded picture, and its name.
  std::ostringstream svg;
  svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"" << W
      << "\" height=\"" << H << "\" viewBox=\"0 0 " << W << " " << H << "\">"
      << "<defs><pattern id=\"check\" width=\"16\" height=\"16\" patternUnits=\"userSpaceOnUse\">"
      << "<rect width=\"16\" height=\"16\" fill=\"#FFF6EC\"/><rect width=\"8\" height=\"8\" fill=\"#F3E6DA\"/>"
      << "<rect x=\"8\" y=\"8\" width=\"8\" height=\"8\" fill=\"#F3E6DA\"/></pattern></defs>"
      << "<rect width=\"" << W << "\" height=\"" << H << "\" fill=\"#FFFFFF\"/>";
  for (int i = 0; i < count; ++i) {
    const int cx = (i % columns) * cell, cy = (i / columns) * cell;
    svg << "<rect x=\"" << cx + 4 << "\" y=\"" << cy + 4 << "\" width=\"" << cell - 8 << "\" height=\"" << picture
        << "\" rx=\"10\" fill=\"url(#check)\"/>";
    // The baseline lies 208 pixels into the 220 pixel cell, below the checkered panel that ends at
    // 184.
    svg << "<text x=\"" << cx + cell / 2 << "\" y=\"" << cy + picture + 28
        << "\" font-family=\"Quicksand\" font-weight=\"700\" font-size=\"17\" fill=\"#5B3A3F\" "
           "text-anchor=\"middle\">"
        << XmlEscape(baked.sprites[i].source.name) << "</text>";
  }
  svg << "</svg>";
  const std::string text = svg.str();
  const Handle handle(text, "", "contact sheet");
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
  cairo_t* cr = cairo_create(surface);
  const RsvgRectangle vp{0, 0, double(W), double(H)};
  rsvg_handle_render_document(handle.h, cr, &vp, nullptr);
  for (int i = 0; i < count; ++i) {
    const Image& img = baked.sprites[i].image;
    cairo_surface_t* pic = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, img.width, img.height);
    unsigned char* data = cairo_image_surface_get_data(pic);
    const int stride = cairo_image_surface_get_stride(pic);
    for (int y = 0; y < img.height; ++y)
      for (int x = 0; x < img.width; ++x) {
        const std::uint8_t* p = &img.rgba[(std::size_t(y) * img.width + x) * 4];
        const unsigned a = p[3];
        // Cairo's ARGB32 wants colours multiplied by alpha. Adding 127 rounds to nearest: 200 at
        // alpha 128 gives 25727 / 255 = 100.
        auto pm = [&](unsigned v) { return (v * a + 127) / 255; };
        *reinterpret_cast<std::uint32_t*>(data + y * stride + x * 4) =
            a << 24 | pm(p[0]) << 16 | pm(p[1]) << 8 | pm(p[2]);
      }
    // Cairo must be told that the pixels were changed behind its back before the surface is used
    // as a source.
    cairo_surface_mark_dirty(pic);
    // Shrinks to fit but never enlarges: 400x100 gets min(204 / 400, 168 / 100) = 0.51. BakeSprite
    // gives every image at least one pixel a side, so neither division is by zero.
    const double scale = std::min(1.0, std::min(double(cell - 16) / img.width, double(picture - 12) / img.height));
    const int cx = (i % columns) * cell, cy = (i / columns) * cell;
    cairo_save(cr);
    // Centres the scaled picture on its panel, which starts 4 pixels down the cell. Translating
    // before scaling keeps the offset in sheet pixels.
    cairo_translate(cr, cx + (cell - img.width * scale) / 2, cy + 4 + (picture - img.height * scale) / 2);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, pic, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(pic);
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  Image out{W, H, std::vector<std::uint8_t>(std::size_t(W) * H * 4)};
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const std::uint32_t p = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
      std::uint8_t* o = &out.rgba[(std::size_t(y) * W + x) * 4];
      o[0] = (p >> 16) & 255;
      o[1] = (p >> 8) & 255;
      o[2] = p & 255;
      // The white ground is opaque, so the premultiplied colours read here are already the
      // straight ones.
      o[3] = 255;
    }
  cairo_surface_destroy(surface);
  return out;
}

}  // namespace velmo::bake
