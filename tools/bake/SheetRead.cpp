/*
 * Reads the structure of an SVG sheet into a SheetSource without drawing it. Read splices in the
 * included definitions, checks that drawn references resolve, collects variant styles, and then
 * walks the groups with a Reader, which passes origin, density, variants and shown folders down
 * from folder to sprite. Each group is remembered as a selector path, so that rendering can later
 * show or hide it by CSS. A sprite taken from another sheet makes Read run on that sheet too, one
 * level deep. Mistakes in the sheet throw DocError with its path and line.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "Sheet.h"
#include "SheetRender.h"
#include "Xml.h"
#include "engine/assets/Doc.h"

namespace velmo::bake {
namespace {

// Takes commas as spaces and stops at the first thing that is not a number: "3, 4 wide" gives 3
// and 4. It reports no error itself, so callers check the count.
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
  // The defaults are the identity, which stands for a missing transform.
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
  // The right-hand transform is applied to a point first, so a parent goes on the left: parent *
  // child.
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,     a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.e + c * o.f + e, b * o.e + d * o.f + f};
  }
  glm::vec2 Apply(glm::vec2 p) const {
    return {static_cast<float>(a * p.x + c * p.y + e), static_cast<float>(b * p.x + d * p.y + f)};
  }
  // The square root of the area factor: a scale of 2 by 8 gives 4. Used for circles, which keep a
  // single radius even under an uneven scale.
  float Scale() const { return static_cast<float>(std::sqrt(std::abs(a * d - b * c))); }
};

// Multiplies the listed functions from left to right, so the last one acts on the point first:
// "translate(10,0) scale(2)" takes (1, 0) to (12, 0). `fail` must not return, since the code after
// it relies on the check having passed.
Affine ParseTransform(const std::string& text, const std::function<void(const std::string&)>& fail) {
  Affine m;
  std::size_t pos = 0;
  while (true) {
    while (pos < text.size() && (std::isspace(static_cast<unsigned char>(text[pos])) || text[pos] == ',')) ++pos;
    if (pos >= text.size()) break;
    const auto open = text.find('(', pos), close = text.find(')', pos);
    if (open == std::string::npos || close == std::string::npos || close < open) fail("bad transform '" + text + "'");
    std::string op = text.substr(pos, open - pos);
    // Allows space between the name and its bracket, as in "rotate (45)".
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
      // Turns about a given point: move it to the origin, rotate, move it back, read from right to
      // left.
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

// Declared ahead because Reader::Take calls it, while Read itself runs a Reader.
SheetSource Read(const ContentTree& tree, const std::string& rel, bool taking);

// Walks a parsed sheet and fills `out`, which it only refers to, so `out` must outlive it. Folder
// goes down the tree, Sprite and Take add sprites, and Markers adds markers; all of them report
// mistakes through Fail.
struct Reader {
  const ContentTree& tree;
  SheetSource& out;
  // Sprites, their variants and markers share this one set of names; folder ids are not entered.
  std::set<std::string> ids;
  bool taking = true;  // false while reading a sheet to take from: what it takes in turn is not followed
  // Sheets taken from, by content path, so that several sprites of one sheet share a single
  // reading of it.
  std::map<std::string, std::shared_ptr<const SheetSource>> sources;

  [[noreturn]] void Fail(int line, const std::string& message) const {
    throw DocError(ContentTree::Display(out.rel) + ":" + std::to_string(line) + ": " + message);
  }

  // The attribute must be present: callers test for it first, as the pointer is used unchecked.
  // The same holds for Vec4.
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
  // A density replaces the inherited one and does not multiply it: 2 inside 3 is 2.
  float Density(const XmlElement& e, float inherited) const {
    if (!e.Has("data-density")) return inherited;
    const auto v = Numbers(*e.Attr("data-density"));
    if (v.size() != 1 || !(v[0] > 0)) Fail(e.line, "data-density wants one number above 0");
    return v[0];
  }
  // Adds to the inherited list without repeats: "dark big" below a folder with "dark" gives dark,
  // big.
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

  // Recording the outermost group is enough to hide its markers, as display: none on a group hides
  // everything in it.
  void Markers(const XmlElement& group, const Affine& parent, glm::vec2 origin, const std::string& path) {
    out.markerPaths.push_back(path);
    MarkerShapes(group, parent, origin);
  }

  void MarkerShapes(const XmlElement& group, const Affine& parent, glm::vec2 origin) {
    const Affine m = parent * Transform(group);
    for (const auto& child : group.children) {
      const Affine cm = m * Transform(*child);
      if (child->name == "g") {
        // Passes `m`, not `cm`: the call applies the child's own transform itself, and `cm` would
        // apply it twice.
        MarkerShapes(*child, m, origin);
        continue;
      }
      const auto* id = child->Attr("id");
      // Shapes without an id are not markers and are passed over, whatever their kind.
      if (!id) continue;
      SheetMarker mk;
      mk.id = *id;
      mk.line = child->line;
      // Applies all transforms first and then measures from the origin, turning y up.
      auto world = [&](glm::vec2 p) {
        const glm::vec2 s = cm.Apply(p);
        return glm::vec2((s.x - origin.x) / kUnit, (origin.y - s.y) / kUnit);
      };
      // A missing attribute counts as 0, as in SVG.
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
        // Takes the bounds of all four transformed corners, because a box has no angle: a 10 by 10
        // square turned by 45 degrees becomes about 14.1 by 14.1. It also puts the corners in
        // order after the y flip.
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
        // Six numbers make three points; an odd count means a coordinate lacks its partner.
        if (v.size() < 6 || v.size() % 2) Fail(child->line, "marker '" + mk.id + "' needs three points or more");
        for (std::size_t i = 0; i + 1 < v.size(); i += 2) mk.points.push_back(world({v[i], v[i + 1]}));
      } else {
        Fail(child->line, "marker '" + mk.id + "' is a <" + child->name + ">; markers are circles, rects and polygons");
      }
      Claim(mk.id, mk.line);
      out.markers.push_back(std::move(mk));
    }
  }

  // What a folder hands down. Folder changes its own copy, so siblings are not affected.
  struct Context {
    glm::vec2 origin;
    float density;
    std::vector<std::string> variants;
    std::vector<std::string> show;  // selector paths of the folders above
    // Used only to place markers; sprites get their transforms from the renderer.
    Affine transform;
  };

  // A sprite drawn as another sheet draws one of its own, so that a screen can show it without loading that sheet.
  void Take(const XmlElement& g, const std::string& ref) {
    // A sheet that is being taken from leaves out its own taken sprites. This ends the recursion,
    // even when two sheets take from each other.
    if (!taking) return;
    const std::string id = *g.Attr("id");
    const auto r = ParseReference(ref);
    if (!r || !r->rename.empty()) Fail(g.line, "data-from wants a sprite of another sheet, as in \"room1#card\"");
    const auto found = tree.Find(out.rel, r->file + ".svg", &out.includeMisses);
    if (!found) Fail(g.line, "data-from: no sheet '" + r->file + ".svg' beside this one or above it");
    if (*found == out.rel) Fail(g.line, "data-from: '" + ref + "' is in this sheet");
    // A reference to the map's slot: it is null the first time, and filling it below stores the
    // sheet for later sprites.
    auto& source = sources[*found];
    if (!source) {
      source = std::make_shared<const SheetSource>(Read(tree, *found, false));
      // The other sheet's includes, and then the sheet itself, become files this sheet depends on,
      // each listed once.
      for (const auto& dep : source->includes)
        if (std::find(out.includes.begin(), out.includes.end(), dep) == out.includes.end()) out.includes.push_back(dep);
      out.includeMisses.insert(out.includeMisses.end(), source->includeMisses.begin(), source->includeMisses.end());
      if (std::find(out.includes.begin(), out.includes.end(), *found) == out.includes.end())
        out.includes.push_back(*found);
    }
    // Only sprites the other sheet draws itself can be taken.
    const auto it = std::find_if(source->sprites.begin(), source->sprites.end(),
                                 [&](const SheetSprite& s) { return s.id == r->name && !s.from; });
    if (it == source->sprites.end())
      Fail(g.line, "data-from: no '" + r->name + "' drawn in " + ContentTree::Display(*found));
    SheetSprite s = *it;  // its density, pivot, frame and slice as drawn there
    s.id = id;
    s.name = g.Attr("data-name", id);
    // The look is still the one `fromSprite` names there. Kept here, the variant would make Read
    // demand a matching style in this sheet.
    s.variant.clear();
    s.line = g.line;
    // The sprite may be marked apart in its own sheet; if that were copied, BakeSheet would skip
    // it here as well.
    s.apart = false;
    // Shared ownership keeps the other sheet's markup alive until this sprite is baked.
    s.from = source;
    s.fromSprite = static_cast<std::size_t>(it - source->sprites.begin());
    Claim(s.id, s.line);
    out.sprites.push_back(std::move(s));
  }

  // Adds the plain sprite and one more for each variant, all with the same element: "card" with
  // variant dark gives "card" and "card@dark". A group with data-from goes to Take instead, which
  // reads only its id and data-name.
  void Sprite(const XmlElement& g, const Context& ctx, const std::string& path) {
    if (const auto* from = g.Attr("data-from")) return Take(g, *from);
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
    s.apart = g.Has("data-apart");
    // Must be read before the push below, so that it is the index of the entry about to be added.
    s.element = out.showPaths.size();
    // The folders above are shown along with the group, since it cannot be drawn inside a hidden
    // one.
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
      // Catches a clash with a group whose id is literally "card@dark".
      Claim(sv.id, sv.line);
      out.sprites.push_back(sv);
    }
  }

  void Folder(const XmlElement& folder, const Context& parent, const std::string& path) {
    Context ctx = parent;
    ctx.transform = parent.transform * Transform(folder);
    // Taken as sheet coordinates: the folder's transform does not move it.
    if (folder.Has("data-origin")) ctx.origin = Vec2(folder, "data-origin");
    ctx.density = Density(folder, parent.density);
    ctx.variants = Variants(folder, parent.variants);
    ctx.show.push_back(path);
    // Folder ids serve only to name the folder for the preview, so a folder without one is still
    // read.
    if (const auto* id = folder.Attr("id")) out.groupPaths.emplace_back(*id, path);
    int index = 0;
    for (const auto& child : folder.children) {
      // Counted before the test for <g>, because :nth-child is 1-based and counts every element: a
      // <g> after a <rect> and a <defs> is number 3.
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

SheetSource ReadSheet(const ContentTree& tree, const std::string& rel) { return Read(tree, rel, true); }

namespace {

// The order matters: includes are spliced in before the final parse, because the offsets, lines
// and ids gathered afterwards all refer to the combined text.
SheetSource Read(const ContentTree& tree, const std::string& rel, bool taking) {
  SheetSource out;
  out.rel = rel;
  std::string text = tree.Read(rel);
  const std::string display = ContentTree::Display(rel);
  // Parse errors are given the path of the file they are in, which for an include is not the
  // sheet.
  auto parse = [&](const std::string& t, const std::string& where) {
    try {
      return ParseXml(t);
    } catch (const std::runtime_error& e) {
      throw DocError(where + ":" + e.what());
    }
  };
  auto root = parse(text, display);
  // Counted before anything is added, so an element on a later line is known to come from an
  // include.
  const auto ownLines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
  if (root->name != "svg") throw DocError(display + ":" + std::to_string(root->line) + ": the root is not <svg>");

  // Included defs and styles go at the end, where they change no line and no element's place.
  if (const auto* inc = root->Attr("data-include")) {
    std::istringstream names(*inc);
    std::string added;
    for (std::string name; names >> name;) {
      const auto found = tree.Find(rel, name, &out.includeMisses);
      if (!found)
        throw DocError(display + ":" + std::to_string(root->line) + ": data-include: '" + name + "' is not found");
      // A file named twice is added once.
      if (std::find(out.includes.begin(), out.includes.end(), *found) != out.includes.end()) continue;
      out.includes.push_back(*found);
      const std::string incText = tree.Read(*found);
      const auto incRoot = parse(incText, ContentTree::Display(*found));
      for (const auto& child : incRoot->children)
        if (child->name == "defs" || child->name == "style") added += ElementText(incText, *child) + "\n";
    }
    if (!added.empty()) {
      // Just before the root's closing tag, so the sheet's own elements keep their lines and their
      // :nth-child numbers.
      text.insert(root->closeBegin, added);
      // The first tree describes the text before the insertion; it lacks the new elements, and its
      // closing offset is out of date.
      root = parse(text, display);
    }
  }
  // Must be the combined text, as the variant style offsets found below index into it.
  out.text = text;

  Reader r{tree, out, {}, taking, {}};
  if (const auto* vb = root->Attr("viewBox")) {
    const auto v = Numbers(*vb);
    if (v.size() != 4 || !(v[2] > 0 && v[3] > 0)) r.Fail(root->line, "viewBox wants \"x y width height\"");
    out.viewBox = {v[0], v[1], v[2], v[3]};
  } else {
    // Without a viewBox, a plain width and height give one that starts at (0, 0).
    const auto w = Numbers(root->Attr("width", "")), h = Numbers(root->Attr("height", ""));
    if (w.size() != 1 || h.size() != 1) r.Fail(root->line, "the sheet needs a viewBox");
    out.viewBox = {0, 0, w[0], h[0]};
  }
  out.density = r.Density(*root, 1.0f);
  out.lossless = root->Has("data-lossless");
  Reader::Context ctx;
  // The default origin is the middle of the view box: "0 0 200 100" gives (100, 50).
  ctx.origin = root->Has("data-origin")
                   ? r.Vec2(*root, "data-origin")
                   : glm::vec2(out.viewBox.x + out.viewBox.z / 2, out.viewBox.y + out.viewBox.w / 2);
  ctx.density = out.density;
  ctx.variants = {};

  // A <use> of an id that neither the sheet nor its includes define draws nothing without a word: say so instead.
  // Only what is drawn is followed, so an unused definition of an include may point elsewhere.
  std::map<std::string, const XmlElement*> ids;
  std::function<void(const XmlElement&)> collect = [&](const XmlElement& e) {
    // The first element with an id is kept when the id is repeated.
    if (const auto* id = e.Attr("id")) ids.emplace(*id, &e);
    for (const auto& c : e.children) collect(*c);
  };
  collect(*root);
  // Each target is walked once, which also stops definitions that use each other from recursing
  // for ever.
  std::set<const XmlElement*> followed;
  std::function<void(const XmlElement&)> drawn = [&](const XmlElement& e) {
    // These draw nothing where they stand; their content is checked only when a <use> leads to it.
    if (e.name == "defs" || e.name == "clipPath" || e.name == "mask" || e.name == "symbol") return;
    if (e.name == "use") {
      const auto* href = e.Attr("href") ? e.Attr("href") : e.Attr("xlink:href");
      // References to anything but an id in this text are left unchecked.
      if (href && href->starts_with('#')) {
        const auto it = ids.find(href->substr(1));
        if (it == ids.end())
          r.Fail(e.line, "<use> of '" + *href + "', which neither the sheet nor its includes define" +
                             (e.line > ownLines ? " (the <use> is in a definition an include gives)" : ""));
        if (followed.insert(it->second).second) {
          // Walks the children, not the target itself, because a target such as a <symbol> would
          // be turned away at the top. A target that is itself a <use> is then followed
          // separately.
          for (const auto& c : it->second->children) drawn(*c);
          if (it->second->name == "use") drawn(*it->second);
        }
      }
    }
    for (const auto& c : e.children) drawn(*c);
  };
  drawn(*root);

  // Variant styles anywhere in the sheet (or taken from an include).
  std::function<void(const XmlElement&)> styles = [&](const XmlElement& e) {
    // The span runs from the end of the opening tag to the start of the closing one, so
    // VariantText blanks the rules and leaves the tags whole.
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
    // The id "markers" has this meaning only at the top level; inside a folder the attribute is
    // needed.
    if (child->Attr("id", "") == "markers" || child->Has("data-markers"))
      r.Markers(*child, {}, ctx.origin, path);
    else if (child->Has("data-parts"))
      r.Folder(*child, ctx, path);
    else if (child->Has("id"))
      r.Sprite(*child, ctx, path);
  }
  // A variant without a style would be drawn just like the plain sprite, so it is refused. Taken
  // sprites have an empty variant and pass.
  for (const auto& s : out.sprites) {
    if (s.variant.empty()) continue;
    const bool styled = std::any_of(out.variantStyles.begin(), out.variantStyles.end(),
                                    [&](const auto& v) { return v.variant == s.variant; });
    if (!styled) r.Fail(s.line, "variant '" + s.variant + "' has no <style data-variant=\"" + s.variant + "\">");
  }
  return out;
}

}  // namespace

}  // namespace velmo::bake
