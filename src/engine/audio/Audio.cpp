/*
 * Plays sound effects and one music track through SDL_mixer, and keeps time for them when there is
 * no device. Load decodes a file to the device's format and caches it; Play puts a voice in a slot
 * whose index is also its mixer channel; Step, run in the Input phase, moves the clock and
 * finishes voices whose time has come. Slots own the voices and handles only watch them, so
 * emptying a slot makes its handles stale. Only the cache is locked; slots, volumes and music have
 * no lock.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>

#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace velmo {

namespace detail {
// The mixer plays from the chunk inside this struct, so a voice must stay in its slot until its
// channel is halted. Holding the sound keeps the samples alive even after the cache has let go of
// them.
struct Voice {
  Audio* audio = nullptr;
  int channel = 0;
  SoundPtr sound;
  Mix_Chunk chunk{};  // borrows the sound's samples
  float volume = 1;
  bool loop = false;
  bool stopping = false;  // stopped and fading: the handle is stale, the channel not yet free
  double ends = 0;        // on the audio clock
  // Grows with each start, so the smallest is the oldest.
  std::uint64_t order = 0;
};
}  // namespace detail

namespace {
// The end of a loop: the clock never reaches it, and a fade's finite end replaces it through
// std::min.
constexpr double kForever = std::numeric_limits<double>::infinity();

// The mixer counts from 0 to 128, so 0.5 becomes 64.
int MixLevel(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
int Millis(double seconds) { return static_cast<int>(std::lround(std::max(0.0, seconds) * 1000)); }
// The header keeps tracks as void* and so does not need SDL_mixer.
Mix_Music* AsMusic(void* music) { return static_cast<Mix_Music*>(music); }
}  // namespace

// ---- handles -------------------------------------------------------------------------------------------------

bool SoundHandle::Playing() const {
  const auto voice = voice_.lock();
  return voice && !voice->stopping;
}

void SoundHandle::Stop(double fadeSeconds) {
  // Held here: stopping at once frees the voice from its channel.
  if (const auto voice = voice_.lock(); voice && !voice->stopping) voice->audio->StopVoice(*voice, fadeSeconds);
}

void SoundHandle::SetVolume(float volume) {
  // A fading voice is left alone, as its handle already counts as stale.
  if (const auto voice = voice_.lock(); voice && !voice->stopping) {
    voice->volume = std::clamp(volume, 0.0f, 1.0f);
    voice->audio->ApplyVolume(*voice);
  }
}

LoopingSound::LoopingSound(const SoundPtr& sound, float volume) {
  // With no engine or no Audio the handle stays empty, and the destructor's Stop does nothing.
  Audio* audio = Engine::Exists() ? Engine::Get().Find<Audio>() : nullptr;
  if (audio) handle_ = audio->Play(sound, {.volume = volume, .loop = true, .fadeIn = 0.05});
}

// ---- the subsystem ----------------------------------------------------------------------------------------------

Audio::Audio(Engine& engine, AudioOptions options) : slots_(static_cast<std::size_t>(std::max(1, options.channels))) {
  // With the defaults of rate_ and outChannels_, this is what sounds are decoded to when there is
  // no device.
  format_ = AUDIO_S16SYS;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::Warn("audio: no sound device ({}); the game plays silently", SDL_GetError());
  } else if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, options.bufferFrames) != 0) {
    log::Warn("audio: the sound device would not open ({}); the game plays silently", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  } else {
    device_ = true;
    int channels = 0;
    // The device may have opened with other values than those asked for; Decode converts to what
    // it really uses.
    Mix_QuerySpec(&rate_, &format_, &channels);
    outChannels_ = channels;
    Mix_AllocateChannels(static_cast<int>(slots_.size()));
    Mix_VolumeMusic(MixLevel(musicVolume_ * master_));
  }
  // SDL chooses its sample converters on their first use, unguarded; without a device nothing has used them yet.
  // Use them here, on this thread, before any loader thread can.
  SDL_AudioCVT warm;
  SDL_BuildAudioCVT(&warm, AUDIO_S16SYS, 1, 22050, format_, static_cast<Uint8>(outChannels_), rate_);
  engine.OnPhase(Phase::Input, *this, [this, &engine] { Step(engine.time.realDelta, engine.time.paused); });
}

Audio::~Audio() {
  for (auto& slot : slots_)
    if (slot) Finish(*slot);
  if (device_) {
    // Halted first, so that ReleaseMusic finds nothing playing and frees the track at once instead
    // of setting it aside. All tracks must go before the mixer closes.
    Mix_HaltMusic();
    ReleaseMusic();
    for (void* m : fadingMusic_) Mix_FreeMusic(AsMusic(m));
    fadingMusic_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

// ---- loading ------------------------------------------------------------------------------------------------

SoundPtr Audio::Decode(const std::string& path, std::string& error) const {
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_AudioSpec spec{};
  Uint8* data = nullptr;
  Uint32 bytes = 0;
  // The 1 has SDL close the file, also when loading fails.
  if (!SDL_LoadWAV_RW(file, 1, &spec, &data, &bytes)) {
    error = SDL_GetError();
    return nullptr;
  }
  auto sound = std::make_shared<Sound>();
  sound->path_ = path;
  SDL_AudioCVT cvt;
  // Negative means no conversion exists, zero that the samples already fit, and positive that they
  // must be converted.
  const int built =
      SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, format_, static_cast<Uint8>(outChannels_), rate_);
  if (built < 0) {
    error = SDL_GetError();
    SDL_FreeWAV(data);
    return nullptr;
  }
  sound->pcm_.assign(data, data + bytes);
  SDL_FreeWAV(data);
  if (built > 0) {
    cvt.len = static_cast<int>(bytes);
    // SDL converts in place, so the buffer needs room for the largest intermediate step; len_cvt
    // then tells how much of it is the result.
    sound->pcm_.resize(static_cast<std::size_t>(bytes) * static_cast<std::size_t>(cvt.len_mult));
    cvt.buf = sound->pcm_.data();
    if (SDL_ConvertAudio(&cvt) != 0) {
      error = SDL_GetError();
      return nullptr;
    }
    sound->pcm_.resize(static_cast<std::size_t>(cvt.len_cvt));
  }
  // One sample for every channel: 4 bytes for 16-bit stereo. A torn last frame is dropped, so 10
  // bytes become 8.
  const std::size_t frame = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(format_) / 8 * outChannels_);
  sound->pcm_.resize(sound->pcm_.size() / frame * frame);
  sound->pcm_.shrink_to_fit();  // conversion asked for several times the room it ended up using
  // Play sets a voice's end from this, with or without a device. At 44100 Hz in 16-bit stereo,
  // 176400 bytes last one second.
  sound->seconds_ = static_cast<double>(sound->pcm_.size() / frame) / rate_;
  return sound;
}

SoundPtr Audio::Load(const std::string& path) {
  {
    // The lock is not held while decoding, so a slow file does not hold up other threads. Two
    // threads may decode the same path; both then get the copy that was cached first. Failures are
    // not cached, so a later call tries again.
    const std::lock_guard lock(cacheLock_);
    if (const auto it = cache_.find(path); it != cache_.end()) return it->second;
  }
  std::string error;
  SoundPtr sound = Decode(path, error);
  if (!sound) {
    log::Error("audio: cannot load {}: {}", path, error);
    return nullptr;
  }
  const std::lock_guard lock(cacheLock_);
  return cache_.emplace(path, std::move(sound)).first->second;  // a load on another thread may have won
}

int Audio::ReleaseUnused() {
  const std::lock_guard lock(cacheLock_);
  // A count of one means the cache is the sole owner; a playing voice holds its sound too.
  return static_cast<int>(std::erase_if(cache_, [](const auto& item) { return item.second.use_count() == 1; }));
}

bool Audio::Cached(const std::string& path) const {
  const std::lock_guard lock(cacheLock_);
  return cache_.count(path) > 0;
}

// ---- effects ------------------------------------------------------------------------------------------------

int Audio::FreeSlot() {
  for (std::size_t i = 0; i < slots_.size(); ++i)
    if (!slots_[i]) return static_cast<int>(i);
  // Full: the oldest one-shot gives way, one already fading out first. Loops are never cut short.
  detail::Voice* oldest = nullptr;
  // No slot is empty by now, so none needs a null check.
  for (auto& slot : slots_) {
    if (slot->loop && !slot->stopping) continue;
    // Fading beats age: of one-shots started 3rd and 7th, the 7th gives way if it alone is fading.
    if (!oldest || slot->stopping > oldest->stopping ||
        (slot->stopping == oldest->stopping && slot->order < oldest->order))
      oldest = slot.get();
  }
  if (!oldest) return -1;
  // Copied first, since Finish may destroy the voice.
  const int channel = oldest->channel;
  Finish(*oldest);
  return channel;
}

SoundHandle Audio::Play(const SoundPtr& sound, PlayOptions options) {
  if (!sound) return {};
  const int channel = FreeSlot();
  if (channel < 0) {
    log::Warn("audio: all {} channels hold loops; {} is not played", slots_.size(), sound->Path());
    return {};
  }
  auto voice = std::make_shared<detail::Voice>();
  voice->audio = this;
  voice->channel = channel;
  voice->sound = sound;
  voice->volume = std::clamp(options.volume, 0.0f, 1.0f);
  voice->loop = options.loop;
  voice->ends = options.loop ? kForever : clock_ + sound->Seconds();
  voice->order = ++started_;
  slots_[static_cast<std::size_t>(channel)] = voice;
  if (device_ && !sound->pcm_.empty()) {
    // Zero tells the mixer that the samples are not its to free.
    voice->chunk.allocated = 0;
    voice->chunk.abuf = const_cast<Uint8*>(sound->pcm_.data());
    voice->chunk.alen = static_cast<Uint32>(sound->pcm_.size());
    voice->chunk.volume = MIX_MAX_VOLUME;
    // Set before the start, as the channel still has the level of the last voice it played.
    ApplyVolume(*voice);
    const int loops = options.loop ? -1 : 0;
    const int played = options.fadeIn > 0 ? Mix_FadeInChannel(channel, &voice->chunk, loops, Millis(options.fadeIn))
                                          : Mix_PlayChannel(channel, &voice->chunk, loops);
    // A voice that did not start keeps its slot and runs out on the clock, as it would without a
    // device. One started during a pause is held at its beginning.
    if (played < 0)
      log::Warn("audio: {} did not start: {}", sound->Path(), Mix_GetError());
    else if (paused_)
      Mix_Pause(channel);
  }
  return SoundHandle(voice);
}

SoundHandle Audio::Play(const std::string& path, PlayOptions options) { return Play(Load(path), options); }

void Audio::StopVoice(detail::Voice& voice, double fadeSeconds) {
  if (voice.stopping) return;
  if (fadeSeconds <= 0) {
    Finish(voice);
    return;
  }
  voice.stopping = true;
  // A fade never lengthens a sound: at clock 10 with a fade of 0.08, an end of 10.03 stays, while
  // a loop gets 10.08.
  voice.ends = std::min(voice.ends, clock_ + fadeSeconds);
  if (device_) Mix_FadeOutChannel(voice.channel, Millis(fadeSeconds));
}

void Audio::Finish(detail::Voice& voice) {
  if (device_) Mix_HaltChannel(voice.channel);  // the mixer lets go of the samples before they can be freed
  auto& slot = slots_[static_cast<std::size_t>(voice.channel)];
  // This can drop the last owner, so the voice must not be touched afterwards.
  if (slot.get() == &voice) slot.reset();
}

void Audio::StopAll(double fadeSeconds) {
  for (auto& slot : slots_)
    if (slot) StopVoice(*slot, fadeSeconds);
}

int Audio::ChannelsInUse() const {
  return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), [](const auto& s) { return s != nullptr; }));
}

void Audio::Step(double realDelta, bool gamePaused) {
  // Done before the clock moves, so a frame that begins a pause adds no time.
  if (gamePaused != gamePaused_) {
    gamePaused_ = gamePaused;
    UpdatePause();
  }
  if (!paused_) clock_ += realDelta;
  for (auto& slot : slots_)
    if (slot && slot->ends <= clock_) Finish(*slot);
  // Waits until no music sounds at all, since freeing a track in mid-fade would block.
  if (device_ && !fadingMusic_.empty() && !Mix_PlayingMusic()) {
    for (void* m : fadingMusic_) Mix_FreeMusic(AsMusic(m));
    fadingMusic_.clear();
  }
}

void Audio::PauseAll() {
  userPaused_ = true;
  UpdatePause();
}

void Audio::ResumeAll() {
  userPaused_ = false;
  UpdatePause();
}

void Audio::UpdatePause() {
  // Two separate causes: if both the game and PauseAll have paused, effects resume only when both
  // have ended.
  const bool paused = userPaused_ || gamePaused_;
  if (paused == paused_) return;
  // Set even without a device, because Step reads it to hold the clock.
  paused_ = paused;
  if (!device_) return;
  for (auto& slot : slots_) {
    if (!slot) continue;
    if (paused)
      Mix_Pause(slot->channel);
    else
      Mix_Resume(slot->channel);
  }
}

// ---- volumes ------------------------------------------------------------------------------------------------

void Audio::ApplyVolume(const detail::Voice& voice) const {
  // Muting changes only the channel's level. The voice keeps its own volume, so switching sound on
  // again restores it.
  if (device_) Mix_Volume(voice.channel, soundOn_ ? MixLevel(voice.volume * master_) : 0);
}

void Audio::SetMasterVolume(float volume) {
  master_ = std::clamp(volume, 0.0f, 1.0f);
  for (auto& slot : slots_)
    if (slot) ApplyVolume(*slot);
  if (device_) Mix_VolumeMusic(MixLevel(musicVolume_ * master_));
}

void Audio::SetMusicVolume(float volume) {
  musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
  if (device_) Mix_VolumeMusic(MixLevel(musicVolume_ * master_));
}

void Audio::SetSoundOn(bool on) {
  soundOn_ = on;
  for (auto& slot : slots_)
    if (slot) ApplyVolume(*slot);
}

void Audio::SetMusicOn(bool on) {
  if (on == musicOn_) return;
  musicOn_ = on;
  // The path outlives switching off, which is how the track can be started again here.
  if (musicPath_.empty()) return;
  if (on)
    StartMusic(musicOptions_.fadeIn);
  else if (device_ && music_) {
    // The fade must begin before ReleaseMusic, which then sees music playing and sets the track
    // aside instead of freeing it.
    Mix_FadeOutMusic(Millis(0.3));
    ReleaseMusic();
  }
}

// ---- music --------------------------------------------------------------------------------------------------

void Audio::ReleaseMusic() {
  if (!music_) return;
  // Freeing a track that is still fading would wait for the fade; it is freed once the music has gone quiet.
  if (Mix_PlayingMusic())
    fadingMusic_.push_back(music_);
  else
    Mix_FreeMusic(AsMusic(music_));
  music_ = nullptr;
}

bool Audio::StartMusic(double fadeIn) {
  // Without a device, opening the file is the whole test, so a missing one fails here too.
  if (!device_) {
    SDL_RWops* file = SDL_RWFromFile(musicPath_.c_str(), "rb");
    if (!file) {
      log::Error("audio: cannot open music {}: {}", musicPath_, SDL_GetError());
      return false;
    }
    SDL_RWclose(file);
    return true;
  }
  // Cuts off whatever sounds, a fading track included, so that all old tracks can be freed without
  // waiting.
  Mix_HaltMusic();
  ReleaseMusic();
  for (void* m : fadingMusic_) Mix_FreeMusic(AsMusic(m));
  fadingMusic_.clear();
  Mix_Music* music = Mix_LoadMUS(musicPath_.c_str());
  if (!music) {
    log::Error("audio: cannot open music {}: {}", musicPath_, Mix_GetError());
    return false;
  }
  music_ = music;
  Mix_VolumeMusic(MixLevel(musicVolume_ * master_));
  // Music counts plays, so 1 is once, where an effect's 0 is no repeats.
  const int loops = musicOptions_.loop ? -1 : 1;
  const int played = fadeIn > 0 ? Mix_FadeInMusic(music, loops, Millis(fadeIn)) : Mix_PlayMusic(music, loops);
  if (played != 0) log::Warn("audio: music {} did not start: {}", musicPath_, Mix_GetError());
  return true;
}

bool Audio::PlayMusic(const std::string& path, MusicOptions options) {
  // New options are ignored for a track already playing. With a device and music on, a track that
  // has ended is started again.
  if (path == musicPath_ && (!device_ || !musicOn_ || Mix_PlayingMusic())) return true;
  musicPath_ = path;
  musicOptions_ = options;
  if (!musicOn_) {
    // Not heard until music is switched on, but a missing file is still an error now.
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (file) {
      SDL_RWclose(file);
      return true;
    }
    log::Error("audio: cannot open music {}: {}", path, SDL_GetError());
  } else if (StartMusic(options.fadeIn)) {
    return true;
  }
  // Either failure forgets the path, so SetMusicOn will not try that file again.
  musicPath_.clear();
  return false;
}

bool Audio::MusicPlaying() const {
  if (musicPath_.empty() || !musicOn_) return false;
  return !device_ || (music_ && Mix_PlayingMusic());
}

void Audio::StopMusic(double fadeSeconds) {
  if (musicPath_.empty()) return;
  // Cleared even if nothing sounds, so that switching music on later does not bring the track
  // back.
  musicPath_.clear();
  if (!device_ || !music_) return;
  if (fadeSeconds > 0)
    Mix_FadeOutMusic(Millis(fadeSeconds));
  else
    Mix_HaltMusic();
  // After a fade has begun this sets the track aside for Step to free; after a halt it frees it
  // now.
  ReleaseMusic();
}

}  // namespace velmo
