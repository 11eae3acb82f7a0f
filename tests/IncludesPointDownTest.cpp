// The code's layers: a file includes only its own part of the tree and the parts below it. Shared code never
// includes a level or a game, and no level or game includes another.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace velmo {
namespace {

namespace fs = std::filesystem;

// From the bottom. Each care level and each mini game is a part of its own; the files directly in care/ or
// minigames/ are shared by the levels or games and sit just below them.
int Rank(const std::string& top) {
  static const std::vector<std::vector<std::string>> kLayers = {{"engine"},
                                                                {"platform"},
                                                                {"framework"},
                                                                {"services"},
                                                                {"screens"},
                                                                {"caretools"},
                                                                {"care", "minigames", "makeup", "decoration"},
                                                                {"devtools"},
                                                                {"app"}};
  for (std::size_t i = 0; i < kLayers.size(); ++i)
    for (const std::string& name : kLayers[i])
      if (name == top) return static_cast<int>(i) * 2;
  return -1;
}

struct Part {
  std::string name;
  int rank = -1;
};

// `path` relative to src/.
Part PartOf(const std::string& path) {
  const std::size_t slash = path.find('/');
  const std::string top = path.substr(0, slash);
  Part part{top, Rank(top)};
  if (top != "care" && top != "minigames") return part;
  const std::size_t second = path.find('/', slash + 1);
  if (second == std::string::npos)
    --part.rank;  // shared by the levels or games
  else
    part.name = path.substr(0, second);
  return part;
}

bool PointsUp(const std::string& from, const std::string& to) {
  const Part a = PartOf(from), b = PartOf(to);
  return a.name != b.name && b.rank >= a.rank;
}

// What `#include "name"` in `from` (relative to `src`) opens, relative to `src`, as the compiler looks: beside the
// including file first, then from src/. Empty when it is no file of src/.
std::string Resolve(const fs::path& src, const std::string& from, const std::string& name) {
  for (const fs::path& found : {(src / from).parent_path() / name, src / name})
    if (fs::exists(found)) {
      const std::string to = fs::weakly_canonical(found).lexically_relative(fs::weakly_canonical(src)).generic_string();
      return to.starts_with("..") ? std::string() : to;
    }
  return {};
}

TEST(IncludesPointDownTest, AnIncludeIsFoundBesideItsFileFirstThenFromTheSourceRoot) {
  const fs::path src = fs::path(VELMO_SOURCE_DIR) / "src";
  EXPECT_EQ(Resolve(src, "care/level04/Tools.h", "../level05/Tools.h"), "care/level05/Tools.h");
  EXPECT_EQ(Resolve(src, "care/level04/Tools.h", "Role4Controller.h"), "care/level04/Role4Controller.h");
  EXPECT_EQ(Resolve(src, "care/level04/Tools.h", "caretools/tool/BaseTool.h"), "caretools/tool/BaseTool.h");
  EXPECT_EQ(Resolve(src, "care/level04/Tools.h", "gtest/gtest.h"), "");
  EXPECT_EQ(Resolve(src, "care/level04/Tools.h", "../../../tests/IncludesPointDownTest.cpp"), "");
}

TEST(IncludesPointDownTest, TheRuleTellsDownFromUpAndLevelsApart) {
  struct Case {
    const char* from;
    const char* to;
    bool up;
  };
  const Case cases[] = {
      {"screens/home/HomePageUI.cpp", "caretools/step/BaseStepMgr.h", true},
      {"services/bubble/BubbleAD.cpp", "screens/models/MiniGameDataModel.h", true},
      {"framework/camera/GameCamera.cpp", "services/ads/AdMgr.h", true},
      {"screens/finish/RoleFinishUI.cpp", "makeup/data/ProgressMgr.h", true},
      {"care/level04/Tools.h", "care/level05/Role5Controller.h", true},
      {"minigames/packing/LevelHolder.cpp", "minigames/pairpacking/LevelHolder.h", true},
      {"minigames/LevelKit.cpp", "minigames/packing/LevelHolder.h", true},
      {"caretools/select/SelectCard.cpp", "screens/models/SevenDaysModel.h", false},
      {"care/level04/Tools.h", "care/level04/Role4Controller.h", false},
      {"care/level04/Tools.h", "caretools/tool/BaseTool.h", false},
      {"minigames/packing/LevelHolder.cpp", "minigames/LevelKit.h", false},
      {"app/Startup.cpp", "care/level02/DogController.h", false},
  };
  for (const Case& c : cases) EXPECT_EQ(PointsUp(c.from, c.to), c.up) << c.from << " -> " << c.to;
}

TEST(IncludesPointDownTest, NoSourceIncludesUpward) {
  const fs::path src = fs::path(VELMO_SOURCE_DIR) / "src";
  const std::regex include(R"(^\s*#\s*include\s+"([^"]+)\")");
  std::vector<std::string> upward;
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    const std::string from = entry.path().lexically_relative(src).generic_string();
    if (from.find('/') == std::string::npos) continue;
    ++files;
    ASSERT_GE(PartOf(from).rank, 0) << from << " is in no known part of the tree";
    std::ifstream in(entry.path());
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      std::smatch m;
      if (!std::regex_search(line, m, include)) continue;
      const std::string to = Resolve(src, from, m[1].str());
      if (to.empty()) continue;  // a test's or a library's header
      if (PointsUp(from, to)) upward.push_back(from + ":" + std::to_string(n) + " includes " + m[1].str());
    }
  }
  EXPECT_GT(files, 100);
  for (const std::string& u : upward) ADD_FAILURE() << u;
}

}  // namespace
}  // namespace velmo
