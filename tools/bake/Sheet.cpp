#include "Sheet.h"

#include <SDL.h>
#include <SDL_image.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "Xml.h"
#include "engine/assets/Doc.h"

namespace velmo::bake {
namespace {

constexpr int kMaxSide = 4096;
constexpr int kMargin = 1;    // transparent pixels kept around a tight crop
constexpr int kPadding = 1;   // between sprites on a page
constexpr float kUnit = 100;  // sheet units to the world unit

std::vector<float> Numbers(const std::string& text) {
  std::vector<float> out;
  std::string t = text;
  std::replace(t.begin(), t.end(), ',', ' ');
  std::istringstream s(t);
  for (float v; s >> v;) out.push_back(v);
  return out;
}

// A 2D affine transform: x' = a x + c y + e, y' = b x + d y + f.
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,     a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.e + c * o.f + e, b * o.e + d * o.f + f};
  }
  glm::vec2 Apply(glm::vec2 p) const {
    return {static_cast<float>(a * p.x + c * p.y + e), static_cast<float>(b * p.x + d * p.y + f)};
  }
  float Scale() const { return static_cast<float>(std::sqrt(std::abs(a * d - b * c))); }
};

Affine ParseTransform(const std::string& text, const std::function<void(const std::string&)>& fail) {
  Affine m;
  std::size_t pos = 0;
  while (true) {
    while (pos < text.size() && (std::isspace(static_cast<unsigned char>(text[pos])) || text[pos] == ',')) ++pos;
    if (pos >= text.size()) break;
    const auto open = text.find('(', pos), close = text.find(')', pos);
    if (open == std::string::npos || close == std::string::npos || close < open) fail("bad transform '" + text + "'");
    std::string op = text.substr(pos, open - pos);
    op.erase(std::remove_if(op.begin(), op.end(), [](char ch) { return std::isspace(static_cast<unsigned char>(ch)); }),
             op.end());
    const auto v = Numbers(text.substr(open + 1, close - open - 1));
    Affine t;
    const double pi = std::acos(-1.0);
    if (op == "matrix" && v.size() == 6)
      t = {v[0], v[1], v[2], v[3], v[4], v[5]};
    else if (op == "translate" && (v.size() == 1 || v.size() == 2))
      t = {1, 0, 0, 1, v[0], v.size() == 2 ? v[1] : 0};
    else if (op == "scale" && (v.size() == 1 || v.size() == 2))
      t = {v[0], 0, 0, v.size() == 2 ? v[1] : v[0], 0, 0};
    else if (op == "rotate" && (v.size() == 1 || v.size() == 3)) {
      const double r = v[0] * pi / 180, cs = std::cos(r), sn = std::sin(r);
      t = {cs, sn, -sn, cs, 0, 0};
      if (v.size() == 3) t = Affine{1, 0, 0, 1, v[1], v[2]} * t * Affine{1, 0, 0, 1, -v[1], -v[2]};
    } else if (op == "skewX" && v.size() == 1)
      t = {1, 0, std::tan(v[0] * pi / 180), 1, 0, 0};
    else if (op == "skewY" && v.size() == 1)
      t = {1, std::tan(v[0] * pi / 180), 0, 1, 0, 0};
    else
      fail("bad transform '" + text + "'");
    m = m * t;
    pos = close + 1;
  }
  return m;
}

struct Reader {
  const ContentTree& tree;
  SheetSource& out;
  std::set<std::string> ids;

  [[noreturn]] void Fail(int line, const std::string& message) const {
    throw DocError(ContentTree::Display(out.rel) + ":" + std::to_string(line) + ": " + message);
  }

  glm::vec2 Vec2(const XmlElement& e, const char* key) const {
    const auto v = Numbers(*e.Attr(key));
    if (v.size() != 2) Fail(e.line, std::string(key) + " wants two numbers, \"x y\"");
    return {v[0], v[1]};
  }
  glm::vec4 Vec4(const XmlElement& e, const char* key) const {
    const auto v = Numbers(*e.Attr(key));
    if (v.size() != 4) Fail(e.line, std::string(key) + " wants four numbers");
    return {v[0], v[1], v[2], v[3]};
  }
  float Density(const XmlElement& e, float inherited) const {
    if (!e.Has("data-density")) return inherited;
    const auto v = Numbers(*e.Attr("data-density"));
    if (v.size() != 1 || !(v[0] > 0)) Fail(e.line, "data-density wants one number above 0");
    return v[0];
  }
  std::vector<std::string> Variants(const XmlElement& e, std::vector<std::string> inherited) const {
    if (const auto* v = e.Attr("data-variants")) {
      std::istringstream s(*v);
      for (std::string name; s >> name;)
        if (std::find(inherited.begin(), inherited.end(), name) == inherited.end()) inherited.push_back(name);
    }
    return inherited;
  }
  Affine Transform(const XmlElement& e) const {
    const auto* t = e.Attr("transform");
    return t ? ParseTransform(*t, [&](const std::string& m) { Fail(e.line, m); }) : Affine{};
  }

  void Claim(const std::string& id, int line) {
    if (!ids.insert(id).second) Fail(line, "'" + id + "' is given twice");
  }

  void Markers(const XmlElement& group, const Affine& parent, glm::vec2 origin, const std::string& path) {
    out.markerPaths.push_back(path);
    MarkerShapes(group, parent, origin);
  }

  void MarkerShapes(const XmlElement& group, const Affine& parent, glm::vec2 origin) {
    const Affine m = parent * Transform(group);
    for (const auto& child : group.children) {
      const Affine cm = m * Transform(*child);
      if (child->name == "g") {
        MarkerShapes(*child, m, origin);
        continue;
      }
      const auto* id = child->Attr("id");
      if (!id) continue;
      SheetMarker mk;
      mk.id = *id;
      mk.line = child->line;
      auto world = [&](glm::vec2 p) {
        const glm::vec2 s = cm.Apply(p);
        return glm::vec2((s.x - origin.x) / kUnit, (origin.y - s.y) / kUnit);
      };
      auto num = [&](const char* key) {
        const auto v = Numbers(child->Attr(key, "0"));
        if (v.size() != 1) Fail(child->line, std::string(key) + " wants a number");
        return v[0];
      };
      if (child->name == "circle") {
        mk.kind = SheetMarker::Kind::Point;
        mk.at = world({num("cx"), num("cy")});
        mk.radius = num("r") * cm.Scale() / kUnit;
      } else if (child->name == "rect") {
        mk.kind = SheetMarker::Kind::Box;
        const float x = num("x"), y = num("y"), w = num("width"), h = num("height");
        glm::vec2 lo(1e30f), hi(-1e30f);
        for (glm::vec2 p : {glm::vec2(x, y), glm::vec2(x + w, y), glm::vec2(x, y + h), glm::vec2(x + w, y + h)}) {
          lo = glm::min(lo, world(p));
          hi = glm::max(hi, world(p));
        }
        mk.at = (lo + hi) * 0.5f;
        mk.size = hi - lo;
      } else if (child->name == "polygon") {
        mk.kind = SheetMarker::Kind::Outline;
        const auto v = Numbers(child->Attr("points", ""));
        if (v.size() < 6 || v.size() % 2) Fail(child->line, "marker '" + mk.id + "' needs three points or more");
        for (std::size_t i = 0; i + 1 < v.size(); i += 2) mk.points.push_back(world({v[i], v[i + 1]}));
      } else {
        Fail(child->line, "marker '" + mk.id + "' is a <" + child->name + ">; markers are circles, rects and polygons");
      }
      Claim(mk.id, mk.line);
      out.markers.push_back(std::move(mk));
    }
  }

  struct Context {
    glm::vec2 origin;
    float density;
    std::vector<std::string> variants;
    std::vector<std::string> show;  // selector paths of the folders above
    Affine transform;
  };

  void Sprite(const XmlElement& g, const Context& ctx, const std::string& path) {
    const std::string id = *g.Attr("id");
    SheetSprite s;
    s.id = id;
    s.name = g.Attr("data-name", id);
    s.line = g.line;
    s.density = Density(g, ctx.density);
    s.origin = ctx.origin;
    if (g.Has("data-pivot")) s.pivot = Vec2(g, "data-pivot");
    if (g.Has("data-frame")) {
      s.frame = Vec4(g, "data-frame");
      if (!(s.frame->z > 0 && s.frame->w > 0)) Fail(g.line, "data-frame needs a width and height above 0");
    }
    if (g.Has("data-slice")) s.slice = Vec4(g, "data-slice");
    s.outline = g.Has("data-outline");
    s.element = out.showPaths.size();
    auto show = ctx.show;
    show.push_back(path);
    out.showPaths.push_back(show);
    out.groupPaths.emplace_back(id, path);
    Claim(s.id, s.line);
    const auto variants = Variants(g, ctx.variants);
    out.sprites.push_back(s);
    for (const auto& v : variants) {
      SheetSprite sv = s;
      sv.id = id + "@" + v;
      sv.name = s.name + "@" + v;
      sv.variant = v;
      Claim(sv.id, sv.line);
      out.sprites.push_back(sv);
    }
  }

  void Folder(const XmlElement& folder, const Context& parent, const std::string& path) {
    Context ctx = parent;
    ctx.transform = parent.transform * Transform(folder);
    if (folder.Has("data-origin")) ctx.origin = Vec2(folder, "data-origin");
    ctx.density = Density(folder, parent.density);
    ctx.variants = Variants(folder, parent.variants);
    ctx.show.push_back(path);
    if (const auto* id = folder.Attr("id")) out.groupPaths.emplace_back(*id, path);
    int index = 0;
    for (const auto& child : folder.children) {
      ++index;
      if (child->name != "g") continue;
      const std::string childPath = path + " > :nth-child(" + std::to_string(index) + ")";
      if (child->Has("data-markers"))
        Markers(*child, ctx.transform, ctx.origin, childPath);
      else if (child->Has("data-parts"))
        Folder(*child, ctx, childPath);
      else if (child->Has("id"))
        Sprite(*child, ctx, childPath);
    }
  }
};

std::string ElementText(const std::string& text, const XmlElement& e) { return text.substr(e.begin, e.end - e.begin); }

}  // namespace

SheetSource ReadSheet(const ContentTree& tree, const std::string& rel) {
  SheetSource out;
  out.rel = rel;
  std::string text = tree.Read(rel);
  const std::string display = ContentTree::Display(rel);
  auto parse = [&](const std::string& t, const std::string& where) {
    try {
      return ParseXml(t);
    } catch (const std::runtime_error& e) {
      throw DocError(where + ":" + e.what());
    }
  };
  auto root = parse(text, display);
  if (root->name != "svg") throw DocError(display + ":" + std::to_string(root->line) + ": the root is not <svg>");

  // Included defs and styles go at the end, where they change no line and no element's place.
  if (const auto* inc = root->Attr("data-include")) {
    std::istringstream names(*inc);
    std::string added;
    for (std::string name; names >> name;) {
      const auto found = tree.Find(rel, name, &out.includeMisses);
      if (!found)
        throw DocError(display + ":" + std::to_string(root->line) + ": data-include: '" + name + "' is not found");
      if (std::find(out.includes.begin(), out.includes.end(), *found) != out.includes.end()) continue;
      out.includes.push_back(*found);
      const std::string incText = tree.Read(*found);
      const auto incRoot = parse(incText, ContentTree::Display(*found));
      for (const auto& child : incRoot->children)
        if (child->name == "defs" || child->name == "style") added += ElementText(incText, *child) + "\n";
    }
    if (!added.empty()) {
      text.insert(root->closeBegin, added);
      root = parse(text, display);
    }
  }
  out.text = text;

  Reader r{tree, out, {}};
  if (const auto* vb = root->Attr("viewBox")) {
    const auto v = Numbers(*vb);
    if (v.size() != 4 || !(v[2] > 0 && v[3] > 0)) r.Fail(root->line, "viewBox wants \"x y width height\"");
    out.viewBox = {v[0], v[1], v[2], v[3]};
  } else {
    const auto w = Numbers(root->Attr("width", "")), h = Numbers(root->Attr("height", ""));
    if (w.size() != 1 || h.size() != 1) r.Fail(root->line, "the sheet needs a viewBox");
    out.viewBox = {0, 0, w[0], h[0]};
  }
  out.density = r.Density(*root, 1.0f);
  Reader::Context ctx;
  ctx.origin = root->Has("data-origin")
                   ? r.Vec2(*root, "data-origin")
                   : glm::vec2(out.viewBox.x + out.viewBox.z / 2, out.viewBox.y + out.viewBox.w / 2);
  ctx.density = out.density;
  ctx.variants = {};

  // Variant styles anywhere in the sheet (or taken from an include).
  std::function<void(const XmlElement&)> styles = [&](const XmlElement& e) {
    if (e.name == "style" && e.Has("data-variant"))
      out.variantStyles.push_back({*e.Attr("data-variant"), e.openEnd, e.closeBegin});
    for (const auto& c : e.children) styles(*c);
  };
  styles(*root);

  int index = 0;
  for (const auto& child : root->children) {
    ++index;
    if (child->name != "g") continue;
    const std::string path = ":root > :nth-child(" + std::to_string(index) + ")";
    if (child->Attr("id", "") == "markers" || child->Has("data-markers"))
      r.Markers(*child, {}, ctx.origin, path);
    else if (child->Has("data-parts"))
      r.Folder(*child, ctx, path);
    else if (child->Has("id"))
      r.Sprite(*child, ctx, path);
  }
  for (const auto& s : out.sprites) {
    if (s.variant.empty()) continue;
    const bool styled = std::any_of(out.variantStyles.begin(), out.variantStyles.end(),
                                    [&](const auto& v) { return v.variant == s.variant; });
    if (!styled) r.Fail(s.line, "variant '" + s.variant + "' has no <style data-variant=\"" + s.variant + "\">");
  }
  return out;
}

namespace {

// The sheet's markup with only `variant`'s variant styles in force (none for the plain look).
std::string VariantText(const SheetSource& sheet, const std::string& variant) {
  std::string text = sheet.text;
  for (const auto& v : sheet.variantStyles) {
    if (v.variant == variant) continue;
    for (std::size_t i = v.begin; i < v.end; ++i)
      if (text[i] != '\n') text[i] = ' ';
  }
  return text;
}

struct Handle {
  RsvgHandle* h = nullptr;
  Handle(const std::string& text, const std::string& css, const std::string& where) {
    GError* err = nullptr;
    h = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &err);
    if (!h) {
      const std::string m = err ? err->message : "cannot be read";
      if (err) g_error_free(err);
      throw DocError(where + ": " + m);
    }
    if (!css.empty() && !rsvg_handle_set_stylesheet(h, reinterpret_cast<const guint8*>(css.data()), css.size(), &err)) {
      const std::string m = err ? err->message : "bad style";
      if (err) g_error_free(err);
      g_object_unref(h);
      throw DocError(where + ": " + m);
    }
  }
  ~Handle() { g_object_unref(h); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
};

std::string Css(const std::vector<std::string>& show, const std::vector<std::string>& hide) {
  std::string css;
  for (const auto& p : show) css += p + " { display: inline !important; }\n";
  for (const auto& p : hide) css += p + " { display: none !important; }\n";
  return css;
}

// Renders into a cairo surface and returns it as straight alpha. `layer` empty draws the whole sheet.
Image Render(const Handle& handle, const char* layer, const RsvgRectangle& viewport, int w, int h,
             const std::string& where) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    throw DocError(where + ": no room to draw " + std::to_string(w) + "x" + std::to_string(h) + " pixels");
  }
  cairo_t* cr = cairo_create(surface);
  GError* err = nullptr;
  const bool ok = layer ? rsvg_handle_render_layer(handle.h, cr, layer, &viewport, &err)
                        : rsvg_handle_render_document(handle.h, cr, &viewport, &err);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  if (!ok) {
    const std::string m = err ? err->message : "cannot be drawn";
    if (err) g_error_free(err);
    cairo_surface_destroy(surface);
    throw DocError(where + ": " + m);
  }
  Image img{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
      const unsigned a = p >> 24;
      std::uint8_t* o = &img.rgba[(static_cast<std::size_t>(y) * w + x) * 4];
      o[3] = static_cast<std::uint8_t>(a);
      if (a == 0) continue;
      for (int c = 0; c < 3; ++c) {
        const unsigned v = (p >> (16 - 8 * c)) & 255;
        o[c] = static_cast<std::uint8_t>(std::min(255u, (v * 255 + a / 2) / a));
      }
    }
  cairo_surface_destroy(surface);
  return img;
}

Image Crop(const Image& img, int x0, int y0, int w, int h) {
  Image out{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
  for (int y = 0; y < h; ++y)
    std::copy_n(&img.rgba[(static_cast<std::size_t>(y + y0) * img.width + x0) * 4], w * 4,
                &out.rgba[static_cast<std::size_t>(y) * w * 4]);
  return out;
}

// Gives fully transparent pixels next to drawn ones their neighbours' colour, so that filtering at an edge does not
// darken it.
void Bleed(Image& img) {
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
      if (n)
        for (int c = 0; c < 3; ++c) o[c] = static_cast<std::uint8_t>(sum[c] / n);
    }
}

BakedSprite BakeSprite(const SheetSource& sheet, const SheetSprite& s, const std::string& text) {
  const std::string where = ContentTree::Display(sheet.rel) + ":" + std::to_string(s.line);
  std::vector<std::string> hide = sheet.markerPaths;
  const Handle handle(text, Css(sheet.showPaths[s.element], hide), where);
  const std::string layer = "#" + (s.variant.empty() ? s.id : s.id.substr(0, s.id.size() - s.variant.size() - 1));
  const double d = s.density;
  const glm::vec2 vbo(sheet.viewBox.x, sheet.viewBox.y);
  // Pixel (0, 0) of the grid is the view box corner, so every sprite of a density shares one pixel grid.
  const auto tooLarge = [&](double x, double y, double w, double h) {
    constexpr double kReach = 1 << 24;  // pixels from the corner, well inside what an int holds
    return std::abs(x) > kReach || std::abs(y) > kReach || w > 4 * kMaxSide || h > 4 * kMaxSide;
  };
  int x0, y0, x1, y1;
  if (s.frame) {
    if (tooLarge((s.frame->x - vbo.x) * d, (s.frame->y - vbo.y) * d, s.frame->z * d, s.frame->w * d))
      throw DocError(where + ": '" + s.id + "' is larger than " + std::to_string(kMaxSide) + " pixels a side");
    x0 = static_cast<int>(std::lround((s.frame->x - vbo.x) * d));
    y0 = static_cast<int>(std::lround((s.frame->y - vbo.y) * d));
    x1 = static_cast<int>(std::lround((s.frame->x + s.frame->z - vbo.x) * d));
    y1 = static_cast<int>(std::lround((s.frame->y + s.frame->w - vbo.y) * d));
    x1 = std::max(x1, x0 + 1);
    y1 = std::max(y1, y0 + 1);
  } else {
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
    x0 = static_cast<int>(std::floor(ink.x * d)) - 2;
    y0 = static_cast<int>(std::floor(ink.y * d)) - 2;
    x1 = static_cast<int>(std::ceil((ink.x + ink.width) * d)) + 2;
    y1 = static_cast<int>(std::ceil((ink.y + ink.height) * d)) + 2;
  }
  const int w = x1 - x0, h = y1 - y0;
  if (static_cast<long>(w) * h > 64L * 1024 * 1024)
    throw DocError(where + ": '" + s.id + "' would be drawn over " + std::to_string(w) + "x" + std::to_string(h) +
                   " pixels; no sprite may exceed " + std::to_string(kMaxSide) + " a side");
  const RsvgRectangle viewport{double(-x0), double(-y0), sheet.viewBox.z * d, sheet.viewBox.w * d};
  Image img = Render(handle, layer.c_str(), viewport, w, h, where);

  if (!s.frame) {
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
  const glm::vec2 pivot = s.pivot ? *s.pivot : cropMin + cropSize * 0.5f;
  b.size = cropSize / kUnit;
  b.pivot = glm::vec2(pivot.x - cropMin.x, cropMin.y + cropSize.y - pivot.y) / kUnit;
  b.drawnAt = glm::vec2(pivot.x - s.origin.x, s.origin.y - pivot.y) / kUnit;
  if (s.slice) b.slice = *s.slice / kUnit;
  if (s.outline) {
    for (const auto& poly : TraceOutline(img, 1.0f)) {
      std::vector<glm::vec2> world;
      for (glm::vec2 p : poly) world.push_back(glm::vec2(p.x / d / kUnit, (img.height - p.y) / d / kUnit) - b.pivot);
      b.outline.push_back(std::move(world));
    }
  }
  Bleed(img);
  b.image = std::move(img);
  return b;
}

// One atlas page filled bottom-left along its skyline: the top edge of what is placed so far, as segments.
class Skyline {
 public:
  // Rectangles come with their padding, which may stand past the page's edge.
  explicit Skyline(int width) : width_(width + kPadding), segments_{{0, 0, width + kPadding}} {}

  // Where a w x h rectangle would go, lowest top first, or false when it does not fit under the height limit.
  bool Place(int w, int h, glm::ivec2& at) {
    int bestTop = INT32_MAX, bestY = 0, bestX = -1;
    for (std::size_t i = 0; i < segments_.size(); ++i) {
      const int x = segments_[i].x;
      if (x + w > width_) break;
      int y = 0;
      for (std::size_t j = i; j < segments_.size() && segments_[j].x < x + w; ++j) y = std::max(y, segments_[j].y);
      if (y + h > kMaxSide + kPadding) continue;
      if (y + h < bestTop || (y + h == bestTop && y < bestY)) bestTop = y + h, bestY = y, bestX = x;
    }
    if (bestX < 0) return false;
    at = {bestX, bestY};
    Raise(bestX, w, bestTop);
    height_ = std::max(height_, bestTop);
    return true;
  }
  int Height() const { return height_; }

 private:
  struct Segment {
    int x, y, w;
  };
  int width_;
  int height_ = 0;
  std::vector<Segment> segments_;

  void Raise(int x, int w, int top) {
    std::vector<Segment> next;
    for (const Segment& s : segments_) {
      const int s0 = s.x, s1 = s.x + s.w;
      if (s1 <= x || s0 >= x + w) {
        next.push_back(s);
        continue;
      }
      if (s0 < x) next.push_back({s0, s.y, x - s0});
      if (next.empty() || next.back().x + next.back().w <= x) next.push_back({x, top, w});
      if (s1 > x + w) next.push_back({x + w, s.y, s1 - x - w});
    }
    segments_.clear();
    for (const Segment& s : next) {
      if (!segments_.empty() && segments_.back().y == s.y)
        segments_.back().w += s.w;
      else
        segments_.push_back(s);
    }
  }
};

// Packs every sprite into pages of one width, tallest first; returns the pixels the pages take.
long long PackAt(BakedSheet& sheet, const std::vector<std::size_t>& order, int pageWidth,
                 std::vector<glm::ivec2>& pageSizes) {
  std::vector<Skyline> pages;
  pageSizes.clear();
  for (std::size_t i : order) {
    auto& s = sheet.sprites[i];
    const int w = s.image.width + kPadding, h = s.image.height + kPadding;
    glm::ivec2 at;
    std::size_t p = 0;
    while (p < pages.size() && !pages[p].Place(w, h, at)) ++p;
    if (p == pages.size()) {
      pages.emplace_back(pageWidth);
      pageSizes.emplace_back(0, 0);
      if (!pages.back().Place(w, h, at)) throw DocError("a sprite is larger than a page");
    }
    s.page = static_cast<int>(p);
    s.rect = {at.x, at.y, s.image.width, s.image.height};
    pageSizes[p] = glm::max(pageSizes[p], glm::ivec2(at.x + s.image.width, at.y + s.image.height));
  }
  long long area = 0;
  for (glm::ivec2 size : pageSizes) area += static_cast<long long>(size.x) * size.y;
  return area;
}

// Tries page widths from the widest sprite up to the limit and keeps the packing that takes the fewest pixels.
void Pack(BakedSheet& sheet) {
  std::vector<std::size_t> order(sheet.sprites.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const int ha = sheet.sprites[a].image.height, hb = sheet.sprites[b].image.height;
    return ha != hb ? ha > hb : a < b;
  });
  int widest = 1;
  for (const auto& s : sheet.sprites) widest = std::max(widest, s.image.width);
  std::vector<int> widths{widest};
  for (int w = 64; w <= kMaxSide; w *= 2)
    if (w > widest) widths.push_back(w);
  for (int w = widest + 64; w < kMaxSide; w += std::max(64, w / 8)) widths.push_back(w);
  // Fewest pixels, then fewest pages.
  std::pair<long long, std::size_t> best{-1, 0};
  int bestWidth = widths.front();
  std::vector<glm::ivec2> sizes;
  for (int w : widths) {
    const std::pair<long long, std::size_t> cost{PackAt(sheet, order, w, sizes), sizes.size()};
    if (best.first < 0 || cost < best) best = cost, bestWidth = w;
  }
  PackAt(sheet, order, bestWidth, sizes);
  for (glm::ivec2 size : sizes)
    sheet.pages.push_back({size.x, size.y, std::vector<std::uint8_t>(std::size_t(size.x) * size.y * 4)});
  for (const auto& s : sheet.sprites) {
    Image& page = sheet.pages[s.page];
    for (int y = 0; y < s.image.height; ++y)
      std::copy_n(&s.image.rgba[std::size_t(y) * s.image.width * 4], s.image.width * 4,
                  &page.rgba[(std::size_t(s.rect.y + y) * page.width + s.rect.x) * 4]);
  }
}

}  // namespace

BakedSheet BakeSheet(const SheetSource& sheet) {
  BakedSheet out;
  std::map<std::string, std::string> texts;
  for (const auto& s : sheet.sprites) {
    auto it = texts.find(s.variant);
    if (it == texts.end()) it = texts.emplace(s.variant, VariantText(sheet, s.variant)).first;
    out.sprites.push_back(BakeSprite(sheet, s, it->second));
  }
  Pack(out);
  return out;
}

void WritePng(const Image& image, const std::string& path) {
  if (image.width <= 0 || image.height <= 0) throw DocError(path + ": nothing to write");
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                                            image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) throw DocError(path + ": " + SDL_GetError());
  const int rc = IMG_SavePNG(surface, path.c_str());
  SDL_FreeSurface(surface);
  if (rc != 0) throw DocError(path + ": cannot be written: " + SDL_GetError());
}

Image RenderPreview(const SheetSource& sheet, const std::vector<std::string>& show,
                    const std::vector<std::string>& hide) {
  std::vector<std::string> showPaths, hidePaths = sheet.markerPaths;
  auto pathOf = [&](const std::string& id) {
    for (const auto& [gid, path] : sheet.groupPaths)
      if (gid == id) return path;
    throw DocError(ContentTree::Display(sheet.rel) + ": no group '" + id + "'");
  };
  for (const auto& id : show) {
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
  const int w = std::max(1, static_cast<int>(std::ceil(sheet.viewBox.z * d)));
  const int h = std::max(1, static_cast<int>(std::ceil(sheet.viewBox.w * d)));
  return Render(handle, nullptr, {0, 0, sheet.viewBox.z * d, sheet.viewBox.w * d}, w, h, where);
}

namespace {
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
        auto pm = [&](unsigned v) { return (v * a + 127) / 255; };
        *reinterpret_cast<std::uint32_t*>(data + y * stride + x * 4) =
            a << 24 | pm(p[0]) << 16 | pm(p[1]) << 8 | pm(p[2]);
      }
    cairo_surface_mark_dirty(pic);
    const double scale = std::min(1.0, std::min(double(cell - 16) / img.width, double(picture - 12) / img.height));
    const int cx = (i % columns) * cell, cy = (i / columns) * cell;
    cairo_save(cr);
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
      o[3] = 255;
    }
  cairo_surface_destroy(surface);
  return out;
}

}  // namespace velmo::bake
