// The colour level's rules: naming a colour from the table, the sampled pixel, the photo draw, the patterns and
// the tutorial's take-over.
#include <gtest/gtest.h>

#include <deque>

#include <glm/gtc/type_ptr.hpp>

#include "care/level09/ColourNames.h"
#include "care/level09/Level9DataModel.h"
#include "care/level09/Level9Rules.h"
#include "engine/Engine.h"
#include "engine/TempFolder.h"
#include "engine/storage/Preferences.h"
#include "framework/data/TypedPrefs.h"

namespace velmo {
namespace {

using namespace Logic::Level9;

// Checks the colour level's rules as plain functions on literal inputs, without a scene. A table
// read from JSON text feeds the naming of colours, and this small one serves both the reading and
// the naming checks. The photo draw takes its random source as an argument, so the checks can
// script it. Only the two saved-state checks need an Engine, with Preferences on a temporary
// folder, because Level9DataModel's static calls keep their values there.
const char* const kTable = R"({
  "b": {"ColorName": "红色", "ColorR": 255, "ColorG": 0, "ColorB": 0, "English": "Red"},
  "a": {"ColorName": "品红", "ColorR": 255, "ColorG": 0, "ColorB": 0, "English": "Crimson"},
  "z": {"ColorName": "蓝色", "ColorR": 0, "ColorG": 0, "ColorB": 255, "English": "Blue"},
  "w": {"ColorR": 255, "ColorG": 255, "ColorB": 255, "English": "White"},
  "skip": 3
})";

// The keys are deliberately out of alphabetical order: a reader that sorted them would put Crimson
// ("a") before Red ("b"). The number under "skip" is no entry, so five keys give four entries.
TEST(ColourRulesTest, TheTableIsReadInFileOrderWithDefaultsForMissingFields) {
  const auto table = ReadColourTable(kTable);
  ASSERT_EQ(table.size(), 4u);
  EXPECT_EQ(table[0].English, "Red");
  EXPECT_EQ(table[1].English, "Crimson");
  EXPECT_EQ(table[3].ColorName, "黑色");  // not given: the default
  // JSON of the wrong shape and text that does not parse both give an empty table, not an error.
  EXPECT_TRUE(ReadColourTable("[1, 2]").empty());
  EXPECT_TRUE(ReadColourTable("not json").empty());
  const auto empty = ReadColourTable(R"({"x": {}})");
  ASSERT_EQ(empty.size(), 1u);
  EXPECT_EQ(empty[0].English, "Black");
}

// Red and Crimson have the same RGB, so only their order in the table decides between them. The
// three Chinese settings give ColorName; the other languages tried, Thai among them, give English.
TEST(ColourRulesTest, TheNearestEntryNamesTheColourTheFirstOfEqualsWinningInTheDevicesLanguage) {
  const auto table = ReadColourTable(kTable);
  const struct {
    glm::vec4 colour;
    const char* language;
    const char* name;
  } cases[] = {
      {{1, 0, 0, 1}, "English", "Red"},              // equal to two entries: the first in the file
      {{0.9f, 0.1f, 0.1f, 0.2f}, "English", "Red"},  // alpha plays no part
      {{0.1f, 0.1f, 0.9f, 1}, "Thai", "Blue"},
      {{0.95f, 0.95f, 0.95f, 1}, "English", "White"},
      {{1, 0, 0, 1}, "ChineseSimplified", "红色"},
      {{1, 0, 0, 1}, "ChineseTraditional", "红色"},
      {{0, 0, 1, 1}, "Chinese", "蓝色"},
  };
  for (const auto& c : cases) EXPECT_EQ(GetColorName(table, c.colour, c.language), c.name) << c.language;
}

TEST(ColourRulesTest, TheHueDoesNotWrapAroundSoARedNearTheTopIsFarFromOneNearTheBottom) {
  // Hue 0.02 and 0.98, both fully saturated and bright; a magenta-ish entry at 0.85 is nearer to 0.98.
  const std::vector<ColorConfigData> table = {{"", 255, 31, 0, "LowRed"}, {"", 230, 0, 255, "Violet"}};
  // Blue at 0.12 below a full red puts the hue at 1 - 0.12 / 6 = 0.98. LowRed, at about 0.02,
  // would be only 0.04 away on a circle and would win; on the straight scale it is 0.96 away.
  EXPECT_NEAR(ToHsv({1, 0, 0.12f}).x, 0.98f, 0.001f);
  EXPECT_EQ(GetColorName(table, {1, 0, 0.12f, 1}, "English"), "Violet");
  EXPECT_EQ(GetColorName(table, {1, 0.12f, 0, 1}, "English"), "LowRed");
}

// Greys have no spread between channels and black has no maximum to divide by, so both need their
// zeros set without a division. For orange the hue is 0.5 / 6 = 1/12; for the dull red the
// saturation is (0.5 - 0.25) / 0.5 = 0.5.
TEST(ColourRulesTest, HsvIsTheHexconeWithGreysAtHueAndSaturationZero) {
  const struct {
    glm::vec3 rgb, hsv;
  } cases[] = {{{0.5f, 0.5f, 0.5f}, {0, 0, 0.5f}}, {{0, 0, 0}, {0, 0, 0}},
               {{0, 1, 0}, {1 / 3.0f, 1, 1}},      {{0, 0, 1}, {2 / 3.0f, 1, 1}},
               {{1, 0.5f, 0}, {1 / 12.0f, 1, 1}},  {{0.5f, 0.25f, 0.25f}, {0, 0.5f, 0.5f}}};
  for (const auto& c : cases) {
    const glm::vec3 got = ToHsv(c.rgb);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], c.hsv[i], 1e-5f) << c.rgb.x << " " << c.rgb.y << " " << c.rgb.z;
  }
}

TEST(ColourRulesTest, TheShippedTableNamesEachOfItsOwnColoursAfterItself) {
  const auto table = ReadColourTable(test::ReadFile(VELMO_SOURCE_DIR "/content/care/level09/ColorConfig.json"));
  // A file that failed to parse would give an empty table and the loop below would pass without
  // checking anything. The loop also means that two entries of equal colour must share both names,
  // since the first one wins.
  ASSERT_GE(table.size(), 20u);
  for (const auto& e : table) {
    const glm::vec4 own(e.ColorR / 255.0f, e.ColorG / 255.0f, e.ColorB / 255.0f, 1);
    EXPECT_EQ(GetColorName(table, own, "English"), e.English);
    EXPECT_EQ(GetColorName(table, own, "ChineseSimplified"), e.ColorName);
  }
}

TEST(ColourRulesTest, AnEmptyTableNamesNothingInsteadOfFailing) {
  EXPECT_EQ(GetColorName({}, {1, 0, 0, 1}, "English"), "");
}

// The rectangle's corner is taken off and the fraction dropped: 150.7 - 100 gives 50. The far
// edge, 300 - 100 = 200, is one past the last column and becomes 199. Each axis is clamped by
// itself, so a point far to the left and above the range gives (0, 119).
TEST(ColourRulesTest, ThePixelUnderThePenIsClampedIntoThePictureAtEveryEdge) {
  const ScreenRect rect{100, 50, 200, 120};
  const struct {
    glm::vec2 p;
    glm::ivec2 pixel;
  } cases[] = {{{150.7f, 60.2f}, {50, 10}}, {{300, 170}, {199, 119}},  {{299.9f, 169.9f}, {199, 119}},
               {{99, 49}, {0, 0}},          {{-5000, 9000}, {0, 119}}, {{100, 50}, {0, 0}}};
  for (const auto& c : cases) EXPECT_EQ(PixelUnder(c.p, rect, 200, 120), c.pixel) << c.p.x << "," << c.p.y;
}

TEST(ColourRulesTest, ThePhotosScreenRectangleFollowsTheCameraAndTheScreenHeight) {
  // 10 x 8 units at the screen's centre, camera of size 14 on a 1400 px screen: 100 px a unit.
  const ScreenRect r = ScreenRectOf({960, 700}, {10, 8}, 14, 1400);
  // The camera's size is half the height it sees, so 1400 px cover 28 units, 50 px each: 8 units
  // are 400 px and 10 are 500. The corner is the centre less half of that, 960 - 250 = 710 and 700
  // - 200 = 500.
  EXPECT_EQ(r.height, 400);
  EXPECT_EQ(r.width, 500);
  EXPECT_EQ(r.x, 710);
  EXPECT_EQ(r.y, 500);
}

TEST(ColourRulesTest, ANewPlaysPhotoIsNeverTheLastOne) {
  // Two draws repeat the last photo, 7, and must be refused; the third has to be accepted, as a
  // fourth call would find the deque empty.
  std::deque<int> draws = {7, 7, 3};
  const auto scripted = [&](int) {
    const int v = draws.front();
    draws.pop_front();
    return v;
  };
  EXPECT_EQ(DrawPhotoIndex(7, 16, scripted), 3);
  // A last index of -1 means no photo yet, so the first draw stands.
  EXPECT_EQ(DrawPhotoIndex(-1, 16, [](int) { return 0; }), 0);
  EXPECT_EQ(DrawPhotoIndex(15, 16, [](int) { return 15; }), 0);  // a draw stuck on the last photo still ends
  for (int last = -1; last < 16; ++last)
    for (int seed = 0; seed < 16; ++seed) {
      int n = seed;
      // The counter gives a different index on each call, so a refused draw is followed by a
      // usable one.
      const int got = DrawPhotoIndex(last, 16, [&](int count) { return n++ % count; });
      EXPECT_NE(got, last);
      EXPECT_GE(got, 0);
      EXPECT_LT(got, 16);
    }
}

TEST(ColourRulesTest, PatternsAndMixingCellsAreToldApartByTheirNames) {
  EXPECT_TRUE(IsDuiCheng("01_yanying_04"));
  EXPECT_FALSE(IsDuiCheng("01_yanying_y_07"));
  // The ending that a cloned node's name carries must not change the answer.
  EXPECT_FALSE(IsDuiCheng("01_yanying_z_07(Clone)"));
  int counted = 0;
  for (int i = 0; i < 9; ++i) counted += IsCountedMixingCell("HunSeDrawArea_" + std::to_string(i));
  // A total of five, together with the five named below, proves that cells 0, 2, 6 and 8 do not
  // count.
  EXPECT_EQ(counted, 5);
  for (int i : {1, 3, 4, 5, 7}) EXPECT_TRUE(IsCountedMixingCell("HunSeDrawArea_" + std::to_string(i)));
  EXPECT_EQ(Level9DataModel::PatternIconName(3), "01_yanying_03");
  EXPECT_EQ(Level9DataModel::PatternIconName(20), "01_yanying_20");
}

TEST(ColourRulesTest, TheLockedGallerySaysHowManyPlaysAreLeft) {
  EXPECT_EQ(GalleryLockedText("Finish # more plays (#)", GalleryPlaysLeft(0)), "Finish 3 more plays (3)");
  EXPECT_EQ(GalleryLockedText("#", GalleryPlaysLeft(2)), "1");
  EXPECT_EQ(GalleryLockedText("no mark", 2), "no mark");
  // The number left may fall below zero after the third play, so an open gallery is told by "not
  // above zero" rather than by zero itself.
  EXPECT_LE(GalleryPlaysLeft(3), 0);
  EXPECT_LE(GalleryPlaysLeft(9), 0);
}

TEST(ColourRulesTest, TakingOverEndsOnlyAShowingHand) {
  const struct {
    EGuideStep from, to;
    bool guiding;
  } cases[] = {
      {EGuideStep::XiSeGuide, EGuideStep::XiSeFinish, true},   {EGuideStep::TuSeGuide, EGuideStep::TuSeFinish, true},
      {EGuideStep::HunSeGuide, EGuideStep::HunSeFinish, true}, {EGuideStep::XiSeFinish, EGuideStep::XiSeFinish, false},
      {EGuideStep::TuSeFinish, EGuideStep::TuSeFinish, false}, {EGuideStep::No, EGuideStep::No, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(AfterTakeOver(c.from), c.to);
    EXPECT_EQ(IsGuiding(c.from), c.guiding);
  }
}

TEST(ColourRulesTest, TheSavedStateStartsWithThreePatternsAndClampsADamagedIndex) {
  test::TempFolder folder;
  Engine engine;
  // The engine is declared after the folder and so is destroyed first, while the folder its
  // preferences use still exists.
  engine.Provide<Preferences>(engine, folder.path());
  EXPECT_EQ(Level9DataModel::CurUnlockYanYingIndex(), 3);
  EXPECT_EQ(Level9DataModel::LastPhotoIndex(), -1);
  EXPECT_EQ(Level9DataModel::FinishCount(), 0);
  EXPECT_FALSE(Level9DataModel::IsFinishGuide());
  EXPECT_FALSE(Level9DataModel::GetYanYingIsUnLock(5));
  Level9DataModel::SetYanYingUnlock(5);
  EXPECT_TRUE(Level9DataModel::GetYanYingIsUnLock(5));
  // The stored key is spelled out because changing it would lose the unlocks players have already
  // saved.
  EXPECT_EQ(TypedPrefs::Store().GetInt("TiaoSeYanYingUnLockState_5"), 1);
  // Values are held to 3 through 21: 22 and 900 give 21, and -4 gives 3.
  for (auto [stored, offered] : {std::pair{3, 3}, {10, 10}, {21, 21}, {22, 21}, {900, 21}, {-4, 3}})
    EXPECT_EQ(Level9DataModel::OfferedPatternCount(stored), offered) << stored;
}

// The index starts at 3 and moves on one with each play, whatever the answer, so play n offers
// pattern n + 2 and a declined pattern is not offered again by the next play. Eighteen plays bring
// the index from 3 to 21, the last of them offering pattern 20.
TEST(ColourRulesTest, EveryFinishedPlayOffersTheNextPatternUntilAllTwentyOneAreOffered) {
  test::TempFolder folder;
  Engine engine;
  engine.Provide<Preferences>(engine, folder.path());
  EXPECT_EQ(Level9DataModel::CountPlayAndOffer(), "01_yanying_03");
  Level9DataModel::AnswerOffer("01_yanying_03", false);  // declined: still on the strip next play
  EXPECT_EQ(Level9DataModel::CurUnlockYanYingIndex(), 4);
  EXPECT_FALSE(Level9DataModel::GetYanYingIsUnLock(3));
  EXPECT_EQ(Level9DataModel::CountPlayAndOffer(), "01_yanying_04");
  Level9DataModel::AnswerOffer("01_yanying_04", true);
  EXPECT_TRUE(Level9DataModel::GetYanYingIsUnLock(4));
  EXPECT_EQ(TypedPrefs::Store().GetInt("ToolUnLockState__01_yanying_04"), 1);  // no module: no scene name
  for (int play = 3; play <= 18; ++play) {
    const std::string icon = Level9DataModel::CountPlayAndOffer();
    EXPECT_EQ(icon, Level9DataModel::PatternIconName(play + 2));
    Level9DataModel::AnswerOffer(icon, play % 2 == 0);
  }
  EXPECT_EQ(Level9DataModel::CurUnlockYanYingIndex(), 21);
  EXPECT_EQ(Level9DataModel::CountPlayAndOffer(), "");  // the 19th play only counts
  EXPECT_EQ(Level9DataModel::FinishCount(), 19);
  EXPECT_EQ(Level9DataModel::OfferedPatternCount(Level9DataModel::CurUnlockYanYingIndex()), 21);
}

TEST(ColourRulesTest, TheMirroredCopyReversesEachRowAndANeverPaintedLidGivesAClearOne) {
  Bitmap right(3, 2, glm::u8vec4(0));
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 2; ++y) {
      // The value 10 * x + y differs for all six pixels, so a flip of the rows or a shifted column
      // would show as well as a missing mirror.
      const auto v = static_cast<std::uint8_t>(10 * x + y);
      std::copy_n(glm::value_ptr(glm::u8vec4(v, v, v, 255)), 4, &right.pixels[(y * 3 + x) * 4]);
    }
  const Bitmap copy = MirroredCopy(right, 3, 2);
  ASSERT_EQ(copy.width, 3);
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 2; ++y) EXPECT_EQ(copy.At(x, y), right.At(2 - x, y)) << x << "," << y;
  // An empty bitmap has no size of its own, so the copy's size must come from the arguments.
  const Bitmap clear = MirroredCopy(Bitmap(), 4, 5);
  ASSERT_EQ(clear.width, 4);
  ASSERT_EQ(clear.height, 5);
  // Starting at byte 3 in steps of four reads the alpha of each pixel alone; the colour bytes
  // under it are left open.
  for (std::size_t i = 3; i < clear.pixels.size(); i += 4) ASSERT_EQ(clear.pixels[i], 0);
}

}  // namespace
}  // namespace velmo
