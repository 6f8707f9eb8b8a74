#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioVoice;

// Mixes every voice into one stereo stream at kMixRate.
//
// Voice commands from the main thread are queued and published together by commit(), so
// everything started in one frame starts in the same mix step and stays sample-locked.
// Reads (time, isPlaying) see queued commands at once. mix() runs on the audio thread and
// neither allocates nor frees: clips are only ever released on the main thread.
class Mixer : public std::enable_shared_from_this<Mixer> {
  struct Key {};

 public:
  static constexpr int kMaxVoices = 256;
  static constexpr int kMaxOneShots = 8;

  static std::shared_ptr<Mixer> create();
  explicit Mixer(Key);

  // An invalid (do-nothing) voice when all voices are taken.
  AudioVoice createVoice();

  // Main thread, once per frame: applies the commands queued since the last commit.
  void commit();

  // Audio thread: overwrites `frames` interleaved stereo frames.
  void mix(float* out, int frames);

  // On a real device times move on between mixes with the monotonic clock.
  void setInterpolation(bool enabled);
  // Seconds between mixing a sample and hearing it (the output the device still holds). A
  // playing voice's time is what is heard: the mixed position less this, never before the
  // point its run started from. Looping voices keep the mixed position.
  void setOutputLatency(double seconds);
  double outputLatency() const;
  int64_t framesMixed() const;
  int voicesInUse() const;

 private:
  friend class AudioVoice;
  using Clock = std::chrono::steady_clock;

  enum class Op : uint8_t {
    Acquire,
    Release,
    SetClip,
    Play,
    Pause,
    UnPause,
    Stop,
    SetTime,
    SetVolume,
    SetLoop,
    SetPitch,
    PlayOneShot
  };

  struct Command {
    Op op;
    int voice;
    double value;
    std::shared_ptr<AudioClip> clip;
  };

  struct Shot {
    std::shared_ptr<AudioClip> clip;
    double position = 0.0;
    float scale = 1.0f;
    bool active = false;
  };

  // Owned by the mixing side; guarded by mutex_.
  struct LiveVoice {
    bool inUse = false;
    std::shared_ptr<AudioClip> clip;
    double position = 0.0;  // in clip frames
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playing = false;
    bool paused = false;
    Clock::time_point anchor{};  // when the last transport change was published
    double runStart = 0.0;       // clip frame the current play, resume or seek started at
    std::array<Shot, kMaxOneShots> shots;
    int activeShots = 0;
  };

  // What the main thread has asked for but not yet published.
  struct VoiceView {
    bool inUse = false;
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool paused = false;
    std::optional<bool> playing;
    std::optional<double> time;
    bool shotsCleared = false;
    int pendingShots = 0;
  };

  void push(Op op, int voice, double value = 0.0, std::shared_ptr<AudioClip> clip = nullptr);
  void apply(Command& command, Clock::time_point now);
  void resetLive(LiveVoice& live);
  // The heard time in seconds; mixedPosition is in clip frames, with no latency taken off.
  double liveTime(const LiveVoice& live, Clock::time_point now) const;
  double mixedPosition(const LiveVoice& live, Clock::time_point now) const;
  bool livePlaying(int voice) const;

  // Voice operations, main thread only.
  void release(int voice);
  void setClip(int voice, std::shared_ptr<AudioClip> clip);
  const std::shared_ptr<AudioClip>& clip(int voice) const;
  void play(int voice);
  void pause(int voice);
  void unPause(int voice);
  void stop(int voice);
  void setTime(int voice, double seconds);
  double time(int voice) const;
  void setVolume(int voice, float volume);
  float volume(int voice) const;
  void setLoop(int voice, bool loop);
  bool loop(int voice) const;
  void setPitch(int voice, float pitch);
  float pitch(int voice) const;
  void playOneShot(int voice, std::shared_ptr<AudioClip> clip, float volumeScale);
  bool isPlaying(int voice) const;

  mutable std::mutex mutex_;
  std::vector<LiveVoice> live_;
  int64_t framesMixed_ = 0;
  int lastMixFrames_ = 0;
  Clock::time_point lastMix_{};
  bool interpolate_ = false;
  double outputLatency_ = 0.0;

  std::vector<VoiceView> views_;
  std::vector<Command> commands_;
  std::vector<std::shared_ptr<AudioClip>> released_;
};

}  // namespace engine
