/*
 * Keeps the audio settings in Prefs and passes changes on to the live sources. The getters and
 * setters touch only the stored values, while the Change methods store first and then set the
 * volume of the sources that exist, so a sound already playing follows at once. Mute, EffectOn and
 * MusicOn are built on the Change methods and therefore overwrite the stored levels too.
 */
#include "src/audio/AudioManager2.h"
#include "src/data/PrefsSystem.h"

namespace game {

float AudioManager2::musicVolume() {
  return Prefs::getFloat(AudioPrefKeys::MUSIC_VOLUME_KEY, DEFAULT_MUSIC_VALUE);
}
void AudioManager2::setMusicVolume(float value) {
  Prefs::setFloat(AudioPrefKeys::MUSIC_VOLUME_KEY, value);
}
float AudioManager2::sfxVolume() {
  return Prefs::getFloat(AudioPrefKeys::SFX_VOLUME_KEY, DEFAULT_VOLUME_VALUE);
}
void AudioManager2::setSfxVolume(float value) {
  Prefs::setFloat(AudioPrefKeys::SFX_VOLUME_KEY, value);
}
float AudioManager2::voiceVolume() {
  return Prefs::getFloat(AudioPrefKeys::VOICES_VOLUME_KEY, DEFAULT_VOLUME_VALUE);
}
void AudioManager2::setVoiceVolume(float value) {
  Prefs::setFloat(AudioPrefKeys::VOICES_VOLUME_KEY, value);
}
// Stored as 1 or 0; anything but exactly 1 reads as off.
bool AudioManager2::bgmISLOOP() { return Prefs::getFloat(AudioPrefKeys::BGM_ISLOOP_KEY, 1) == 1; }
void AudioManager2::setBgmISLOOP(bool value) {
  Prefs::setFloat(AudioPrefKeys::BGM_ISLOOP_KEY, value ? 1.0f : 0.0f);
}
float AudioManager2::AllSoundValue() { return Prefs::getFloat(AudioPrefKeys::ALL_SOUND_KEY, 1); }
void AudioManager2::setAllSoundValue(float value) {
  Prefs::setFloat(AudioPrefKeys::ALL_SOUND_KEY, value);
}

void AudioManager2::ChangeBGMusicVolume(float value) {
  setMusicVolume(value);
  // The scale applies to the source only and is never stored: a setting of 0.5 with a scale of 0.5
  // plays at 0.25. A running FadeToBgm reads musicVolume() on each step, so it picks up the new
  // setting by itself.
  if (bgmSource) bgmSource->setVolume(musicVolume() * bgmVolumeScale);
}

void AudioManager2::ChangeSFXVolume(float value) {
  setSfxVolume(value);
  for (const auto& source : audioSourcesSFX)
    if (source) source->setVolume(value);
}

void AudioManager2::ChangeVoiceVolume(float value) {
  setVoiceVolume(value);
  for (const auto& source : audioSourcesVoices)
    if (source) source->setVolume(value);
}

void AudioManager2::ChangeMasterVolume(float value) {
  ChangeBGMusicVolume(value);
  ChangeSFXVolume(value);
  ChangeVoiceVolume(value);
}

// Muting stores the zeros, so unmuting brings back zeros; kept as the settings expect.
void AudioManager2::Mute(bool on) {
  if (on) {
    ChangeMasterVolume(0);
    return;
  }
  ChangeBGMusicVolume(musicVolume());
  ChangeSFXVolume(sfxVolume());
  ChangeVoiceVolume(voiceVolume());
}

// Judged from the stored settings, not the sources, so three volumes set to 0 one by one also
// count as muted.
bool AudioManager2::IsMute() const {
  return musicVolume() == 0 && sfxVolume() == 0 && voiceVolume() == 0;
}

void AudioManager2::EffectOn(bool on) { ChangeSFXVolume(on ? DEFAULT_VOLUME_VALUE : 0.0f); }

void AudioManager2::MusicOn(bool on) { ChangeBGMusicVolume(on ? DEFAULT_MUSIC_VALUE : 0.0f); }

}  // namespace game
