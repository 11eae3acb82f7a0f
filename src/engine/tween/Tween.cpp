/*
 * Plays tweens and sequences from the engine's frame time. Tweens::Update adds the scaled frame
 * length to a core's elapsed time and hands the total to Goto, which works out the loop and the
 * time within it for the subclass to Render. A sequence is itself such a core: its Render moves a
 * playhead and calls Goto on the parts it touches. Callbacks may kill or make tweens, so ended is
 * checked again after them and ended cores stay listed until Compact.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace velmo {
namespace detail {

// ---- the clock of one tween ------------------------------------------------------------------------------

void TweenCore::RenderAt(double local, int index) {
  // An odd yoyo loop mirrors its time: with a duration of 2, loop 1 at 0.5 renders 1.5.
  if (loopType == LoopType::Yoyo && index % 2 == 1) local = duration - local;
  Render(local, index);
}

namespace {
// Frame lengths are summed; an end reached to within this is reached.
constexpr double kSlack = 1e-9;
}  // namespace

// Takes a time since creation, not a step, so the same call serves forward and backward moves.
// With delay 1, duration 2 and 3 loops, t = 4.5 gives p = 3.5, index 1 and local 1.5.
void TweenCore::Goto(double t, bool top) {
  if (ended) return;
  if (t < delay - kSlack) {
    // A sequence moving back into a part's delay shows the part's start, once.
    if (!top && started && !atStart) Rewind();
    return;
  }
  atStart = false;
  if (!started) {
    started = true;
    loop = 0;
    Begin();
    Fire(onStart);
    if (ended) return;
  }
  const double p = std::max(0.0, t - delay);
  const int count = LoopCount();
  bool done = false;
  int index = 0;
  double local = 0;
  if (duration <= 0) {
    done = true;  // a zero-length tween completes as soon as it plays, whatever its loops
  } else if (loops >= 0 && p >= duration * count - kSlack) {
    done = true;
    // The end belongs to the last loop: three loops finish at index 2 with local = duration, not
    // at the start of a fourth.
    index = count - 1;
    local = duration;
  } else {
    // The slack can lift p into the next loop a hair early, which makes the difference below
    // slightly negative; max turns that into 0.
    index = static_cast<int>(std::floor(p / duration + kSlack));
    local = std::max(0.0, p - index * duration);
  }
  // A long frame may pass several loop ends: each is shown, so incremental loops and callbacks land exactly.
  if (index - loop > 1000) loop = index - 1;
  while (loop < index) {
    RenderAt(duration, loop);
    if (top) Fire(onStep);
    if (ended) return;
    StartLoop(++loop);
  }
  loop = index;
  RenderAt(local, index);
  Fire(onUpdate);
  // The while above stops before the last loop, so its onStep is fired here. A part does not end
  // here, since a looping or reversing sequence has to play it again.
  if (done && top && !ended) {
    Fire(onStep);
    if (!ended) End(true);
  }
}

// Keeps started set, so the start value is not read again and onStart does not fire twice. atStart
// stops Goto from repeating the rewind on each call during the delay.
void TweenCore::Rewind() {
  loop = 0;
  atStart = true;
  if (started) RenderAt(0, 0);
}

// A finite tween jumps through Goto, so the loops it skips are still rendered and reported:
// completing in the first of three loops fires onStep three times.
void TweenCore::Complete() {
  if (ended) return;
  if (!Alive()) return End(false);  // its target may be gone already: write nothing
  if (loops < 0) {
    // Endless: the end of the loop it is in.
    if (!started) Goto(delay, true);
    if (ended) return;
    RenderAt(duration, loop);
    Fire(onUpdate);
    Fire(onStep);
    if (!ended) End(true);
    return;
  }
  elapsed = std::max(elapsed, Total());
  Goto(elapsed, true);
  if (!ended) End(true);
}

void TweenCore::Restart() {
  if (ended) return;
  if (!Alive()) return End(false);
  elapsed = 0;
  paused = false;
  Rewind();
}

// Setting ended first makes a Kill or Complete called from these callbacks return at once, so
// onKill fires a single time. The waiters are moved out before any of them resumes.
void TweenCore::End(bool completed) {
  if (ended) return;
  ended = true;
  if (completed) Fire(onComplete);
  OnEnd();
  const TweenCallback kill = std::exchange(onKill, {});
  Fire(kill);
  for (auto& [state, where] : std::exchange(waiters, {})) Routines::Resume(state, where);
}

// ---- sequences -------------------------------------------------------------------------------------------

class SequenceCore final : public TweenCore {
 public:
  // state remembers which side of the tween the playhead was on last, so Drive can tell a crossing
  // from staying outside. Callbacks are judged by the playhead alone.
  struct Part {
    double at;
    std::shared_ptr<TweenCore> tween;  // or a callback
    TweenCallback callback;
    enum State { Before, Inside, After } state = Before;
  };
  std::vector<Part> parts;
  double end = 0;     // where the next appended part starts
  double lastAt = 0;  // where the part added last starts, for Join

  SequenceCore() { ease = Ease::Linear; }

  // Total is read here, which is why delay and loops must be set before joining. A tween at 1 with
  // delay 0.5 and two loops of 2 ends at 5.5.
  bool Add(double at, const std::shared_ptr<TweenCore>& core) {
    if (started || ended || !core || core.get() == this || core->inSequence || core->started || core->ended) {
      log::Error("a tween can join a sequence only before either plays, and only one sequence");
      return false;
    }
    core->inSequence = true;
    at = std::max(0.0, at);
    parts.push_back({at, core, {}});
    lastAt = at;
    end = std::max(end, at + core->Total());
    duration = std::max(duration, at + core->Total());
    return true;
  }
  // Leaves end and lastAt alone: a callback takes no time, and a later Join still pairs with the
  // last tween.
  void AddCallback(double at, TweenCallback callback) {
    if (started || ended) {
      log::Error("a sequence takes new parts only before it plays");
      return;
    }
    at = std::max(0.0, at);
    parts.push_back({at, nullptr, std::move(callback)});
    duration = std::max(duration, at);
  }

  // Resets the parts instead of rendering time 0, which would run Drive and could fire callbacks.
  void Rewind() override {
    loop = 0;
    atStart = true;
    Reset();
  }
  void Abandon() override {
    TweenCore::Abandon();
    for (auto& part : parts)
      if (part.tween) part.tween->Abandon();
  }
  void Release() override {
    TweenCore::Release();
    for (auto& part : parts) {
      part.callback = {};
      if (part.tween) part.tween->Release();
    }
  }
  void Sweep() override {
    for (auto& part : parts)
      if (part.tween && !part.tween->ended) {
        part.tween->Sweep();
        if (!part.tween->Alive()) part.tween->End(false);
      }
  }
  int KillParts(const std::shared_ptr<Life>& life, std::string_view byId) override {
    int n = 0;
    for (auto& part : parts)
      if (part.tween && !part.tween->ended) {
        n += part.tween->KillParts(life, byId);
        if (part.tween->Matches(life, byId)) {
          part.tween->End(false);
          ++n;
        }
      }
    return n;
  }

 protected:
  // The ease bends the playhead, not the values: with duration 4, a local of 1 eased to 0.5 drives
  // the parts to 2.
  void Render(double local, int /*index*/) override {
    Drive(duration > 0 ? Evaluate(ease, static_cast<float>(local / duration)) * duration : local);
  }
  // A fresh loop needs its parts and callbacks back before the start. Yoyo skips this, as its next
  // loop runs back from where the playhead stands.
  void StartLoop(int /*index*/) override {
    if (loopType != LoopType::Yoyo) Reset();
  }
  void OnEnd() override {
    for (auto& part : parts)
      if (part.tween) part.tween->End(false);
  }

 private:
  double playhead_ = -1;  // before the start, so callbacks at 0 fire

  // Back to before the start: parts show their start values, latest first so the earliest wins.
  void Reset() {
    for (auto it = parts.rbegin(); it != parts.rend(); ++it)
      if (it->tween && it->state != Part::Before) {
        it->state = Part::Before;
        it->tween->Rewind();
      }
    playhead_ = -1;
  }

  void Drive(double t) {
    const bool back = t < playhead_;
    const double from = playhead_;
    playhead_ = t;
    auto visit = [&](Part& part) {
      if (!part.tween) {
        // Forward takes times after from up to and including t, backward those from t up to but
        // not including from, so a boundary is not fired twice in one direction. Going from 0.4 to
        // 0.5 fires a callback at 0.5; going on to 0.6 does not.
        if (back ? (t <= part.at && part.at < from) : (from + kSlack < part.at && part.at <= t + kSlack))
          Fire(part.callback);
        return;
      }
      TweenCore& tween = *part.tween;
      if (tween.ended) return;
      if (!tween.Alive()) return tween.End(false);
      const double lt = t - part.at;
      const double total = tween.Total();
      const auto state = lt < -kSlack ? Part::Before : lt >= total - kSlack ? Part::After : Part::Inside;
      // Parts are only touched while they play or when they cross an edge, so a finished one leaves its
      // target to others.
      if (state != Part::Inside && state == part.state) return;
      const auto was = part.state;
      part.state = state;
      if (state == Part::Before) {
        tween.Rewind();
        return;
      }
      // A part jumped over in one step still shows its end, as its time is capped at its total.
      // Passing false keeps it from ending, so it can play again.
      tween.Goto(std::min(lt, total), false);
      // Only a forward crossing into After reports. Goto reports no loops for a part, so onStep
      // fires once here even when it has several.
      if (state == Part::After && was != Part::After && !back && !tween.ended) {
        Fire(tween.onStep);
        Fire(tween.onComplete);
      }
    };
    if (back) {
      for (auto it = parts.rbegin(); it != parts.rend() && !ended; ++it) visit(*it);
    } else {
      for (std::size_t i = 0; i < parts.size() && !ended; ++i) visit(parts[i]);
    }
  }
};

}  // namespace detail

// ---- handles ---------------------------------------------------------------------------------------------

double Tween::Duration() const {
  if (!core_) return 0;
  return core_->loops < 0 ? -1 : core_->Total();
}

namespace {
// Settings apply to tweens that have not ended; timing settings only before they first play.
bool Settable(const std::shared_ptr<detail::TweenCore>& core) { return core && !core->ended; }
// A part's place in its sequence was fixed when it joined.
bool Timeable(const std::shared_ptr<detail::TweenCore>& core) {
  return Settable(core) && !core->started && !core->inSequence;
}
}  // namespace

Tween& Tween::SetEase(Ease ease) {
  if (Settable(core_)) core_->ease = ease;
  return *this;
}
Tween& Tween::SetDelay(double seconds) {
  if (Timeable(core_)) core_->delay = std::max(0.0, seconds);
  return *this;
}
Tween& Tween::SetLoops(int count, LoopType type) {
  if (Timeable(core_)) {
    core_->loops = count < 0 ? -1 : count;
    core_->loopType = type;
  }
  return *this;
}
Tween& Tween::SetSpeed(float speed) {
  // Speed scales the time Update adds, so 0 holds the tween still. It has no effect on a
  // sequence's part, which gets its time from Drive.
  if (Settable(core_)) core_->speed = std::max(0.0f, speed);
  return *this;
}
Tween& Tween::SetId(std::string id) {
  if (Settable(core_)) core_->id = std::move(id);
  return *this;
}
Tween& Tween::SetRealTime(bool real) {
  if (Settable(core_)) core_->realTime = real;
  return *this;
}
Tween& Tween::OwnedBy(Owner owner) {
  if (Settable(core_)) core_->owner = std::move(owner);
  return *this;
}

#define VELMO_TWEEN_CALLBACK(NAME, FIELD)                                  \
  Tween& Tween::NAME(Owner owner, std::function<void()> fn) {              \
    if (Settable(core_)) core_->FIELD = {std::move(owner), std::move(fn)}; \
    return *this;                                                          \
  }
VELMO_TWEEN_CALLBACK(OnStart, onStart)
VELMO_TWEEN_CALLBACK(OnUpdate, onUpdate)
VELMO_TWEEN_CALLBACK(OnStepComplete, onStep)
VELMO_TWEEN_CALLBACK(OnComplete, onComplete)
VELMO_TWEEN_CALLBACK(OnKill, onKill)
#undef VELMO_TWEEN_CALLBACK

void Tween::Pause() {
  if (Settable(core_)) core_->paused = true;
}
void Tween::Play() {
  if (Settable(core_)) core_->paused = false;
}
void Tween::Restart() {
  if (Settable(core_) && !core_->inSequence) core_->Restart();
}
void Tween::Complete() {
  if (Settable(core_) && !core_->inSequence) core_->Complete();
}
void Tween::Kill(bool complete) {
  if (!Settable(core_)) return;
  // A part cannot be completed on its own; it is ended without its completion callback, whatever
  // complete says.
  if (complete && !core_->inSequence)
    core_->Complete();
  else
    core_->End(false);
}

void Tween::await_suspend(Routine::Handle h) { core_->waiters.emplace_back(h.promise().state, h); }

// The core is registered at once, so parts have to be added before an update starts it playing.
// target is read before owner is moved away.
Sequence::Sequence(Owner owner) {
  auto core = std::make_shared<detail::SequenceCore>();
  core->target = owner.GetLife();
  core->owner = std::move(owner);
  core_ = Tweens::Get().Add(std::move(core)).core_;
}

detail::SequenceCore& Sequence::Core() const { return static_cast<detail::SequenceCore&>(*core_); }

Sequence& Sequence::Append(Tween tween) {
  Core().Add(Core().end, tween.core_);
  return *this;
}
Sequence& Sequence::Join(Tween tween) {
  Core().Add(Core().lastAt, tween.core_);
  return *this;
}
Sequence& Sequence::Insert(double at, Tween tween) {
  Core().Add(at, tween.core_);
  return *this;
}
// Stretches duration as well, so an interval at the very end still holds back completion.
Sequence& Sequence::AppendInterval(double seconds) {
  auto& core = Core();
  if (!core.started && !core.ended) {
    core.end += std::max(0.0, seconds);
    core.duration = std::max(core.duration, core.end);
  }
  return *this;
}
Sequence& Sequence::AppendCallback(Owner owner, std::function<void()> fn) {
  Core().AddCallback(Core().end, {std::move(owner), std::move(fn)});
  return *this;
}
Sequence& Sequence::InsertCallback(double at, Owner owner, std::function<void()> fn) {
  Core().AddCallback(at, {std::move(owner), std::move(fn)});
  return *this;
}

// ---- every tween -----------------------------------------------------------------------------------------

Tweens::Tweens(Engine& engine) : engine_(engine) {
  // Update leaves paused tweens alone, so the sweep is what ends them once their target or owner
  // is gone.
  engine.OnPhase(Phase::Tweens, *this, [this] { Update(); });
  engine.OnPhase(Phase::Destroy, *this, [this] { Sweep(); });
}

Tweens::~Tweens() {
  // The run is ending: nothing is called back, and handles still held find their tweens ended.
  for (auto& core : list_) {
    core->Abandon();
    core->Release();
  }
}

Tweens& Tweens::Get() {
  Engine& engine = Engine::Get();
  if (auto* found = engine.Find<Tweens>()) return *found;
  return engine.Provide<Tweens>(engine);
}

void Tweens::Reserve(std::size_t tweens, std::size_t sequences) { list_.reserve(tweens + sequences); }

Tween Tweens::Add(std::shared_ptr<detail::TweenCore> core) {
  core->createdFrame = engine_.time.frame;
  list_.push_back(core);
  return Tween(std::move(core));
}

void Tweens::Update() {
  const Time& time = engine_.time;
  // Tweens made during this pass wait for the next frame, as do those made earlier in this one: they have
  // not yet lived through any of its time.
  const std::size_t count = list_.size();
  // Goes by index, since a callback may add tweens and reallocate the list. Nothing is erased
  // before Compact, so the raw pointer holds.
  for (std::size_t i = 0; i < count; ++i) {
    detail::TweenCore* core = list_[i].get();
    if (core->ended || core->inSequence || core->paused) continue;
    if (!core->Alive()) {
      core->End(false);
      continue;
    }
    // In its creation frame a tween gets 0 seconds, but Goto still runs and can show its start. At
    // speed 2 a delta of 0.016 adds 0.032.
    const double dt = core->createdFrame == time.frame ? 0.0 : core->realTime ? time.realDelta : time.delta;
    core->elapsed += dt * core->speed;
    core->Goto(core->elapsed, true);
  }
  Compact();
}

void Tweens::Sweep() {
  for (std::size_t i = 0; i < list_.size(); ++i) {
    detail::TweenCore* core = list_[i].get();
    if (core->ended || core->inSequence) continue;
    if (!core->Alive())
      core->End(false);
    else
      core->Sweep();
  }
  Compact();
}

void Tweens::Compact() {
  std::erase_if(list_, [](const auto& core) {
    if (core->ended) core->Release();
    return core->ended || core->inSequence;
  });
}

// Copies the pointer so the core stays alive through f, whose callbacks may grow the list. Parts
// are skipped, so pausing by target does not reach into sequences.
template <class F>
int Tweens::Each(const std::shared_ptr<Life>& target, std::string_view id, F&& f) {
  int n = 0;
  for (std::size_t i = 0; i < list_.size(); ++i) {
    const auto core = list_[i];
    if (core->ended || core->inSequence) continue;
    if (core->Matches(target, id)) {
      f(*core);
      ++n;
    }
  }
  return n;
}

// Parts are killed first, then top-level tweens; complete applies to the latter alone. A sequence
// and its part that both match count as two.
int Tweens::Kill(const Object& target, bool complete) {
  int n = 0;
  for (std::size_t i = 0; i < list_.size(); ++i)
    if (!list_[i]->ended) n += list_[i]->KillParts(target.GetLife(), {});
  return n + Each(target.GetLife(), {}, [&](detail::TweenCore& core) { complete ? core.Complete() : core.End(false); });
}

int Tweens::Kill(std::string_view id, bool complete) {
  int n = 0;
  for (std::size_t i = 0; i < list_.size(); ++i)
    if (!list_[i]->ended) n += list_[i]->KillParts(nullptr, id);
  return n + Each(nullptr, id, [&](detail::TweenCore& core) { complete ? core.Complete() : core.End(false); });
}

int Tweens::Pause(const Object& target) {
  return Each(target.GetLife(), {}, [](detail::TweenCore& core) { core.paused = true; });
}
int Tweens::Pause(std::string_view id) {
  return Each(nullptr, id, [](detail::TweenCore& core) { core.paused = true; });
}
int Tweens::Play(const Object& target) {
  return Each(target.GetLife(), {}, [](detail::TweenCore& core) { core.paused = false; });
}
int Tweens::Play(std::string_view id) {
  return Each(nullptr, id, [](detail::TweenCore& core) { core.paused = false; });
}

std::size_t Tweens::Count() const {
  return std::count_if(list_.begin(), list_.end(), [](const auto& core) { return !core->ended && !core->inSequence; });
}

}  // namespace velmo
