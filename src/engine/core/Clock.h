#pragma once
#include <cstdint>
#include <ctime>
#include <memory>
#include <random>

namespace velmo {

// Where frame durations come from: the wall clock, or fixed steps for repeatable runs.
class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since some fixed start.
  virtual double Now() = 0;
};

class RealClock final : public Clock {
 public:
  double Now() override;
};

// Advances only when told to: playtest and tests drive time with it.
class SteppedClock final : public Clock {
 public:
  double Now() override { return now_; }
  void Advance(double seconds) { now_ += seconds; }

 private:
  double now_ = 0;
};

// Today's date and time as the game sees it. Injected so that refills, sign-in and dates can be tested.
class Calendar {
 public:
  virtual ~Calendar() = default;
  // Seconds since 1970, UTC.
  virtual std::int64_t UnixSeconds() = 0;
  // Offset of local time from UTC, in seconds.
  virtual int UtcOffsetSeconds() = 0;
};

class SystemCalendar final : public Calendar {
 public:
  std::int64_t UnixSeconds() override;
  int UtcOffsetSeconds() override;
};

// A calendar that starts at a set moment and moves with a clock.
class FixedCalendar final : public Calendar {
 public:
  FixedCalendar(std::int64_t start, Clock& clock, int utcOffset = 0)
      : start_(start), base_(clock.Now()), clock_(clock), offset_(utcOffset) {}
  std::int64_t UnixSeconds() override { return start_ + static_cast<std::int64_t>(clock_.Now() - base_) + shift_; }
  int UtcOffsetSeconds() override { return offset_; }
  // Moves the date without moving the clock (a player changing the phone's time).
  void Shift(std::int64_t seconds) { shift_ += seconds; }

 private:
  std::int64_t start_;
  double base_;
  Clock& clock_;
  int offset_;
  std::int64_t shift_ = 0;
};

// The one random source of the game. The same seed and the same input give the same run.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
  void Seed(std::uint64_t seed) { engine_.seed(seed); }
  // In [low, high).
  float Range(float low, float high) { return std::uniform_real_distribution<float>(low, high)(engine_); }
  // In [low, high) like the integer form of the platforms' random ranges.
  int Range(int low, int high) {
    if (high <= low) return low;
    return std::uniform_int_distribution<int>(low, high - 1)(engine_);
  }
  float Unit() { return Range(0.0f, 1.0f); }
  bool Chance(float p) { return Unit() < p; }

 private:
  std::mt19937_64 engine_;
};

}  // namespace velmo
