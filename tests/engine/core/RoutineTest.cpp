// Routines: start inside the call, resume when a callback would, unwind when stopped or orphaned.
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"

namespace velmo {
namespace {

using RoutineTest = test::EngineTest;

// Counts how many are alive, so unwinding can be seen.
struct Scoped {
  explicit Scoped(int& n) : count(n) { ++count; }
  ~Scoped() { --count; }
  int& count;
};

// Both arguments are references kept across the waits, so they must outlive the routine. `held`
// lives in the routine's frame from the first step on, and its count drops whether the routine
// finishes or is unwound at a wait.
Routine Steps(std::vector<std::string>& log, int& scoped) {
  log.push_back("begin");
  const Scoped held(scoped);
  co_await Seconds(0.5);
  log.push_back("half");
  co_await Seconds(0.5);
  log.push_back("end");
}

TEST_F(RoutineTest, RunsToItsFirstWaitInsideStartAndResumesOnTime) {
  int scoped = 0;
  Node& owner = world().Create("owner");
  engine().routines.Start(owner, Steps(log, scoped));
  EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
  // The waits end at 0.5 s and 1 s. The three steps reach 0.45, 0.51 and 1.01 s, just before the
  // first end and just after each.
  Play(0.45);
  EXPECT_EQ(log.size(), 1u);
  Play(0.06);
  EXPECT_EQ(log.back(), "half");
  Play(0.5);
  EXPECT_EQ(log.back(), "end");
  EXPECT_EQ(scoped, 0);
  // A finished routine is also dropped from the engine's list.
  EXPECT_EQ(engine().routines.Count(), 0u);
}

TEST_F(RoutineTest, ResumesAtTheSameMomentAsATimerStartedWithIt) {
  Node& owner = world().Create("owner");
  auto wait = [&]() -> Routine {
    co_await Seconds(1);
    log.push_back("routine");
  };
  // Both waits end at 1 s, and the one started first goes first. Swapping these two starts would
  // change the expected order.
  engine().routines.Start(owner, wait());
  engine().timers.After(owner, 1, [&] { log.push_back("timer"); });
  Play(1.0);
  EXPECT_EQ(log, (std::vector<std::string>{"routine", "timer"}));
}

TEST_F(RoutineTest, EndsWithItsOwnerAndUnwindsScopedThings) {
  int scoped = 0;
  Node& owner = world().Create("owner");
  engine().routines.Start(owner, Steps(log, scoped));
  EXPECT_EQ(scoped, 1);
  owner.Destroy();
  // The owner goes at the end of this frame and takes the routine with it. The 2 s below would
  // have been enough for both later steps, had it lived on.
  Frames(1);
  EXPECT_EQ(scoped, 0);
  Play(2);
  EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
}

TEST_F(RoutineTest, StoppingUnwindsAtOnceAndChildrenGoWithTheirParent) {
  int scoped = 0;
  Node& owner = world().Create("owner");
  auto parent = [&]() -> Routine {
    const Scoped outer(scoped);
    // Awaiting another routine starts it at once, so by the time `Start` returns the count is 2:
    // `outer` here and `held` in the child.
    co_await Steps(log, scoped);
    log.push_back("after child");
  };
  RoutineHandle handle = engine().routines.Start(owner, parent());
  EXPECT_EQ(scoped, 2);
  EXPECT_TRUE(handle.Running());
  handle.Stop();
  // No frame has run since `Stop`: parent and child are both unwound inside the call.
  EXPECT_EQ(scoped, 0);
  EXPECT_FALSE(handle.Running());
  Play(2);
  EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
}

TEST_F(RoutineTest, AwaitsCompletionCallbacksAndIgnoresLateOnes) {
  Node& owner = world().Create("owner");
  std::function<void(int)> pending;
  int got = 0;
  // `Done` hands out a callback and waits for it; the value passed to that callback becomes the
  // result of the wait. Keeping it in `pending` lets the test choose the moment.
  auto ask = [&]() -> Routine { got = co_await Done<int>([&](auto done) { pending = done; }); };
  const RoutineHandle handle = engine().routines.Start(owner, ask());
  EXPECT_EQ(got, 0);
  pending(7);  // resumes inside the callback
  EXPECT_EQ(got, 7);
  EXPECT_FALSE(handle.Running());
  // The routine has ended by now, so the kept callback must not reach into its frame.
  pending(8);  // a second call does nothing
  EXPECT_EQ(got, 7);
}

TEST_F(RoutineTest, CanStopOnDeactivation) {
  int scoped = 0;
  Node& owner = world().Create("owner");
  engine().routines.Start(owner, Steps(log, scoped), {.stopOnDisable = true});
  Node& other = world().Create("other");
  engine().routines.Start(other, Steps(log, scoped));
  owner.SetActive(false);
  other.SetActive(false);
  // Long enough for the 1 s routine to finish. The count returns to 0 by two ways, one routine
  // stopped and the other run to its end, so the single "end" is what tells them apart.
  Play(1.1);
  // The one that asked stopped; the other goes on while inactive.
  EXPECT_EQ(scoped, 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "end"), 1);
}

TEST_F(RoutineTest, WaitUntilChecksEachFrame) {
  Node& owner = world().Create("owner");
  bool ready = false;
  bool done = false;
  auto wait = [&]() -> Routine {
    co_await WaitUntil([&] { return ready; });
    done = true;
  };
  engine().routines.Start(owner, wait());
  Frames(3);
  EXPECT_FALSE(done);
  ready = true;
  // Setting `ready` does not resume anything by itself; the condition is looked at again in the
  // next frame.
  Frames(1);
  EXPECT_TRUE(done);
}

}  // namespace
}  // namespace velmo
