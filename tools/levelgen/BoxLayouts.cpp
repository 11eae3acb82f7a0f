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

std::string V3(glm::vec2 v, float z = 0) { return fmt::format("[{:.3f}, {:.3f}, {:.3f}]", v.x, v.y, z); }

GeneratedLayout Storage(const StorageLevel& level) {
  std::ostringstream o;
  const std::string tone = level.box.substr(level.box.find('@') + 1);
  o << "address: StorageStory/Level/Level" << level.number << ".prefab\n"
    << "name: Level\n"
    << "Logic::LittleGame::DragDemo::GameUpdate:\n"
    << "  itemPositions: [";
  for (std::size_t k = 0; k < level.things.size(); ++k) o << (k ? ", " : "") << V3(level.things[k].solved);
  o << "]\n  itemRotation: [";
  for (std::size_t k = 0; k < level.things.size(); ++k) o << (k ? ", " : "") << V3({0, 0}, level.things[k].turn);
  const int box = (level.number - 1) % 5 + 1;
  // The shadow is the box's own, so it arrives with the box instead of waiting alone where the box will land.
  o << "]\n  boxNumber: \"" << box << "\"\n"
    << "Logic::LittleGame::DragDemo::Level2Editor: {cameraSize: 20}\n"
    << "children:\n"
    << "  - name: StorageBox_" << box << "\n"
    << "    at: " << V(level.boxAt) << "\n"
    << "    children:\n"
    << "      - {name: Shadow, at: [0.3, -0.7], sprite: packing/boxes#shadow, order: -9, "
    << "SpriteRenderer: {size: " << V(level.boxSize + glm::vec2(2.6f, 2.0f)) << "}}\n"
    << "      - {name: Rear, at: [0, 0], sprite: packing/boxes#back@" << tone
    << ", order: -8, SpriteRenderer: {size: " << V(level.boxSize) << "}}\n";
  const glm::vec2 half = level.boxSize / 2.0f;
  for (int c = 1; c < level.columns; ++c)
    o << "      - {name: Divider, at: " << V({-half.x + level.cell.x * static_cast<float>(c), 0})
      << ", sprite: packing/boxes#wall-v@" << tone
      << ", order: -6, SpriteRenderer: {size: " << V({0.3f, level.boxSize.y}) << "}}\n";
  for (int r = 1; r < level.rows; ++r)
    o << "      - {name: Plank, at: " << V({0, half.y - level.cell.y * static_cast<float>(r)})
      << ", sprite: packing/boxes#wall-h@" << tone
      << ", order: -5, SpriteRenderer: {size: " << V({level.boxSize.x, 0.4f}) << "}}\n";
  Frame(o, "      ", "packing/boxes", tone, {0, 0}, level.boxSize, 0.55f, false);
  for (const Placed& p : level.things)
    o << "      - {name: Silhouette, at: " << V(p.solved - level.boxAt) << ", scale: " << level.scale
      << ", sprite: items#" << p.thing.id
      << ", color: 7A5560, order: -2, SpriteRenderer: {color: [0.48, 0.33, 0.38, 0.3]}}\n";
  o << "  - name: Things\n    children:\n";
  for (std::size_t k = 0; k < level.things.size(); ++k) {
    const Placed& p = level.things[k];
    o << "      - {name: " << p.thing.name << ", sprite: items#" << p.thing.id << ", at: " << V(p.start)
      << ", turn: " << fmt::format("{:.1f}", level.startTurns[k]) << ", scale: " << level.scale
      << ", PolygonCollider: {outline: items#" << p.thing.id << "}, Logic::LittleGame::DragDemo::item: {number: " << k
      << ", layerNumber: " << 10 + k << "}}\n";
  }
  return {"storage/Level" + std::to_string(level.number), o.str()};
}

GeneratedLayout Pairs(const PairLevel& level) {
  std::ostringstream o;
  const bool guide = level.number == 1;
  o << "address: BaleGame/Level/Level" << level.number << ".prefab\n"
    << "name: Level\n"
    << "Logic::LittleGame::BaleGame::LevelHolder:\n"
    << "  boxJudge: [BoxCollider/Place0, BoxCollider/Place1]\n";
  if (guide) o << "  guidingHand: [Hands/SlideHand, \"Hands/SlideHand (1)\"]\n";
  o << "Logic::LittleGame::BaleGame::Level3Editor: {cameraSize: 20}\n"
    << "children:\n"
    << "  - name: \"===== box =====\"\n"
    << "    Logic::LittleGame::BaleGame::BoxAnimState: {}\n"
    << "    children:\n"
    << "      - {name: \"Rig GameObject (skeleton)\", rig: pairpacking/box.rigs#box, Rig: {order: 1}}\n"
    // The places stay put while the box dips; they lie where its compartments rest.
    << "  - name: BoxCollider\n"
    << "    children:\n"
    << "      - {name: Place0, at: [-3.41, 3.8], layer: 9, box: [4.6, 4.0], Logic::LittleGame::BaleGame::Box: {}}\n"
    << "      - {name: Place1, at: [1.79, 3.8], layer: 9, box: [4.6, 4.0], Logic::LittleGame::BaleGame::Box: {}}\n"
    << "  - name: \"===== zawu =====\"\n"
    << "    children:\n";
  for (std::size_t k = 0; k < level.things.size(); ++k) {
    const Placed& p = level.things[k];
    o << "      - {name: " << p.thing.name << ", layer: 8, sprite: items#" << p.thing.id << ", at: " << V(p.start)
      << ", turn: " << fmt::format("{:.1f}", p.turn) << ", scale: " << kPairScale
      << ", PolygonCollider: {outline: items#" << p.thing.id
      << "}, Logic::LittleGame::BaleGame::BaleObj: {layerNumber: " << 10 + k << "}}\n";
  }
  if (guide)
    o << "  - name: Hands\n"
      << "    children:\n"
      << "      - {name: SlideHand, active: false, sprite: screens/kit#hand, at: [0, 0], scale: 2.4, order: 1000}\n"
      << "      - {name: \"SlideHand (1)\", active: false, sprite: screens/kit#hand, at: [0, 0], scale: 2.4, order: "
         "1000}\n";
  return {"pairs/Level" + std::to_string(level.number), o.str()};
}

std::vector<GeneratedLayout> Generate(const Doc& doc) {
  const Recipe recipe = ReadRecipe(doc);
  std::vector<GeneratedLayout> out;
  for (const auto& level : MakePacking(recipe)) out.push_back(Packing(level));
  for (const auto& level : MakeStorage(recipe)) out.push_back(Storage(level));
  for (const auto& level : MakePairs(recipe)) out.push_back(Pairs(level));
  return out;
}

const bool registered = bake::AddGenerator("boxgames", Generate);

}  // namespace
}  // namespace velmo::levelgen
