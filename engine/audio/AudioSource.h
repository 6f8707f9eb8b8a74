#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Component.h"

namespace engine {

// A scene sound source: one voice of the world's mixer. Music time is the voice's time in
// samples played, so it stays at the clip's length once a clip has played to its end.
class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnAwake = false;
  bool mute = false;

  void fields(Fields& f) override;
  void awake() override;
  void onDestroy() override;

  void play();
  void pause();
  void unPause();
  void stop();
  void playOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);
  bool isPlaying();
  // The clip of the latest playOneShot, or none.
  const std::shared_ptr<AudioClip>& lastOneShot() const { return lastOneShot_; }
  double time();
  void setTime(double seconds);

  void setClip(std::shared_ptr<AudioClip> value) {
    clip = std::move(value);
    apply();
  }
  void setVolume(float value) {
    volume = value;
    apply();
  }
  void setPitch(float value) {
    pitch = value;
    apply();
  }
  void setLoop(bool value) {
    loop = value;
    apply();
  }

  // Pushes clip, volume, pitch and loop to the voice; the calls above do it themselves.
  void apply();

 private:
  AudioVoice* voice();
  AudioVoice voice_;
  std::shared_ptr<AudioClip> appliedClip_;
  std::shared_ptr<AudioClip> lastOneShot_;
  bool warned_ = false;
};

}  // namespace engine
