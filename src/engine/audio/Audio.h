#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Life.h"

namespace velmo {

class Engine;
class Audio;

// A decoded sound, held in the device's own format and ready to play. Shared: the cache and every playing copy
// keep it alive.
class Sound {
 public:
  const std::string& Path() const { return path_; }
  double Seconds() const { return seconds_; }

 private:
  friend class Audio;
  std::string path_;
  std::vector<std::uint8_t> pcm_;
  double seconds_ = 0;
};
using SoundPtr = std::shared_ptr<const Sound>;

namespace detail {
struct Voice;
}

// One playing sound. Goes stale like a Ref once the sound has ended or was stopped; a stale handle does nothing.
class SoundHandle {
 public:
  static constexpr double kStopFade = 0.08;  // long enough not to click

  SoundHandle() = default;
  bool Playing() const;
  explicit operator bool() const { return Playing(); }
  void Stop(double fadeSeconds = kStopFade);
  void SetVolume(float volume);

 private:
  friend class Audio;
  explicit SoundHandle(std::weak_ptr<detail::Voice> voice) : voice_(std::move(voice)) {}
  std::weak_ptr<detail::Voice> voice_;
};

struct PlayOptions {
  float volume = 1;
  bool loop = false;
  double fadeIn = 0;
};

struct MusicOptions {
  double fadeIn = 1;
  bool loop = true;
};

struct AudioOptions {
  int channels = 10;
  // Sample frames the device asks for at a time. Closing the device waits out two of them, for the last to drain.
  int bufferFrames = 1024;
};

// Sound effects on a pool of channels and one music track, over the sound device. Without a device (none there,
// or it would not open) the game is silent but every call behaves the same: sounds load, play for their length
// and end, so nothing waiting on one is stuck.
//
// Playing sounds live on the game's unscaled clock, which stands still while effects are paused: a sound ends
// in the first frame that has reached its end, the same frame on every run.
class Audio : public Object {
 public:
  explicit Audio(Engine& engine, AudioOptions options = {});
  ~Audio() override;

  bool HasDevice() const { return device_; }

  // ---- loading: safe from any thread
  // The sound at `path`, decoded once and then cached. Missing or unreadable: an error is logged, and null.
  SoundPtr Load(const std::string& path);
  // Decodes without the cache. Null and `error` on failure.
  SoundPtr Decode(const std::string& path, std::string& error) const;
  bool Cached(const std::string& path) const;
  // Forgets the cached sounds that nothing else holds or plays, so a level left takes its sounds with it.
  // Returns how many went.
  int ReleaseUnused();

  // ---- effects
  // An empty handle when `sound` is null, or when every channel holds a loop; otherwise, with all channels busy,
  // the oldest one-shot gives way.
  SoundHandle Play(const SoundPtr& sound, PlayOptions options = {});
  SoundHandle Play(const std::string& path, PlayOptions options = {});
  void StopAll(double fadeSeconds = SoundHandle::kStopFade);
  // Every effect holds where it is, and sounds started meanwhile wait; the music plays on. The game's own pause
  // (a video over it) does the same.
  void PauseAll();
  void ResumeAll();
  bool Paused() const { return paused_; }
  int Channels() const { return static_cast<int>(slots_.size()); }
  int ChannelsInUse() const;

  // ---- volumes and switches (0..1)
  void SetMasterVolume(float volume);
  float MasterVolume() const { return master_; }
  void SetMusicVolume(float volume);
  float MusicVolume() const { return musicVolume_; }
  // Sound off mutes effects but keeps them running, so loops are heard again when it comes back on.
  void SetSoundOn(bool on);
  bool SoundOn() const { return soundOn_; }
  // Music off stops the track; on starts it again from the top.
  void SetMusicOn(bool on);
  bool MusicOn() const { return musicOn_; }

  // ---- music: one track at a time
  // False, with an error logged, when the file cannot be opened. Asking for the track already playing changes nothing.
  bool PlayMusic(const std::string& path, MusicOptions options = {});
  void StopMusic(double fadeSeconds = 1);
  const std::string& MusicPath() const { return musicPath_; }
  // Silent, a track plays for as long as it was asked to.
  bool MusicPlaying() const;

 private:
  friend class SoundHandle;
  void Step(double realDelta, bool gamePaused);
  void UpdatePause();
  void Finish(detail::Voice& voice);
  void StopVoice(detail::Voice& voice, double fadeSeconds);
  void ApplyVolume(const detail::Voice& voice) const;
  int FreeSlot();
  bool StartMusic(double fadeIn);
  void ReleaseMusic();

  bool device_ = false;
  int rate_ = 44100;
  std::uint16_t format_ = 0;
  int outChannels_ = 2;

  mutable std::mutex cacheLock_;
  std::unordered_map<std::string, SoundPtr> cache_;

  std::vector<std::shared_ptr<detail::Voice>> slots_;
  std::uint64_t started_ = 0;
  double clock_ = 0;
  bool userPaused_ = false;
  bool gamePaused_ = false;
  bool paused_ = false;

  float master_ = 1;
  float musicVolume_ = 1;
  bool soundOn_ = true;
  bool musicOn_ = true;

  std::string musicPath_;
  MusicOptions musicOptions_;
  void* music_ = nullptr;           // the track playing
  std::vector<void*> fadingMusic_;  // tracks fading out, freed once silent
};

// A loop that plays for as long as this object lives: `const LoopingSound brushing(clip);` in a routine stops
// when the block ends, also when the routine is stopped or its owner destroyed.
class LoopingSound {
 public:
  explicit LoopingSound(const SoundPtr& sound, float volume = 1);
  ~LoopingSound() { handle_.Stop(); }
  LoopingSound(const LoopingSound&) = delete;
  LoopingSound& operator=(const LoopingSound&) = delete;

  SoundHandle& Handle() { return handle_; }
  const SoundHandle& Handle() const { return handle_; }

 private:
  SoundHandle handle_;
};

}  // namespace velmo
