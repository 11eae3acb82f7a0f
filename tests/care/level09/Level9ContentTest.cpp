// The colour level's baked content: every reference photo has the frame's size and enough different colours to
// be worth picking from, and the locked-gallery text has its place for the number.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "care/level09/ColourNames.h"
#include "care/level09/Level9DataModel.h"
#include "care/level09/Level9Rules.h"
#include "engine/TempFolder.h"
#include "engine/render/Bitmap.h"

namespace velmo {
namespace {

nlohmann::json Read(const std::string& relative) {
  return nlohmann::json::parse(test::ReadFile(std::string(VELMO_CONTENT_DIR) + "/" + relative));
}

TEST(Level9ContentTest, EveryPhotoHasTheFramesSizeAndManyNamedColours) {
  const auto addresses = Read("addresses.json");
  const auto table =
      Logic::Level9::ReadColourTable(test::ReadFile(std::string(VELMO_CONTENT_DIR) + "/care/level09/ColorConfig.json"));
  int photos = 0;
  for (int i = 0; i < 16; ++i) {
    const auto it = addresses.find("Photo/Level9_Photo_" + std::to_string(i));
    if (it == addresses.end()) continue;
    ++photos;
    const std::string ref = it->get<std::string>();
    const auto hash = ref.find('#');
    const std::string sheetPath = ref.substr(0, hash), sprite = ref.substr(hash + 1);
    const auto sheet = Read(sheetPath);
    const auto& s = sheet["sprites"][sprite];
    EXPECT_FLOAT_EQ(s["size"][0].get<float>(), 10.0f) << sprite;
    EXPECT_FLOAT_EQ(s["size"][1].get<float>(), 7.5f) << sprite;
    const std::string folder = sheetPath.substr(0, sheetPath.rfind('/') + 1);
    const std::string page = sheet["pages"][s["page"].get<int>()]["file"];
    const auto bitmap = Bitmap::Load(std::string(VELMO_CONTENT_DIR) + "/" + folder + page);
    ASSERT_TRUE(bitmap) << page;
    const int x0 = s["rect"][0], y0 = s["rect"][1], w = s["rect"][2], h = s["rect"][3];
    std::set<std::string> names;
    for (int gy = 0; gy < 24; ++gy)
      for (int gx = 0; gx < 32; ++gx) {
        const glm::u8vec4 c = bitmap->At(x0 + (gx * 2 + 1) * w / 64, y0 + (gy * 2 + 1) * h / 48);
        EXPECT_EQ(c.w, 255) << sprite << " has a hole at " << gx << "," << gy;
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
    const std::string ref = icons[i].get<std::string>(), n = (i < 10 ? "0" : "") + std::to_string(i);
    EXPECT_EQ(sprites[ref.substr(ref.find('#') + 1)]["name"], Logic::Level9::Level9DataModel::PatternIconName(i));
    const bool symmetric = sprites.contains("yanying_" + n);
    EXPECT_NE(symmetric, sprites.contains("yanying_y_" + n)) << "pattern " << i << " needs one kind of mask";
    EXPECT_TRUE(sprites.contains("kuang_" + n)) << i;
    if (symmetric) {
      EXPECT_TRUE(Logic::Level9::IsDuiCheng("yanying_" + n));
      continue;
    }
    ++asymmetric;
    EXPECT_FALSE(Logic::Level9::IsDuiCheng("yanying_y_" + n));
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

}  // namespace
}  // namespace velmo
