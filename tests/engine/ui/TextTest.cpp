// Setting text with the real faces: it wraps, shrinks to fit and never leaves its box, in English and Chinese.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/ui/LanguageTable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextRaster.h"
#include "engine/ui/UiFixture.h"

namespace velmo {
namespace {

// With VELMO_SHOTS set to a folder, writes the picture there to be looked at.
void Shot(const TextImage& image, const std::string& name) {
  const char* dir = std::getenv("VELMO_SHOTS");
  if (!dir || image.rgba.empty()) return;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                                      image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_Surface* shown = SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(shown, nullptr, SDL_MapRGBA(shown->format, 0xFF, 0xD9, 0xE0, 0xFF));  // on blush, as on a panel
  SDL_BlitSurface(s, nullptr, shown, nullptr);
  IMG_SavePNG(shown, (std::string(dir) + "/" + name + ".png").c_str());
  SDL_FreeSurface(shown);
  SDL_FreeSurface(s);
}

struct FitCase {
  const char* name;
  Language language;
  const char* text;
  glm::ivec2 box;
};

class TextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TextRaster::Available()) GTEST_SKIP() << "fonts-quicksand and fonts-wqy-microhei are needed";
  }
};

TEST_F(TextTest, WrappedAndFittedTextNeverLeavesItsBox) {
  const FitCase cases[] = {
      {"english-short", Language::English, "Play", {400, 120}},
      {"english-long",
       Language::English,
       "Wash the puppy gently with warm water, then comb out every tangle before the blow dryer.",
       {700, 260}},
      {"english-word", Language::English, "Supercalifragilisticexpialidocious", {300, 200}},
      {"english-lines", Language::English, "Day 2\nNew customers are waiting", {500, 300}},
      {"chinese-short", Language::Chinese, "开始", {400, 120}},
      {"chinese-long", Language::Chinese, "用温水轻轻地给小狗洗澡，然后在吹干之前把每一处打结的毛都梳开。", {700, 260}},
      {"mixed-in-english", Language::English, "Claim 领取 x3 奖励", {360, 120}},
      {"tiny-box", Language::English, "A very long sentence that cannot possibly fit in here at all", {120, 40}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TextStyle style;
    style.size = 64;
    style.minSize = 28;
    style.outline = 3;
    style.shadowOffset = {0, 4};
    style.language = c.language;
    const TextImage image = TextRaster::Render(c.text, style, c.box);
    Shot(image, c.name);
    EXPECT_TRUE(image.fits);
    EXPECT_LE(image.width, c.box.x);
    EXPECT_LE(image.height, c.box.y);
    EXPECT_GE(image.offset.x, 0);
    EXPECT_GE(image.offset.y, 0);
    EXPECT_LE(image.offset.x + image.width, c.box.x);
    EXPECT_LE(image.offset.y + image.height, c.box.y);
    for (int w : image.lineWidths) EXPECT_LE(w, c.box.x);
    // Ink was drawn, and only where the layout said.
    int inked = 0;
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) inked += image.rgba[i] > 0;
    EXPECT_GT(inked, 0);
    if (std::string_view(c.name) != "tiny-box") EXPECT_FALSE(image.belowMinimum);
  }
}

TEST_F(TextTest, ShrinksOnlyAsFarAsItMustAndBreaksChineseOutsideClosingMarks) {
  TextStyle style;
  style.size = 80;
  style.minSize = 20;
  style.language = Language::Chinese;
  const char* text = "小狗洗好了，真可爱！现在给她梳梳毛。";
  const TextImage fitted = TextRaster::Render(text, style, {500, 200});
  ASSERT_LT(fitted.pixelSize, 80);
  // One size larger would not have fitted (held to it, the text has to go below it), or only with a lone last
  // piece on a line more.
  TextStyle larger = style;
  larger.size = larger.minSize = static_cast<float>(fitted.pixelSize + 1);
  const TextImage bigger = TextRaster::Render(text, larger, {500, 200}, false);
  EXPECT_TRUE(bigger.belowMinimum || bigger.lines.size() > fitted.lines.size());
  ASSERT_GT(fitted.lines.size(), 1u);
  for (const auto& line : fitted.lines) {
    EXPECT_NE(line.rfind("，", 0), 0u) << line;
    EXPECT_NE(line.rfind("！", 0), 0u) << line;
    EXPECT_NE(line.rfind("。", 0), 0u) << line;
  }
}

TEST_F(TextTest, ALoneLastCharacterGoesBackUpWhenASlightlySmallerSizeHoldsIt) {
  TextStyle style;
  style.size = 60;
  style.language = Language::Chinese;
  const glm::ivec2 box{450, 160};
  const char* text = "请她享受一天水疗";
  TextStyle held = style;  // not allowed any smaller, set at the left: the last character stands alone
  held.minSize = 60;
  held.align.x = 0;
  const TextImage alone = TextRaster::Render(text, held, box, false);
  ASSERT_EQ(alone.lines.size(), 2u);
  ASSERT_EQ(alone.lines.back(), "疗");

  style.minSize = 30;
  const TextImage kept = TextRaster::Render(text, style, box, false);
  EXPECT_EQ(kept.lines.size(), 1u);
  EXPECT_GE(kept.pixelSize, 51);
  // A last line that is not a lone short piece is left as wrapped, at the full size.
  style.language = Language::English;
  const TextImage two = TextRaster::Render("Watch a video to help", style, {450, 160}, false);
  EXPECT_EQ(two.lines.size(), 2u);
  EXPECT_EQ(two.pixelSize, 60);
}

// Centred text that must wrap is wrapped evenly; text set at the left fills each line before the next.
TEST_F(TextTest, CentredTextWrapsIntoLinesOfAboutTheSameLength) {
  struct Case {
    const char* text;
    Language language;
    int width;
    std::vector<std::string> centred, left;
  };
  const Case cases[] = {
      {"请她享受一天水疗", Language::Chinese, 390, {"请她享受", "一天水疗"}, {"请她享受一天", "水疗"}},
      {"请她享受一天水疗", Language::Chinese, 450, {"请她享受", "一天水疗"}, {"请她享受一天水", "疗"}},
      {"Wash, clear and freshen her up!",
       Language::English,
       900,
       {"Wash, clear and", "freshen her up!"},
       {"Wash, clear and freshen her", "up!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TextStyle style;
    style.size = style.minSize = 60;
    style.language = c.language;
    EXPECT_EQ(TextRaster::Render(c.text, style, {c.width, 200}, false).lines, c.centred);
    style.align.x = 0;
    EXPECT_EQ(TextRaster::Render(c.text, style, {c.width, 200}, false).lines, c.left);
  }
}

TEST_F(TextTest, EachLanguageHasItsFaceAndChineseInEnglishTextFallsBack) {
  TextStyle english, chinese;
  chinese.language = Language::Chinese;
  // Latin letters are set in a different face in each language ...
  EXPECT_NE(TextRaster::MeasureLine("Mini games", english, 48), TextRaster::MeasureLine("Mini games", chinese, 48));
  // ... while Chinese characters are set in the same one in both.
  EXPECT_EQ(TextRaster::MeasureLine("洗澡梳毛", english, 48), TextRaster::MeasureLine("洗澡梳毛", chinese, 48));
  EXPECT_GT(TextRaster::MeasureLine("洗澡梳毛", english, 48), 4 * 40);
}

class TextWidgetTest : public test::UiTest {
 protected:
  void SetUp() override {
    if (!TextRaster::Available()) GTEST_SKIP() << "fonts-quicksand and fonts-wqy-microhei are needed";
  }
};

TEST_F(TextWidgetTest, ATextByIdFollowsTheLanguageAndStaysInsideItsRectangle) {
  auto& texts = engine().Provide<Texts>();
  std::string error;
  std::shared_ptr<const LanguageTable> table = MemoryLanguageTable::FromJson(
      R"({"ID_1": ["Lovely! You earned a golden star", "太棒了！你获得了一颗金星"]})", &error);
  ASSERT_TRUE(table) << error;
  texts.SetTable(table);

  Canvas& canvas = MakeCanvas(CanvasLayer::Middle);
  Node& node = canvas.GetNode().AddChild("label");
  Text& text = node.Add<Text>();
  node.Get<RectTransform>()->sizeDelta = {420, 160};
  text.fontSize = 72;
  text.minFontSize = 30;
  text.SetTextId("ID_1");
  Frames(1);
  EXPECT_EQ(text.Shown(), "Lovely! You earned a golden star");
  const Rect box = node.Get<RectTransform>()->LocalRect();
  for (const Language language : {Language::English, Language::Chinese}) {
    texts.SetLanguage(language);
    Frames(1);
    const Rect ink = text.InkRect();
    EXPECT_GE(ink.min.x, box.min.x - 1e-3f);
    EXPECT_GE(ink.min.y, box.min.y - 1e-3f);
    EXPECT_LE(ink.max.x, box.max.x + 1e-3f);
    EXPECT_LE(ink.max.y, box.max.y + 1e-3f);
    EXPECT_GE(text.FittedSize(), text.minFontSize - 1);
  }
  EXPECT_EQ(text.Shown(), "太棒了！你获得了一颗金星");

  // The picture is kept while nothing it was made from changes, and made again when something does.
  const auto* picture = text.Picture();
  Frames(2);
  EXPECT_EQ(text.Picture(), picture);
  text.outline = 4;
  EXPECT_NE(text.Picture(), picture);

  // A narrower rectangle sets it again, smaller; one too small for any size shows nothing rather than spill.
  const float before = text.FittedSize();
  node.Get<RectTransform>()->sizeDelta = {260, 160};
  EXPECT_LT(text.FittedSize(), before);
  EXPECT_TRUE(text.Picture());
  node.Get<RectTransform>()->sizeDelta = {4, 2};
  EXPECT_FALSE(text.Picture());
}

TEST(LanguageTableTest, ReadsTheBakedTableAndRefusesOtherShapes) {
  const auto table = MemoryLanguageTable::FromJson(R"({"ID_1": ["Play", "开始"], "ID_2": ["Shop", "商店"]})");
  ASSERT_TRUE(table);
  EXPECT_EQ(*table->Find("ID_2", Language::Chinese), "商店");
  EXPECT_EQ(table->Find("ID_3", Language::English), nullptr);
  for (const char* bad : {R"(["Play"])", R"({"ID_1": "Play"})", R"({"ID_1": ["Play"]})", "{"}) {
    std::string error;
    EXPECT_FALSE(MemoryLanguageTable::FromJson(bad, &error)) << bad;
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace velmo
