/*
 * Plays one piece of music and up to ten effects at a time through the engine's audio device. A
 * named request becomes an address and is loaded asynchronously; the callback then starts the
 * clip, or remembers the address as broken. Effect sources move between an idle and a working
 * pool, and a routine brings a one-shot back once it falls silent. OnInit has to run before
 * effects can sound, since it fills the idle pool. Mute and pause act through the volume.
 */
#include "framework/audio/AudioMgr.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "framework/startup/FrameworkHooks.h"
#include "framework/startup/GameRoot.h"

namespace velmo {

namespace {
Audio* Device() { return Engine::Exists() ? Engine::Get().Find<Audio>() : nullptr; }
}  // namespace

// ---- a source -------------------------------------------------------------------------------------------------

void EffectSource::Play() {
  // The old handle is dropped first, so a missing device, clip or sound leaves no earlier sound
  // attached to this source.
  handle_.Stop(0);
  handle_ = {};
  if (auto* audio = Device(); audio && clip && clip->sound)
    handle_ = audio->Play(clip->sound, PlayOptions{.volume = mute || paused ? 0 : volume, .loop = loop});
}

void EffectSource::Stop() {
  handle_.Stop();
  handle_ = {};
  paused = false;
}

void EffectSource::ApplyVolume() { handle_.SetVolume(mute || paused ? 0 : volume); }

// ---- start-up -------------------------------------------------------------------------------------------------

void AudioMgr::OnInit() {
  Reset();
  Node& node = Engine::Get().world.Create("AudioMgr");
  Engine::Get().world.KeepAcrossScenes(node);
  audioObj_ = node;
  for (int i = 0; i < EffectSourceMaxCount; ++i) {
    auto source = std::make_unique<EffectSource>();
    source->volume = _soundVolume;
    idlePool_.push_back(source.get());
    sources_.push_back(std::move(source));
  }
  // The sources must exist by now: the mute is written into each one.
  SetMuteToEffect(!Hooks().soundEffectOn());
  SetMuteToBGM(!Hooks().musicOn());
  BGMVolume(0.2f);
  PlayMusic("BGM", EAudioSuffix::mp3, true);
}

void AudioMgr::Reset() {
  // The routines hold raw pointers to these sources, so they are stopped before the sources are
  // freed.
  for (auto& source : sources_) {
    source->return_.Stop();
    source->Stop();
  }
  sources_.clear();
  idlePool_.clear();
  workPool_.clear();
  _soundVolume = 1;
  _isPlaySound = false;
  bgVolume_ = 1;
  bgMute_ = bgPaused_ = false;
  musicFile_.clear();
  broken_.clear();
  if (audioObj_) audioObj_->Destroy();
  audioObj_ = nullptr;
}

std::string AudioMgr::Address(std::string_view fullName, EAudioSuffix suffix) {
  return fmt::format("Audios/{0}.{1}", fullName, suffix == EAudioSuffix::mp3 ? "mp3" : "wav");
}

// ---- music ----------------------------------------------------------------------------------------------------

void AudioMgr::PlayMusic(std::string_view fullName, EAudioSuffix suffix, bool isLoop) {
  std::string address = Address(fullName, suffix);
  if (broken_.contains(address)) return;
  // Only the file: music streams from it, and a whole decoded piece would be tens of megabytes.
  ResMgr::LoadAssetAsync<MusicClip>(address, ResMgr::Callback<MusicClip>([this, address, isLoop](auto clip) {
                                      if (!clip) broken_.insert(address);
                                      if (clip) PlayMusicFile(clip->file, isLoop);
                                    }));
}

void AudioMgr::PlayMusic(std::shared_ptr<const AudioClip> clip, bool isLoop) {
  if (clip) PlayMusicFile(clip->file, isLoop);
}

void AudioMgr::PlayMusicFile(const std::string& file, bool isLoop) {
  musicFile_ = file;
  bgPaused_ = false;
  if (auto* audio = Device()) {
    // The level goes in before the start, as there is no fade-in to cover a wrong volume.
    ApplyMusicVolume();
    audio->PlayMusic(file, MusicOptions{.fadeIn = 0, .loop = isLoop});
  }
}

// Pausing just takes the volume to 0; the device is not told to halt the piece.
void AudioMgr::PauseMusic() {
  bgPaused_ = true;
  ApplyMusicVolume();
}

void AudioMgr::ResumeMusic() {
  if (musicFile_.empty()) return;
  bgPaused_ = false;
  ApplyMusicVolume();
}

void AudioMgr::StopMusic() {
  if (musicFile_.empty()) return;
  if (auto* audio = Device()) audio->StopMusic(0);
  musicFile_.clear();
}

void AudioMgr::BGMVolume(float value) {
  bgVolume_ = std::clamp(value, 0.0f, 1.0f);
  ApplyMusicVolume();
}

void AudioMgr::SetMuteToBGM(bool isMute) {
  bgMute_ = isMute;
  ApplyMusicVolume();
}

void AudioMgr::ApplyMusicVolume() {
  // bgVolume_ keeps its value under mute and pause: 0.2 is sent as 0 while muted and as 0.2 again
  // afterwards.
  if (auto* audio = Device()) audio->SetMusicVolume(bgMute_ || bgPaused_ ? 0 : bgVolume_);
}

// ---- effects --------------------------------------------------------------------------------------------------

void AudioMgr::PlaySound(std::string_view fullName, EAudioSuffix suffix, float volumeScale) {
  if (!Hooks().soundEffectOn()) return;
  std::string address = Address(fullName, suffix);
  if (broken_.contains(address)) return;
  ResMgr::LoadAssetAsync<AudioClip>(address, ResMgr::Callback<AudioClip>([this, address, volumeScale](auto clip) {
                                      if (!clip) broken_.insert(address);
                                      // This overload checks the switch again, since sound may
                                      // have been turned off while the clip loaded.
                                      if (clip) PlaySound(std::move(clip), volumeScale, false);
                                    }));
}

EffectSource* AudioMgr::PlaySound(std::shared_ptr<const AudioClip> clip, float /*volumeScale*/, bool loop) {
  if (!Hooks().soundEffectOn()) return nullptr;
  if (idlePool_.empty()) {
    log::Warn("播放失败,EffectSource无空闲");
    return nullptr;
  }
  // Taken from the front while ToIdle adds at the back, so the source idle longest is used first.
  EffectSource* source = idlePool_.front();
  idlePool_.erase(idlePool_.begin());
  source->clip = std::move(clip);
  source->volume = _soundVolume * 0.5f;
  source->loop = loop;
  source->paused = false;
  source->Play();
  workPool_.push_back(source);
  // A loop gets no routine and holds its source until StopSound, StopAllSound or Reset.
  if (!loop) source->return_ = GameRoot::Run(ReturnWhenDone(source));
  return source;
}

// Waits out the clip's length, with half a second as the least, then until the handle is silent: a
// 0.2 s clip holds its source for at least 0.5 s.
Routine AudioMgr::ReturnWhenDone(EffectSource* source) {
  const double length = source->clip ? source->clip->Length() : 0;
  co_await Seconds(std::max(length, 0.5));
  co_await WaitUntil([source] { return !source->isPlaying(); });
  // A source already handed back must not go in twice, or two sounds would share it.
  if (IsWorking(source)) {
    source->Stop();
    source->clip = nullptr;
    ToIdle(source);
  }
}

bool AudioMgr::IsWorking(const EffectSource* source) const {
  return source && std::find(workPool_.begin(), workPool_.end(), source) != workPool_.end();
}

void AudioMgr::ToIdle(EffectSource* source) {
  std::erase(workPool_, source);
  idlePool_.push_back(source);
}

void AudioMgr::PauseSound(EffectSource* source) {
  if (!IsWorking(source)) return;
  _isPlaySound = false;
  source->paused = true;
  source->ApplyVolume();
}

void AudioMgr::UnPauseSound(EffectSource* source) {
  if (!IsWorking(source)) return;
  _isPlaySound = true;
  source->paused = false;
  source->ApplyVolume();
}

void AudioMgr::StopSound(EffectSource* source) {
  if (!IsWorking(source)) return;
  source->Stop();
  source->clip = nullptr;
  source->return_.Stop();
  ToIdle(source);
}

void AudioMgr::StopAllSound() {
  // Stopped first, so no routine left from a cut-off sound can later reclaim a source that plays a
  // new one.
  for (auto& source : sources_) source->return_.Stop();
  while (!workPool_.empty()) {
    EffectSource* source = workPool_.front();
    source->Stop();
    source->clip = nullptr;
    ToIdle(source);
  }
}

void AudioMgr::SetMuteToEffect(bool isMute) {
  // Idle sources are included because PlaySound does not set the mute; the next sound inherits it.
  for (auto& source : sources_) {
    source->mute = isMute;
    source->ApplyVolume();
  }
}

void AudioMgr::SoundVolume(float value) {
  _soundVolume = std::clamp(value, 0.0f, 1.0f);
  for (auto& source : sources_) {
    source->volume = _soundVolume;
    source->ApplyVolume();
  }
}

}  // namespace velmo
