// Turns the levels of the box games into layouts for the bake.
#include <sstream>

#include <fmt/format.h>

#include "BoxLevels.h"
#include "Generate.h"

namespace velmo::levelgen {
namespace {

using bake::GeneratedLayout;

std::string V(glm::vec2 v) { return fmt::format("[{:.3f}, {:.3f}]", v.x, v.y); }

// A frame of wall pieces round a rectangle (its middle at `at`, relative to the parent), each piece stretched
// along its length; the corners are studs over the joints.
void Frame(std::ostringstream& o, const std::string& indent, const std::string& sheet, const std::string& tone,
           glm::vec2 at, glm::vec2 inside, float wall, bool colliders) {
  const glm::vec2 half = inside / 2.0f + wall / 2;
  struct Side {
    const char* piece;
    glm::vec2 at, size;
  };
  const Side sides[] = {{"wall-h", {0, half.y}, {inside.x + 2 * wall, wall}},
                        {"wall-h", {0, -half.y}, {inside.x + 2 * wall, wall}},
                        {"wall-v", {-half.x, 0}, {wall, inside.y + 2 * wall}},
                        {"wall-v", {half.x, 0}, {wall, inside.y + 2 * wall}}};
  for (const Side& s : sides) {
    o << indent << "- {name: " << (colliders ? "BoxBorder" : "Wall") << ", at: " << V(at + s.at)
      << ", sprite: " << sheet << "#" << s.piece << "@" << tone << ", order: -4, SpriteRenderer: {size: " << V(s.size)
      << "}";
    if (colliders) o << ", box: " << V(s.size);
    o << "}\n";
  }
  for (const glm::vec2 c : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(-1, 1), glm::vec2(1, 1)})
    o << indent << "- {name: Stud, at: " << V(at + c * half) << ", sprite: " << sheet << "#stud@" << tone
      << ", order: -3, SpriteRenderer: {size: " << V(glm::vec2(wall * 1.3f)) << "}}\n";
}

GeneratedLayout Packing(const PackingLevel& level) {
  std::ostringstream o;
  const std::string tone = level.box.substr(level.box.find('@') + 1);
  o << "address: PackMaster/Level/Level" << level.number << ".prefab\n"
    << "name: Level\n"
    << "Logic::PackMaster::LevelHolder: {}\n"
    << "Logic::PackMaster::LevelEditor: {cameraSize: 15}\n"
    << "children:\n"
    << "  - name: StorageBox\n"
    << "    at: " << V(level.boxAt) << "\n"
    << "    children:\n"
    << "      - {name: Shadow, at: [0.2, -0.45], sprite: packing/boxes#shadow, order: -7, SpriteRenderer: {size: "
    << V(level.inside + glm::vec2(2.2f, 1.6f)) << "}}\n"
    << "      - {name: Box, at: [0, 0], sprite: packing/boxes#floor@" << tone
    << ", order: -6, SpriteRenderer: {size: " << V(level.inside) << "}, box: " << V(level.inside) << "}\n";
  Frame(o, "      ", "packing/boxes", tone, {0, 0}, level.inside, 0.5f, true);
  for (const Placed& p : level.things)
    o << "  - {name: " << p.thing.name << ", tag: StorageObj, layer: 7, sprite: items#" << p.thing.id
      << ", at: " << V(p.start) << ", turn: " << p.turn << ", PolygonCollider: {outline: items#" << p.thing.id
      << "}, Logic::PackMaster::StorageObj: {}}\n";
  return {"packing/Level" + std::to_string(level.number), o.str()};
}

std::vector<GeneratedLayout> Generate(const Doc& doc) {
  const Recipe recipe = ReadRecipe(doc);
  std::vector<GeneratedLayout> out;
  for (const auto& level : MakePacking(recipe)) out.push_back(Packing(level));
  return out;
}

const bool registered = bake::AddGenerator("boxgames", Generate);

}  // namespace
}  // namespace velmo::levelgen
