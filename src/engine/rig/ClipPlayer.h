#pragma once
#include <cstdint>
#include <deque>
#include <functional>

#include "engine/core/Life.h"
#include "engine/rig/Clip.h"

namespace velmo {

// One track of clips: the entry playing, those queued after it, its time, its events and its end.
// Events fire in the update that passes them. When the owner pauses inside an event, the entry stops at that
// event's time, so resuming neither loses nor repeats any. A replaced entry never completes, a zero-length one
// completes in its first update, a finished one holds its last frame.
class ClipPlayer {
 public:
  struct Entry {
    const Clip* clip = nullptr;
    bool loop = false;
    double time = 0;  // since the entry started, unwrapped
    // The next event to fire: its round of the clip and its place in the clip's events.
    std::int64_t nextRound = 0;
    std::size_t nextEvent = 0;
    bool finished = false;
    Owner owner{std::shared_ptr<Life>()};
    std::function<void()> done;
    std::uint64_t id = 0;
  };
  struct Hooks {
    std::function<void(const Clip&, const ClipEvent&)> event;
    std::function<bool()> paused;
  };

  // Replaces what plays; the replaced entry and the queue never complete.
  void Set(const Clip& clip, bool loop, std::function<void()> done = {}, Owner owner = Owner(nullptr));
  // Plays after the current entry ends (a looping one at the end of its round), or now on an idle track.
  void Add(const Clip& clip, bool loop, std::function<void()> done = {}, Owner owner = Owner(nullptr));
  void Clear();

  void Advance(double dt, const Hooks& hooks);

  const Entry* Current() const { return playing_ ? &current_ : nullptr; }
  // The time within the clip that is shown, and of the clip that repeats underneath it.
  float ClipTime() const;
  static float TimeIn(const Clip& clip, double elapsed, bool loop);
  float Normalised() const;
  // Jumps without firing the events in between.
  void SetNormalised(float t);

  // The current frame, clips underneath first: `write(track, value)` for each track keyed now.
  template <class F>
  void Sample(const std::vector<Clip>& clips, F&& write) const {
    if (playing_) SampleClip(clips, *current_.clip, ClipTime(), write);
  }

 private:
  template <class F>
  void SampleClip(const std::vector<Clip>& clips, const Clip& clip, float t, F& write) const {
    if (clip.over >= 0) {
      const Clip& under = clips[clip.over];
      SampleClip(clips, under, TimeIn(under, current_.time, true), write);
    }
    for (const auto& k : clip.tracks)
      if (auto v = k.Sample(t)) write(k, *v);
  }

  void Start(Entry entry);

  Entry current_;
  bool playing_ = false;
  std::deque<Entry> queue_;
  std::uint64_t next_ = 1;
};

}  // namespace velmo
