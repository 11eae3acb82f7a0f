#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/Doc.h"

// The levels of the three box games, each built from its own solution by a seeded random source, so that the
// same recipe always gives the same levels.
namespace velmo::levelgen {

// A thing of the set: its sprite id, the name code sees, and the frame it packs by (world units, turn 0).
struct Thing {
  std::string id, name;
  glm::vec2 size{0};
  bool upright = false;  // never laid on its side
};

// A thing placed in a level: where it starts and, for the packing game, where it rests in the solution.
struct Placed {
  Thing thing;
  float turn = 0;  // degrees, kept in the solution
  glm::vec2 start{0};
  glm::vec2 solved{0};
};

struct PackingLevel {
  int number = 0;       // from 1
  std::string box;      // sprite id of the tray
  glm::vec2 boxAt{0};   // the middle of the inside
  glm::vec2 inside{0};  // its width and height
  std::vector<Placed> things;
};

struct StorageLevel {
  int number = 0;
  std::string box;
  glm::vec2 boxAt{0}, boxSize{0};
  glm::vec2 cell{0};
  int columns = 1, rows = 1;
  float scale = 1;             // of every thing, so that the shelf fits the view
  std::vector<Placed> things;  // `solved` is the place, `turn` the place's turn; `startTurn` below
  std::vector<float> startTurns;
};

struct PairLevel {
  int number = 0;
  std::vector<Placed> things;  // in pairs; `start` is where it lies (before the set-up's rise)
};

struct Recipe {
  std::vector<Thing> things;
  unsigned seed = 1;
  int packing = 0, storage = 0, pairs = 0;
};

Recipe ReadRecipe(const Doc& doc);
std::vector<PackingLevel> MakePacking(const Recipe& recipe);
std::vector<StorageLevel> MakeStorage(const Recipe& recipe);
std::vector<PairLevel> MakePairs(const Recipe& recipe);

// The packing game's view: camera size 15 on the tall screen.
constexpr float kPackingHalfWidth = 15.0f * 1080 / 1920;
// Where the vanity's table top meets the wall in the packing game's view: the loose things lie below it.
constexpr float kPackingTableTop = 7.2f;
// Between things, and between a thing and a wall, in the solution: room for a finger's error.
constexpr float kClearance = 0.3f;
// The packing box's walls, where its colliders lie, and its front face below the front wall.
constexpr float kBoxWall = 0.5f;
constexpr float kBoxFace = 1.1f;
// The storage shelf's frame round its cells: each side (with the crown's overhang), the crown, the plinth and feet.
constexpr float kShelfSide = 0.84f;
constexpr float kShelfTop = 1.0f;
constexpr float kShelfBottom = 1.0f;
// The top of the shelf's crown in the storage game's view (camera size 20), below the top bar.
constexpr float kShelfCrown = 13.0f;
// The pair game's heap is seen from further off (camera size 20), so its things lie larger.
constexpr float kPairScale = 1.75f;
// The top of the heap in the pair game's view, clear of the box's front.
constexpr float kPairHeapTop = -2.2f;

}  // namespace velmo::levelgen
