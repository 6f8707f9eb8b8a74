#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "src/audio/AudioPrefKeys.h"
#include "src/foundation/Singleton.h"

namespace game {

// The game's one sound manager: background music on one source with a short fade, effects and
// voices on small pools of sources, and the stored volumes. Persistent across scenes.
class AudioManager2 : public SingletonComponent<AudioManager2> {
 public:
  static constexpr float DEFAULT_VOLUME_VALUE = 0.5f;
  static constexpr float DEFAULT_MUSIC_VALUE = 0.3f;
  static constexpr float kFadeSeconds = 0.3f;

  engine::Ref<engine::AudioSource> bgmSource;
  std::vector<engine::Ref<engine::AudioSource>> audioSourcesSFX;
  std::vector<engine::Ref<engine::AudioSource>> audioSourcesVoices;
  float bgmVolumeScale = 1;
  engine::RoutineHandle bgmRangeRoutine;
  int32_t maxSfxSources = 6;
  int32_t maxVoiceSources = 6;

  void awake() override;
  void fields(engine::Fields& f) override;

  // Stored settings; each read goes to the preference store, each write lands there at once.
  static float musicVolume();
  static void setMusicVolume(float value);
  static float sfxVolume();
  static void setSfxVolume(float value);
  static float voiceVolume();
  static void setVoiceVolume(float value);
  static bool bgmISLOOP();
  static void setBgmISLOOP(bool value);
  static float AllSoundValue();
  static void setAllSoundValue(float value);

  // Effects. An empty folder means the effects folder; a volume of 0 or less means sfxVolume.
  void PlaySFX(std::string_view name, std::string_view folder = {}, float volume = -1);
  // The folder is not used; the clip plays at sfxVolume.
  void PlaySFX(std::shared_ptr<engine::AudioClip> clip, std::string_view folder = {});
  void PlayVoiceClip(std::string_view name);

  // Background music.
  void PlayBGMusic(std::string_view name);
  void PlayBGMusic(std::shared_ptr<engine::AudioClip> clip, bool fade);
  void StopBGM();
  void PauseBGM();
  std::shared_ptr<engine::AudioClip> GetBgmClip() const;
  void SetBGMLoop(bool isLoop);
  void SetBGMLoop(bool isLoop, float loopStart, float loopEnd);

  // Volumes, stored and applied to the sources.
  void ChangeBGMusicVolume(float value);
  void ChangeSFXVolume(float value);
  void ChangeVoiceVolume(float value);
  void ChangeMasterVolume(float value);
  void Mute(bool on);
  bool IsMute() const;
  // The settings panel's switches: the default volume or silence.
  void EffectOn(bool on);
  void MusicOn(bool on);

  void SetAudioSourceSFXMax(int32_t count) { maxSfxSources = count; }
  void SetAudioSourceVoiceMax(int32_t count) { maxVoiceSources = count; }

  // A free source of the pool; when all are busy and the pool is full, the first one, stopped.
  engine::AudioSource* GetAudioSourceSFX();
  engine::AudioSource* GetAudioSourceVoice();

  bool isFading() const;

 private:
  std::shared_ptr<engine::AudioClip> LoadClip(AudioChannel channel, std::string_view folder,
                                              std::string_view name);
  engine::AudioSource* TakeSource(std::vector<engine::Ref<engine::AudioSource>>& pool,
                                  int32_t limit, float volume);
  void PlayOn(engine::AudioSource* source, std::shared_ptr<engine::AudioClip> clip, float volume);
  void StopFade();
  engine::Routine FadeToBgm(std::shared_ptr<engine::AudioClip> clip);
  engine::Routine SetRangeBGMMusic(bool isLoop, float loopStart, float loopEnd);

  engine::RoutineHandle bgmFadeRoutine;
};

}  // namespace game
