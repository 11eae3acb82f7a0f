// Baking again skips what is up to date and redoes what changed, with everything that uses it.
#include <algorithm>

#include "BakeFixture.h"

namespace velmo::test {
namespace {

// Tests bake a small tree of sources, change it, bake again, and check which sources were baked
// and which outputs remain. The constructor links the files to one another in known ways, and
// Rebaked() runs a bake and returns the sources it baked. That bake also settles what was pending,
// so the steps of a test build on one another and cannot be reordered.
class IncrementalBakeTest : public BakeTest {
 protected:
  // room.yaml uses dog.svg and the button template, dog.rigs.yaml uses dog.svg, kit.svg includes
  // the paints, and other.yaml stands alone. The expected lists below follow from these links.
  IncrementalBakeTest() {
    Copy("dog.svg", "salon/dog.svg");
    Write("paints.defs.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><defs/></svg>\n");
    Write("kit.svg",
          "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\" data-include=\"paints.defs.svg\">\n"
          "<g id=\"star\"><rect width=\"9\" height=\"9\"/></g></svg>\n");
    Write("kit.parts.yaml", "button: {name: Button, sprite: kit#star}\n");
    Write("salon/room.yaml", "children: [{sprite: dog#body}, {use: kit.parts#button}]\n");
    Write("salon/dog.rigs.yaml", "dog: {parts: {body: dog#body}}\n");
    Write("other.yaml", "name: Other\n");
  }
  std::vector<std::string> Rebaked() {
    EXPECT_TRUE(Bake()) << errors;
    auto b = report.baked;
    // Sorted, so the expected lists do not depend on the order of baking.
    std::sort(b.begin(), b.end());
    return b;
  }
};

TEST_F(IncrementalBakeTest, RebakesOnlyWhatChangedAndWhatUsesIt) {
  EXPECT_EQ(Rebaked().size(), 8u);  // five files, the language table in both forms and the addresses
  EXPECT_EQ(Rebaked(), std::vector<std::string>{});

  Touch("salon/dog.svg");
  EXPECT_EQ(Rebaked(), (std::vector<std::string>{"content/salon/dog.rigs.yaml", "content/salon/dog.svg",
                                                 "content/salon/room.yaml"}));
  Touch("kit.parts.yaml");
  // The template file is not listed itself; the layout that uses it is.
  EXPECT_EQ(Rebaked(), std::vector<std::string>{"content/salon/room.yaml"});
  Touch("paints.defs.svg");
  // room.yaml reaches kit.svg through the button template, yet new paints do not bake it again.
  EXPECT_EQ(Rebaked(), std::vector<std::string>{"content/kit.svg"});

  // A lost output is baked again.
  std::filesystem::remove(out / "other.json");
  EXPECT_EQ(Rebaked(), std::vector<std::string>{"content/other.yaml"});
  EXPECT_EQ(Rebaked(), std::vector<std::string>{});
}

TEST_F(IncrementalBakeTest, WhatWasBakedFromARemovedFileGoesWithIt) {
  EXPECT_TRUE(Bake()) << errors;
  // Without this the checks for missing files below would pass even if nothing had been baked.
  ASSERT_TRUE(std::filesystem::exists(out / "salon/dog.page0.vpage"));
  std::filesystem::remove(src / "salon/dog.svg");
  std::filesystem::remove(src / "salon/dog.rigs.yaml");
  // The layout named dog#body, which would no longer resolve.
  Write("salon/room.yaml", "name: Room\n");
  EXPECT_TRUE(Bake()) << errors;
  EXPECT_FALSE(std::filesystem::exists(out / "salon/dog.page0.vpage"));
  EXPECT_FALSE(std::filesystem::exists(out / "salon/dog.sheet.json"));
  EXPECT_FALSE(std::filesystem::exists(out / "salon/dog.rigs.json"));
  EXPECT_TRUE(std::filesystem::exists(out / "salon/room.json"));
}

TEST_F(IncrementalBakeTest, ANearerFileOfTheSameNameTakesOverItsReferences) {
  Write("salon/room.yaml", "children: [{sprite: kit#star}, {use: kit.parts#button}]\n");
  EXPECT_TRUE(Bake()) << errors;
  EXPECT_EQ(Read("salon/room.json").find("salon/kit#star"), std::string::npos);
  Write("salon/kit.svg",
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\">\n"
        "<g id=\"star\"><rect width=\"5\" height=\"5\"/></g></svg>\n");
  // room.yaml was not edited: its kit#star now resolves to salon/kit.svg instead of the kit.svg
  // one folder up.
  EXPECT_EQ(Rebaked(), (std::vector<std::string>{"content/salon/kit.svg", "content/salon/room.yaml"}));
  // The template's own reference still counts from the template's folder.
  EXPECT_EQ(Baked("salon/room.json"),
            R"({"children":[{"sprite":"salon/kit#star"},{"name":"Button","sprite":"kit#star"}]})");
}

TEST_F(IncrementalBakeTest, DrawnFilesAreContentAndTheCommittedOneWins) {
  const std::string star = "<svg xmlns=\"http://www.w3.org/2000/svg\"><defs><g id=\"fill\"/></defs></svg>\n";
  // The copy in the content folder would win over the drawn one, so it goes first.
  std::filesystem::remove(src / "paints.defs.svg");
  Write("paints.defs.svg", star, true);
  Write("drawn.yaml", "name: Drawn\n", true);
  EXPECT_TRUE(Bake()) << errors;
  EXPECT_TRUE(std::filesystem::exists(out / "drawn.json"));
  EXPECT_EQ(Rebaked(), std::vector<std::string>{});

  // Drawing again bakes what includes it.
  const auto path = drawn / "paints.defs.svg";
  // The text stays the same; the later time alone counts as a change.
  std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(5));
  EXPECT_EQ(Rebaked(), std::vector<std::string>{"content/kit.svg"});

  // A file of the same name in the content folder is the one read.
  Write("drawn.yaml", "name: Committed\n");
  EXPECT_EQ(Rebaked(), std::vector<std::string>{"content/drawn.yaml"});
  EXPECT_EQ(Baked("drawn.json"), R"({"name":"Committed"})");
}

TEST_F(IncrementalBakeTest, AFailedFileStaysFailedUntilItIsMended) {
  EXPECT_TRUE(Bake()) << errors;
  Write("other.yaml", "sprite: kit#moon\n");
  EXPECT_FALSE(Bake());
  EXPECT_FALSE(Bake());  // never taken for up to date
  // Two bakes failed and the message stands here once: errors holds the last bake's alone.
  EXPECT_EQ(errors, "content/other.yaml:1: 'kit#moon': no 'moon' in content/kit.svg\n");
  // Mending what it names is enough.
  Write(
      "kit.svg",
      "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\">\n"
      "<g id=\"star\"><rect width=\"9\" height=\"9\"/></g><g id=\"moon\"><rect width=\"9\" height=\"9\"/></g></svg>\n");
  Touch("kit.svg");
  EXPECT_TRUE(Bake()) << errors;
  // other.yaml was not edited since it failed. It is looked up in the list because kit.svg and its
  // other users may be there too.
  EXPECT_NE(std::find(report.baked.begin(), report.baked.end(), "content/other.yaml"), report.baked.end());
}

}  // namespace
}  // namespace velmo::test
