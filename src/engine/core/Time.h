#pragma once
#include <cstdint>

namespace velmo {

// The frame's view of time. Game time is scaled (and stops while the game is paused); real time is not.
struct Time {
  double now = 0;      // game seconds since start
  double delta = 0;    // game seconds this frame
  double realNow = 0;  // unscaled seconds since start
  double realDelta = 0;
  float scale = 1;      // global time scale
  bool paused = false;  // a video covers the game
  std::int64_t frame = 0;
  double fixedStep = 0.02;
  double fixedNow = 0;  // game time the fixed steps have reached
};

}  // namespace velmo
