#pragma once
#include <cstdint>

namespace velmo {

// What has been handed to the driver since start, counted where it is handed over. The frames that wait on the
// driver are found by these, whatever else the machine is doing.
struct DriverWork {
  std::uint64_t uploadBytes = 0;  // pixels sent into textures
  int targets = 0;                // render targets given storage
  int programs = 0;               // shader programs linked
  int passes = 0;                 // passes drawn into render targets (captures, cameras with targets)
  double passPixels = 0;          // pixels those passes filled
  int passesSkipped = 0;          // passes not drawn, their target holding the same drawing already
  double passPixelsSkipped = 0;   // and the pixels they would have filled
};

DriverWork& DriverWorkSent();

}  // namespace velmo
