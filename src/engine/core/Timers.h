#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Life.h"

namespace velmo {

struct Time;

// Delayed and repeating callbacks, each with an owner. A callback whose owner is gone never runs.
class Timers {
 public:
  using Id = std::uint64_t;
  static constexpr int kForever = -1;

  explicit Timers(const Time& time) : time_(time) {}

  Id After(Owner owner, double seconds, std::function<void()> fn, bool realTime = false);
  // Runs `count` times (kForever: until cancelled), first after `delay` (the interval when negative).
  Id Every(Owner owner, double interval, int count, std::function<void()> fn, double delay = -1, bool realTime = false);
  // Next frame, in the timer phase.
  Id NextFrame(Owner owner, std::function<void()> fn);
  void Cancel(Id id);
  bool Pending(Id id) const;

  // The frame's timer phase: runs, in order of due time and then of creation, what has come due.
  void Run();
  std::size_t Count() const { return entries_.size(); }

 private:
  struct Entry {
    Id id;
    Owner owner;
    std::function<void()> fn;
    double due;
    double interval;
    int remaining;
    bool realTime;
    std::int64_t frame;  // the frame it was made or last ran in: it waits for a later one
  };
  double Clock(bool realTime) const;

  const Time& time_;
  std::vector<Entry> entries_;
  Id next_ = 1;
};

}  // namespace velmo
