/*
 * Writes one baked sheet to disk as a page file for each atlas page and a JSON index that names
 * them and places the sprites and markers on them. Pages are written first and the index is
 * renamed into place last, so a failure thrown on the way leaves any earlier index as it was. Page
 * names inside the JSON are relative to its own folder, while the returned paths are relative to
 * the output folder.
 */
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "Sheet.h"
#include "engine/assets/Doc.h"

namespace velmo::bake {
namespace {

using Json = nlohmann::ordered_json;

// Keeps four decimals, so 1.23456 becomes 1.2346. A tiny negative such as -0.00003 rounds to
// negative zero, which equals 0 and is replaced by it.
double Round(double v) {
  const double r = std::round(v * 10000) / 10000;
  return r == 0 ? 0 : r;  // no "-0"
}
Json Vec(glm::vec2 v) { return Json::array({Round(v.x), Round(v.y)}); }
Json Vec(glm::vec4 v) { return Json::array({Round(v.x), Round(v.y), Round(v.z), Round(v.w)}); }
Json Points(const std::vector<glm::vec2>& pts) {
  Json a = Json::array();
  for (glm::vec2 p : pts) a.push_back(Vec(p));
  return a;
}

}  // namespace

std::vector<std::string> WriteSheet(const SheetSource& sheet, const BakedSheet& baked, const std::string& outDir) {
  namespace fs = std::filesystem;
  const std::string stem = Stem(sheet.rel);
  const fs::path base = fs::path(outDir) / stem;
  fs::create_directories(base.parent_path());
  // For a stem "ui/hud" the leaf is "hud": the JSON lists "hud.page0.vpage", and the caller gets
  // "ui/hud.page0.vpage".
  const std::string leaf = base.filename().string();
  std::vector<std::string> written;

  Json j = Json::object();
  j["density"] = Round(sheet.density);
  Json pages = Json::array();
  for (std::size_t i = 0; i < baked.pages.size(); ++i) {
    const std::string file = leaf + ".page" + std::to_string(i) + ".vpage";
    WritePage(baked.pages[i], (base.parent_path() / file).string(), sheet.lossless);
    written.push_back(stem + ".page" + std::to_string(i) + ".vpage");
    // The braces become an object because each inner pair starts with a string; the two numbers
    // after "size" stay an array.
    pages.push_back({{"file", file}, {"size", {baked.pages[i].width, baked.pages[i].height}}});
  }
  j["pages"] = pages;
  Json sprites = Json::object();
  for (const auto& s : baked.sprites) {
    Json o = Json::object();
    o["name"] = s.source.name;
    o["page"] = s.page;
    o["rect"] = {s.rect.x, s.rect.y, s.rect.z, s.rect.w};
    o["size"] = Vec(s.size);
    o["pivot"] = Vec(s.pivot);
    o["drawnAt"] = Vec(s.drawnAt);
    // Slice and outline appear only when the source has them, so a reader must accept the key
    // being absent.
    if (s.source.slice) o["slice"] = Vec(s.slice);
    if (s.source.outline) {
      Json polys = Json::array();
      for (const auto& p : s.outline) polys.push_back(Points(p));
      o["outline"] = polys;
    }
    // Needs a packed sheet, since the sprite's page number indexes the pages here.
    if (const auto cover = CoverOf(baked.pages[static_cast<std::size_t>(s.page)], s.rect); !cover.empty()) {
      Json parts = Json::array();
      for (const glm::ivec4& p : cover) parts.push_back({p.x, p.y, p.z, p.w});
      o["cover"] = parts;
    }
    o["density"] = Round(s.source.density);
    // Keyed by id, so a repeated id would replace the earlier entry. The ordered JSON type keeps
    // the sprites in baked order.
    sprites[s.source.id] = o;
  }
  j["sprites"] = sprites;
  Json markers = Json::object();
  for (const auto& m : sheet.markers) {
    Json o = Json::object();
    switch (m.kind) {
      case SheetMarker::Kind::Point:
        o["kind"] = "point";
        o["at"] = Vec(m.at);
        o["radius"] = Round(m.radius);
        break;
      case SheetMarker::Kind::Box:
        o["kind"] = "box";
        o["at"] = Vec(m.at);
        o["size"] = Vec(m.size);
        break;
      case SheetMarker::Kind::Outline:
        o["kind"] = "outline";
        o["points"] = Points(m.points);
        break;
    }
    markers[m.id] = o;
  }
  j["markers"] = markers;

  const fs::path jsonPath = base.string() + ".sheet.json";
  const fs::path tmp = jsonPath.string() + ".tmp";
  {
    // The inner scope closes the stream before the file is renamed.
    std::ofstream f(tmp, std::ios::binary);
    f << j.dump() << "\n";
    if (!f) throw DocError(jsonPath.string() + ": cannot be written");
  }
  fs::rename(tmp, jsonPath);
  written.insert(written.begin(), stem + ".sheet.json");
  return written;
}

}  // namespace velmo::bake
