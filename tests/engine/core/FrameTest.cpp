// One frame's order, drawing that changes nothing, and runs that repeat exactly for the same seed and input.
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"

namespace velmo {
namespace {

// Writes each of its callbacks into a list it holds by reference, so the list must outlive the
// component.
class Stepper : public Component {
 public:
  explicit Stepper(std::vector<std::string>& out) : out_(out) {}

 protected:
  void FixedStep(float) override { out_.push_back("fixed"); }
  void Update(float) override { out_.push_back("update"); }
  void LateUpdate(float) override { out_.push_back("late"); }
  void OnDestroyed() override { out_.push_back("destroyed"); }

 private:
  std::vector<std::string>& out_;
};

using FrameTest = test::EngineTest;

TEST_F(FrameTest, PhasesRunInTheirOrder) {
  Node& node = world().Create("n");
  node.Add<Stepper>(log);
  const std::pair<Phase, const char*> phases[] = {{Phase::Input, "input"},   {Phase::ScreenEvents, "screen"},
                                                  {Phase::Loads, "loads"},   {Phase::Platform, "platform"},
                                                  {Phase::Tweens, "tweens"}, {Phase::Rigs, "rigs"},
                                                  {Phase::Save, "save"},     {Phase::Draw, "draw"}};
  for (const auto& [phase, name] : phases)
    engine().OnPhase(phase, Owner::Run(), [this, name = std::string(name)] { log.push_back(name); });
  // Set so that the measured frame runs one fixed step, as the expected list needs.
  engine().time.fixedStep = 1.0 / 60;
  // This first frame gets the start-up out of the way; what it logs is cleared below.
  Frames(1);
  engine().timers.After(node, 0, [this] { log.push_back("timer"); });
  // The node is destroyed before the frame, yet still gets its steps, updates and due timer. Its
  // end comes after the late update and before saving, so a save sees the world without it.
  node.Destroy();
  log.clear();
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"input", "screen", "loads", "platform", "fixed", "update", "timer", "tweens",
                                           "rigs", "late", "destroyed", "save", "draw"}));
}

TEST_F(FrameTest, SkippingDrawingChangesNothingAndTimeScaleIsGlobal) {
  int draws = 0;
  engine().OnPhase(Phase::Draw, Owner::Run(), [&] { ++draws; });
  engine().drawing = false;
  engine().time.scale = 0.5f;
  // One real second at scale 0.5 moves `now` by 0.5 and `realNow` by 1.
  Play(1);
  EXPECT_EQ(draws, 0);
  EXPECT_NEAR(engine().time.now, 0.5, 1e-6);
  EXPECT_NEAR(engine().time.realNow, 1.0, 1e-6);
  engine().time.paused = true;
  Play(1);
  EXPECT_NEAR(engine().time.now, 0.5, 1e-6);
}

// A small run whose course depends on the random source and the timers.
std::vector<int> SeededRun(std::uint64_t seed) {
  EngineOptions options;
  // The options take ownership, and moving them into the engine does not move the clock itself.
  // This pointer therefore stays good for `Advance` while the engine lives.
  auto* clock = new SteppedClock;
  options.clock.reset(clock);
  options.seed = seed;
  Engine engine(std::move(options));
  std::vector<int> seen;
  Node& node = engine.world.Create("n");
  // The function schedules itself again through a reference to `again`, so its timers may fire
  // only while this call is running. Value and delay both come from the seeded source, so a
  // different seed changes the numbers and also when they are drawn.
  const std::function<void()> again = [&] {
    seen.push_back(engine.random.Range(0, 1000));
    engine.timers.After(node, engine.random.Range(0.05f, 0.3f), again);
  };
  again();
  // 120 frames of 1/60 s make 2 s; with delays of at most 0.3 s that gives several draws to
  // compare.
  for (int i = 0; i < 120; ++i) {
    clock->Advance(1.0 / 60);
    engine.Frame();
  }
  return seen;
}

TEST(FrameRunTest, TheSameSeedGivesTheSameRun) {
  EXPECT_EQ(SeededRun(7), SeededRun(7));
  // Without this, a source that ignored its seed would pass the line above.
  EXPECT_NE(SeededRun(7), SeededRun(8));
}

}  // namespace
}  // namespace velmo
