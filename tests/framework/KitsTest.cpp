// The general kits: a state machine that can go back, text-keyed events and frame-driven timers.
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "framework/kits/EventManagerCommon.h"
#include "framework/kits/StateMachine.h"
#include "framework/kits/TimerManager.h"

namespace velmo {
namespace {

// Exercises three independent helpers and compares what their callbacks recorded. The state
// machine part needs no engine: a small system with three states writes start and stop entries
// into one list, so the order of transitions can be read from it. The timer and event parts run in
// a test world whose frames are stepped by hand, with the managers added as components before they
// are used.
class Steps : public FrameWork::StateSystem<int> {
 public:
  std::vector<std::string> heard;

 protected:
  void initStates() override {
    for (int s = 1; s <= 3; ++s)
      mState.AddState(
          s, [this, s] { heard.push_back("start" + std::to_string(s)); }, nullptr,
          [this, s] { heard.push_back("stop" + std::to_string(s)); });
  }
};

TEST(StateMachineTest, StartsInTheFirstStateAndGoesBackToTheLastSavedOne) {
  Steps steps;
  steps.OnInit();
  steps.OnEnable();
  steps.ChangeState(2, true);
  steps.ChangeState(3, true);
  EXPECT_TRUE(steps.BackState());
  EXPECT_EQ(steps.CurrentState(), 2);
  // One step back is all there is: after 1, 2, 3 the first call returns to 2, and the second fails
  // and adds nothing to the log, although state 1 ran earlier.
  EXPECT_FALSE(steps.BackState());
  EXPECT_EQ(steps.heard, (std::vector<std::string>{"start1", "stop1", "start2", "stop2", "start3", "stop3", "start2"}));
}

using KitsTest = test::EngineTest;

TEST_F(KitsTest, ATimerCountsFromItsStartAndMakesUpCallsOneAFrame) {
  world().Create("timers").Add<TimerManager>();
  std::vector<std::pair<int, double>> calls;
  TimerManager::instance->CreateTimer(2, 0.5f, 3, [&](int n) { calls.emplace_back(n, engine().time.now); });
  // The 0.5 s interval runs during the 2 s delay as well, so all three calls are due when the
  // delay ends. Nothing has fired at 1.9 s; by 2.4 s all three have, one a frame.
  Frames(19, 0.1);
  EXPECT_TRUE(calls.empty());
  Frames(5, 0.1);
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[2].first, 3);
  EXPECT_NEAR(calls[2].second - calls[0].second, 0.2, 1e-6);  // three frames in a row
}

TEST_F(KitsTest, EventsByKeyReachListenersBoundToAnObject) {
  auto& events = world().Create("events").Add<EventManagerCommon>();
  int target = 0;
  std::vector<int> got;
  const auto listener = EventManagerCommon::CommonEvent::Bind(
      &target, "a", [&](const std::vector<std::any>& p) { got.push_back(std::any_cast<int>(p.at(0))); });
  events.AddEventListener("go", listener);
  // A listener bound to no object must be passed over by the dispatch, so its body fails the test.
  events.AddEventListener("go", EventManagerCommon::CommonEvent::Bind(nullptr, "unbound", [&](auto&) { FAIL(); }));
  events.Dispatch("go", {7});
  events.Dispatch("none", {1});
  events.RemoveEventListener("go", listener);
  events.Dispatch("go", {8});
  EXPECT_EQ(got, (std::vector<int>{7}));
}

TEST_F(KitsTest, AnObjectGetsOneTriggerAndAnEntryForEachKindAsked) {
  Node& cup = world().Create("cup");
  int clicks = 0, presses = 0;
  EventManagerCommon::AddStageEventTriggerFor3dObject(cup, PointerKind::Click, [&](const PointerEvent&) { ++clicks; });
  EventManagerCommon::AddStageEventTriggerFor3dObject(cup, PointerKind::Press, [&](const PointerEvent&) { ++presses; });
  std::vector<PointerEvents*> triggers;
  // The second request has to find the component made by the first and add its own entry there.
  cup.GetAllInChildren(triggers);
  ASSERT_EQ(triggers.size(), 1u);
  PointerEvent click{};
  click.kind = PointerKind::Click;
  triggers[0]->OnPointer(click);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(presses, 0);
}

}  // namespace
}  // namespace velmo
