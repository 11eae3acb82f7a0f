// Layouts and rigs: templates, repeats, canonical references and the errors of broken ones.
#include "BakeFixture.h"

namespace velmo::test {
namespace {

// Tests write layouts and the files they name, bake, and compare the baked JSON or the error text
// exactly. The constructor puts a sheet and a template at the root, and a sheet, a rig and texts
// in salon/, so a layout in salon/ finds the first two by looking up through its folders. Room()
// bakes one layout and returns the result; other tests write their files and call Bake()
// themselves. Numbers written in YAML are expected as strings in the baked JSON.
class LayoutBakeTest : public BakeTest {
 protected:
  LayoutBakeTest() {
    Write("kit.svg",
          "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\">\n"
          "<g id=\"star\"><rect width=\"9\" height=\"9\"/></g>\n"
          "<g id=\"brush1\"><rect width=\"9\" height=\"9\"/></g><g id=\"brush2\"><rect width=\"9\" height=\"9\"/></g>\n"
          "<g id=\"brush3\"><rect width=\"9\" height=\"9\"/></g>\n</svg>\n");
    Copy("dog.svg", "salon/dog.svg");
    Write("salon/dog.rigs.yaml", "dog:\n  parts:\n    body: dog#body\n  clips:\n    idle: {length: 1}\n");
    Write("salon/salon.texts.yaml", "ID_1: [Play, 开始]\nID_2: [Wash, 洗澡]\n");
    Write("kit.parts.yaml",
          "button:\n"
          "  params: {label: ID_1, icon: kit#star}\n"
          "  name: Button\n"
          "  Text: {text: $label, size: 40}\n"
          "  children:\n"
          "    - {name: Icon, sprite: $icon}\n");
  }
  // Bakes `salon/room.yaml` with this text and returns it baked, without sources.
  std::string Room(const std::string& text) {
    // Replaces the layout of the call before. A failed bake is recorded but does not stop the
    // test.
    Write("salon/room.yaml", text);
    EXPECT_TRUE(Bake()) << errors;
    return Baked("salon/room.json");
  }
};

// A range includes both ends, so 1..3 gives star1 to star3, and 2..1 counts down, giving step2
// before step1. An entry that is a map offers its keys as names: $at becomes the whole list [1,
// 0], and the brackets in $(id)x keep the x out of the name, giving ax. brush(1..3) becomes three
// references in place.
TEST_F(LayoutBakeTest, EachRepeatsListEntriesMapEntriesAndRanges) {
  EXPECT_EQ(Room("children:\n"
                 "  - {name: star$i, at: [$i, 0], each: 1..3}\n"
                 "  - {name: $(id)x, at: $at, each: [{id: a, at: [1, 0]}, {id: b, at: [2, 0]}]}\n"
                 "  - {name: n$i, each: [left, right]}\n"
                 "sprites: [kit#brush(1..3), kit#star]\n"
                 "clips:\n"
                 "  step$i: {each: 2..1, length: $i}\n"),
            R"({"children":[{"name":"star1","at":["1","0"]},{"name":"star2","at":["2","0"]},)"
            R"({"name":"star3","at":["3","0"]},{"name":"ax","at":["1","0"]},{"name":"bx","at":["2","0"]},)"
            R"({"name":"nleft"},{"name":"nright"}],)"
            R"("sprites":["kit#brush1","kit#brush2","kit#brush3","kit#star"],)"
            R"("clips":{"step2":{"length":"2"},"step1":{"length":"1"}}})");
}

TEST_F(LayoutBakeTest, UseStartsFromATemplateFilledWithItsParameters) {
  // A layout that uses this one takes over its name and order but not its address.
  Write("salon/base.yaml", "address: Base\nname: Base\norder: 3\nchildren: [{name: Floor}]\n");
  // The first button gets ID_2 for $label and keeps the default icon. Its Text is merged key by
  // key, so size becomes 50 and text stays; its name replaces the template's, and its children
  // come after Icon.
  EXPECT_EQ(Room("children:\n"
                 "  - use: kit.parts#button\n"
                 "    with: {label: ID_2}\n"
                 "    name: Play\n"
                 "    Text: {size: 50}\n"
                 "    children: [{name: Badge}]\n"
                 "  - use: kit.parts#button\n"
                 "  - {use: base, children: [{name: Rug}]}\n"),
            R"({"children":[{"name":"Play","Text":{"text":"ID_2","size":"50"},)"
            R"("children":[{"name":"Icon","sprite":"kit#star"},{"name":"Badge"}]},)"
            R"({"name":"Button","Text":{"text":"ID_1","size":"40"},"children":[{"name":"Icon","sprite":"kit#star"}]},)"
            R"({"name":"Base","order":"3","children":[{"name":"Floor"},{"name":"Rug"}]}]})");
  // What came from the template still names the template's file and line.
  const Doc baked = Doc::LoadJson((out / "salon/room.json").string());
  EXPECT_EQ(baked["children"][0]["children"][0].Where(), "content/kit.parts.yaml:6");
  EXPECT_EQ(baked["children"][0]["children"][1].Where(), "content/salon/room.yaml:6");
}

TEST_F(LayoutBakeTest, ReferencesBecomeCanonicalFromWhereverTheyAreNamed) {
  // From salon/deep, dog is found one folder up and salon/dog from the content root, and both come
  // out as salon/dog. What follows the = is kept as written.
  Write("salon/deep/room.yaml",
        "children:\n"
        "  - {sprite: dog#body, place: dog#neck}\n"
        "  - {sprite: dog#head=tougu}\n"
        "  - {rig: dog.rigs#dog, Rig: {play: idle}}\n"
        "  - {sprite: salon/dog#tail, label: ID_1}\n");
  ASSERT_TRUE(Bake()) << errors;
  EXPECT_EQ(Baked("salon/deep/room.json"),
            R"({"children":[{"sprite":"salon/dog#body","place":"salon/dog#neck"},{"sprite":"salon/dog#head=tougu"},)"
            R"({"rig":"salon/dog.rigs#dog","Rig":{"play":"idle"}},{"sprite":"salon/dog#tail","label":"ID_1"}]})");
  EXPECT_EQ(Baked("salon/dog.rigs.json"),
            R"({"dog":{"parts":{"body":"salon/dog#body"},"clips":{"idle":{"length":"1"}}}})");
}

TEST_F(LayoutBakeTest, BrokenReferencesFailWithFileAndLine) {
  // The file lies there in the other cases too, and their errors do not mention it: the loop fails
  // only where a layout uses it.
  Write("salon/loop.parts.yaml", "a:\n  use: loop.parts#a\n");
  struct Case {
    const char* line;
    const char* error;
  };
  const Case cases[] = {
      {"sprite: nope#a", "'nope#a': no file 'nope' (.svg, .yaml or .json) beside content/salon/room.yaml or above it"},
      {"sprite: ../kit#star",
       "'../kit#star': no file '../kit' (.svg, .yaml or .json) beside content/salon/room.yaml or above it"},
      {"sprite: dog#nose", "'dog#nose': no 'nose' in content/salon/dog.svg"},
      {"place: dog#chin", "'dog#chin': no 'chin' in content/salon/dog.svg"},
      {"rig: dog.rigs#cat", "'dog.rigs#cat': no 'cat' in content/salon/dog.rigs.yaml"},
      {"label: ID_99", "text 'ID_99' is in no texts file"},
      {"Rig: {play: run}\nrig: dog.rigs#dog", "no clip 'run' in salon/dog.rigs#dog"},
      {"label: $nothing", "'$nothing' is not filled in"},
      {"children: [{use: kit.parts#button, with: {colour: red}}]", "'kit.parts#button' has no parameter 'colour'"},
      {"use: kit.parts#knob", "'kit.parts#knob': no 'knob' in content/kit.parts.yaml"},
      {"use: loop.parts#a", "'loop.parts#a' uses itself"},
      {"sprites: [kit#brush(1..2000000000)]", "the range 1..2000000000 is longer than 100000"},
      {"children: [{each: 1..99999999999}]", "'99999999999' is not a whole number"},
  };
  for (const Case& c : cases) {
    Write("salon/room.yaml", std::string("name: Room\n") + c.line + "\n");
    EXPECT_FALSE(Bake()) << c.line;
    const std::string where = std::string(c.line).starts_with("use: loop") ? "content/salon/loop.parts.yaml:2: "
                                                                           : "content/salon/room.yaml:2: ";
    EXPECT_EQ(errors, where + c.error + "\n") << c.line;
  }
}

TEST_F(LayoutBakeTest, TextsMergeIntoOneTableAndAnIdGivenTwiceFails) {
  Write("home/home.texts.yaml", "ID_3: [Home, 主页]\n");
  ASSERT_TRUE(Bake()) << errors;
  EXPECT_EQ(Baked("texts.json"), R"({"ID_1":["Play","开始"],"ID_2":["Wash","洗澡"],"ID_3":["Home","主页"]})");
  // The home file counts as first, though it was written after the salon's, so the error points at
  // the salon's ID_2.
  Write("home/home.texts.yaml", "ID_3: [Home, 主页]\nID_2: [Bath, 洗澡]\n");
  EXPECT_FALSE(Bake());
  EXPECT_EQ(errors,
            "content/salon/salon.texts.yaml:2: text 'ID_2' is given twice; also at content/home/home.texts.yaml:2\n");
}

TEST_F(LayoutBakeTest, AddressesMapToBakedFiles) {
  // Without an address of its own, it gets its path less the extension, salon/room.
  Write("salon/room.yaml", "name: Room\n");
  Write("ui/home.yaml", "address: UI/HomeNewUI\nname: Home\n");
  Write("game.addresses.yaml", "icons: [kit#brush(1..2)]\nDog/Head: salon/dog#head\nRoom2: salon/room\n");
  Write("settings.json", "{\"volume\": 0.5}\n");
  ASSERT_TRUE(Bake()) << errors;
  // Room2 is a second address for the room, while ui/home.yaml has just the one it states. Upper
  // case sorts before lower, which puts icons after UI.
  EXPECT_EQ(Baked("addresses.json"),
            R"({"Dog/Head":"salon/dog.sheet.json#head","Room2":"salon/room.json","UI/HomeNewUI":"ui/home.json",)"
            R"("icons":["kit.sheet.json#brush1","kit.sheet.json#brush2"],"salon/room":"salon/room.json"})");
  // A JSON source comes out byte for byte, so 0.5 stays a number.
  EXPECT_EQ(Read("settings.json"), "{\"volume\": 0.5}\n");

  Write("more.addresses.yaml", "UI/HomeNewUI: kit#star\n");
  EXPECT_FALSE(Bake());
  EXPECT_EQ(errors,
            "content/more.addresses.yaml:1: address 'UI/HomeNewUI' is given twice; also at content/ui/home.yaml:1\n");
}

TEST_F(LayoutBakeTest, TwoSourcesBakedIntoOneFileFail) {
  Write("salon/room.yaml", "name: Room\n");
  Write("salon/room.json", "{}\n");
  EXPECT_FALSE(Bake());
  EXPECT_EQ(errors, "content/salon/room.yaml: bakes into salon/room.json, as content/salon/room.json does\n");
}

}  // namespace
}  // namespace velmo::test
