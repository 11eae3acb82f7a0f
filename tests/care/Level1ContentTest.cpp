// What the face care level takes for granted in its baked content: the girl's clips stop where the steps wait for
// the player and last as long as the needle's pops, the slots the steps hide are hers, spots checked side by side
// lie apart, and the holiday outfit stands last on its strip.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ContentFixture.h"
#include "engine/rig/RigData.h"

namespace velmo {
namespace {

class Level1ContentTest : public test::ContentTest<> {
 protected:
  void SetUp() override { SkipUnlessBaked({"care/level01/girl#face"}, "the face care level"); }
  std::shared_ptr<const RigData> RigOf(const std::string& ref) const {
    return std::static_pointer_cast<const RigData>(library->FindAsset(typeid(RigData), ref));
  }
  static std::vector<float> Stops(const Clip& clip) {
    std::vector<float> at;
    for (const auto& e : clip.events)
      if (e.name == "stop") at.push_back(e.time);
    return at;
  }
  glm::vec2 Mark(const std::string& ref) const {
    const auto m = library->FindMarker(ref);
    EXPECT_TRUE(m.has_value()) << ref;
    return m ? m->at : glm::vec2(0);
  }
};

TEST_F(Level1ContentTest, HerClipsStopWhereTheStepsWaitAndHaveTheSlotsTheyHide) {
  const auto girl = RigOf("care/level01/girl.rigs#girl");
  ASSERT_NE(girl, nullptr);
  const struct {
    const char* clip;
    std::size_t stops;
  } clips[] = {{"0_kaichang", 0},       {"1_ruchang", 0},        {"2_zhaimeitong", 3},    {"4_shufa", 0},
               {"5_jubuxiezhuang2", 0}, {"5_jubuxiezhuang3", 0}, {"5_jubuxiezhuang4", 0}, {"6_quanlianxiezhuang", 1},
               {"7_refuxiababizi2", 0}, {"7_refuxiababizi3", 0}, {"8_mianbuqudou", 1},    {"9_fenciqingli", 1},
               {"10_jieshudaiji", 0},   {"12_kaichangdaiji1", 0}};
  for (const auto& c : clips) {
    const int i = girl->FindClip(c.clip);
    ASSERT_GE(i, 0) << c.clip;
    EXPECT_EQ(Stops(girl->clips[static_cast<std::size_t>(i)]).size(), c.stops) << c.clip;
  }
  for (const char* slot :
       {"01_renlian_01", "01_xianglian_01", "01_z_erhuan_01", "01_y_erhuan_01", "01_toushi_01", "fencizhen",
        "01_z_wzy_sypt_01", "01_z_wzy_sypt_02", "01_qtoufa_02", "01_qtoufa_01", "01_z_ztoufa_01", "01_houtoufa_01111",
        "01_houtoufa_0111", "01_houtoufa_011", "01_houtoufa_01", "01_yifu_03", "01_yifu_01"})
    EXPECT_GE(girl->FindPart(slot), 0) << slot;

  // The hands wait once for the finger while they spread the essence.
  const auto hands = RigOf("care/level01/tools.rigs#hands");
  ASSERT_NE(hands, nullptr);
  const int spread = hands->FindClip("jingyouhufu_sp");
  ASSERT_GE(spread, 0);
  EXPECT_EQ(Stops(hands->clips[static_cast<std::size_t>(spread)]).size(), 1u);
}

// The forehead's four pops come before her clip stops for the chin, and the chin's three, timed from the chin,
// before the clip ends: a pop never sounds over the wrong spot, and the clip's end comes after the last.
TEST_F(Level1ContentTest, TheNeedleClipOutlastsItsPops) {
  const auto girl = RigOf("care/level01/girl.rigs#girl");
  ASSERT_NE(girl, nullptr);
  const Clip& needle = girl->clips[static_cast<std::size_t>(girl->FindClip("8_mianbuqudou"))];
  const auto stops = Stops(needle);
  ASSERT_EQ(stops.size(), 1u);
  EXPECT_GT(stops[0], 4.5f);
  EXPECT_GT(needle.length, stops[0] + 2.3f);
}

// Spots served in any order are checked side by side, each within 1: no two may lie within reach of one drop.
TEST_F(Level1ContentTest, DabAndDropSpotsLieApart) {
  for (const char* kind : {"dab", "essence"}) {
    std::vector<glm::vec2> spots;
    for (int i = 1; i <= 4; ++i)
      spots.push_back(Mark("care/level01/girl#" + std::string(kind) + "-" + std::to_string(i)));
    for (std::size_t i = 0; i < spots.size(); ++i)
      for (std::size_t j = i + 1; j < spots.size(); ++j)
        EXPECT_GT(glm::distance(spots[i], spots[j]), 2) << kind << " " << i + 1 << " and " << j + 1;
  }
}

}  // namespace
}  // namespace velmo
