#pragma once
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Routine.h"
#include "engine/scene/Node.h"
#include "framework/core/Singleton.h"
#include "framework/res/ResMgr.h"

namespace velmo {

enum class EAudioSuffix : std::int32_t { mp3 = 0, wav = 1 };

// One of the ten effect players: what it plays, how loud, and whether it is paused or muted.
class EffectSource {
 public:
  std::shared_ptr<const AudioClip> clip;
  float volume = 1;
  bool loop = false;
  bool mute = false;
  bool paused = false;
  // Sounding now: started, not yet at its end, not paused.
  bool isPlaying() const { return !paused && handle_.Playing(); }

 private:
  friend class AudioMgr;
  void Play();
  void Stop();
  void ApplyVolume();
  SoundHandle handle_;
  RoutineHandle return_;  // a one-shot's way back to the idle pool
};

// Music on one player and effects on a fixed pool of ten, addressed by name under "Audios/".
class AudioMgr : public Singleton<AudioMgr> {
 public:
  static constexpr int EffectSourceMaxCount = 10;

  // Makes the object "AudioMgr", the sources and the switches, and starts the background music "BGM".
  void OnInit();

  void PlayMusic(std::string_view fullName, EAudioSuffix suffix, bool isLoop);
  void PlayMusic(std::shared_ptr<const AudioClip> clip, bool isLoop);
  void PauseMusic();
  void ResumeMusic();
  void StopMusic();
  float BGMVolume() const { return bgVolume_; }
  void BGMVolume(float value);

  // Plays a named effect once, at half the effect volume. `volumeScale` does not change the volume.
  void PlaySound(std::string_view fullName, EAudioSuffix suffix, float volumeScale);
  // The source it plays on, or null when sound is off or every source is busy.
  EffectSource* PlaySound(std::shared_ptr<const AudioClip> clip, float volumeScale, bool loop);
  void PauseSound(EffectSource* source);
  void UnPauseSound(EffectSource* source);
  void StopSound(EffectSource* source);
  void StopAllSound();
  bool isPlaySound() const { return _isPlaySound; }

  void SetMuteToEffect(bool isMute);
  void SetMuteToBGM(bool isMute);
  float SoundVolume() const { return _soundVolume; }
  void SoundVolume(float value);

  const std::vector<EffectSource*>& idlePool() const { return idlePool_; }
  const std::vector<EffectSource*>& workPool() const { return workPool_; }
  Node* audioObj() const { return audioObj_.Get(); }
  const std::string& MusicFile() const { return musicFile_; }

  // Forgets everything (between tests and runs).
  void Reset();

 private:
  friend class Singleton<AudioMgr>;
  AudioMgr() = default;
  static std::string Address(std::string_view fullName, EAudioSuffix suffix);
  bool IsWorking(const EffectSource* source) const;
  void ToIdle(EffectSource* source);
  Routine ReturnWhenDone(EffectSource* source);
  void ApplyMusicVolume();
  void PlayMusicFile(const std::string& file, bool isLoop);

  Ref<Node> audioObj_;
  std::vector<std::unique_ptr<EffectSource>> sources_;
  std::vector<EffectSource*> idlePool_, workPool_;
  float _soundVolume = 1;
  bool _isPlaySound = false;
  float bgVolume_ = 1;
  bool bgMute_ = false;
  bool bgPaused_ = false;
  std::string musicFile_;
  // Sounds that failed to load: asked for again, they are not loaded (and reported) again.
  std::set<std::string, std::less<>> broken_;
};

}  // namespace velmo
