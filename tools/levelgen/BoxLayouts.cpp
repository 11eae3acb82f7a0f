// Turns the levels of the box games into layouts for the bake.
#include <cmath>
#include <sstream>

#include <fmt/format.h>
#include <glm/trigonometric.hpp>

#include "BoxLevels.h"
#include "Generate.h"

namespace velmo::levelgen {
namespace {

using bake::GeneratedLayout;

std::string V(glm::vec2 v) { return fmt::format("[{:.3f}, {:.3f}]", v.x, v.y); }

// A row of three pieces of a sliced picture between `x0` and `x1`, from `y0` up to `y1`: the ends keep their width
// (`left`, `right`) and the middle stretches, all of them to the row's height. Each piece reaches a little into its
// neighbours, so that no seam shows where they meet.
void Row(std::ostringstream& o, const std::string& indent, const std::string& sprite, const std::string& tone,
         const char* const pieces[3], float x0, float x1, float y0, float y1, float left, float right, int order) {
  constexpr float kSeam = 0.02f;
  const float xs[4] = {x0, x0 + left, x1 - right, x1};
  for (int k = 0; k < 3; ++k) {
    if (!pieces[k]) continue;
    const float lo = xs[k] - (k > 0 ? kSeam : 0), hi = xs[k + 1] + (k < 2 ? kSeam : 0);
    o << indent << "- {name: Side, at: " << V({(lo + hi) / 2, (y0 + y1) / 2}) << ", sprite: " << sprite << pieces[k]
      << "@" << tone << ", order: " << order << ", SpriteRenderer: {size: " << V({hi - lo, y1 - y0 + kSeam}) << "}}\n";
  }
}

// The soft shade under a thing, a little below it on the screen whichever way the thing lies turned (`turn`), drawn
// at `order`: below every loose thing, above what they lie on.
std::string Shade(const Thing& thing, float turn, int order) {
  const float a = glm::radians(-turn);
  const glm::vec2 down(0.1f, -0.22f);
  const glm::vec2 at(down.x * std::cos(a) - down.y * std::sin(a), down.x * std::sin(a) + down.y * std::cos(a));
  return "{name: Shade, at: " + V(at) + ", sprite: packing/boxes#thing-shade, order: " + std::to_string(order) +
         ", SpriteRenderer: {size: " + V(thing.size * 1.08f + glm::vec2(0.2f)) + "}}";
}

// A wall of the packing box: a collider only, the box draws it.
void Wall(std::ostringstream& o, const std::string& indent, glm::vec2 at, glm::vec2 size) {
  o << indent << "- {name: BoxBorder, at: " << V(at) << ", box: " << V(size) << "}\n";
}

GeneratedLayout Packing(const PackingLevel& level) {
  std::ostringstream o;
  const std::string tone = level.box.substr(level.box.find('@') + 1);
  const glm::vec2 half = level.inside / 2.0f;
  constexpr float w = kBoxWall;
  constexpr float kBoxBack = 0.7f;  // how deep the back wall shows inside
  o << "address: PackMaster/Level/Level" << level.number << ".prefab\n"
    << "name: Level\n"
    << "Logic::PackMaster::LevelHolder: {}\n"
    << "Logic::PackMaster::LevelEditor: {cameraSize: 15}\n"
    << "children:\n"
    << "  - name: StorageBox\n"
    << "    at: " << V(level.boxAt) << "\n"
    << "    children:\n"
    << "      - {name: Shadow, at: [0.2, -1.0], sprite: packing/boxes#shadow, order: -7, SpriteRenderer: {size: "
    << V(level.inside + glm::vec2(3.4f, 4.2f)) << "}}\n"
    << "      - {name: Box, at: [0, 0], box: " << V(level.inside) << "}\n";
  // The box seen from above and a little in front: its back wall shows inside, its front face below the front wall.
  static const char* const top[] = {"tl", "t", "tr"};
  static const char* const middle[] = {"l", "c", "r"};
  static const char* const bottom[] = {"bl", "b", "br"};
  const std::string sprite = "packing/boxes#box-";
  const float x0 = -half.x - w, x1 = half.x + w, side = w + 0.22f;
  Row(o, "      ", sprite, tone, top, x0, x1, half.y - kBoxBack, half.y + w, side, side, -6);
  Row(o, "      ", sprite, tone, middle, x0, x1, -half.y, half.y - kBoxBack, side, side, -6);
  Row(o, "      ", sprite, tone, bottom, x0, x1, -half.y - kBoxFace - w, -half.y, side, side, -6);
  // The lining over the floor, in tiles of about two units stretched a little to fill it exactly.
  const glm::vec2 floorLo(-half.x + 0.22f, -half.y), floorHi(half.x - 0.22f, half.y - kBoxBack);
  const glm::vec2 span = floorHi - floorLo;
  const int across = std::max(1, static_cast<int>(std::lround(span.x / 2))),
            down = std::max(1, static_cast<int>(std::lround(span.y / 2)));
  const glm::vec2 tile = span / glm::vec2(across, down);
  for (int r = 0; r < down; ++r)
    for (int c = 0; c < across; ++c)
      o << "      - {name: Lining, at: "
        << V(floorLo + tile * glm::vec2(static_cast<float>(c) + 0.5f, static_cast<float>(r) + 0.5f))
        << ", sprite: packing/boxes#lining-tile@" << tone << ", order: -6, SpriteRenderer: {size: " << V(tile)
        << "}}\n";
  const float face = -half.y - w - kBoxFace / 2;
  o << "      - {name: Handle, at: " << V({0, face}) << ", sprite: packing/boxes#box-handle@" << tone
    << ", order: -5}\n";
  if (level.inside.x > 6)
    o << "      - {name: Label, at: " << V({half.x - 1.1f, face}) << ", scale: 0.62, sprite: packing/boxes#box-label"
      << ", order: -5}\n";
  Wall(o, "      ", {0, half.y + w / 2}, {level.inside.x + 2 * w, w});
  Wall(o, "      ", {0, -half.y - w / 2}, {level.inside.x + 2 * w, w});
  Wall(o, "      ", {-half.x - w / 2, 0}, {w, level.inside.y + 2 * w});
  Wall(o, "      ", {half.x + w / 2, 0}, {w, level.inside.y + 2 * w});
  for (const Placed& p : level.things)
    o << "  - {name: " << p.thing.name << ", tag: StorageObj, layer: 7, sprite: items#" << p.thing.id
      << ", at: " << V(p.start) << ", turn: " << p.turn << ", PolygonCollider: {outline: items#" << p.thing.id
      << "}, Logic::PackMaster::StorageObj: {}, children: [" << Shade(p.thing, p.turn, -1) << "]}\n";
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
    << "      - {name: Shadow, at: [0.3, -1.0], sprite: packing/boxes#shadow, order: -9, "
    << "SpriteRenderer: {size: " << V(level.boxSize + glm::vec2(3.4f, 3.4f)) << "}}\n";
  const glm::vec2 half = level.boxSize / 2.0f;
  // Every cell its own back, shaded under the plank above it; boards between the columns, planks between the rows,
  // and the frame round it all with its crown and feet.
  for (int r = 0; r < level.rows; ++r)
    for (int c = 0; c < level.columns; ++c)
      o << "      - {name: Cell, at: "
        << V({-half.x + level.cell.x * (static_cast<float>(c) + 0.5f),
              half.y - level.cell.y * (static_cast<float>(r) + 0.5f)})
        << ", sprite: packing/boxes#cell@" << tone << ", order: -8, SpriteRenderer: {size: " << V(level.cell) << "}}\n";
  for (int c = 1; c < level.columns; ++c)
    o << "      - {name: Divider, at: " << V({-half.x + level.cell.x * static_cast<float>(c), 0})
      << ", sprite: packing/boxes#board@" << tone
      << ", order: -6, SpriteRenderer: {size: " << V({0.34f, level.boxSize.y}) << "}}\n";
  for (int r = 1; r < level.rows; ++r)
    o << "      - {name: Plank, at: " << V({0, half.y - level.cell.y * static_cast<float>(r)})
      << ", sprite: packing/boxes#plank@" << tone
      << ", order: -5, SpriteRenderer: {size: " << V({level.boxSize.x, 0.5f}) << "}}\n";
  static const char* const top[] = {"tl", "t", "tr"};
  static const char* const middle[] = {"l", nullptr, "r"};
  static const char* const bottom[] = {"bl", "b", "br"};
  const std::string sprite = "packing/boxes#shelf-";
  const float x0 = -half.x - kShelfSide, x1 = half.x + kShelfSide;
  Row(o, "      ", sprite, tone, top, x0, x1, half.y, half.y + kShelfTop, kShelfSide, kShelfSide, -4);
  Row(o, "      ", sprite, tone, middle, x0, x1, -half.y, half.y, kShelfSide, kShelfSide, -4);
  Row(o, "      ", sprite, tone, bottom, x0, x1, -half.y - kShelfBottom, -half.y, 2.04f, 2.04f, -4);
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
      << ", layerNumber: " << 10 + k << "}, children: [" << Shade(p.thing, 0, 9) << "]}\n";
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
      << "}, Logic::LittleGame::BaleGame::BaleObj: {layerNumber: " << 10 + k << "}, children: [" << Shade(p.thing, 0, 5)
      << "]}\n";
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
