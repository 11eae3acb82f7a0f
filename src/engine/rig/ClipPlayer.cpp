/*
 * Keeps the time of one playing entry and a queue behind it. Set replaces both, Add queues, and
 * Advance moves time on, fires events, calls done and hands over to the next entry. Events and
 * done may change the player while Advance runs, so it compares the entry's id after them and
 * stops if it was replaced. Clips are held by pointer and must outlive their entries.
 */
#include "engine/rig/ClipPlayer.h"

#include <cmath>

namespace velmo {

void ClipPlayer::Start(Entry entry) {
  entry.id = next_++;
  current_ = std::move(entry);
  playing_ = true;
}

void ClipPlayer::Set(const Clip& clip, bool loop, std::function<void()> done, Owner owner) {
  queue_.clear();
  Start(Entry{.clip = &clip, .loop = loop, .owner = std::move(owner), .done = std::move(done)});
}

void ClipPlayer::Add(const Clip& clip, bool loop, std::function<void()> done, Owner owner) {
  Entry entry{.clip = &clip, .loop = loop, .owner = std::move(owner), .done = std::move(done)};
  if (!playing_ || (current_.finished && queue_.empty()))
    Start(std::move(entry));
  else
    queue_.push_back(std::move(entry));
}

void ClipPlayer::Clear() {
  queue_.clear();
  playing_ = false;
  current_ = {};
}

// At 5 in a clip of length 2, a loop is at 1 and a single run stays at 2.
float ClipPlayer::TimeIn(const Clip& clip, double elapsed, bool loop) {
  const double length = clip.length;
  if (length <= 0) return 0;
  if (!loop) return static_cast<float>(std::min(elapsed, length));
  return static_cast<float>(std::fmod(elapsed, length));
}

float ClipPlayer::ClipTime() const { return playing_ ? TimeIn(*current_.clip, current_.time, current_.loop) : 0; }

float ClipPlayer::Normalised() const {
  if (!playing_) return 0;
  const float length = current_.clip->length;
  return length > 0 ? ClipTime() / length : 1.0f;
}

// A loop stays in its current round: length 2, time 5 and t = 0.25 give round 2 and time 4.5.
// Events up to the new time count as fired.
void ClipPlayer::SetNormalised(float t) {
  if (!playing_) return;
  const double length = current_.clip->length;
  const double round = current_.loop && length > 0 ? std::floor(current_.time / length) : 0;
  current_.time = (round + std::clamp(t, 0.0f, 1.0f)) * length;
  // Events from just after the new time on.
  const auto& events = current_.clip->events;
  const double within = current_.time - round * length;
  std::size_t next = 0;
  while (next < events.size() && events[next].time <= within) ++next;
  current_.nextRound = static_cast<std::int64_t>(round);
  current_.nextEvent = next;
  if (next == events.size()) {
    current_.nextRound += 1;
    current_.nextEvent = 0;
  }
  // Seeking back from the end reopens a finished entry, so Advance runs it again.
  current_.finished = !current_.loop && current_.time >= length && current_.finished;
}

void ClipPlayer::Advance(double dt, const Hooks& hooks) {
  while (playing_) {
    if (current_.finished) {
      if (queue_.empty()) return;  // holds its last frame
      Entry next = std::move(queue_.front());
      queue_.pop_front();
      Start(std::move(next));
    }
    Entry& e = current_;
    const std::uint64_t id = e.id;
    const Clip& clip = *e.clip;
    const double length = clip.length;
    const double target = e.time + dt;
    // How far this entry may run in this update: to its end, to the end of its round when another waits, or on.
    double end = target;
    bool ends = false;
    if (!e.loop) {
      end = std::min(target, length);
      ends = target >= length;
    } else if (!queue_.empty()) {
      // With another entry waiting, a loop stops at its round's end: length 2, time 5 and dt 1.5
      // give a boundary of 6, and the 0.5 left goes to the next entry.
      const double boundary = length > 0 ? (std::floor(e.time / length) + 1) * length : e.time;
      if (target >= boundary) {
        end = boundary;
        ends = true;
      }
    } else if (length <= 0) {
      end = e.time;
    }

    // Events in order, up to `end`; each once, whatever happens inside them.
    const auto& events = clip.events;
    // A single run has round 0, so the loop below ends once its events have all fired.
    const double round = e.loop && length > 0 ? length : 0;
    while (!events.empty() && (round > 0 || e.nextRound == 0)) {
      const ClipEvent& ev = events[e.nextEvent];
      const double at = static_cast<double>(e.nextRound) * round + ev.time;
      if (at > end) break;
      // Moved on before the hook runs, so the event is not fired again after a pause.
      if (++e.nextEvent == events.size()) {
        e.nextEvent = 0;
        ++e.nextRound;
      }
      hooks.event(clip, ev);
      if (!playing_ || current_.id != id) return;  // replaced from inside the event
      if (hooks.paused && hooks.paused()) {
        e.time = at;  // stop here; the rest fire after resuming
        return;
      }
    }
    if (!ends) {
      e.time = target;
      return;
    }

    const double leftover = target - end;
    e.time = end;
    if (!e.loop) {
      e.finished = true;
      // Taken out first, so it is called once and may itself start another clip, which overwrites
      // this entry.
      auto done = std::move(e.done);
      e.done = nullptr;
      if (done && e.owner.Alive()) done();
      if (!playing_ || current_.id != id) return;
    }
    if (queue_.empty() || (hooks.paused && hooks.paused())) return;
    if (e.loop) e.finished = true;  // its round is over: the next one takes the rest of the time
    dt = leftover;
  }
}

}  // namespace velmo
