// Recipes: the layouts a generator makes are baked like written ones, with their addresses, and a recipe that
// names no known generator fails at its place.
#include <nlohmann/json.hpp>

#include "BakeFixture.h"
#include "Generate.h"

namespace velmo::test {
namespace {

// Two rooms, each naming a sprite of the sheet beside the recipe, so that references are resolved from there.
const bool registered = bake::AddGenerator("rooms for a test", [](const Doc& recipe) {
  std::vector<bake::GeneratedLayout> out;
  for (int i = 1; i <= recipe.Int("count", 0); ++i)
    out.push_back({"room/Room" + std::to_string(i), "address: Rooms/" + std::to_string(i) +
                                                        "\nname: Room\nchildren: [{name: Rug, sprite: dog#tail}]\n"});
  return out;
});

// A data file the game reads by its path, beside the recipe.
const bool registeredFiles = bake::AddGenerator("a data file for a test", [](const Doc& recipe) {
  return std::vector<bake::GeneratedLayout>{
      {"list", "{\"count\": " + std::to_string(recipe.Int("count", 0)) + "}\n", "Configs/list.json"}};
});

class GeneratedLayoutBakeTest : public BakeTest {
 protected:
  GeneratedLayoutBakeTest() { Copy("dog.svg", "salon/dog.svg"); }
};

TEST_F(GeneratedLayoutBakeTest, MadeLayoutsAreBakedWithTheirAddressesAndFollowTheRecipe) {
  Write("salon/rooms.levels.yaml", "generator: rooms for a test\ncount: 2\n");
  ASSERT_TRUE(Bake()) << errors;
  EXPECT_EQ(Baked("salon/rooms.levels/room/Room2.json"),
            R"({"address":"Rooms/2","name":"Room","children":[{"name":"Rug","sprite":"salon/dog#tail"}]})");
  const auto addresses = nlohmann::json::parse(Read("addresses.json"));
  EXPECT_EQ(addresses["Rooms/1"], "salon/rooms.levels/room/Room1.json");
  EXPECT_EQ(addresses["Rooms/2"], "salon/rooms.levels/room/Room2.json");

  // Fewer made: the one no longer made goes, and so does its address.
  Write("salon/rooms.levels.yaml", "generator: rooms for a test\ncount: 1\n");
  ASSERT_TRUE(Bake()) << errors;
  EXPECT_FALSE(std::filesystem::exists(out / "salon/rooms.levels/room/Room2.json"));
  EXPECT_FALSE(nlohmann::json::parse(Read("addresses.json")).contains("Rooms/2"));
}

TEST_F(GeneratedLayoutBakeTest, AMadeDataFileIsWrittenAsItStandsAndOutlivesTheFileItReplaces) {
  // Kept by hand at first, then made from the recipe: the made one stays once the hand-kept one is removed.
  Write("salon/Configs/list.json", "{\"count\": 1}\n");
  ASSERT_TRUE(Bake()) << errors;
  std::filesystem::remove(src / "salon/Configs/list.json");
  Write("salon/list.levels.yaml", "generator: a data file for a test\ncount: 2\n");
  ASSERT_TRUE(Bake()) << errors;
  EXPECT_EQ(Read("salon/Configs/list.json"), "{\"count\": 2}\n");
  ASSERT_TRUE(Bake()) << errors;
  EXPECT_EQ(Read("salon/Configs/list.json"), "{\"count\": 2}\n");
  // The recipe gone, its file goes.
  std::filesystem::remove(src / "salon/list.levels.yaml");
  ASSERT_TRUE(Bake()) << errors;
  EXPECT_FALSE(std::filesystem::exists(out / "salon/Configs/list.json"));
}

TEST_F(GeneratedLayoutBakeTest, AnUnknownGeneratorFailsAtItsPlace) {
  Write("salon/rooms.levels.yaml", "count: 1\ngenerator: nobody\n");
  EXPECT_FALSE(Bake());
  EXPECT_NE(errors.find("content/salon/rooms.levels.yaml:2"), std::string::npos) << errors;
  EXPECT_NE(errors.find("nobody"), std::string::npos) << errors;
}

}  // namespace
}  // namespace velmo::test
