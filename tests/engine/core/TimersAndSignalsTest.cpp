// Timers and listener lists: owned, ordered and safe to change from inside their own calls.
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/core/Signal.h"

namespace velmo {
namespace {

using TimersTest = test::EngineTest;

TEST_F(TimersTest, RunInDueOrderAndDieWithTheirOwner) {
  std::vector<int> order;
  Node& a = world().Create("a");
  Node& b = world().Create("b");
  // Added out of due order: the timer due at 0.1 is set second but must log first. The one owned
  // by b is due at 0.3, well inside the 0.5 played, so only b's destruction can explain a missing
  // 3.
  engine().timers.After(a, 0.2, [&] { order.push_back(2); });
  engine().timers.After(a, 0.1, [&] { order.push_back(1); });
  engine().timers.After(b, 0.3, [&] { order.push_back(3); });
  b.Destroy();
  Play(0.5);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(TimersTest, RepeatsCountTimesAndFollowTimeScale) {
  Node& a = world().Create("a");
  int n = 0;
  engine().timers.Every(a, 0.1, 3, [&] { ++n; });
  engine().time.scale = 0.5f;
  // At half speed 0.35 s of play is 0.175 s of timer time: past the first firing at 0.1, short of
  // the second at 0.2. The further second brings it to 0.675, room for six firings, so the count
  // of 3 is what stops it.
  Play(0.35);
  EXPECT_EQ(n, 1);
  Play(1);
  EXPECT_EQ(n, 3);
}

TEST_F(TimersTest, TheRunOwnerOutlivesEveryObject) {
  bool paid = false;
  {
    Node& screen = world().Create("screen");
    engine().timers.After(Owner::Run(), 0.2, [&] { paid = true; });
    screen.Destroy();
  }
  Play(0.3);
  EXPECT_TRUE(paid);
}

TEST(SignalTest, ListenersMayChangeTheListFromInsideACall) {
  Signal<int> signal;
  Object owner;
  std::vector<std::string> log;
  // Declared ahead of the first listener, which captures it by reference and reads the id only
  // when called, after it has been filled in below.
  Signal<int>::Id second = 0;
  signal.Add(owner, [&](int v) {
    log.push_back("first " + std::to_string(v));
    signal.Remove(second);                                    // removed: not called this time
    signal.Add(owner, [&](int) { log.push_back("added"); });  // added: waits for the next call
  });
  second = signal.Add(owner, [&](int) { log.push_back("second"); });
  signal(1);
  EXPECT_EQ(log, (std::vector<std::string>{"first 1"}));
  signal(2);
  EXPECT_EQ(log.back(), "added");
}

TEST(SignalTest, ListenersAreDroppedWithTheirOwner) {
  Signal<> signal;
  int n = 0;
  {
    Object owner;
    signal.Add(owner, [&] { ++n; });
    signal();
  }
  signal();
  EXPECT_EQ(n, 1);
  EXPECT_EQ(signal.Count(), 0u);
}

}  // namespace
}  // namespace velmo
