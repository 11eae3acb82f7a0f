/*
 * Turns the JSON text of a baked sheet into a SheetData, and looks up its sprites and markers by
 * name. Load reads a file whole and hands it to Parse, which reads the pages first because each
 * sprite is checked against its page and measured by its size. JSON errors leave Parse as
 * DocError, so callers have one type to catch.
 */
#include "engine/assets/SheetData.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/assets/Doc.h"
#include "engine/core/JsonText.h"

namespace velmo {
namespace {

using Json = nlohmann::json;

// Reading through at() makes a short or mistyped array throw, and the catch in Parse turns that
// into a DocError. Numbers past the second are ignored.
glm::vec2 Vec2(const Json& j) { return {j.at(0).get<float>(), j.at(1).get<float>()}; }
glm::vec4 Vec4(const Json& j) {
  return {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>(), j.at(3).get<float>()};
}
std::vector<glm::vec2> Points(const Json& j) {
  std::vector<glm::vec2> out;
  for (const auto& p : j) out.push_back(Vec2(p));
  return out;
}

}  // namespace

SheetData SheetData::Parse(std::string_view text, const std::string& file) {
  // Sprites stay in the order they were drawn, so keys are read in order.
  const auto j = ParseOrderedJson(text);
  if (j.is_discarded() || !j.is_object()) throw DocError(file + ": not a baked sheet");
  SheetData out;
  // The part being read, kept up to date so that the catch at the end can say where a JSON error
  // struck.
  std::string at = "density";
  try {
    out.density = j.at("density").get<float>();
    at = "pages";
    for (const auto& p : j.at("pages")) {
      const auto size = p.at("size");
      out.pages.push_back({p.at("file").get<std::string>(), {size.at(0).get<int>(), size.at(1).get<int>()}});
      // Sprites divide by the page size below, so zero must not get past here. DocError is no JSON
      // exception and passes the catch unchanged.
      if (out.pages.back().size.x <= 0 || out.pages.back().size.y <= 0) throw DocError(file + ": a page has no size");
    }
    for (const auto& [id, s] : j.at("sprites").items()) {
      at = "sprite '" + id + "'";
      SheetSprite r;
      r.id = id;
      // Checked before it is used as an index into the pages.
      r.page = s.at("page").get<int>();
      if (r.page < 0 || r.page >= static_cast<int>(out.pages.size()))
        throw DocError(file + ": " + at + " is on no page");
      const auto rect = s.at("rect");
      r.rect = {rect.at(0).get<int>(), rect.at(1).get<int>(), rect.at(2).get<int>(), rect.at(3).get<int>()};
      r.density = s.value("density", out.density);
      const glm::vec2 page = out.pages[r.page].size;
      r.sprite.name = s.at("name").get<std::string>();
      // Left, top, right and bottom as fractions of the page: a rect of 64, 32, 128, 96 on a 256
      // by 256 page gives 0.25, 0.125, 0.75, 0.5.
      r.sprite.uv = {r.rect.x / page.x, r.rect.y / page.y, (r.rect.x + r.rect.z) / page.x,
                     (r.rect.y + r.rect.w) / page.y};
      r.sprite.size = Vec2(s.at("size"));
      r.sprite.pivot = Vec2(s.at("pivot"));
      r.sprite.drawnAt = Vec2(s.at("drawnAt"));
      if (s.contains("slice")) r.sprite.slice = Vec4(s.at("slice"));
      if (s.contains("outline"))
        for (const auto& poly : s.at("outline")) r.outline.push_back(Points(poly));
      // Parts of the rectangle, in its pixels from its top-left corner, kept as fractions of it. A sprite clear
      // all over has one part of no size.
      if (s.contains("cover") && r.rect.z > 0 && r.rect.w > 0)
        for (const auto& part : s.at("cover")) {
          const glm::vec4 p(part.at(0).get<int>(), part.at(1).get<int>(), part.at(2).get<int>(), part.at(3).get<int>());
          // Parts run from corner to corner, not by width and height. All zeros passes only as the
          // sole part; otherwise a part needs some area within the rectangle. In a 100 by 40
          // rectangle, 0, 0, 50, 20 is kept as 0, 0, 0.5, 0.5.
          const bool clear = p == glm::vec4(0) && s.at("cover").size() == 1;
          if (!clear && (p.x < 0 || p.y < 0 || p.z > r.rect.z || p.w > r.rect.w || p.x >= p.z || p.y >= p.w))
            throw DocError(file + ": " + at + " has a part outside its rectangle");
          r.sprite.cover.push_back(p / glm::vec4(r.rect.z, r.rect.w, r.rect.z, r.rect.w));
        }
      out.sprites.push_back(std::move(r));
    }
    for (const auto& [name, m] : j.at("markers").items()) {
      at = "marker '" + name + "'";
      SheetMarker mk;
      mk.name = name;
      const std::string kind = m.at("kind").get<std::string>();
      if (kind == "point") {
        mk.kind = SheetMarker::Kind::Point;
        mk.at = Vec2(m.at("at"));
        mk.radius = m.value("radius", 0.0f);
      } else if (kind == "box") {
        mk.kind = SheetMarker::Kind::Box;
        mk.at = Vec2(m.at("at"));
        mk.size = Vec2(m.at("size"));
      } else if (kind == "outline") {
        mk.kind = SheetMarker::Kind::Outline;
        // An outline leaves `at` at the origin; ContentLibrary::FindMarker uses its first point
        // instead.
        mk.points = Points(m.at("points"));
      } else {
        throw DocError(file + ": " + at + " is of no known kind '" + kind + "'");
      }
      out.markers.push_back(std::move(mk));
    }
  } catch (const nlohmann::json::exception& e) {
    throw DocError(file + ": " + at + ": " + e.what());
  }
  return out;
}

SheetData SheetData::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw DocError(path + ": cannot be read");
  std::ostringstream s;
  s << in.rdbuf();
  return Parse(s.str(), path);
}

// The first match in drawing order, or null. The pointer goes into `sprites`, so it holds only
// while that vector is unchanged.
const SheetSprite* SheetData::FindSprite(std::string_view id) const {
  for (const auto& s : sprites)
    if (s.id == id) return &s;
  return nullptr;
}

const SheetMarker* FindMarker(const SheetData& sheet, std::string_view name) {
  for (const auto& m : sheet.markers)
    if (m.name == name) return &m;
  return nullptr;
}

}  // namespace velmo
