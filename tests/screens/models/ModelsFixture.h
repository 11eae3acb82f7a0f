#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/TempFolder.h"
#include "engine/storage/Preferences.h"
#include "framework/config/ConfigMgr.h"
#include "framework/data/StarBalance.h"
#include "framework/events/EventMgr.h"
#include "framework/timers/TimerMgr.h"
#include "screens/models/ModelHooks.h"
#include "screens/models/ModelStore.h"

namespace velmo::test {

// 2024-01-31 15:04:05 UTC.
constexpr std::int64_t kJan31 = 1706713445;
constexpr std::int64_t kDay = 86400;

// A game on stepped time with a save in a fresh folder and a calendar that starts where a test says. Restart
// ends the game and starts another on the same save, later by the given time.
class ModelsTest : public ::testing::Test {
 protected:
  TempFolder data;

  ModelsTest() {
    config() = ConfigModel{};
    config().OnInit();
    Start(kJan31);
  }
  ~ModelsTest() override { Stop(); }

  void Start(std::int64_t unixSeconds, int utcOffset = 0) {
    Engine::Options o;
    clock_ = new SteppedClock;
    o.clock.reset(clock_);
    calendar_ = new FixedCalendar(unixSeconds, *clock_, utcOffset);
    o.calendar.reset(calendar_);
    engine_ = std::make_unique<Engine>(std::move(o));
    ASSERT_TRUE(engine_->Provide<Preferences>(*engine_, data).Ok());
  }
  void Stop() {
    if (!engine_) return;
    Frames(1);  // the save phase commits
    TimerMgr::Reset();
    EventMgr::Reset();
    ModelHooks::Reset();
    StarBalance::setUserProperty = nullptr;
    engine_.reset();
  }
  void Restart(std::int64_t later, int utcOffset = 0) {
    const std::int64_t now = calendar_->UnixSeconds();
    Stop();
    Start(now + later, utcOffset);
  }

  void Frames(int n = 1, double step = 1.0 / 60) {
    for (int i = 0; i < n; ++i) {
      clock_->Advance(step);
      engine_->Frame();
    }
  }
  // Frames of a tenth of a second until `seconds` have passed.
  void Play(double seconds) { Frames(static_cast<int>(seconds * 10 + 0.5), 0.1); }

  Preferences& prefs() { return engine_->Service<Preferences>(); }
  FixedCalendar& calendar() { return *calendar_; }
  static ConfigModel& config() { return ConfigMgr::Ins().ConfigModel; }

  // Counts the notifications of `id` from now on.
  template <class E>
  int& Count(E member) {
    counts_.push_back(std::make_unique<int>(0));
    int* counter = counts_.back().get();
    EventMgr::RegHandler(ToId(member),
                         EventHandler::Bind(counter, "count", [counter](const ArgTuple*) { ++*counter; }));
    return *counter;
  }

 private:
  SteppedClock* clock_ = nullptr;
  FixedCalendar* calendar_ = nullptr;
  std::unique_ptr<Engine> engine_;
  std::vector<std::unique_ptr<int>> counts_;
};

}  // namespace velmo::test
