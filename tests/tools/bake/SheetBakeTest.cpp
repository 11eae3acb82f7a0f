// Sheets: crops, pivots, places, markers, variants and hidden groups, as the game reads them back.
#include <algorithm>
#include <fstream>

#include "BakeFixture.h"
#include "Sheet.h"
#include "engine/assets/SheetData.h"
#include "engine/render/Bitmap.h"

namespace velmo::test {
namespace {

// Pages are lossy in colour, by a few levels at most on flat paint, and exact in alpha.
::testing::AssertionResult Near(glm::ivec4 got, glm::ivec4 want) {
  const glm::ivec4 d = glm::abs(got - want);
  if (d.w == 0 && std::max({d.x, d.y, d.z}) <= 3) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << got.x << ", " << got.y << ", " << got.z << ", " << got.w
                                       << "), want (" << want.x << ", " << want.y << ", " << want.z << ", " << want.w
                                       << ")";
}

class SheetBakeTest : public BakeTest {
 protected:
  // Every sprite lies inside its page, none on another, and no page is over the limit.
  static void ExpectPacked(const SheetData& sheet) {
    for (const auto& p : sheet.pages) EXPECT_LE(std::max(p.size.x, p.size.y), 4096);
    for (const auto& a : sheet.sprites) {
      const glm::ivec2 page = sheet.pages[a.page].size;
      EXPECT_TRUE(a.rect.x >= 0 && a.rect.y >= 0 && a.rect.x + a.rect.z <= page.x && a.rect.y + a.rect.w <= page.y)
          << a.id;
      for (const auto& b : sheet.sprites) {
        if (&a == &b || a.page != b.page) continue;
        const bool apart = a.rect.x + a.rect.z <= b.rect.x || b.rect.x + b.rect.z <= a.rect.x ||
                           a.rect.y + a.rect.w <= b.rect.y || b.rect.y + b.rect.w <= a.rect.y;
        EXPECT_TRUE(apart) << a.id << " and " << b.id;
      }
    }
  }

  // The colour of one pixel of a sprite, counted from its rect's top-left corner, straight.
  glm::ivec4 Pixel(const SheetData& sheet, const std::string& id, int x, int y) {
    const SheetSprite* s = sheet.FindSprite(id);
    EXPECT_NE(s, nullptr) << id;
    if (!s) return glm::ivec4(-1);
    std::ifstream in(out / "salon" / sheet.pages[s->page].file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::string error;
    const auto page = Bitmap::Decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, &error);
    EXPECT_TRUE(page) << error;
    if (!page) return glm::ivec4(-1);
    return glm::ivec4(page->At(s->rect.x + x, s->rect.y + y));
  }
};

TEST_F(SheetBakeTest, SpritesAreCroppedTightAndRememberWhereTheyWereDrawn) {
  Copy("dog.svg", "salon/dog.svg");
  ASSERT_TRUE(Bake()) << errors;
  const SheetData sheet = SheetData::Load((out / "salon/dog.sheet.json").string());
  EXPECT_FLOAT_EQ(sheet.density, 0.5f);

  struct Case {
    const char* id;
    const char* name;
    glm::ivec2 pixels;
    glm::vec2 size, pivot, drawnAt;
  };
  // Half a texture pixel per sheet unit, one pixel of margin around the drawn part; the origin is (200, 300).
  const Case cases[] = {
      {"body", "body", {102, 52}, {2.04f, 1.04f}, {1.02f, 0.52f}, {0, 1.5f}},     // pivot: the crop's middle
      {"head", "head", {42, 42}, {0.84f, 0.84f}, {0.62f, 0.42f}, {-0.8f, 2.2f}},  // data-pivot
      {"head@rose", "head@rose", {42, 42}, {0.84f, 0.84f}, {0.62f, 0.42f}, {-0.8f, 2.2f}},
      {"tail", "2_tail", {32, 12}, {0.64f, 0.24f}, {0.32f, 0.12f}, {1.3f, 1.7f}},  // hidden, data-name
      {"card", "card", {50, 25}, {1, 0.5f}, {0.5f, 0.25f}, {-1.5f, 2.75f}},        // data-frame: no margin
      {"spot", "spot", {22, 22}, {0.44f, 0.44f}, {0.22f, 0.22f}, {0.5f, -2.5f}},   // folder's own origin
  };
  ASSERT_EQ(sheet.sprites.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const SheetSprite& s = sheet.sprites[i];  // back to front, as drawn
    SCOPED_TRACE(c.id);
    EXPECT_EQ(s.id, c.id);
    EXPECT_EQ(s.sprite.name, c.name);
    EXPECT_EQ(glm::ivec2(s.rect.z, s.rect.w), c.pixels);
    for (int k = 0; k < 2; ++k) {
      EXPECT_NEAR(s.sprite.size[k], c.size[k], 1e-4);
      EXPECT_NEAR(s.sprite.pivot[k], c.pivot[k], 1e-4);
      EXPECT_NEAR(s.sprite.drawnAt[k], c.drawnAt[k], 1e-4);
    }
    const glm::vec2 page = sheet.pages[s.page].size;
    EXPECT_NEAR(s.sprite.uv.z - s.sprite.uv.x, s.rect.z / page.x, 1e-6);
    EXPECT_NEAR(s.sprite.uv.y, s.rect.y / page.y, 1e-6);
  }
  EXPECT_EQ(sheet.FindSprite("card")->sprite.slice, glm::vec4(0.1f));
  ExpectPacked(sheet);
}

TEST_F(SheetBakeTest, SpritesThatFillAPageGoOnTheNext) {
  // No two of these fit side by side or one above the other within 4096 pixels.
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 2100 2100\">\n";
  for (int i = 0; i < 3; ++i)
    svg += "<g id=\"s" + std::to_string(i) +
           "\" data-frame=\"0 0 2100 2100\"><rect width=\"2100\" height=\"2100\" fill=\"#F5B83D\"/></g>\n";
  Write("big.svg", svg + "<g id=\"small\"><rect width=\"100\" height=\"100\"/></g>\n</svg>\n");
  ASSERT_TRUE(Bake()) << errors;
  const SheetData sheet = SheetData::Load((out / "big.sheet.json").string());
  EXPECT_EQ(sheet.pages.size(), 3u);  // the small one beside a big one
  ExpectPacked(sheet);
  // Baked again with fewer, it leaves no page of the old bake behind.
  Write("big.svg",
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 9 9\"><g id=\"s\"><rect width=\"9\" "
        "height=\"9\"/></g></svg>\n");
  Touch("big.svg");
  ASSERT_TRUE(Bake()) << errors;
  EXPECT_TRUE(std::filesystem::exists(out / "big.page0.vpage"));
  EXPECT_FALSE(std::filesystem::exists(out / "big.page1.vpage"));
  EXPECT_FALSE(std::filesystem::exists(out / "big.page2.vpage"));
}

TEST_F(SheetBakeTest, MarkersAreWorldUnitsFromTheirOrigin) {
  Copy("dog.svg", "salon/dog.svg");
  ASSERT_TRUE(Bake()) << errors;
  const SheetData sheet = SheetData::Load((out / "salon/dog.sheet.json").string());
  const SheetMarker* neck = FindMarker(sheet, "neck");
  ASSERT_NE(neck, nullptr);
  EXPECT_EQ(neck->kind, SheetMarker::Kind::Point);
  EXPECT_NEAR(neck->at.x, -0.8f, 1e-5);
  EXPECT_NEAR(neck->at.y, 2.0f, 1e-5);
  EXPECT_NEAR(neck->radius, 0.1f, 1e-5);
  const SheetMarker* tub = FindMarker(sheet, "tub");
  ASSERT_NE(tub, nullptr);
  EXPECT_EQ(tub->kind, SheetMarker::Kind::Box);
  EXPECT_EQ(tub->at, glm::vec2(0, 0.5f));
  EXPECT_EQ(tub->size, glm::vec2(4, 1));
  const SheetMarker* zone = FindMarker(sheet, "zone");
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ(zone->points, (std::vector<glm::vec2>{{-2, 3}, {-1, 3}, {-1, 2}}));
  const SheetMarker* spot = FindMarker(sheet, "spot-mark");  // in a folder whose origin is (0, 0)
  ASSERT_NE(spot, nullptr);
  EXPECT_NEAR(spot->at.x, 0.5f, 1e-5);
  EXPECT_NEAR(spot->at.y, -2.5f, 1e-5);
  EXPECT_EQ(FindMarker(sheet, "body"), nullptr);
}

TEST_F(SheetBakeTest, MarkersTransformedByTheirGroupsCountInSheetUnits) {
  Write("s.svg",
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 200 200\" data-origin=\"0 200\">\n"
        "<g id=\"a\"><rect width=\"10\" height=\"10\"/></g>\n"
        "<g id=\"markers\" transform=\"translate(100 0)\"><g transform=\"scale(2)\">"
        "<circle id=\"p\" cx=\"10\" cy=\"50\" r=\"5\"/></g></g>\n</svg>\n");
  ASSERT_TRUE(Bake()) << errors;
  const SheetData sheet = SheetData::Load((out / "s.sheet.json").string());
  const SheetMarker* p = FindMarker(sheet, "p");
  ASSERT_NE(p, nullptr);
  EXPECT_NEAR(p->at.x, 1.2f, 1e-5);  // 100 + 2 * 10
  EXPECT_NEAR(p->at.y, 1.0f, 1e-5);  // 200 - 2 * 50
  EXPECT_NEAR(p->radius, 0.1f, 1e-5);
}

TEST_F(SheetBakeTest, VariantsRecolourAndHiddenGroupsAreBakedWithStraightAlpha) {
  Copy("dog.svg", "salon/dog.svg");
  ASSERT_TRUE(Bake()) << errors;
  const SheetData sheet = SheetData::Load((out / "salon/dog.sheet.json").string());
  EXPECT_TRUE(Near(Pixel(sheet, "head", 21, 21), glm::ivec4(0xF0, 0xA8, 0x62, 255)));
  EXPECT_TRUE(Near(Pixel(sheet, "head@rose", 21, 21), glm::ivec4(0xF2, 0x78, 0x9F, 255)));
  EXPECT_TRUE(Near(Pixel(sheet, "tail", 16, 6), glm::ivec4(0x88, 0x44, 0x33, 255)));
  // The margin is clear.
  EXPECT_EQ(Pixel(sheet, "tail", 0, 6).w, 0);
  // The markers of the sheet are drawn in no sprite: the body's crop stops at its own rect.
  EXPECT_EQ(Pixel(sheet, "body", 51, 51).w, 0);
}

TEST_F(SheetBakeTest, PreviewLeavesMarkersOutAndShowsWhatItIsAsked) {
  Copy("dog.svg", "salon/dog.svg");
  const bake::ContentTree tree(src);
  const bake::SheetSource sheet = bake::ReadSheet(tree, "salon/dog.svg");
  auto alpha = [](const bake::Image& img, int x, int y) { return img.rgba[(std::size_t(y) * img.width + x) * 4 + 3]; };
  const bake::Image plain = bake::RenderPreview(sheet, {}, {});
  EXPECT_EQ(plain.width, 200);
  EXPECT_EQ(alpha(plain, 100, 125), 0);  // inside the marker box "tub" only
  EXPECT_EQ(alpha(plain, 165, 65), 0);   // the hidden tail
  EXPECT_EQ(alpha(plain, 100, 75), 255);
  const bake::Image shown = bake::RenderPreview(sheet, {"tail", "spot"}, {"body"});
  EXPECT_EQ(alpha(shown, 165, 65), 255);
  EXPECT_EQ(alpha(shown, 25, 125), 255);  // in a hidden folder
  EXPECT_EQ(alpha(shown, 100, 75), 0);
}

TEST_F(SheetBakeTest, OutlinesFollowTheSilhouette) {
  Copy("dog.svg", "salon/dog.svg");
  ASSERT_TRUE(Bake()) << errors;
  const SheetData sheet = SheetData::Load((out / "salon/dog.sheet.json").string());
  // About the pivot: the tail is 0.6 by 0.2 units.
  const auto& tail = sheet.FindSprite("tail")->outline;
  ASSERT_EQ(tail.size(), 1u);
  ASSERT_EQ(tail[0].size(), 4u);
  for (glm::vec2 p : tail[0]) {
    EXPECT_NEAR(std::abs(p.x), 0.3f, 1e-4);
    EXPECT_NEAR(std::abs(p.y), 0.1f, 1e-4);
  }

  // An L with a hole, and a separate block: two outer rings, corners only, the hole left out.
  bake::Image img{12, 8, std::vector<std::uint8_t>(12 * 8 * 4, 0)};
  auto fill = [&](int x0, int y0, int x1, int y1, std::uint8_t a) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) img.rgba[(y * 12 + x) * 4 + 3] = a;
  };
  fill(0, 0, 2, 8, 255);
  fill(0, 6, 6, 8, 255);
  fill(8, 0, 12, 4, 200);
  fill(9, 1, 11, 3, 100);  // under half covered: a hole
  const auto rings = bake::TraceOutline(img, 0.5f);
  ASSERT_EQ(rings.size(), 2u);
  std::vector<std::size_t> corners{rings[0].size(), rings[1].size()};
  std::sort(corners.begin(), corners.end());
  EXPECT_EQ(corners, (std::vector<std::size_t>{4, 6}));
}

TEST_F(SheetBakeTest, IncludedDefsPaintTheSheet) {
  Write("paints.defs.svg",
        "<svg xmlns=\"http://www.w3.org/2000/svg\"><defs><linearGradient id=\"mint\"><stop stop-color=\"#3FB5A3\"/>"
        "</linearGradient></defs><style>.soft { opacity: 1; }</style></svg>\n");
  Write("salon/s.svg",
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\" data-include=\"paints.defs.svg\">\n"
        "<g id=\"a\"><rect class=\"soft\" x=\"10\" y=\"10\" width=\"20\" height=\"20\" fill=\"url(#mint)\"/></g>\n"
        "</svg>\n");
  ASSERT_TRUE(Bake()) << errors;
  const SheetData sheet = SheetData::Load((out / "salon/s.sheet.json").string());
  EXPECT_TRUE(Near(Pixel(sheet, "a", 10, 10), glm::ivec4(0x3F, 0xB5, 0xA3, 255)));
}

// A large page is lossy unless its sheet asks: a thin red line on green loses its colour in lossy pages.
TEST_F(SheetBakeTest, ALosslessSheetKeepsEveryColourOfALargePage) {
  for (const bool lossless : {true, false}) {
    SCOPED_TRACE(lossless);
    Write("salon/flat.svg", std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 700 600\"") +
                                (lossless ? " data-lossless=\"\"" : "") +
                                ">\n<g id=\"field\" data-frame=\"0 0 700 600\"><rect width=\"700\" height=\"600\" "
                                "fill=\"#00A000\"/><rect x=\"100\" y=\"300\" width=\"500\" height=\"1\" "
                                "fill=\"#FF0000\"/></g>\n</svg>\n");
    Touch("salon/flat.svg");
    ASSERT_TRUE(Bake()) << errors;
    const SheetData sheet = SheetData::Load((out / "salon/flat.sheet.json").string());
    EXPECT_EQ(Pixel(sheet, "field", 300, 300) == glm::ivec4(255, 0, 0, 255), lossless);
    EXPECT_TRUE(Near(Pixel(sheet, "field", 300, 100), glm::ivec4(0, 0xA0, 0, 255)));
  }
}

// A screen shows a room's card from a small sheet of its own: the card is drawn with the room's paints and
// density, the room's pages leave it out, and an edit to the room draws the card again.
TEST_F(SheetBakeTest, ASpriteTakenFromAnotherSheetIsDrawnOnlyWhereItIsTaken) {
  Write("paints.defs.svg",
        "<svg xmlns=\"http://www.w3.org/2000/svg\"><defs><linearGradient id=\"mint\"><stop stop-color=\"#3FB5A3\"/>"
        "</linearGradient></defs></svg>\n");
  const auto room = [&](const char* colour) {
    Write("salon/room.svg",
          "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 400 100\" data-include=\"paints.defs.svg\">\n"
          "<g id=\"wall\"><rect width=\"300\" height=\"100\" fill=\"" +
              std::string(colour) +
              "\"/></g>\n"
              "<g id=\"card\" data-density=\"0.5\" data-apart=\"\"><use href=\"#wall\"/>"
              "<rect x=\"300\" width=\"100\" height=\"100\" fill=\"url(#mint)\"/></g>\n</svg>\n");
  };
  room("#FF0000");
  Write("salon/cards.svg",
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\">\n"
        "<g id=\"room\" data-from=\"room#card\"/>\n</svg>\n");
  ASSERT_TRUE(Bake()) << errors;
  const SheetData cards = SheetData::Load((out / "salon/cards.sheet.json").string());
  const SheetSprite* card = cards.FindSprite("room");
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(glm::ivec2(card->rect.z, card->rect.w), glm::ivec2(202, 52));  // 400x100 at half density, and margins
  EXPECT_TRUE(Near(Pixel(cards, "room", 10, 10), glm::ivec4(255, 0, 0, 255)));
  EXPECT_TRUE(Near(Pixel(cards, "room", 180, 10), glm::ivec4(0x3F, 0xB5, 0xA3, 255)));
  const SheetData own = SheetData::Load((out / "salon/room.sheet.json").string());
  EXPECT_EQ(own.FindSprite("card"), nullptr);
  EXPECT_NE(own.FindSprite("wall"), nullptr);

  room("#0000FF");
  Touch("salon/room.svg");
  ASSERT_TRUE(Bake()) << errors;
  EXPECT_TRUE(Near(Pixel(SheetData::Load((out / "salon/cards.sheet.json").string()), "room", 10, 10),
                   glm::ivec4(0, 0, 255, 255)));

  // Only the sheet that takes it names it.
  Write("salon/list.yaml", "children: [{sprite: room#card}]\n");
  EXPECT_FALSE(Bake());
  EXPECT_NE(errors.find("no 'card' in content/salon/room.svg"), std::string::npos) << errors;
}

TEST_F(SheetBakeTest, SheetErrorsNameFileAndLine) {
  Write("../outside.defs.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
  struct Case {
    const char* body;
    const char* error;
  };
  const Case cases[] = {
      {"<g id=\"big\" data-density=\"10\"><rect width=\"500\" height=\"10\"/></g>",
       "content/s.svg:2: 'big' is 5002x102 pixels; no sprite may exceed 4096 a side (lower its data-density)"},
      {"<g id=\"far\" data-density=\"1e9\"><rect width=\"1\" height=\"1\"/></g>",
       "content/s.svg:2: 'far' is larger than 4096 pixels a side"},
      {"<g id=\"blank\"><rect width=\"0\" height=\"10\"/></g>", "content/s.svg:2: 'blank' draws nothing"},
      {"<g id=\"a\" data-variants=\"plum\"><rect width=\"10\" height=\"10\"/></g>",
       "content/s.svg:2: variant 'plum' has no <style data-variant=\"plum\">"},
      {"<g id=\"a\"><rect width=\"9\" height=\"9\"/></g>\n<g id=\"a\"><rect width=\"9\" height=\"9\"/></g>",
       "content/s.svg:3: 'a' is given twice"},
      {"<g id=\"markers\"><ellipse id=\"e\" rx=\"2\" ry=\"3\"/></g>",
       "content/s.svg:2: marker 'e' is a <ellipse>; markers are circles, rects and polygons"},
      {"<g id=\"a\" data-pivot=\"1\"><rect width=\"9\" height=\"9\"/></g>",
       "content/s.svg:2: data-pivot wants two numbers, \"x y\""},
      {"<g id=\"a\"><rect width=\"9\" height=\"9\"/>", "content/s.svg:3: </svg> closes <g>"},
      {"<g id=\"a\" data-from=\"nowhere#card\"/>",
       "content/s.svg:2: data-from: no sheet 'nowhere.svg' beside this one or above it"},
      {"<g id=\"a\" data-from=\"s#b\"/>\n<g id=\"b\"><rect width=\"9\" height=\"9\"/></g>",
       "content/s.svg:2: data-from: 's#b' is in this sheet"},
      {"<g id=\"a\" data-from=\"t#missing\"/>", "content/s.svg:2: data-from: no 'missing' drawn in content/t.svg"},
      {"<g id=\"a\"><rect width=\"9\" height=\"9\"/><use href=\"#gone\"/></g>",
       "content/s.svg:2: <use> of '#gone', which neither the sheet nor its includes define"},
  };
  Write("t.svg",
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\"><g id=\"b\"><rect width=\"9\" "
        "height=\"9\"/></g></svg>\n");
  for (const Case& c : cases) {
    Write("s.svg",
          std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 1000 100\">\n") + c.body + "\n</svg>\n");
    EXPECT_FALSE(Bake());
    EXPECT_EQ(errors, std::string(c.error) + "\n") << c.body;
  }
  // An include never reaches outside the content folder.
  Write("s.svg",
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\" data-include=\"../outside.defs.svg\">\n"
        "<g id=\"a\"><rect width=\"9\" height=\"9\"/></g></svg>\n");
  EXPECT_FALSE(Bake());
  EXPECT_EQ(errors, "content/s.svg:1: data-include: '../outside.defs.svg' is not found\n");
}

TEST_F(SheetBakeTest, HouseStyleSheetBakesEveryGroup) {
  Copy("puppy.svg", "puppy.svg");
  ASSERT_TRUE(Bake()) << errors;
  const SheetData sheet = SheetData::Load((out / "puppy.sheet.json").string());
  // Top-level groups, and the sprites of the two folders in place of the folders themselves.
  EXPECT_EQ(sheet.sprites.size(), 31u);
  EXPECT_EQ(sheet.FindSprite("wet"), nullptr);
  for (const char* id : {"background", "tail", "wet-head", "mat-3", "eyes-closed", "sparkles"}) {
    const SheetSprite* s = sheet.FindSprite(id);
    ASSERT_NE(s, nullptr) << id;
    EXPECT_GT(s->rect.z, 4) << id;
    EXPECT_GT(s->rect.w, 4) << id;
  }
  ExpectPacked(sheet);
}

TEST_F(SheetBakeTest, StatsWarnOfAFolderOverTheLevelBudget) {
  auto sheet = [&](const std::string& rel, int w, int h) {
    std::filesystem::create_directories((out / rel).parent_path());
    std::ofstream(out / rel) << R"({"density":1,"pages":[{"file":"x.png","size":[)" << w << "," << h
                             << R"(]}],"sprites":{},"markers":{}})";
  };
  sheet("care/level01/dog.sheet.json", 4000, 4000);
  sheet("care/level01/tools/kit.sheet.json", 2000, 1000);
  sheet("care/level02/cat.sheet.json", 1000, 1000);
  std::ostringstream text;
  EXPECT_TRUE(bake::PrintStats(out.string(), text));
  EXPECT_NE(text.str().find("18000000\tcare/level01/\n"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("19000000\tin all\n"), std::string::npos) << text.str();
  sheet("care/level01/room.sheet.json", 2000, 1001);
  text.str("");
  EXPECT_FALSE(bake::PrintStats(out.string(), text));
  EXPECT_NE(text.str().find("warning: care/level01/ holds 20002000 pixels"), std::string::npos) << text.str();
  EXPECT_EQ(text.str().find("warning: care/level02/"), std::string::npos) << text.str();
}

TEST(SheetCover, LeavesOutOnlyWhatIsClearAndWhatFilteringCannotReach) {
  // A 400 x 300 rectangle on a larger page, showing an L: a bar down its left and one along its bottom.
  bake::Image page{500, 400, std::vector<std::uint8_t>(500 * 400 * 4, 0)};
  const glm::ivec4 rect{30, 40, 400, 300};
  // Clear all over, it is one part of no size: drawn, it fills nothing.
  EXPECT_EQ(bake::CoverOf(page, rect), std::vector<glm::ivec4>{glm::ivec4(0)});
  const auto show = [&](int x, int y) {
    page.rgba[(static_cast<std::size_t>(rect.y + y) * page.width + rect.x + x) * 4 + 3] = 9;
  };
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 400; ++x)
      if (x < 37 || y >= 260) show(x, y);
  page.rgba[(static_cast<std::size_t>(rect.y) * page.width + rect.x + 400) * 4 + 3] = 255;  // beside it: not its own
  const auto parts = bake::CoverOf(page, rect);
  ASSERT_FALSE(parts.empty());
  std::size_t area = 0;
  for (const auto& p : parts) {
    EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.z <= 400 && p.w <= 300 && p.x < p.z && p.y < p.w);
    area += static_cast<std::size_t>(p.z - p.x) * (p.w - p.y);
  }
  EXPECT_LT(area, 400u * 300 / 2);
  const auto inside = [&](int x, int y) {
    return std::any_of(parts.begin(), parts.end(),
                       [&](const glm::ivec4& p) { return x >= p.x && x < p.z && y >= p.y && y < p.w; });
  };
  // Every texel that shows, and each one beside it, lies in a part.
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 400; ++x)
      if (x < 38 || y >= 259) ASSERT_TRUE(inside(x, y)) << x << ", " << y;

  // A rectangle that shows nearly everywhere is drawn whole, and so is a small one.
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 400; ++x) show(x, y);
  EXPECT_TRUE(bake::CoverOf(page, rect).empty());
  EXPECT_TRUE(bake::CoverOf(page, {0, 0, 100, 100}).empty());
}

}  // namespace
}  // namespace velmo::test
