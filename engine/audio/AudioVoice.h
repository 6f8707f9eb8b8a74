#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

class Mixer;

// One sound source on the mixer: a main clip with transport, plus overlapping one-shots.
// Owns its voice slot; moving transfers it, destruction frees it. A default-constructed
// voice does nothing. Main thread only.
class AudioVoice {
 public:
  AudioVoice() = default;
  ~AudioVoice();
  AudioVoice(AudioVoice&& other) noexcept;
  AudioVoice& operator=(AudioVoice&& other) noexcept;
  AudioVoice(const AudioVoice&) = delete;
  AudioVoice& operator=(const AudioVoice&) = delete;

  bool valid() const { return mixer_ != nullptr; }

  // Changing the clip stops the main clip and rewinds to 0.
  void setClip(std::shared_ptr<AudioClip> clip);
  const std::shared_ptr<AudioClip>& clip() const;

  // Resumes from the current time; a clip that played to its end restarts at 0.
  void play();
  // Holds the main clip and the one-shots; unPause or play resumes them.
  void pause();
  void unPause();
  // Stops the clip and every one-shot, and rewinds to 0.
  void stop();

  // Seconds into the clip, clamped to [0, length]. Advances at pitch x real time.
  void setTime(double seconds);
  double time() const;

  void setVolume(float volume);  // clamped to [0, 1]
  float volume() const;
  void setLoop(bool loop);
  bool loop() const;
  void setPitch(float pitch);  // playback speed; negative is taken as 0
  float pitch() const;

  // Fire and forget, on top of whatever plays; counts for isPlaying until it ends.
  void playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

  // The main clip or a one-shot is audible (false while paused).
  bool isPlaying() const;

 private:
  friend class Mixer;
  AudioVoice(std::shared_ptr<Mixer> mixer, int slot);

  std::shared_ptr<Mixer> mixer_;
  int slot_ = -1;
};

}  // namespace engine
