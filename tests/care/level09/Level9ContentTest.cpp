// The colour level's baked content: every reference photo has the frame's size and enough different colours to
// be worth picking from, and the locked-gallery text has its place for the number.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <vector>

#include "care/level09/ColourNames.h"
#include "care/level09/Level9DataModel.h"
#include "care/level09/Level9Rules.h"
#include "engine/TempFolder.h"
#include "engine/render/Bitmap.h"

namespace velmo {
namespace {

// Checks level 9's baked photos, patterns, texts and scene layout against what the level's code
// expects of them. Each test parses its own documents through Read and shares no state with the
// others. The scene test flattens the node tree with Collect into a list of nodes with summed
// positions and inherited layers, then looks nodes up by name and measures distances between them.
// The list points into the parsed document, so that document has to stay alive and unchanged as
// long as the list is used.
nlohmann::json Read(const std::string& relative) {
  return nlohmann::json::parse(test::ReadFile(std::string(VELMO_CONTENT_DIR) + "/" + relative));
}

TEST(Level9ContentTest, EveryPhotoHasTheFramesSizeAndManyNamedColours) {
  const auto addresses = Read("addresses.json");
  const auto table =
      Logic::Level9::ReadColourTable(test::ReadFile(std::string(VELMO_CONTENT_DIR) + "/care/level09/ColorConfig.json"));
  int photos = 0;
  // An absent address is only skipped here; the count of 16 after the loop is what turns a gap
  // into a failure.
  for (int i = 0; i < 16; ++i) {
    const auto it = addresses.find("Photo/Level9_Photo_" + std::to_string(i));
    if (it == addresses.end()) continue;
    ++photos;
    const std::string ref = it->get<std::string>();
    const auto hash = ref.find('#');
    // A reference reads as sheet path, '#', sprite name. Without a '#', find gives npos, npos + 1
    // wraps to 0, and both halves become the whole string.
    const std::string sheetPath = ref.substr(0, hash), sprite = ref.substr(hash + 1);
    const auto sheet = Read(sheetPath);
    const auto& s = sheet["sprites"][sprite];
    EXPECT_FLOAT_EQ(s["size"][0].get<float>(), 10.0f) << sprite;
    EXPECT_FLOAT_EQ(s["size"][1].get<float>(), 7.5f) << sprite;
    // Adding 1 keeps the slash, since the page's file name is relative to the sheet's folder. For
    // a path without a slash npos + 1 is 0, which gives an empty folder.
    const std::string folder = sheetPath.substr(0, sheetPath.rfind('/') + 1);
    const std::string page = sheet["pages"][s["page"].get<int>()]["file"];
    const auto bitmap = Bitmap::Load(std::string(VELMO_CONTENT_DIR) + "/" + folder + page);
    ASSERT_TRUE(bitmap) << page;
    const int x0 = s["rect"][0], y0 = s["rect"][1], w = s["rect"][2], h = s["rect"][3];
    std::set<std::string> names;
    for (int gy = 0; gy < 24; ++gy)
      for (int gx = 0; gx < 32; ++gx) {
        // Samples the centres of a 32 by 24 grid, so no sample falls on the sprite's border where
        // neighbours on the page could bleed in. With w = 640, gx = 0 reads x0 + 10 and gx = 31
        // reads x0 + 630.
        const glm::u8vec4 c = bitmap->At(x0 + (gx * 2 + 1) * w / 64, y0 + (gy * 2 + 1) * h / 48);
        EXPECT_EQ(c.w, 255) << sprite << " has a hole at " << gx << "," << gy;
        // Bytes become 0 to 1 before the lookup, and the set keeps each name once, so its size is
        // the number of different named colours among the 768 samples.
        names.insert(Logic::Level9::GetColorName(table, glm::vec4(c) / 255.0f, "English"));
      }
    EXPECT_GE(names.size(), 10u) << sprite;
  }
  EXPECT_EQ(photos, 16);
}

TEST(Level9ContentTest, TwentyOnePatternsEachWithCardMasksAndFramesThatAgreeOnTheirSymmetry) {
  const auto addresses = Read("addresses.json");
  const auto& icons = addresses["Level9_Icon"];
  ASSERT_EQ(icons.size(), static_cast<std::size_t>(Logic::Level9::Level9DataModel::YanYingTotalCount));
  const auto sheet = Read("care/level09/patterns.sheet.json");
  const auto& sprites = sheet["sprites"];
  int asymmetric = 0;
  for (int i = 0; i < 21; ++i) {
    // The names carry two digits: 7 becomes "07" and 12 stays "12".
    const std::string ref = icons[i].get<std::string>(), n = (i < 10 ? "0" : "") + std::to_string(i);
    EXPECT_EQ(sprites[ref.substr(ref.find('#') + 1)]["name"], Logic::Level9::Level9DataModel::PatternIconName(i));
    const bool symmetric = sprites.contains("yanying_" + n);
    // Unequal booleans mean exactly one of the two masks exists; having both fails just as having
    // neither does.
    EXPECT_NE(symmetric, sprites.contains("yanying_y_" + n)) << "pattern " << i << " needs one kind of mask";
    EXPECT_TRUE(sprites.contains("kuang_" + n)) << i;
    if (symmetric) {
      EXPECT_TRUE(Logic::Level9::IsDuiCheng("yanying_" + n));
      continue;
    }
    ++asymmetric;
    EXPECT_FALSE(Logic::Level9::IsDuiCheng("yanying_y_" + n));
    // An asymmetric pattern needs its second mask before the sizes are compared below, so a
    // missing one ends the test here.
    ASSERT_TRUE(sprites.contains("yanying_z_" + n)) << i;
    EXPECT_TRUE(sprites.contains("kuang_z_" + n)) << i;
    EXPECT_EQ(sprites["yanying_y_" + n]["size"], sprites["yanying_z_" + n]["size"]) << "left and right of " << i;
  }
  EXPECT_GE(asymmetric, 1);
}

TEST(Level9ContentTest, TheLockedGalleryTextHasThePlaceForTheNumberInEveryLanguage) {
  const auto texts = Read("texts.json");
  ASSERT_TRUE(texts.contains("ID_73"));
  for (const auto& line : texts["ID_73"]) EXPECT_NE(line.get<std::string>().find('#'), std::string::npos) << line;
  for (const char* id : {"ID_56", "ID_57", "ID_58"}) EXPECT_TRUE(texts.contains(id)) << id;
}

// The scene's layout, as the level's code relies on it.
struct SceneNode {
  const nlohmann::json* doc = nullptr;
  glm::vec2 at{0};  // in the scene, unscaled nodes above it
  // Inherited from the nearest ancestor that names a layer, or 0 if none does.
  int layer = 0;
};

// Accepts a number written either as a JSON number or as a string, so "0.05" and 0.05 read alike.
// Text that does not start with a number makes stof throw.
float Num(const nlohmann::json& v) { return v.is_string() ? std::stof(v.get<std::string>()) : v.get<float>(); }

// Walks the tree parent first. A node's own offset is multiplied by the scales above it, while its
// own scale acts only on its children: under a parent with scale 2, a child at (3, 1) lands (6, 2)
// from that parent.
void Collect(const nlohmann::json& n, glm::vec2 parent, float scale, int layer, std::vector<SceneNode>& out) {
  glm::vec2 at = parent;
  if (n.contains("at")) at += glm::vec2(Num(n["at"][0]), Num(n["at"][1])) * scale;
  if (n.contains("layer")) layer = static_cast<int>(Num(n["layer"]));
  out.push_back({&n, at, layer});
  float inner = scale;
  // A scale given as an array is passed over, so the children keep the factor from above.
  if (n.contains("scale") && !n["scale"].is_array()) inner *= Num(n["scale"]);
  if (n.contains("children"))
    for (const auto& c : n["children"]) Collect(c, at, inner, layer, out);
}

// Returns the first match in parent-first order. The reference points into the list, so the list
// must not grow while it is held; a missing name throws, which fails the test at once.
const SceneNode& Named(const std::vector<SceneNode>& nodes, const std::string& name) {
  for (const auto& n : nodes)
    if ((*n.doc).value("name", "") == name) return n;
  throw std::runtime_error("no node " + name);
}

TEST(Level9ContentTest, TheSceneGivesTheCodeWhatItCountsOn) {
  const auto scene = Read("care/level09/Level9.json");
  std::vector<SceneNode> nodes;
  Collect(scene, glm::vec2(0), 1, 0, nodes);
  // Layer 12 holds the photo, the cells and the mixed colours' colliders, and no other collider.
  int colliders = 0;
  for (const auto& n : nodes) {
    if (!n.doc->contains("box")) continue;
    const std::string name = n.doc->value("name", "");
    const bool wanted = name == "Photo" || name.starts_with("XiSeDrawArea_") || name.starts_with("HunSeDrawArea_") ||
                        name.starts_with("HunSeFinishArea_");
    // Works both ways: a wanted collider on another layer fails, and so does a foreign collider on
    // layer 12.
    EXPECT_EQ(n.layer == 12, wanted) << name;
    colliders += wanted;
    // Flags are stored as strings in this document, so the comparison is with "false"; a node
    // without the key counts as active.
    if (name.starts_with("HunSeFinishArea_")) EXPECT_EQ(n.doc->value("active", "true"), "false") << name;
    // Stamps fast enough to paint by finger: the default half second is not.
    if (n.doc->contains("PrintDrawExt")) EXPECT_LE(Num((*n.doc)["PrintDrawExt"]["printInterval"]), 0.05f) << name;
  }
  EXPECT_EQ(colliders, 1 + 4 + 9 + 9);
  const auto& pen = *Named(nodes, "BrushPen").doc;
  EXPECT_EQ(pen["Level9::BrushPenDrag"]["IsAdsorption"], "true");
  EXPECT_EQ(pen["Level9::BrushPenDrag"]["IsCanDrag"], "true");
  const float penRadius = Num(pen["CircleCollider"]["radius"]);

  // The mixing demo's loop (radius 0.7 about cell 4, the pen's collider round it) reaches fewer than the five
  // counted cells, so it cannot finish the step for the player.
  const glm::vec2 centre = Named(nodes, "HunSeDrawArea_4").at;
  int reached = 0;
  for (const int i : {1, 3, 4, 5, 7}) {
    const auto& cell = Named(nodes, "HunSeDrawArea_" + std::to_string(i));
    const glm::vec2 half(Num((*cell.doc)["box"][0]) / 2, Num((*cell.doc)["box"][1]) / 2);
    // Distance from the loop's centre to the nearest point of the cell's box: what exceeds the
    // half size on each axis, or 0 inside it. A cell 2.8 to the side with half size 1.4 gives
    // (1.4, 0), so a pen radius of 0.7 or more would reach it. Cell 4 itself gives 0 and is
    // counted.
    const glm::vec2 d = glm::max(glm::abs(cell.at - centre) - half, glm::vec2(0));
    reached += glm::length(d) <= 0.7f + penRadius;
  }
  EXPECT_LT(reached, 5);
  // The white ground covers each mixing cell's 2.8-unit square.
  const auto sheet = Read("care/level09/level.sheet.json");
  const glm::vec2 ground(sheet["sprites"]["board"]["size"][0].get<float>(),
                         sheet["sprites"]["board"]["size"][1].get<float>());
  const glm::vec2 board = Named(nodes, "Board").at;
  for (int i = 0; i < 9; ++i) {
    // Half of 2.8 is added to the offset of the cell's centre, which gives the cell's farthest
    // edge from the board's middle on each axis.
    const glm::vec2 d = glm::abs(Named(nodes, "HunSeDrawArea_" + std::to_string(i)).at - board) + glm::vec2(1.4f);
    EXPECT_LE(d.x, ground.x / 2) << i;
    EXPECT_LE(d.y, ground.y / 2) << i;
  }
  // The picking demo's hand, moved by the pen's tip offset, stays on the photo.
  const auto& guide = Named(nodes, "GuideCanvas");
  const float units = Num((*guide.doc)["scale"]);
  const glm::vec2 photo = Named(nodes, "Photo").at;
  for (const float y : {300.0f, 500.0f}) {
    // Collect leaves a node's own scale out of its position, so the canvas point is multiplied by
    // the canvas scale here before it is added.
    const glm::vec2 tip = guide.at + glm::vec2(350, y) * units + glm::vec2(-2.7f, 2.7f);
    // 5 and 3.75 are half of the 10 by 7.5 photo size that the photo test requires.
    EXPECT_LE(std::abs(tip.x - photo.x), 5.0f) << y;
    EXPECT_LE(std::abs(tip.y - photo.y), 3.75f) << y;
  }
}

}  // namespace
}  // namespace velmo
