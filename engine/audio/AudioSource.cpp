/*
 * Connects a scene component's public fields to one mixer voice, which is created on first use.
 * Fields may be changed directly, but they reach the voice only when apply() runs, which play,
 * unPause, playOneShot and setTime do before their own command.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioHub.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/serialize/Fields.h"

namespace engine {

void AudioSource::fields(Fields& f) {
  f("clip", clip)("volume", volume)("pitch", pitch)("loop", loop)("playOnAwake", playOnAwake);
  f("mute", mute);
}

void AudioSource::awake() {
  if (playOnAwake && clip) play();
}

void AudioSource::onDestroy() {
  // Silences the clip and its one-shots here; the slot itself is given back when voice_ is
  // destroyed.
  if (voice_.valid()) voice_.stop();
}

// Gives the voice, or null when there is no audio system or no free slot. A failed attempt is
// repeated on the next call, while the missing-system warning is logged once per source.
AudioVoice* AudioSource::voice() {
  if (!voice_.valid()) {
    AudioSystem* audio = world().system<AudioHub>().audio;
    if (audio == nullptr) {
      if (!warned_) logWarning("No audio system: '{}' stays silent", gameObject().name());
      warned_ = true;
      return nullptr;
    }
    voice_ = audio->createVoice();
    if (!voice_.valid()) return nullptr;
  }
  return &voice_;
}

void AudioSource::apply() {
  AudioVoice* v = voice();
  if (v == nullptr) return;
  // Setting a clip stops and rewinds the voice, so an unchanged clip must not be set again;
  // otherwise a mere volume change would restart the music.
  if (appliedClip_ != clip) {
    v->setClip(clip);
    appliedClip_ = clip;
  }
  v->setVolume(mute ? 0.0f : volume);
  v->setPitch(pitch);
  v->setLoop(loop);
}

void AudioSource::play() {
  apply();
  if (AudioVoice* v = voice(); v && clip) v->play();
}

void AudioSource::pause() {
  if (AudioVoice* v = voice()) v->pause();
}

void AudioSource::unPause() {
  apply();
  if (AudioVoice* v = voice()) v->unPause();
}

void AudioSource::stop() {
  if (AudioVoice* v = voice()) v->stop();
}

void AudioSource::playOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
  if (!oneShot) return;
  lastOneShot_ = oneShot;
  apply();
  if (AudioVoice* v = voice()) v->playOneShot(std::move(oneShot), volumeScale);
}

bool AudioSource::isPlaying() {
  AudioVoice* v = voice();
  return v != nullptr && v->isPlaying();
}

double AudioSource::time() {
  AudioVoice* v = voice();
  return v == nullptr ? 0.0 : v->time();
}

void AudioSource::setTime(double seconds) {
  apply();
  if (AudioVoice* v = voice()) v->setTime(seconds);
}

}  // namespace engine
