#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Life.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"

namespace velmo {

class Engine;

// What a loop does when it ends: start over, play backwards, or go on from where it stopped.
enum class LoopType { Restart, Yoyo, Incremental };

inline constexpr Ease kDefaultEase = Ease::OutQuad;

namespace detail {

struct TweenCallback {
  Owner owner{std::shared_ptr<Life>()};
  std::function<void()> fn;
};

// The clock and state of one tween or sequence. What it changes lives in the subclass.
class TweenCore {
 public:
  virtual ~TweenCore() = default;

  // ---- settings
  Owner owner{std::shared_ptr<Life>()};  // the tween is dropped once it is gone
  std::shared_ptr<Life> target;          // what it writes: it ends with it, and is killed by it
  std::string id;
  double delay = 0;
  double duration = 0;  // of one loop
  int loops = 1;        // -1: forever
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  float speed = 1;
  bool realTime = false;
  bool paused = false;
  TweenCallback onStart, onUpdate, onStep, onComplete, onKill;

  // ---- state
  std::int64_t createdFrame = 0;
  double elapsed = 0;    // since it was made, delay included, at its own speed
  bool started = false;  // has read its start value
  bool ended = false;    // completed or killed: it changes nothing any more
  bool inSequence = false;
  int loop = 0;          // the loop last rendered
  bool atStart = false;  // last shown at its very start
  std::vector<std::pair<std::shared_ptr<RoutineState>, std::coroutine_handle<>>> waiters;

  bool Alive() const { return owner.Alive() && (!target || target->alive); }
  int LoopCount() const { return duration <= 0 || loops == 0 ? 1 : loops; }
  // Delay and every loop; one loop for endless ones (as a part of a sequence).
  double Total() const { return delay + duration * (loops < 0 ? 1 : LoopCount()); }

  // Moves to `t` seconds after it was made. At the top level it reports loops and ends itself when done;
  // as a part of a sequence it only renders.
  void Goto(double t, bool top);
  // Shows its start again (a sequence moving back before it, a restart).
  virtual void Rewind();
  void Complete();
  void Restart();
  // Ends it: completion callback when completed, then the kill callback, then awaiting routines resume.
  void End(bool completed);
  // Ends parts whose target or owner is gone.
  virtual void Sweep() {}
  // Ends it without a word, parts and all: the run is over.
  virtual void Abandon() {
    ended = true;
    waiters.clear();
  }
  // Lets go of the callbacks of an ended tween (which may hold handles to it), outside any of them.
  virtual void Release() { onStart = onUpdate = onStep = onComplete = onKill = {}; }
  // By target, or by id when `life` is null.
  bool Matches(const std::shared_ptr<Life>& life, std::string_view byId) const {
    return life ? target == life : !byId.empty() && id == byId;
  }
  // Kills matching parts of a sequence; returns how many.
  virtual int KillParts(const std::shared_ptr<Life>& /*life*/, std::string_view /*byId*/) { return 0; }

  static void Fire(const TweenCallback& callback) {
    if (callback.fn && callback.owner.Alive()) callback.fn();
  }

 protected:
  // Reads the start value: when it first plays, after its delay.
  virtual void Begin() {}
  // Renders `local` seconds into loop `index` (0..duration, already turned for yoyo).
  virtual void Render(double local, int index) = 0;
  virtual void StartLoop(int /*index*/) {}
  virtual void OnEnd() {}
  float Share(double local) const { return duration > 0 ? Evaluate(ease, static_cast<float>(local / duration)) : 1.0f; }
  void RenderAt(double local, int index);
};

template <class T>
T LerpValue(const T& a, const T& b, float s) {
  if constexpr (std::is_same_v<T, glm::quat>)
    return glm::slerp(a, b, s);
  else
    return a + (b - a) * s;
}

// A value read through a getter and written through a setter.
template <class T>
class ValueTween final : public TweenCore {
 public:
  std::function<T()> get;
  std::function<void(const T&)> set;
  T from{}, to{};

 protected:
  void Begin() override { from = get(); }
  void Render(double local, int index) override {
    T value = LerpValue(from, to, Share(local));
    if constexpr (!std::is_same_v<T, glm::quat>)
      if (loopType == LoopType::Incremental) value = value + (to - from) * static_cast<float>(index);
    set(value);
  }
};

class SequenceCore;
}  // namespace detail

// A handle to a tween: settings, control and waiting. Copies refer to the same tween. Once the tween has
// ended every call does nothing.
//     co_await MoveLocal(*tool, {0, -3, 0}, 0.5).SetEase(Ease::OutBack).OnKill(*this, [this] { canDrag = true; });
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

  // Not yet completed or killed.
  bool Active() const { return core_ && !core_->ended; }
  bool Playing() const { return Active() && !core_->paused; }
  double Elapsed() const { return core_ ? core_->elapsed : 0; }
  // Delay and all loops; -1 when it loops forever.
  double Duration() const;

  Tween& SetEase(Ease ease);
  Tween& SetDelay(double seconds);
  // `count` loops (-1: forever) of the given kind.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  Tween& SetSpeed(float speed);
  Tween& SetId(std::string id);
  // Plays on the wall clock, ignoring time scale and pause.
  Tween& SetRealTime(bool real = true);
  // Also ends with `owner`, besides its target.
  Tween& OwnedBy(Owner owner);

  // Each callback names its owner and runs only while that owner lives.
  Tween& OnStart(Owner owner, std::function<void()> fn);  // when it first plays, after its delay
  Tween& OnUpdate(Owner owner, std::function<void()> fn);
  Tween& OnStepComplete(Owner owner, std::function<void()> fn);  // at the end of each loop
  Tween& OnComplete(Owner owner, std::function<void()> fn);
  // Exactly once, at once, when it completes or is killed (also by its target ending).
  Tween& OnKill(Owner owner, std::function<void()> fn);

  void Pause();
  void Play();
  // Back to the start, delay included, and playing.
  void Restart();
  // Jumps to the end (of the current loop when it loops forever) and ends.
  void Complete();
  void Kill(bool complete = false);

  // `co_await tween` resumes when it completes or is killed.
  bool await_ready() const noexcept { return !Active(); }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}

 protected:
  friend class Sequence;
  std::shared_ptr<detail::TweenCore> core_;
};

// A timeline of tweens and callbacks, played as one tween; its ease is linear unless set. Parts are added before
// it first plays, with their delay and loops already set (a part set to loop forever plays once); from then on
// the sequence alone drives them. A part's completion callback runs each time the sequence passes its end, and
// its kill callback when the part's target goes or the sequence ends.
//     Sequence s(*this);
//     s.Append(MoveLocal(cup, up, 0.3)).Join(FadeTo(cupSprite, 0, 0.3));
//     s.AppendInterval(0.2).AppendCallback(*this, [this] { Next(); });
class Sequence : public Tween {
 public:
  explicit Sequence(Owner owner);

  Sequence& Append(Tween tween);
  // Starts with the part added last.
  Sequence& Join(Tween tween);
  Sequence& Insert(double at, Tween tween);
  Sequence& AppendInterval(double seconds);
  Sequence& AppendCallback(Owner owner, std::function<void()> fn);
  Sequence& InsertCallback(double at, Owner owner, std::function<void()> fn);

 private:
  detail::SequenceCore& Core() const;
};

// Waiting for a tween in a routine: `co_await Wait(tween)`, the same as `co_await tween`.
inline Tween Wait(Tween tween) { return tween; }

// Every running tween, updated in the tween phase in the order they were made, so the last made writes last.
class Tweens : public Object {
 public:
  explicit Tweens(Engine& engine);
  ~Tweens() override;
  // The running engine's, made on first use.
  static Tweens& Get();

  // A size hint for how many are expected at once.
  void Reserve(std::size_t tweens, std::size_t sequences);
  // What a tween targets or is called: each returns how many were found.
  int Kill(const Object& target, bool complete = false);
  int Kill(std::string_view id, bool complete = false);
  int Pause(const Object& target);
  int Pause(std::string_view id);
  int Play(const Object& target);
  int Play(std::string_view id);
  // Running tweens at the top level (parts of sequences not counted).
  std::size_t Count() const;

  // Starts keeping a made tween.
  Tween Add(std::shared_ptr<detail::TweenCore> core);

 private:
  template <class F>
  int Each(const std::shared_ptr<Life>& target, std::string_view id, F&& f);
  void Update();
  void Sweep();
  void Compact();

  Engine& engine_;
  std::vector<std::shared_ptr<detail::TweenCore>> list_;
};

// A tween of any value through a getter and a setter, ended with `owner`:
//     To(*this, [this] { return glow; }, [this](float v) { glow = v; }, 1.0f, 0.5);
template <class Get, class Set, class T>
Tween To(Owner owner, Get get, Set set, T to, double duration) {
  auto core = std::make_shared<detail::ValueTween<T>>();
  core->target = owner.GetLife();
  core->owner = std::move(owner);
  core->get = std::move(get);
  core->set = std::move(set);
  core->to = to;
  core->duration = duration;
  return Tweens::Get().Add(std::move(core));
}

}  // namespace velmo
