// Timers by id: calls land on frames as frame times add up, and owners end them.
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "framework/lifetime/ObservableLife.h"
#include "framework/timers/TimerMgr.h"

namespace velmo {
namespace {

class TimerMgrTest : public test::EngineTest {
 protected:
  TimerMgrTest() { TimerMgr::Reset(); }
  ~TimerMgrTest() override { TimerMgr::Reset(); }
  // Frames of 0.1 s, noting in which each call falls.
  std::vector<int> CallFrames(float delay, int doTimes, float interval, int frames) {
    std::vector<int> at;
    int frame = 0;
    TimerMgr::StartTimer([&] { at.push_back(frame); }, delay, doTimes, interval);
    for (frame = 1; frame <= frames; ++frame) Frames(1, 0.1);
    return at;
  }
};

TEST_F(TimerMgrTest, CallsFallOnTheFramesTheirTimesAddUpTo) {
  struct Case {
    float delay;
    int times;
    float interval;
    std::vector<int> frames;
  };
  const Case cases[] = {
      {1, 1, 0, {10}},               // once, when the second is over
      {0.5f, 3, 0, {5, 6, 7}},       // three frames in a row
      {0, -1, 0.3f, {1, 4, 7, 10}},  // at once, then each time 0.3 s of frames have passed
      {2, 0, 1, {}},                 // never
  };
  for (const auto& c : cases) {
    TimerMgr::Reset();
    EXPECT_EQ(CallFrames(c.delay, c.times, c.interval, 11), c.frames) << "delay " << c.delay;
  }
}

TEST_F(TimerMgrTest, IdsFollowEachOtherAndEndingIsSafe) {
  const int a = TimerMgr::StartTimer(nullptr, 1, 1, 0);
  const int b = TimerMgr::StartTimer(nullptr, 1, 1, 0);
  EXPECT_EQ(b, a + 1);
  Frames(12, 0.1);
  EXPECT_FALSE(TimerMgr::IsRunning(a));
  TimerMgr::EndTimer(a);
  TimerMgr::EndTimer(0);
  int calls = 0;
  int self = 0;
  self = TimerMgr::StartTimer([&] { ++calls, TimerMgr::EndTimer(self); }, 0, -1, 0);
  Frames(5, 0.1);
  EXPECT_EQ(calls, 1);
}

TEST_F(TimerMgrTest, AnOwnedTimerEndsWhenItsObjectIsDisabled) {
  Node& node = world().Create("tool");
  auto& owner = node.Add<ObservableLife>();
  int calls = 0;
  const int id = TimerExtension::StartTimer(&owner, [&] { ++calls; }, 0.5f, 1, 0);
  Frames(2, 0.1);
  node.SetActive(false);
  node.SetActive(true);
  Frames(10, 0.1);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(TimerMgr::IsRunning(id));
}

}  // namespace
}  // namespace velmo
