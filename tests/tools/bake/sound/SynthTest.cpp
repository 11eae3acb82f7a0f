// The sound synthesiser judged by numbers: the house sounds and the theme, rendering, levels and errors.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>

#include "bake/sound/Measure.h"
#include "bake/sound/Recipe.h"
#include "bake/sound/SoundBake.h"
#include "bake/sound/Synth.h"
#include "bake/sound/Wav.h"

namespace velmo::sound {
namespace {

namespace fs = std::filesystem;

// The check is an EXPECT because gtest's ASSERT macros can only return from a void function. After
// a failed load the test is marked failed but goes on with whatever the file struct holds, so
// callers that index into the recipes must check the count themselves.
RecipeFile LoadContent(const std::string& relative) {
  RecipeFile file;
  std::string error;
  EXPECT_TRUE(LoadRecipes(std::string(VELMO_SOURCE_DIR) + "/" + relative, file, error)) << error;
  return file;
}

// For texts that hold one recipe; only the first is returned. When parsing fails, the default
// recipe stands in, because front() on an empty vector is undefined.
Recipe Parse(const std::string& text) {
  RecipeFile file;
  std::string error;
  EXPECT_TRUE(ParseRecipes(text, "test.yaml", file, error)) << error;
  return file.recipes.empty() ? Recipe{} : file.recipes.front();
}

// ---- the house sounds ------------------------------------------------------------------------------------------

class HouseSounds : public ::testing::Test {
 protected:
  // gtest runs this once before the first test of the suite, so each sound is rendered and
  // measured a single time and shared by the tests below. The three maps are filled together and
  // start with the same keys, which is why a test can walk one and look up the others by name.
  static void SetUpTestSuite() {
    // The range is a member of the returned temporary, and binding to it keeps the whole
    // RecipeFile alive until the loop ends. Going through a function that returns a reference
    // would not reliably do that.
    for (const Recipe& r : LoadContent("content/engine/sounds.yaml").recipes) {
      rendered_[r.name] = Render(r);
      measured_[r.name] = Measure(rendered_[r.name].samples, r.loop);
      loops_[r.name] = r.loop;
    }
  }
  static inline std::map<std::string, Rendered> rendered_;
  static inline std::map<std::string, Measurement> measured_;
  static inline std::map<std::string, bool> loops_;
};

TEST_F(HouseSounds, HaveEveryActionOfTheStyleSet) {
  for (const char* name : {"click", "pop", "water", "bubbles", "brush", "snip", "spray", "blow-dry", "sparkle",
                           "reward", "star", "whoosh"})
    EXPECT_TRUE(measured_.count(name)) << name;
  // For an unknown name operator[] adds an entry holding false, so a missing sound fails here as
  // well. No test walks loops_, so the extra entry does no harm.
  for (const char* name : {"water", "brush", "blow-dry"}) EXPECT_TRUE(loops_[name]) << name << " loops";
}

TEST_F(HouseSounds, NeverClip) {
  for (const auto& [name, m] : measured_) {
    EXPECT_LE(m.peakDb, -0.99) << name;
    // Looks at the samples themselves, so it does not lean on Measure. A linear 0.9 is about -0.92
    // dB, a shade looser than the -0.99 dB above, which is about 0.892. ASSERT stops at the first
    // sample that is too high instead of reporting thousands.
    for (float s : rendered_[name].samples) ASSERT_LE(std::abs(s), 0.9f) << name;
  }
}

TEST_F(HouseSounds, StartAndEndWithoutAClick) {
  for (const auto& [name, m] : measured_) {
    SCOPED_TRACE(name);
    if (loops_[name]) {
      // A loop is cut where it is quiet and crossing zero, and its last sample leads smoothly into its first.
      EXPECT_LT(m.startLevel, 0.01);
      EXPECT_LT(m.endLevel, 0.01);
      EXPECT_LT(m.seamJump, 1.0);
    } else {
      // Exactly zero, where a loop is only held to nearly zero: a one-shot has silence on both
      // sides, a loop has its own other end.
      EXPECT_EQ(m.startLevel, 0);
      EXPECT_EQ(m.endLevel, 0);
      EXPECT_LT(m.edgeRise, 0.25) << "the first and last millisecond ramp";
    }
  }
}

TEST_F(HouseSounds, AreWithinSixDecibelsOfOneAnother) {
  // Both start at the far end of the scale so that the first sound replaces them: at -20 dB,
  // min(0, -20) and max(-200, -20) both give -20.
  double quietest = 0, loudest = -200;
  for (const auto& [name, m] : measured_) {
    quietest = std::min(quietest, m.loudnessDb);
    loudest = std::max(loudest, m.loudnessDb);
    // A limited sound has missed its loudness target, so it is reported by name even when the
    // spread still comes out within 6 dB.
    EXPECT_FALSE(rendered_[name].limited) << name << " is held below the target by its peak";
  }
  EXPECT_LE(loudest - quietest, 6.0);
}

TEST(Theme, IsACalmTuneOfMelodyChordsAndBassThatLoopsAfterAtLeast45Seconds) {
  const RecipeFile file = LoadContent("content/engine/music.yaml");
  // This and the check on theme.music must be ASSERTs: the lines after them index the vector and
  // dereference the music.
  ASSERT_EQ(file.recipes.size(), 1u);
  const Recipe& theme = file.recipes[0];
  ASSERT_TRUE(theme.music);
  // Note counts by track name. A track that is missing or renamed reads as 0 through operator[]
  // and fails its minimum.
  std::map<std::string, std::size_t> notes;
  for (const Track& t : theme.music->tracks) notes[t.name] = t.notes.size();
  EXPECT_GE(notes["melody"], 32u);
  EXPECT_GE(notes["chords"], 16u);
  EXPECT_GE(notes["bass"], 16u);

  const Rendered r = Render(theme);
  const Measurement m = Measure(r.samples, true);
  EXPECT_GE(m.seconds, 45);
  EXPECT_LE(m.peakDb, -0.99);
  EXPECT_LT(m.seamJump, 1.0);
}

// ---- rendering ---------------------------------------------------------------------------------------------------

const char* kRain = R"(
rain:
  loop: true
  length: 1
  voices:
    - {noise: pink, filter: {band: [800, 2000], q: 2}}
    - {tone: sine, pitch: [600, 900], env: {decay: 0.05}, repeat: {count: 12, every: [0.02, 0.15], pitch: 5, gain: 6}}
  reverb: {size: 0.3, mix: 0.2}
  echo: {delay: 0.1, feedback: 0.3, mix: 0.2}
)";

// The samples are compared exactly, float for float, across two separate parses. Rendering may
// therefore depend on nothing but the recipe: noise drawn from a clock or from state left by an
// earlier render would break this.
TEST(Render, IsTheSameEveryTimeAndTheSeedIsWhatChangesIt) {
  const Recipe rain = Parse(kRain);
  const Rendered first = Render(rain);
  EXPECT_EQ(Render(Parse(kRain)).samples, first.samples);
  Recipe reseeded = rain;
  reseeded.seed += 1;
  EXPECT_NE(Render(reseeded).samples, first.samples);
}

TEST(Render, ALoopHasNoSeamAnywhereEvenWhenItsToneAndEchoesDoNotFitItsLength) {
  // 441.3 Hz does not fit a whole number of times into 0.5 s, and the room and echo ring past the end: cut plainly,
  // this would jump at the seam. Round the loop, no step may be larger than the tone's own steepest one.
  const Recipe recipe = Parse(
      "hum: {loop: true, length: 0.5, seam: 0.1, voices: [{tone: sine, pitch: 441.3}], "
      "reverb: {size: 0.4, mix: 0.3}, echo: {delay: 0.13, feedback: 0.4, mix: 0.3}}");
  const std::vector<float> s = Render(recipe).samples;
  // The loop is exactly as long as asked; the 0.1 s seam adds nothing to it.
  ASSERT_EQ(s.size(), kRate / 2);
  float peak = 0, steepest = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    peak = std::max(peak, std::abs(s[i]));
    // Each sample is compared with the one before it, and sample 0 with the last one, which is the
    // seam. Adding s.size() before subtracting 1 keeps the unsigned index from wrapping below zero
    // at i = 0.
    steepest = std::max(steepest, std::abs(s[i] - s[(i + s.size() - 1) % s.size()]));
  }
  // A sine of height peak climbs at most 2 * pi * f * peak a second, so divided by the rate that
  // is its largest step. At 44100 samples a second this is about 0.063 of the peak, and with the
  // 1.2 of slack about 0.075. The tone runs 220.65 cycles in 0.5 s, so a plain cut would join it
  // at quite different phases.
  EXPECT_LT(steepest, 1.2 * 2 * std::numbers::pi * 441.3 / kRate * peak);
}

// In 2 s the 120 Hz saw makes 240 whole cycles and the 441.3 Hz sine 882.6, so one fits and the
// other does not. The last case mixes noise with a fitting 180 Hz tone, so one choice of blend for
// the whole sound has to suit both.
TEST(Render, ASteadyLoopKeepsItsLevelThroughTheSeam) {
  // A tone that fits the loop is alike on both sides of the seam and a noise is not; blended alike, one of them
  // swells or sags where the loop joins. Round the loop, every 50 ms stays at the level of the rest.
  const char* cases[] = {
      "hum: {loop: true, length: 2, seam: 0.3, voices: [{tone: saw, pitch: 120, filter: {low: 900}}]}",
      "hum: {loop: true, length: 2, seam: 0.3, voices: [{tone: sine, pitch: 441.3}]}",
      "hum: {loop: true, length: 2, seam: 0.3, voices: [{noise: white, filter: {band: 2000}}]}",
      "hum: {loop: true, length: 2, seam: 0.3, voices: [{noise: white}, {tone: sine, pitch: 180}]}",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    const std::vector<float> s = Render(Parse(text)).samples;
    const std::size_t window = kRate / 20;
    std::vector<double> levels;
    // Windows overlap by half, so a short dip cannot hide by being split between two neighbours.
    // The index wraps in the sum below, which lets the last windows run across the seam into the
    // start.
    for (std::size_t from = 0; from < s.size(); from += window / 2) {
      double sum = 0;
      for (std::size_t i = from; i < from + window; ++i) sum += static_cast<double>(s[i % s.size()]) * s[i % s.size()];
      // Mean square in decibels. A wholly silent window gives minus infinity and so fails the
      // lower bound.
      levels.push_back(10 * std::log10(sum / window));
    }
    // After sorting, the ends are the quietest and the loudest window. The median stands for the
    // steady level because a 0.3 s seam in 2 s reaches too few windows to move it far.
    std::sort(levels.begin(), levels.end());
    const double median = levels[levels.size() / 2];
    EXPECT_LT(levels.back() - median, 1.0);
    EXPECT_LT(median - levels.front(), 1.0);
  }
}

TEST(Render, SetsLoudnessToTheTargetUnlessThePeakWouldPassTheCeiling) {
  struct Case {
    const char* text;
    // Read only when the case is not limited; a limited one is held to its recipe's peak instead,
    // so the -100 of the tick is never compared.
    double loudness;
    bool limited;
  };
  // The first two voices differ by 52 dB in gain and must still land on their own targets, so the
  // final level has to be set from the rendered sound and not from the gains.
  const Case cases[] = {
      {"quiet: {loudness: -24, voices: [{tone: sine, pitch: 300, length: 0.5, gain: -40}]}", -24, false},
      {"loud: {loudness: -12, voices: [{tone: sine, pitch: 300, length: 0.5, gain: 12}]}", -12, false},
      // A lone tick has far more peak than loudness; it is kept under the ceiling instead.
      {"tick: {loudness: -6, peak: -3, voices: [{noise: white, env: {attack: 0.001, decay: 0.004}}]}", -100, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Recipe recipe = Parse(c.text);
    const Rendered r = Render(recipe);
    const Measurement m = Measure(r.samples, false);
    EXPECT_EQ(r.limited, c.limited);
    if (c.limited)
      EXPECT_NEAR(m.peakDb, recipe.peak, 0.05);
    else
      EXPECT_NEAR(m.loudnessDb, c.loudness, 0.3);
  }
}

TEST(Render, LayersStartAtTheirOffsetsAndNotesAtTheirBeats) {
  const Recipe layered = Parse(
      "two: {fade: 0.001, voices: [{tone: sine, pitch: 500, env: {decay: 0.05}}, "
      "{tone: sine, pitch: 500, env: {decay: 0.05}, at: 0.5}]}");
  const Recipe tune = Parse(R"(
tune:
  music:
    tempo: 120
    instruments: {bell: {tone: sine, env: {decay: 0.05}}}
    tracks: {lead: {instrument: bell}}
    sections: {A: {lead: "r:1 C5:1 |"}}
    bar: 2
    form: [A]
)");
  // The level in 10 ms windows: sound where a start was asked for, silence before it.
  auto level = [](const std::vector<float>& s, double at) {
    // A start past the end of the sound leaves the peak at 0, so a render that is too short fails
    // the checks for sound.
    const std::size_t from = static_cast<std::size_t>(at * kRate);
    float peak = 0;
    for (std::size_t i = from; i < from + kRate / 100 && i < s.size(); ++i) peak = std::max(peak, std::abs(s[i]));
    return peak;
  };
  const auto two = Render(layered).samples;
  // A ratio, because the first layer decays and need not be fully silent at 0.45 s.
  EXPECT_GT(level(two, 0.5), 10 * level(two, 0.45));
  const auto notes = Render(tune).samples;  // the note starts on beat 2, half a second in
  // An absolute bound works here, since nothing has sounded yet: at tempo 120 the one-beat rest
  // lasts 0.5 s.
  EXPECT_LT(level(notes, 0.4), 1e-4);
  EXPECT_GT(level(notes, 0.5), 0.05);
}

// ---- errors --------------------------------------------------------------------------------------------------

TEST(Recipes, AMistakeFailsNamingFileAndLine) {
  struct Case {
    std::string text;
    // Lines count from 1, and it is the line of the offending field or value, not of the recipe it
    // belongs to.
    int line;
    std::string says;
  };
  const Case cases[] = {
      {"a:\n  voices: [{tone: sine, env: {decay: 1}}]\n  lenght: 2\n", 3, "unknown field 'lenght' in recipe a"},
      {"a:\n  voices:\n    - tone: sine\n      pich: 300\n", 4, "unknown field 'pich' in voice"},
      {"a:\n  voices:\n    - tone: sine\n      env: {atack: 0.1, decay: 1}\n", 4, "unknown field 'atack' in env"},
      {"a:\n  voices:\n    - noise: pink\n      length: 1\n      filter: {low: 300, slope: 2}\n", 5,
       "unknown field 'slope' in filter"},
      {"a:\n  reverb: {size: 0.5, wet: 0.2}\n  voices: [{tone: sine, length: 1}]\n", 2, "unknown field 'wet'"},
      {"a:\n  voices:\n    - tone: sqaure\n      length: 1\n", 3, "unknown tone 'sqaure'"},
      {"a:\n  voices:\n    - {noise: pink, pitch: 300, length: 1}\n", 3, "a noise has no pitch"},
      {"a:\n  loop: true\n  voices: [{noise: pink}]\n", 1, "a looping sound needs a length"},
      {"a:\n  voices:\n    - {tone: sine}\n", 3, "a voice that holds needs a length"},
      {"a:\n  voices: [{tone: sine, length: 1, gain: loud}]\n", 2, "gain must be a number"},
      {"a:\n  voices: [{tone: sine, length: 1}\n", 3, ""},  // broken YAML: the parser's own words
      {"a/b:\n  voices: [{tone: sine, length: 1}]\n", 1, "a recipe's name is"},
      {"a: {voices: [{tone: sine, length: 1}]}\nb: {voices: [{tone: sine, length: 1}]}\na: {voices: [{noise: pink, "
       "length: 1}]}\n",
       3, "recipe a is already on line 1"},
      {"m:\n  music:\n    instruments: {k: {tone: sine}}\n    tracks: {lead: {instrument: k}}\n"
       "    sections:\n      A: {lead: \"C5:1 D5:2 |\"}\n    form: [A]\n",
       6, "holds 3 beats, not 4"},
      {"m:\n  music:\n    instruments: {k: {tone: sine}}\n    tracks: {lead: {instrument: k}}\n"
       "    sections:\n      A: {lead: \"C5:4 |\", bass: \"C2:4 |\"}\n    form: [A]\n",
       6, "unknown field 'bass' in section A"},
      {"m:\n  music:\n    instruments: {k: {tone: sine}}\n    tracks: {lead: {instrument: k}}\n"
       "    sections:\n      A: {lead: \"H5:4\"}\n    form: [A]\n",
       6, "'H5' is not a note"},
      {"m:\n  music:\n    instruments: {k: {tone: sine}}\n    tracks: {pad: {instrument: k, voicing: G4}}\n"
       "    sections:\n      A: {pad: \"Cmaj8:4\"}\n    form: [A]\n",
       6, "'Cmaj8' is not a chord"},
      {"m:\n  music:\n    instruments: {k: {tone: sine}}\n    tracks: {lead: {instrument: k}}\n"
       "    sections:\n      A: {lead: \"C5:4\"}\n    form: [A, B]\n",
       7, "unknown section 'B'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    RecipeFile file;
    std::string error;
    // The path is only a label for messages here; the text is handed over directly.
    EXPECT_FALSE(ParseRecipes(c.text, "content/x/sounds.yaml", file, error));
    // Searching backwards from position 0 can only match at the very start, so the message must
    // begin with file and line, as in "content/x/sounds.yaml:3: ".
    EXPECT_EQ(error.rfind("content/x/sounds.yaml:" + std::to_string(c.line) + ": ", 0), 0u) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    // Nothing is handed back from a file with a mistake, not even the sound recipes before it,
    // such as a and b in the case that repeats a.
    EXPECT_TRUE(file.recipes.empty());
  }
}

// ---- baking ----------------------------------------------------------------------------------------------------

class Bake : public ::testing::Test {
 protected:
  // The process id and the test's name keep the directory apart from those of other tests, also
  // when they run at the same time in several processes. gtest builds the fixture while its test
  // is current, so the test info is there to ask.
  Bake()
      : dir_(fs::temp_directory_path() / ("velmo-bake-" + std::to_string(getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::create_directories(dir_);
  }
  // Runs after a failed ASSERT too, since that only returns from the test body. The error_code
  // overload is used because an exception leaving a destructor would end the whole test program.
  ~Bake() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string Write(const std::string& name, const std::string& text) {
    // The stream is a temporary that is flushed and closed at the end of this statement, so the
    // file is complete before its path is returned.
    std::ofstream(dir_ / name) << text;
    return (dir_ / name).string();
  }
  fs::path dir_;
};

TEST_F(Bake, WritesOneSixteenBitWavPerRecipe) {
  // kRain ends with a newline, so tap starts in the first column and becomes a second recipe
  // beside rain.
  const std::string yaml =
      Write("fx.sounds.yaml", std::string(kRain) + "tap: {voices: [{tone: sine, env: {decay: 0.1}}]}\n");
  std::vector<BakedSound> baked;
  std::string error;
  ASSERT_TRUE(BakeSoundFile(yaml, (dir_ / "out").string(), baked, error)) << error;
  ASSERT_EQ(baked.size(), 2u);
  // A negative length means that none is checked: tap names no length of its own, while rain is a
  // loop of exactly 1 s.
  for (const auto& [name, seconds] : {std::pair{"rain", 1.0}, {"tap", -1.0}}) {
    SCOPED_TRACE(name);
    std::vector<float> samples;
    int rate = 0;
    ASSERT_TRUE(ReadWav((dir_ / "out" / (std::string(name) + ".wav")).string(), samples, rate, error)) << error;
    EXPECT_EQ(rate, 44100);
    // A 44-byte header and two bytes a sample, with one channel: the 44100 samples of rain make
    // 88244 bytes.
    EXPECT_EQ(fs::file_size(dir_ / "out" / (std::string(name) + ".wav")), 44 + samples.size() * 2);
    if (seconds > 0) EXPECT_EQ(samples.size(), static_cast<std::size_t>(seconds * 44100));
  }
  // No partly written file may stay behind beside the finished one.
  EXPECT_FALSE(fs::exists(dir_ / "out" / "rain.wav.part"));
}

TEST_F(Bake, AnUnknownFieldFailsWithFileAndLineAndWritesNothing) {
  const std::string yaml = Write("bad.sounds.yaml",
                                 "good: {voices: [{tone: sine, env: {decay: 0.1}}]}\n"
                                 "bad:\n  voices: [{tone: sine, env: {decay: 0.1}}]\n  colour: red\n");
  std::string error;
  EXPECT_FALSE(BakeSoundFile(yaml, (dir_ / "out").string(), error));
  EXPECT_EQ(error, yaml + ":4: unknown field 'colour' in recipe bad");
  // The good recipe comes first and is valid, yet it must not be written: the whole file has to be
  // read before any sound is baked.
  EXPECT_FALSE(fs::exists(dir_ / "out" / "good.wav"));

  // The error string still holds the last message, but that one names bad.sounds.yaml, so it
  // cannot satisfy the check below by being left over.
  EXPECT_FALSE(BakeSoundFile((dir_ / "missing.sounds.yaml").string(), (dir_ / "out").string(), error));
  EXPECT_NE(error.find("missing.sounds.yaml"), std::string::npos);
}

}  // namespace
}  // namespace velmo::sound
