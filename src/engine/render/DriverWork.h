#pragma once
#include <cstdint>

namespace velmo {

// What has been handed to the driver since start, counted where it is handed over. The frames that wait on the
// driver are found by these, whatever else the machine is doing.
struct DriverWork {
  std::uint64_t uploadBytes = 0;  // pixels sent into textures
  int targets = 0;                // render targets given storage
  int programs = 0;               // shader programs linked
};

DriverWork& DriverWorkSent();

}  // namespace velmo
