#pragma once
#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace velmo::test {

// A fresh engine on stepped time for each test: frames of `step` seconds.
class EngineTest : public ::testing::Test {
 protected:
  // Outlives the engine, so hooks that run as it ends can still write here.
  std::vector<std::string> log;

  EngineTest() : clock_(new SteppedClock), engine_(Options(clock_)) {}

  void Frames(int n = 1, double step = 1.0 / 60) {
    for (int i = 0; i < n; ++i) {
      clock_->Advance(step);
      engine_.Frame();
    }
  }
  // Frames until `seconds` of game time have passed.
  void Play(double seconds, double step = 1.0 / 60) {
    Frames(static_cast<int>(std::ceil(seconds / step - 1e-9)), step);
  }

  Engine& engine() { return engine_; }
  World& world() { return engine_.world; }

 private:
  static Engine::Options Options(SteppedClock* clock) {
    Engine::Options o;
    o.clock.reset(clock);
    return o;
  }
  SteppedClock* clock_;
  Engine engine_;
};

}  // namespace velmo::test
