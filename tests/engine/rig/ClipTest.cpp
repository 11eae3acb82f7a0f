// Clip values at sample times, and content errors that name their file and line.
#include <gtest/gtest.h>

#include "engine/rig/Clip.h"
#include "engine/rig/RigFixture.h"

namespace velmo {
namespace {

// One target "t"; show is 1 for on and 0 for off.
struct OneTarget : ClipTargets {
  // Every name gets target 0, so a track lands on the same target whatever its node is called, and
  // no name is ever refused here.
  int Target(const Doc&, const std::string&) override { return 0; }
  // Text other than "on" counts as off instead of raising an error, so picture names are checked
  // only in the rig tests below.
  float Show(int, const Doc& v) override { return v.Text() == "on" ? 1.0f : 0.0f; }
  // Stands in for a sheet: any marker reference moves to (5, 5), which is what the dog#brow case
  // expects at its last key.
  glm::vec2 MoveTo(int, const Doc&) override { return {5, 5}; }
};

// Wraps one "name: value" pair in a clip of its own and samples the first track parsed from it.
// Pass a single track, since a second would be parsed but not sampled. An empty result means that
// the track keys nothing at that time, which differs from a value of 0.
std::optional<glm::vec4> SampleOf(const std::string& track, float time) {
  OneTarget targets;
  // The length of 9 lies beyond the latest time sampled in these tests, 7, so no case runs past
  // the clip's end.
  const auto clips = ParseClips(Doc::ParseYaml("c: {length: 9, t: {" + track + "}}", "c.yaml"), targets);
  return clips.at(0).tracks.at(0).Sample(time);
}

TEST(ClipTest, KeysEasesWavesAndListsAtSampleTimes) {
  // The outBack curve at 0.7, written out: t - 1 is -0.3, its cube -0.027 and its square 0.09. The
  // sum is about 1.08, so a turn to 10 stands near 10.8 there.
  const float outBack07 = 1 + 2.70158f * -0.027f + 1.70158f * 0.09f;
  // Waves are sines. At 0.125 a period of 0.5 is a quarter through, so the swing is at its full
  // 12; a phase of 0.25 gives that same quarter at time 0. In the list case the linear key adds
  // 2.5 and the wave 2, making 4.5. For scale, 2 times (1 + 0.5) makes 3.
  const struct {
    const char* track;
    float time;
    glm::vec2 expected;
  } cases[] = {
      {"turn: {0: 0, 1: 10}", 0.25f, {10 * (1 - std::cos(0.25f * 3.14159265f)) / 2, 0}},  // inOutSine by default
      {"turn: {0: 0, 1 linear: 10}", 0.25f, {2.5f, 0}},
      {"turn: {0: 0, 1 step: 10}", 0.99f, {0, 0}},
      {"turn: {0: 0, 1 step: 10}", 1, {10, 0}},
      {"turn: {0: 0, 1 outBack: 10}", 0.7f, {10 * outBack07, 0}},  // overshoots a little
      {"turn: {1: 4, 2: 8}", 0.5f, {4, 0}},                        // holds the first key before it
      {"turn: {1: 4, 2: 8}", 3, {8, 0}},                           // and the last after it
      {"turn: {wave: 12, period: 0.5}", 0.125f, {12, 0}},
      {"turn: {wave: 12, period: 0.5}", 0.25f, {0, 0}},
      {"turn: {wave: 12, period: 0.5, phase: 0.25}", 0, {12, 0}},
      {"turn: {wave: 6, period: 0.4, from: 1, to: 2}", 0.5f, {0, 0}},  // before it starts
      {"turn: {wave: 6, period: 0.4, from: 1, to: 2}", 1.1f, {6, 0}},  // counted from its start
      {"turn: {wave: 6, period: 0.4, from: 1, to: 2}", 2.5f, {0, 0}},
      {"turn: [{0: 0, 1 linear: 10}, {wave: 2, period: 1}]", 0.25f, {4.5f, 0}},  // a list adds up
      {"scale: {wave: [0, 0.5], period: 1}", 0.25f, {1, 1.5f}},                  // scale swings about 1
      {"scale: [{0: 2}, {wave: 0.5, period: 1}]", 0.25f, {3, 3}},                // and multiplies
      {"move: {0: [0, 0], 2 linear: [4, -2]}", 1, {2, -1}},
      {"move: {0: [0, 0], 1 linear: dog#brow}", 1, {5, 5}},  // a marker
      {"x: 3", 7, {3, 0}},
      {"alpha: {0: 1, 1 linear: 0}", 0.75f, {0.25f, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.track) + " at " + std::to_string(c.time));
    const auto v = SampleOf(c.track, c.time);
    // The lines below dereference the optional, so an empty one must end the test here; the cases
    // after it then do not run.
    ASSERT_TRUE(v.has_value());
    EXPECT_NEAR(v->x, c.expected.x, 1e-4);
    // Only scale and move have their second value compared. A new track with two values must be
    // added to this condition, or its y goes unchecked.
    if (std::string(c.track).starts_with("scale") || std::string(c.track).starts_with("move"))
      EXPECT_NEAR(v->y, c.expected.y, 1e-4);
  }
}

// Before the first key there is no value at all, so whatever the node showed can stay. From then
// on 0 is a real answer, meaning off: 1.9 still gives the key at 1 without blending, and 2 already
// gives the key at 2.
TEST(ClipTest, ShowIsUnkeyedBeforeItsFirstKeyAndStepsAfter) {
  EXPECT_FALSE(SampleOf("show: {1: off, 2: on}", 0.5f).has_value());
  EXPECT_EQ(SampleOf("show: {1: off, 2: on}", 1.9f)->x, 0);
  EXPECT_EQ(SampleOf("show: {1: off, 2: on}", 2)->x, 1);
}

using RigErrorTest = test::RigTest;

// Lines 4 (a part) and 7 (inside a clip) are replaced by each case.
TEST_F(RigErrorTest, ContentErrorsNameFileAndLine) {
  const std::string part = "    head: {sprite: dog#head, parent: body}\n";
  const std::string clip = "      head: {turn: 3}\n";
  const auto yaml = [](const std::string& p, const std::string& c) {
    return "dog:\n  parts:\n    body: dog#body\n" + p + "  clips:\n    idle:\n" + c;
  };
  const struct {
    std::string part, clip, message;
  } cases[] = {
      {"    head: {sprite: dog#head, size: 2}\n", clip, "dog.rigs.yaml:4: unknown field 'size'"},
      {"    head: {sprite: dog#hed}\n", clip, "dog.rigs.yaml:4: no sprite 'dog#hed'"},
      {"    head: {sprite: dog#head, parent: neck}\n", clip, "dog.rigs.yaml:4: no part 'neck' in rig 'dog'"},
      {"    head: {sprite: dog#head, pivot: dog#nose}\n", clip, "dog.rigs.yaml:4: no marker 'dog#nose'"},
      {"    head: {sprite: dog#head, parent: head}\n", clip, "dog.rigs.yaml:4: parts are each other's parents"},
      {part, "      head: {wobble: 3}\n", "dog.rigs.yaml:7: unknown track 'wobble'"},
      {part, "      paw: {turn: 3}\n", "dog.rigs.yaml:7: no part 'paw' in rig 'dog'"},
      {part, "      head: {turn: {0: 0, 1 bouncy: 3}}\n", "dog.rigs.yaml:7: unknown ease 'bouncy'"},
      {part, "      head: {show: shut}\n", "dog.rigs.yaml:7: part 'head' has no picture 'shut'"},
      {part, "      head: {move: dog#nowhere}\n", "dog.rigs.yaml:7: no marker 'dog#nowhere'"},
      {part, "      head: {turn: {wave: 3, period: 0}}\n", "dog.rigs.yaml:7: a period must be above 0"},
      {part, "      events: {2: late}\n      length: 1\n", "dog.rigs.yaml:7: event 'late' comes after the clip's end"},
      {part, "      over: walk\n", "dog.rigs.yaml:7: no clip 'walk'"},
      {part, "      over: idle\n", "dog.rigs.yaml:7: clips lie over one another in a circle"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    try {
      Read(yaml(c.part, c.clip));
      // This only records the failure and does not throw, so the remaining cases still run.
      ADD_FAILURE() << "no error";
    } catch (const DocError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
  // The unspoilt pair must read without error, which shows that the errors above come from the
  // replaced line and not from the text around it.
  EXPECT_NO_THROW(Read(yaml(part, clip)));
}

}  // namespace
}  // namespace velmo
