// The box games' levels as the bake makes them from the shipped recipe: each one's solution holds, and what the
// games expect of their content is there.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "BoxLevels.h"

namespace velmo::levelgen {
namespace {

struct Box {
  glm::vec2 lo, hi;
};

Box Around(glm::vec2 centre, glm::vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

// The gap between two boxes; negative when they overlap.
float Gap(const Box& a, const Box& b) {
  return std::max({b.lo.x - a.hi.x, a.lo.x - b.hi.x, b.lo.y - a.hi.y, a.lo.y - b.hi.y});
}

glm::vec2 Turned(glm::vec2 size, float turn) {
  return std::fmod(std::abs(turn), 180.0f) > 45 ? glm::vec2(size.y, size.x) : size;
}

const Recipe& Shipped() {
  static const Recipe recipe =
      ReadRecipe(Doc::LoadYaml(std::string(VELMO_SOURCE_DIR) + "/content/minigames/levels.yaml"));
  return recipe;
}

TEST(BoxLevelsTest, PackingSolutionsFitTheTrayWithRoomForAFingerAndTheThingsStartApartOutsideIt) {
  const auto levels = MakePacking(Shipped());
  ASSERT_EQ(levels.size(), 70u);
  EXPECT_LT(levels.front().things.size(), levels.back().things.size());
  for (const auto& level : levels) {
    SCOPED_TRACE("packing level " + std::to_string(level.number));
    // Every box is a tidy-up worth doing, however early.
    EXPECT_GE(level.things.size(), 7u);
    const Box inside = Around(level.boxAt, level.inside);
    const Box tray = Around(level.boxAt, level.inside + glm::vec2(2 * kBoxWall));
    EXPECT_GE(tray.lo.x, -kPackingHalfWidth);
    EXPECT_LE(tray.hi.x, kPackingHalfWidth);
    EXPECT_GE(tray.lo.y - kBoxFace, -15.0f) << "the box's front face leaves the view";
    std::vector<Box> solved, starts;
    for (const auto& p : level.things) {
      const glm::vec2 size = Turned(p.thing.size, p.turn);
      solved.push_back(Around(p.solved, size));
      starts.push_back(Around(p.start, size));
      EXPECT_GE(solved.back().lo.x - inside.lo.x, kClearance - 1e-3f) << p.thing.name;
      EXPECT_GE(inside.hi.x - solved.back().hi.x, kClearance - 1e-3f) << p.thing.name;
      EXPECT_GE(solved.back().lo.y - inside.lo.y, kClearance - 1e-3f) << p.thing.name;
      EXPECT_GE(inside.hi.y - solved.back().hi.y, kClearance - 1e-3f) << p.thing.name;
      EXPECT_GT(Gap(starts.back(), tray), 0) << p.thing.name << " starts on the tray";
      // Within the view, on the table top.
      EXPECT_GE(starts.back().lo.x, -kPackingHalfWidth);
      EXPECT_LE(starts.back().hi.x, kPackingHalfWidth);
      EXPECT_LE(starts.back().hi.y, kPackingTableTop);
    }
    for (std::size_t i = 0; i < solved.size(); ++i)
      for (std::size_t j = i + 1; j < solved.size(); ++j) {
        EXPECT_GE(Gap(solved[i], solved[j]), kClearance - 1e-3f) << i << " and " << j << " touch in the solution";
        EXPECT_GT(Gap(starts[i], starts[j]), 0) << i << " and " << j << " start on each other";
      }
  }
}

TEST(BoxLevelsTest, StoragePlacesAreApartAndNoTwoThingsOfALevelAlike) {
  const auto levels = MakeStorage(Shipped());
  ASSERT_EQ(levels.size(), 70u);
  for (const auto& level : levels) {
    SCOPED_TRACE("storage level " + std::to_string(level.number));
    std::vector<Box> places;
    std::vector<std::string> names;
    EXPECT_GE(level.things.size(), 6u);
    // The cells with the frame round them: the crown above, the feet below.
    const Box cells = Around(level.boxAt, level.boxSize);
    const Box shelf{cells.lo - glm::vec2(kShelfSide, kShelfBottom), cells.hi + glm::vec2(kShelfSide, kShelfTop)};
    EXPECT_GE(shelf.lo.x, -20.0f * 1080 / 1920);
    EXPECT_LE(shelf.hi.x, 20.0f * 1080 / 1920);
    for (const auto& p : level.things) {
      places.push_back(Around(p.solved, p.thing.size * level.scale));
      names.push_back(p.thing.name);
      EXPECT_GT(Gap(Around(p.start, p.thing.size * level.scale), shelf), 0) << p.thing.name << " starts on the shelf";
    }
    for (std::size_t i = 0; i < places.size(); ++i)
      for (std::size_t j = i + 1; j < places.size(); ++j) EXPECT_GT(Gap(places[i], places[j]), 0) << i << ", " << j;
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
    EXPECT_LE(shelf.hi.y, 13.0f);  // below the top bar
  }
}

TEST(BoxLevelsTest, PairHeapsHoldExactPairsAndTheFirstOneTheGuidedEarrings) {
  const auto levels = MakePairs(Shipped());
  ASSERT_EQ(levels.size(), 100u);
  for (const auto& level : levels) {
    EXPECT_GE(level.things.size(), 10u) << "pair level " << level.number;
    std::map<std::string, int> count;
    for (const auto& p : level.things) {
      ++count[p.thing.name];
      // Whole in the view once the set-up has raised it by 3 units, and clear of the box above.
      const float c = std::abs(std::cos(p.turn * 0.0174533f)), n = std::abs(std::sin(p.turn * 0.0174533f));
      const glm::vec2 size = p.thing.size * kPairScale;
      const Box lies = Around(p.start + glm::vec2(0, 3), {size.x * c + size.y * n, size.x * n + size.y * c});
      EXPECT_GE(lies.lo.x, -20.0f * 1080 / 1920) << "pair level " << level.number << ": " << p.thing.name;
      EXPECT_LE(lies.hi.x, 20.0f * 1080 / 1920) << "pair level " << level.number << ": " << p.thing.name;
      EXPECT_GE(lies.lo.y, -20.0f) << "pair level " << level.number << ": " << p.thing.name;
      EXPECT_LE(lies.hi.y, kPairHeapTop + 1e-3f) << "pair level " << level.number << ": " << p.thing.name;
    }
    for (const auto& [name, n] : count) EXPECT_EQ(n, 2) << "pair level " << level.number << ": " << name;
  }
  ASSERT_GE(levels.front().things.size(), 6u);
  EXPECT_EQ(levels.front().things[4].thing.name, "Storage_erhuan_08");
  EXPECT_EQ(levels.front().things[5].thing.name, "Storage_erhuan_08");
}

// Every thing of the set is drawn in exactly the frame the levels are made with, and has a silhouette to be
// picked and to touch by.
TEST(BoxLevelsTest, EveryThingIsDrawnInItsFrameWithAnOutline) {
  std::ifstream in(std::string(VELMO_CONTENT_DIR) + "/minigames/items.sheet.json");
  ASSERT_TRUE(in);
  const auto sheet = nlohmann::json::parse(in);
  EXPECT_GE(Shipped().things.size(), 40u);
  for (const Thing& thing : Shipped().things) {
    SCOPED_TRACE(thing.id);
    ASSERT_TRUE(sheet["sprites"].contains(thing.id));
    const auto& sprite = sheet["sprites"][thing.id];
    EXPECT_EQ(sprite["name"], thing.name);
    EXPECT_NEAR(sprite["size"][0].get<float>(), thing.size.x, 0.02f);
    EXPECT_NEAR(sprite["size"][1].get<float>(), thing.size.y, 0.02f);
    EXPECT_FALSE(sprite.value("outline", nlohmann::json::array()).empty());
  }
}

}  // namespace
}  // namespace velmo::levelgen
