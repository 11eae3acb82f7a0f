// Baked sheets read back: sprite fields, texture coordinates, markers, and what a damaged file reports.
#include <gtest/gtest.h>

#include "engine/assets/Doc.h"
#include "engine/assets/SheetData.h"

namespace velmo {
namespace {

// `tail` stands before `head` so that a reader which sorted its ids would be caught. `head` leaves
// out density, slice and outline, which makes it the case for defaults, and its one cover part has
// no size.
constexpr const char* kSheet = R"({"density":0.5,"pages":[{"file":"dog.page0.vpage","size":[200,100]}],
  "sprites":{"tail":{"name":"2_tail","page":0,"rect":[50,20,100,40],"size":[2,0.8],"pivot":[1,0.4],
                     "drawnAt":[1.3,1.7],"slice":[0.1,0.2,0.3,0.4],"outline":[[[0,0],[1,0],[1,1]]]},
             "head":{"name":"head","page":0,"rect":[0,0,10,10],"size":[0.2,0.2],"pivot":[0.1,0.1],"drawnAt":[0,2],
                     "cover":[[0,0,0,0]]}},
  "markers":{"neck":{"kind":"point","at":[-0.8,2],"radius":0.1},"tub":{"kind":"box","at":[0,0.5],"size":[4,1]}}})";

TEST(SheetDataTest, ReadsSpritesInOrderWithTheirTextureCoordinates) {
  const SheetData sheet = SheetData::Parse(kSheet, "dog.sheet.json");
  ASSERT_EQ(sheet.sprites.size(), 2u);
  EXPECT_EQ(sheet.sprites[0].id, "tail");  // as drawn, not sorted
  const SheetSprite& tail = sheet.sprites[0];
  EXPECT_EQ(tail.sprite.name, "2_tail");
  // The rect is x, y, width, height in pixels; the result is left, top, right, bottom as parts of
  // the 200 by 100 page. So 50/200 = 0.25, 20/100 = 0.2, (50+100)/200 = 0.75 and (20+40)/100 =
  // 0.6.
  EXPECT_EQ(tail.sprite.uv, glm::vec4(0.25f, 0.2f, 0.75f, 0.6f));  // top row first
  EXPECT_EQ(tail.sprite.size, glm::vec2(2, 0.8f));
  EXPECT_EQ(tail.sprite.pivot, glm::vec2(1, 0.4f));
  EXPECT_EQ(tail.sprite.drawnAt, glm::vec2(1.3f, 1.7f));
  EXPECT_EQ(tail.sprite.slice, glm::vec4(0.1f, 0.2f, 0.3f, 0.4f));
  EXPECT_EQ(tail.outline.at(0).size(), 3u);
  EXPECT_FLOAT_EQ(sheet.FindSprite("head")->density, 0.5f);  // the sheet's, when the sprite gives none
  EXPECT_TRUE(tail.sprite.cover.empty());                    // drawn whole
  // One part of zero size is not the same as an empty list: the empty list means the whole sprite
  // is drawn, this one that nothing is.
  EXPECT_EQ(sheet.FindSprite("head")->sprite.cover, std::vector<glm::vec4>{glm::vec4(0)});  // clear all over
  EXPECT_EQ(sheet.FindSprite("nose"), nullptr);

  ASSERT_NE(FindMarker(sheet, "tub"), nullptr);
  EXPECT_EQ(FindMarker(sheet, "tub")->kind, SheetMarker::Kind::Box);
  EXPECT_EQ(FindMarker(sheet, "tub")->size, glm::vec2(4, 1));
  EXPECT_FLOAT_EQ(FindMarker(sheet, "neck")->radius, 0.1f);
  EXPECT_EQ(FindMarker(sheet, "chin"), nullptr);
}

// Each case pairs a text with the exact message expected, so a change of wording in the parser
// must be made here too. The last case puts a zero part beside a 4 by 4 one, which is refused
// although a zero part alone is accepted above.
TEST(SheetDataTest, ADamagedSheetFailsNamingItsFile) {
  const std::pair<const char*, const char*> cases[] = {
      {"{\"density\": 1", "dog.sheet.json: not a baked sheet"},
      {R"({"density":1,"pages":[],"sprites":{"a":{"name":"a","page":0}},"markers":{}})",
       "dog.sheet.json: sprite 'a' is on no page"},
      {R"({"density":1,"pages":[],"sprites":{},"markers":{"m":{"kind":"star"}}})",
       "dog.sheet.json: marker 'm' is of no known kind 'star'"},
      {R"({"density":1,"pages":[{"file":"p.png","size":[20,20]}],"sprites":{"a":{"name":"a","page":0,)"
       R"("rect":[0,0,20,20],"size":[1,1],"pivot":[0,0],"drawnAt":[0,0],"cover":[[0,0,4,4],[0,0,0,0]]}},"markers":{}})",
       "dog.sheet.json: sprite 'a' has a part outside its rectangle"},  // a part of no size beside others
  };
  for (const auto& [text, message] : cases) {
    try {
      (void)SheetData::Parse(text, "dog.sheet.json");
      // Unlike `FAIL`, this does not leave the test, so the remaining cases still run.
      ADD_FAILURE() << text;
    } catch (const DocError& e) {
      EXPECT_STREQ(e.what(), message);
    }
  }
  // A page given as text is a wrong type, not a missing page. It must still surface as a
  // `DocError`, not as another exception from beneath the parser.
  EXPECT_THROW(SheetData::Parse(R"({"density":1,"pages":[],"sprites":{"a":{"page":"x"}},"markers":{}})", "d"),
               DocError);
}

}  // namespace
}  // namespace velmo
