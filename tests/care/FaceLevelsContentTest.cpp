// What the face, brow and hair level and the skin care level take for granted in their baked content: the spots
// a tool is checked against lie where a tool can reach each one alone, clips last as long as the steps wait, the
// slots a step re-skins exist, and card names are safe as saved keys.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/ContentFixture.h"
#include "engine/rig/Rig.h"
#include "engine/rig/RigData.h"
#include "engine/scene/Node.h"

namespace velmo {
namespace {

class FaceLevelsContentTest : public test::ContentTest<> {
 protected:
  void SetUp() override { SkipUnlessBaked({"care/level05/girl#face", "care/level04/girl#face"}, "the face levels"); }

  glm::vec2 At(const std::string& ref) const {
    const SpritePtr s = library->FindSprite(ref);
    EXPECT_NE(s, nullptr) << ref;
    return s ? s->drawnAt : glm::vec2(0);
  }
  glm::vec2 Mark(const std::string& ref) const {
    const auto m = library->FindMarker(ref);
    EXPECT_TRUE(m.has_value()) << ref;
    return m ? m->at : glm::vec2(0);
  }
  std::shared_ptr<const RigData> RigOf(const std::string& ref) const {
    return std::static_pointer_cast<const RigData>(library->FindAsset(typeid(RigData), ref));
  }
  // Every pair more than `gap` apart, so that checks running side by side never fire for a neighbour.
  static void ExpectApart(const std::vector<glm::vec2>& points, float gap, const char* what) {
    for (std::size_t i = 0; i < points.size(); ++i)
      for (std::size_t j = i + 1; j < points.size(); ++j)
        EXPECT_GT(glm::distance(points[i], points[j]), gap) << what << " " << i + 1 << " and " << j + 1;
  }
  // The world point of a view point (x, y) of a 9:16 camera of `size` about `centre`.
  static glm::vec2 ViewPoint(glm::vec2 centre, float size, float x, float y) {
    return centre + glm::vec2(x * size * 9 / 16, y * size);
  }
};

TEST_F(FaceLevelsContentTest, SkinCareSpotsAreFourApartFromEachOtherAndFromThePapersRise) {
  std::vector<glm::vec2> oily;
  for (int i = 1; i <= 4; ++i) oily.push_back(Mark("care/level05/girl#oily-" + std::to_string(i)));
  EXPECT_FALSE(library->FindMarker("care/level05/girl#oily-5")) << "the oily layer has exactly four spots";
  ExpectApart(oily, 2, "oily spots");

  // The box rests at view point (0.4, -0.7) of size 14 on the nose shadow; a paper rises 5 above it.
  const glm::vec2 box = ViewPoint(At("care/level05/girl#nose-shadow"), 14, 0.4f, -0.7f);
  const SpritePtr paper = library->FindSprite("care/level05/tools#paper");
  ASSERT_NE(paper, nullptr);
  for (const glm::vec2 spot : oily) {
    const bool beside = std::abs(spot.x - box.x) > paper->size.x / 2 + 1;
    const bool above = spot.y - 1 > box.y + 5 + paper->size.y / 2;
    EXPECT_TRUE(beside || above) << "a rising paper passes the spot at " << spot.x << ", " << spot.y;
  }

  std::vector<glm::vec2> dabs;
  for (int k = 1; k <= 3; ++k) dabs.push_back(Mark("care/level05/girl#dab-spot-" + std::to_string(k)));
  ExpectApart(dabs, 2, "concealer markers");
  for (const char* colour : {"conceal-ivory", "conceal-beige", "conceal-sand"}) {
    for (int k = 1; k <= 3; ++k)
      EXPECT_LT(glm::distance(At("care/level05/girl#dab-" + std::to_string(k) + "@" + colour), dabs[k - 1]), 0.3f)
          << "dab " << k << " of " << colour << " lies on its marker";
    At(std::string("care/level05/girl#blend-right@") + colour);
    At(std::string("care/level05/girl#blend-left@") + colour);
  }
  for (const char* face : {"face", "face-even-1", "face-even-2"}) At(std::string("care/level05/girl#") + face);
}

TEST_F(FaceLevelsContentTest, PimplesLieApartOutOfTheNeedlesWayAndMarksCoverThem) {
  const glm::vec2 face = At("care/level04/girl#face");
  const glm::vec2 rest = ViewPoint(face, 13, 0.5f, -0.2f);
  std::vector<glm::vec2> pimples;
  for (int i = 1; i <= 3; ++i) {
    const std::string n = std::to_string(i);
    pimples.push_back(At("care/level04/girl#pimple-" + n));
    EXPECT_EQ(At("care/level04/girl#mark-" + n), pimples.back()) << "mark " << n;
    EXPECT_GT(glm::distance(pimples.back(), rest), 1) << "pimple " << n << " sets off the resting needle";
  }
  EXPECT_FALSE(library->FindSprite("care/level04/girl#pimple-4"));
  ExpectApart(pimples, 2, "pimples");

  // The applicator rests at view point (0, -0.45) of size 9 on the face and is checked within 3 of the strip spot.
  EXPECT_GT(glm::distance(ViewPoint(face, 9, 0, -0.45f), Mark("care/level04/girl#nose-strip-spot")), 3);
  for (int k = 1; k <= 3; ++k)
    EXPECT_EQ(At("care/level04/girl#nose-strip-" + std::to_string(k)), Mark("care/level04/girl#nose-strip-spot"));

  // A sheet mask snaps onto the face's point, so it must pivot where the face does; it rests 5.85 below it,
  // outside its check radius of 5.
  EXPECT_GT(glm::distance(ViewPoint(face, 13, 0, -0.45f), face), 5);
  for (const char* mask : {"cream-mask", "sheet-mask-1", "sheet-mask-2", "sheet-mask-3"})
    EXPECT_EQ(At(std::string("care/level04/girl#") + mask), face) << mask;
  const glm::vec2 lips = At("care/level04/girl#chapped-lips");
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(At("care/level04/girl#balm-" + std::to_string(k)), lips);
}

TEST_F(FaceLevelsContentTest, RigsHaveTheClipsAndSlotsTheStepsPlayAndReskin) {
  struct Case {
    const char* rig;
    std::vector<const char*> clips;
    std::vector<const char*> parts;
  };
  const std::vector<Case> cases = {
      {"care/level05/tools.rigs#blot-box", {"open"}, {}},
      {"care/level05/tools.rigs#blot-paper", {"action1"}, {}},
      {"care/level05/tools.rigs#roller", {"action1", "idle"}, {}},
      {"care/level05/tools.rigs#concealer", {"action1"}, {"zhexia1"}},
      {"care/level05/tools.rigs#rub-hands", {"action1"}, {}},
      {"care/level05/tools.rigs#compact", {"open"}, {}},
      {"care/level05/tools.rigs#contour-brush", {"action1", "idle"}, {}},
      {"care/level05/tools.rigs#nose-shadow-brush", {"action1"}, {"tip"}},
      {"care/level05/tools.rigs#highlight-brush", {"action1"}, {"tip"}},
      {"care/level05/tools.rigs#blush-box", {"open"}, {}},
      {"care/level05/tools.rigs#blush-brush", {"action1", "idle"}, {}},
      {"care/level05/tools.rigs#shadow-brush", {"action1", "idle"}, {}},
      {"care/level05/tools.rigs#lipstick", {"open", "action1", "idle"}, {}},
      {"care/level05/tools.rigs#lens-case", {"open", "action1"}, {}},
      {"care/level05/opening.rigs#ruchang", {"animation", "animation2"}, {}},
      {"care/level05/banner.rigs#leveltarget", {"animation"}, {}},
      {"care/level04/tools.rigs#shampoo", {"action1"}, {}},
      {"care/level04/tools.rigs#foam-brush", {"action1"}, {"xt2"}},
      {"care/level04/tools.rigs#shower", {"action1"}, {}},
      {"care/level04/tools.rigs#needle", {"action1"}, {}},
      {"care/level04/tools.rigs#extractor", {"action1"}, {}},
      {"care/level04/tools.rigs#pimple", {"2_baodou1", "3_baodou1"}, {"hint"}},
      {"care/level04/tools.rigs#nose-strip", {"action1"}, {"111", "b1"}},
      {"care/level04/tools.rigs#spoon", {"idle", "action1"}, {"2", "3"}},
      {"care/level04/tools.rigs#balm-box", {"open"}, {"5", "6"}},
      {"care/level04/tools.rigs#mask-jar", {"open", "action1", "idle"}, {}},
      {"care/level04/tools.rigs#trimmer", {"open", "action1", "idle"}, {}},
      {"care/level04/tools.rigs#brow-pencil", {"action1", "idle"}, {}},
      {"care/level04/opening.rigs#kaichang", {"animation1", "animation2"}, {"ClickCheck_Hand"}},
  };
  for (const auto& c : cases) {
    const auto rig = RigOf(c.rig);
    ASSERT_NE(rig, nullptr) << c.rig;
    for (const char* clip : c.clips) EXPECT_GE(rig->FindClip(clip), 0) << c.rig << " " << clip;
    for (const char* part : c.parts) EXPECT_GE(rig->FindPart(part), 0) << c.rig << " " << part;
  }

  // The level shows the girl again 2 s into the banner, and the brow wipe takes 2.3 s of the trimming pass.
  const auto banner = RigOf("care/level05/banner.rigs#leveltarget");
  EXPECT_GT(banner->clips[banner->FindClip("animation")].length, 2);
  const auto trimmer = RigOf("care/level04/tools.rigs#trimmer");
  EXPECT_GE(trimmer->clips[trimmer->FindClip("action1")].length, 2.3f);
}

// The nose brushes paint where their tips are, and only the clip moves them: each tip must pass over its layer.
TEST_F(FaceLevelsContentTest, NoseBrushTipsTraceTheirLayers) {
  struct Case {
    const char* rig;
    const char* layer;
    glm::vec2 standsAt;
  };
  const std::vector<Case> cases = {
      {"care/level05/tools.rigs#nose-shadow-brush", "care/level05/girl#nose-shadow", {3, 8}},
      {"care/level05/tools.rigs#highlight-brush", "care/level05/girl#nose-highlight",
       At("care/level05/girl#nose-highlight")},
  };
  for (const auto& c : cases) {
    const SpritePtr layer = library->FindSprite(c.layer);
    ASSERT_NE(layer, nullptr);
    const glm::vec2 low = layer->drawnAt - layer->pivot, high = low + layer->size;
    Node& tool = world().Create("Brush");
    tool.SetPosition(c.standsAt);
    Rig& rig = tool.Add<Rig>();
    rig.SetData(RigOf(c.rig));
    rig.Play(0, "action1");
    Node* tip = tool.FindDeep("tip");
    ASSERT_NE(tip, nullptr) << c.rig;
    int inside = 0, frames = 0;
    while (!rig.Playing(0).empty() && frames < 600) {
      Frames(1);
      const glm::vec2 p(tip->WorldPosition());
      inside += p.x >= low.x && p.x <= high.x && p.y >= low.y && p.y <= high.y;
      ++frames;
    }
    EXPECT_GT(inside, frames / 2) << c.rig << ": the tip is over its layer for most of the clip";
    tool.Destroy();
  }
}

TEST_F(FaceLevelsContentTest, CardsAreSafeSavedKeysInWorkableStrips) {
  std::ifstream in(std::string(VELMO_CONTENT_DIR) + "/addresses.json");
  ASSERT_TRUE(in) << "no addresses";
  const auto addresses = nlohmann::json::parse(in);
  for (const char* atlas : {"Level4_Icon", "Level5_Icon"}) {
    ASSERT_TRUE(addresses.contains(atlas)) << atlas;
    std::map<std::string, std::vector<std::string>> strips;  // by the name's middle part, in atlas order
    for (const auto& entry : addresses[atlas]) {
      std::string ref = entry.get<std::string>();
      ref.replace(ref.find(".sheet.json"), 11, "");
      const SpritePtr card = library->FindSprite(ref);
      ASSERT_NE(card, nullptr) << ref;
      const std::string& name = card->name;
      EXPECT_EQ(name.find("ty"), std::string::npos) << name << " would be re-sorted";
      EXPECT_EQ(name.find("sd"), std::string::npos) << name << " would be taken for a holiday card";
      const auto a = name.find('_'), b = name.rfind('_');
      ASSERT_NE(a, b) << name;
      strips[name.substr(a + 1, b - a - 1)].push_back(name);
    }
    for (const auto& [strip, cards] : strips) EXPECT_GE(cards.size(), 2u) << atlas << " " << strip;
    if (std::string(atlas) == "Level5_Icon") {
      EXPECT_GE(strips["heiyanquan"].size(), 4u) << "the massager is card 3 on";
      ASSERT_FALSE(strips["yifu"].empty());
      EXPECT_NE(strips["yifu"].front(), "5_yifu_3") << "a sign-in reward is never first";
      EXPECT_NE(std::find(strips["yifu"].begin(), strips["yifu"].end(), "5_yifu_3"), strips["yifu"].end());
    }
    for (const char* dressing : {"saihong", "yanying", "kouhong", "toufa", "yifu", "toushi"})
      EXPECT_GE(strips[dressing].size(), 4u) << atlas << " " << dressing;
  }
}

}  // namespace
}  // namespace velmo
