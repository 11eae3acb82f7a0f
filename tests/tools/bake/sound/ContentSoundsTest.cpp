// Every sound the game ships, rendered from its recipe and held to the bar: no clipping, no click at the ends or at
// a loop's seam, and each at its kind's level.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bake/sound/Measure.h"
#include "bake/sound/Recipe.h"
#include "bake/sound/Synth.h"

namespace velmo::sound {
namespace {

namespace fs = std::filesystem;

enum class Kind { Music, Loop, OneShot };

struct Baked {
  std::string name;  // "care/level02/sounds#rub"
  Kind kind;
  Measurement m;
  bool limited;
};

class ContentSounds : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const fs::path content = fs::path(VELMO_SOURCE_DIR) / "content";
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(content)) {
      const std::string file = entry.path().filename().string();
      if (file.ends_with("sounds.yaml") || file.ends_with("music.yaml")) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
      RecipeFile file;
      std::string error;
      ASSERT_TRUE(LoadRecipes(path.string(), file, error)) << error;
      const std::string stem = fs::relative(path, content).replace_extension().string();
      for (const Recipe& r : file.recipes) {
        const Rendered rendered = Render(r);
        const Kind kind = r.music ? Kind::Music : r.loop ? Kind::Loop : Kind::OneShot;
        baked_.push_back({stem + "#" + r.name, kind, Measure(rendered.samples, r.loop), rendered.limited});
      }
    }
  }
  static double EffectsLevel() {
    std::vector<double> levels;
    for (const Baked& b : baked_)
      if (b.kind != Kind::Music) levels.push_back(b.m.loudnessDb);
    std::nth_element(levels.begin(), levels.begin() + levels.size() / 2, levels.end());
    return levels[levels.size() / 2];
  }
  static inline std::vector<Baked> baked_;
};

TEST_F(ContentSounds, AreAllFoundAndRendered) {
  std::map<Kind, int> count;
  for (const Baked& b : baked_) ++count[b.kind];
  EXPECT_EQ(count[Kind::Music], 1);
  EXPECT_GE(count[Kind::Loop], 60);
  EXPECT_GE(count[Kind::OneShot], 90);
}

TEST_F(ContentSounds, NeverClip) {
  for (const Baked& b : baked_) EXPECT_LE(b.m.peakDb, -0.99) << b.name;
}

TEST_F(ContentSounds, StartAndEndWithoutAClick) {
  for (const Baked& b : baked_) {
    SCOPED_TRACE(b.name);
    if (b.kind == Kind::OneShot) {
      // From silence into silence, ramped: even a sharp tick takes more than its first millisecond to rise.
      EXPECT_EQ(b.m.startLevel, 0);
      EXPECT_EQ(b.m.endLevel, 0);
      EXPECT_LT(b.m.edgeRise, 0.5);
    } else {
      // The last sample leads into the first in value and in slope, and a loop is begun where it is quiet.
      EXPECT_LT(b.m.seamJump, 1.0);
      EXPECT_LT(b.m.seamBend, 3.0);
      if (b.kind == Kind::Loop) EXPECT_LT(b.m.startLevel, 0.01);
    }
  }
}

TEST_F(ContentSounds, EffectsSitAtOneLevelAndTheMusicBelowThem) {
  const double effects = EffectsLevel();
  EXPECT_NEAR(effects, -20, 0.5);
  for (const Baked& b : baked_) {
    SCOPED_TRACE(b.name);
    if (b.kind == Kind::Music) {
      EXPECT_LE(b.m.loudnessDb, effects - 2) << "the music sits under the effects";
      EXPECT_GE(b.m.loudnessDb, effects - 8) << "but is still heard";
    } else {
      EXPECT_NEAR(b.m.loudnessDb, effects, 1.0) << (b.limited ? "held down by its peak" : "");
      // A sound whose quiet stretches set its loudness must not then leap out at its height.
      EXPECT_LE(b.m.loudestDb, effects + 7);
    }
  }
}

}  // namespace
}  // namespace velmo::sound
