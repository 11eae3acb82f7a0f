// Vibration gated by the setting and kept alive by an owner's timer; pooled objects handed out again.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "framework/input/VibrateTool.h"
#include "framework/pool/ObjectPool.h"
#include "framework/timers/TimerMgr.h"

namespace velmo {
namespace {

// Checks vibration and object pooling, whose state outlives a single test. The vibration tests
// replace the device's calls with ones that write to a log, play engine time and compare the log,
// so a renewal by the timer shows as one more entry. An owner is a node holding this empty
// component, and destroying the node ends what runs on its behalf. The fixtures clear the shared
// timers, hooks and pool, or the next test would inherit them.
class Marker : public Component {
 public:
  VELMO_COMPONENT("Test::Marker")
};
VELMO_REGISTER(Marker);

class VibrateTest : public test::EngineTest {
 protected:
  bool on = true;
  VibrateTest() {
    TimerMgr::Reset();
    // Asks for `on` at the time of use, so a test can flip the setting midway.
    VibrateTool::vibrateOn = [this] { return on; };
    auto& d = VibrateTool::device();
    d.vibratorOnce = [this](int ms, int amp) { log.push_back(fmt::format("once {} {}", ms, amp)); };
    d.vibratorWave = [this](int ms, int amp) { log.push_back(fmt::format("wave {} {}", ms, amp)); };
    d.stopWaveVibrator = [this] { log.push_back("stop"); };
  }
  ~VibrateTest() override {
    // Comes first because stopping still writes to the log through the device hook. The hooks
    // capture this fixture, so they are dropped before it goes.
    VibrateTool::Stop();
    VibrateTool::vibrateOn = nullptr;
    VibrateTool::device() = {};
    TimerMgr::Reset();
  }
  Component& Owner(const char* name) { return world().Create(name).Add<Marker>(); }
};

TEST_F(VibrateTest, TheSettingGatesVibrationButNotStopping) {
  on = false;
  VibrateTool::VibrateTransient();
  VibrateTool::VibrateContinuous(Owner("Tool"));
  Play(1);
  // Stop reaches the device even with the setting off, so a vibration can still be ended after the
  // player switched it off.
  VibrateTool::Stop();
  EXPECT_EQ(log, std::vector<std::string>{"stop"});
  on = true;
  VibrateTool::VibrateTransient();
  EXPECT_EQ(log.back(), "once 100 20");
}

TEST_F(VibrateTest, OneContinuousWaveAtATimeRenewedEveryFiveSeconds) {
  Component& tool = Owner("Tool");
  VibrateTool::VibrateContinuous(tool);
  // Ignored because a wave is already running; otherwise the log would hold two entries at once.
  VibrateTool::VibrateContinuous(tool);
  Play(0.1);
  EXPECT_EQ(log, std::vector<std::string>{"wave 5000 20"});
  // At 5.1 s the first 5000 ms wave has run out and the timer has sent the second.
  Play(5);
  EXPECT_EQ(log.size(), 2u);
  VibrateTool::Stop();
  // Longer than one renewal period, so a timer that survived Stop would have added a wave.
  Play(6);
  EXPECT_EQ(log, (std::vector<std::string>{"wave 5000 20", "wave 5000 20", "stop"}));
  EXPECT_EQ(VibrateTool::CurTimerId(), -1);
}

TEST_F(VibrateTest, AfterItsOwnerEndedTheNextContinuousWaveStarts) {
  Component& first = Owner("First");
  VibrateTool::VibrateContinuous(first);
  Play(0.1);
  first.GetNode().Destroy();
  Play(6);
  EXPECT_EQ(log.size(), 1u);  // ended with its owner
  // The id left by the ended timer must not count as a running wave, or this call would be ignored
  // like a repeated one.
  VibrateTool::VibrateContinuous(Owner("Second"));
  Play(0.1);
  EXPECT_EQ(log, (std::vector<std::string>{"wave 5000 20", "wave 5000 20"}));
}

class ObjectPoolTest : public test::EngineTest {
 protected:
  // The pool is shared by the whole process, so the destructor empties it.
  ObjectPool& pool = ObjectPool::Ins();
  ~ObjectPoolTest() override { pool.ClearAll(); }
};

TEST_F(ObjectPoolTest, AFreeObjectIsHandedOutAgain) {
  Node& prefab = world().Create("Bill");
  prefab.Add<Marker>();
  // The prefab is inactive, yet the objects made from it come out active. They also take the key
  // "bill" as their name, not the prefab's "Bill".
  prefab.SetActive(false);
  Node& parent = world().Create("Effects");
  Node& a = pool.CreateObject("bill", prefab, &parent, {1, 2, 0});
  Node& b = pool.CreateObject("bill", prefab, &parent, {0, 0, 0});
  EXPECT_NE(&a, &b);
  EXPECT_TRUE(a.ActiveSelf());
  EXPECT_EQ(a.Name(), "bill");
  EXPECT_EQ(a.Parent(), &parent);
  EXPECT_EQ(a.Position(), glm::vec3(1, 2, 0));
  EXPECT_NE(a.Get<Marker>(), nullptr);

  pool.CollectObject(&a);
  pool.CollectObject(nullptr);
  EXPECT_FALSE(a.ActiveSelf());
  // Takes back the collected object instead of making a third, and gives it the new position in
  // place of (1, 2, 0).
  Node& c = pool.CreateObject("bill", prefab, &parent, {0, 0, 0});
  EXPECT_EQ(&c, &a);
  EXPECT_TRUE(c.ActiveSelf());
  EXPECT_EQ(c.Position(), glm::vec3(0));
  // Counts objects in use as well as free ones.
  EXPECT_EQ(pool.cache["bill"].size(), 2u);

  // Collected later, then cleared: every object of the key goes, in use or not.
  pool.CollectObject(&b, 0.5f);
  Play(0.4);
  EXPECT_TRUE(b.ActiveSelf());
  Play(0.2);
  EXPECT_FALSE(b.ActiveSelf());
  const Ref<Node> ra(a), rb(b);
  pool.Clear("bill");
  // Clearing an unknown key does nothing.
  pool.Clear("none");
  Frames(1);
  EXPECT_FALSE(ra);
  EXPECT_FALSE(rb);
  EXPECT_FALSE(pool.cache.contains("bill"));
}

}  // namespace
}  // namespace velmo
