/*
 * Reads the system's clocks: a steady one for elapsed time, which a change of date cannot move,
 * and the system one for the date.
 */
#include "engine/core/Clock.h"

#include <chrono>

namespace velmo {

double RealClock::Now() {
  using namespace std::chrono;
  // Set by the first call, which therefore returns about zero.
  static const auto start = steady_clock::now();
  return duration<double>(steady_clock::now() - start).count();
}

std::int64_t SystemCalendar::UnixSeconds() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

int SystemCalendar::UtcOffsetSeconds() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<int>(local.tm_gmtoff);
}

}  // namespace velmo
