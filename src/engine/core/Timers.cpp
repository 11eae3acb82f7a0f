#include "engine/core/Timers.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace velmo {
namespace {
// Summed frame times drift below round numbers (ten steps of 0.1 make 0.99999...): this much early is on time.
constexpr double kSlack = 1e-6;
}  // namespace

double Timers::Clock(bool realTime) const { return realTime ? time_.realNow : time_.now; }

Timers::Id Timers::After(Owner owner, double seconds, std::function<void()> fn, bool realTime) {
  return Every(std::move(owner), 0, 1, std::move(fn), seconds, realTime);
}

Timers::Id Timers::Every(Owner owner, double interval, int count, std::function<void()> fn, double delay,
                         bool realTime) {
  const Id id = next_++;
  const double first = delay < 0 ? interval : delay;
  // Nothing started in a frame runs in that frame: a wait always ends in a later one.
  entries_.push_back(
      {id, std::move(owner), std::move(fn), Clock(realTime) + first, interval, count, realTime, time_.frame});
  return id;
}

Timers::Id Timers::NextFrame(Owner owner, std::function<void()> fn) {
  return After(std::move(owner), 0, std::move(fn));
}

void Timers::Cancel(Id id) {
  for (auto& e : entries_)
    if (e.id == id) e.remaining = 0;
}

bool Timers::Pending(Id id) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.id == id && e.remaining != 0 && e.owner.Alive(); });
}

void Timers::Run() {
  // Each pass takes the earliest due entry; callbacks may add or cancel entries as they run.
  for (;;) {
    Entry* next = nullptr;
    for (auto& e : entries_) {
      if (e.remaining == 0 || !e.owner.Alive() || e.frame == time_.frame) continue;
      if (e.due > Clock(e.realTime) + kSlack) continue;
      if (!next || e.due < next->due || (e.due == next->due && e.id < next->id)) next = &e;
    }
    if (!next) break;
    auto fn = next->fn;  // the entry may move while it runs
    if (next->remaining > 0) --next->remaining;
    next->due += std::max(next->interval, 1e-6);
    if (next->remaining != 0 && next->interval <= 0) next->frame = time_.frame;  // repeats at most once a frame
    fn();
  }
  std::erase_if(entries_, [](const Entry& e) { return e.remaining == 0 || !e.owner.Alive(); });
}

}  // namespace velmo
