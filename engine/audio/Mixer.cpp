/*
 * Mixes clips into one stereo float buffer and keeps two pictures of each voice slot: views_,
 * written at once by the main thread, and live_, which mix() plays from under the mutex. Voice
 * calls update the view and queue a command, and commit() applies the whole queue under one lock,
 * so a frame's calls take effect between two mixes. Until then time() and isPlaying() prefer the
 * view's pending values. Clips dropped by live voices collect in released_ and are let go after
 * unlocking, which keeps that work out of mix().
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioFormat.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Starting capacity of both queues, not a limit. Clearing keeps the capacity, so commit() rarely
// has to allocate for released_ while it holds the lock.
constexpr size_t kCommandReserve = 1024;

// Adds one clip into the stereo buffer from `position` (clip frames), moving `step` clip
// frames per output frame. Returns false when a non-looping clip has reached its end;
// the position is then exactly the clip's frame count.
bool render(const AudioClip& clip, double& position, float gain, double step, bool loop, float* out,
            int frames) {
  const int64_t count = clip.frameCount();
  const float* s = clip.samples().data();
  const bool stereo = clip.channels() == 2;
  double pos = position;
  for (int i = 0; i < frames; ++i) {
    if (pos >= static_cast<double>(count)) {
      if (!loop) break;
      // A fast step can pass the end by more than one frame: position 105.5 in a 100-frame loop
      // goes on at 5.5.
      pos = std::fmod(pos, static_cast<double>(count));
    }
    const auto i0 = static_cast<int64_t>(pos);
    const auto frac = static_cast<float>(pos - static_cast<double>(i0));
    int64_t i1 = i0 + 1;
    // The last frame has no right neighbour: a loop blends into frame 0, which keeps the seam
    // smooth, and a single play blends the frame with itself instead of reading past the data.
    if (i1 >= count) i1 = loop ? 0 : i0;
    float left;
    float right;
    if (stereo) {
      left = s[2 * i0] + (s[2 * i1] - s[2 * i0]) * frac;
      right = s[2 * i0 + 1] + (s[2 * i1 + 1] - s[2 * i0 + 1]) * frac;
    } else {
      // Linear interpolation: at position 2.25, with 0.4 in frame 2 and 0.8 in frame 3, the result
      // is 0.5.
      left = right = s[i0] + (s[i1] - s[i0]) * frac;
    }
    out[2 * i] += left * gain;
    out[2 * i + 1] += right * gain;
    pos += step;
  }
  // Checked again because the last step may have reached the end just as the buffer filled up; the
  // caller then learns of it in this call and not one buffer later.
  if (pos >= static_cast<double>(count)) {
    if (!loop) {
      position = static_cast<double>(count);
      return false;
    }
    pos = std::fmod(pos, static_cast<double>(count));
  }
  position = pos;
  return true;
}

// Clip frames per output frame: a 22050 Hz clip at pitch 1 moves 0.5, and at pitch 2 it moves 1.
double stepOf(const AudioClip& clip, float pitch) {
  return static_cast<double>(pitch) * clip.frequency() / kMixRate;
}

}  // namespace

// createVoice uses shared_from_this, so the mixer has to be owned by a shared_ptr from the start.
std::shared_ptr<Mixer> Mixer::create() { return std::make_shared<Mixer>(Key{}); }

// Both vectors have one entry per slot, and the same index names a voice in each.
Mixer::Mixer(Key) : live_(kMaxVoices), views_(kMaxVoices) {
  commands_.reserve(kCommandReserve);
  released_.reserve(kCommandReserve);
}

AudioVoice Mixer::createVoice() {
  for (int i = 0; i < kMaxVoices; ++i) {
    // The view decides what is free, so a slot released earlier in the same frame can be taken
    // again. This works because its Release command sits in the queue before the new Acquire.
    if (!views_[i].inUse) {
      views_[i] = VoiceView{};
      views_[i].inUse = true;
      push(Op::Acquire, i);
      return AudioVoice(shared_from_this(), i);
    }
  }
  logError("All {} audio voices are in use; the new voice stays silent", kMaxVoices);
  return AudioVoice();
}

void Mixer::push(Op op, int voice, double value, std::shared_ptr<AudioClip> clip) {
  commands_.push_back(Command{op, voice, value, std::move(clip)});
}

void Mixer::commit() {
  {
    std::lock_guard lock(mutex_);
    // One time stamp serves the whole batch, so sources started in the same frame share the same
    // anchor.
    const auto now = Clock::now();
    for (auto& command : commands_) apply(command, now);
    for (auto& live : live_) {
      if (!live.inUse) continue;
      for (auto& shot : live.shots) {
        // mix() only marks an ended one-shot inactive and leaves its clip in place; it is
        // collected here.
        if (!shot.active && shot.clip) released_.push_back(std::move(shot.clip));
      }
    }
  }
  // Clips are freed here, on the main thread and outside the lock.
  commands_.clear();
  released_.clear();
  // The live state now contains the queued changes, so the pending answers are dropped and reads
  // go to live_ again.
  for (auto& view : views_) {
    view.playing.reset();
    view.time.reset();
    view.shotsCleared = false;
    view.pendingShots = 0;
  }
}

// The clips are moved out first; overwriting the voice directly could free their samples while the
// lock is held.
void Mixer::resetLive(LiveVoice& live) {
  if (live.clip) released_.push_back(std::move(live.clip));
  for (auto& shot : live.shots) {
    if (shot.clip) released_.push_back(std::move(shot.clip));
  }
  live = LiveVoice{};
}

void Mixer::apply(Command& command, Clock::time_point now) {
  LiveVoice& live = live_[command.voice];
  // While interpolating, fold the clock's lead into the position before its rate changes,
  // so a source's time never runs backwards.
  auto rebase = [&] {
    if (interpolate_ && live.clip) live.position = mixedPosition(live, now);
    live.anchor = now;
  };
  switch (command.op) {
    case Op::Acquire:
      resetLive(live);
      live.inUse = true;
      break;
    case Op::Release:
      resetLive(live);
      break;
    case Op::SetClip:
      if (live.clip) released_.push_back(std::move(live.clip));
      live.clip = std::move(command.clip);
      live.position = 0.0;
      live.playing = false;
      live.anchor = now;
      break;
    case Op::Play:
      live.paused = false;
      if (live.clip) {
        // render() leaves an ended clip exactly at its frame count, so this test finds it and play
        // starts over.
        if (!live.loop && live.position >= static_cast<double>(live.clip->frameCount())) {
          live.position = 0.0;
        }
        if (!live.playing) {
          live.anchor = now;
          // runStart is the lowest position liveTime reports after its latency correction.
          live.runStart = live.position;
        }
        live.playing = true;
      }
      break;
    case Op::Pause:
      if (!live.paused) rebase();
      live.paused = true;
      break;
    case Op::UnPause:
      if (live.paused) {
        live.anchor = now;
        live.runStart = live.position;
      }
      live.paused = false;
      break;
    case Op::Stop:
      live.playing = false;
      live.paused = false;
      live.position = 0.0;
      // The clips stay in their slots until the sweep at the end of this same commit.
      for (auto& shot : live.shots) shot.active = false;
      live.activeShots = 0;
      break;
    case Op::SetTime:
      if (live.clip) {
        // Seconds become clip frames: 1.5 s at 48000 Hz is frame 72000, held to the clip's length.
        live.position = std::clamp(command.value * live.clip->frequency(), 0.0,
                                   static_cast<double>(live.clip->frameCount()));
        live.runStart = live.position;
      }
      live.anchor = now;
      break;
    case Op::SetVolume:
      live.volume = static_cast<float>(command.value);
      break;
    case Op::SetLoop:
      live.loop = command.value != 0.0;
      break;
    case Op::SetPitch:
      rebase();
      live.pitch = static_cast<float>(command.value);
      break;
    case Op::PlayOneShot: {
      // A full voice gives up its furthest-played one-shot.
      Shot* slot = nullptr;
      for (auto& shot : live.shots) {
        if (!shot.active) {
          slot = &shot;
          break;
        }
        // Without a free slot the largest position in clip frames wins: of 500, 9000 and 300 the
        // second is replaced.
        if (!slot || shot.position > slot->position) slot = &shot;
      }
      // A replaced one-shot was already counted, so the count rises only for a free slot.
      if (!slot->active) ++live.activeShots;
      if (slot->clip) released_.push_back(std::move(slot->clip));
      slot->clip = std::move(command.clip);
      slot->position = 0.0;
      slot->scale = static_cast<float>(command.value);
      slot->active = true;
      break;
    }
  }
}

double Mixer::liveTime(const LiveVoice& live, Clock::time_point now) const {
  if (!live.clip) return 0.0;
  double position = mixedPosition(live, now);
  // What the device still holds has not been heard yet.
  if (outputLatency_ > 0 && live.playing && !live.paused && !live.loop)
    position =
        std::max(live.runStart, position - outputLatency_ * live.pitch * live.clip->frequency());
  return position / live.clip->frequency();
}

// Positions move in whole buffers, so with interpolation on, the time since the last mix is added.
// Callers must hold the mutex.
double Mixer::mixedPosition(const LiveVoice& live, Clock::time_point now) const {
  if (!live.clip) return 0.0;
  double position = live.position;
  if (interpolate_ && live.playing && !live.paused && lastMixFrames_ > 0) {
    // A voice started or changed after the last mix counts from its own anchor, not from the mix
    // before it.
    const auto start = std::max(lastMix_, live.anchor);
    // The lead is held to one buffer, about 23 ms for 1024 frames, so time stands still instead of
    // running on when the device stops asking for audio.
    const double cap = static_cast<double>(lastMixFrames_) / kMixRate;
    const double elapsed = std::clamp(std::chrono::duration<double>(now - start).count(), 0.0, cap);
    position += elapsed * live.pitch * live.clip->frequency();
    const auto count = static_cast<double>(live.clip->frameCount());
    position = live.loop ? std::fmod(position, count) : std::min(position, count);
  }
  return position;
}

void Mixer::mix(float* out, int frames) {
  std::lock_guard lock(mutex_);
  // render() adds to the buffer, so it has to start from silence.
  std::fill(out, out + static_cast<size_t>(frames) * kMixChannels, 0.0f);
  for (auto& live : live_) {
    // A pause skips the one-shots as well as the main clip, and their positions stay where they
    // are.
    if (!live.inUse || live.paused) continue;
    if (live.playing && live.clip) {
      live.playing = render(*live.clip, live.position, live.volume, stepOf(*live.clip, live.pitch),
                            live.loop, out, frames);
    }
    if (live.activeShots == 0) continue;
    for (auto& shot : live.shots) {
      if (!shot.active) continue;
      // One-shots follow the voice's volume and pitch but not its loop flag.
      if (!render(*shot.clip, shot.position, live.volume * shot.scale,
                  stepOf(*shot.clip, live.pitch), false, out, frames)) {
        shot.active = false;
        --live.activeShots;
      }
    }
  }
  // Limited only after all voices are added: two at 0.8 sum to 1.6 and come out as 1.0.
  for (size_t i = 0; i < static_cast<size_t>(frames) * kMixChannels; ++i) {
    out[i] = std::clamp(out[i], -1.0f, 1.0f);
  }
  framesMixed_ += frames;
  lastMixFrames_ = frames;
  lastMix_ = Clock::now();
}

void Mixer::setInterpolation(bool enabled) {
  std::lock_guard lock(mutex_);
  interpolate_ = enabled;
}

void Mixer::setOutputLatency(double seconds) {
  std::lock_guard lock(mutex_);
  outputLatency_ = std::max(0.0, seconds);
}

double Mixer::outputLatency() const {
  std::lock_guard lock(mutex_);
  return outputLatency_;
}

int64_t Mixer::framesMixed() const {
  std::lock_guard lock(mutex_);
  return framesMixed_;
}

int Mixer::voicesInUse() const {
  return static_cast<int>(
      std::count_if(views_.begin(), views_.end(), [](const VoiceView& v) { return v.inUse; }));
}

// --- voice operations (main thread) ---

void Mixer::release(int voice) {
  // The slot is free for createVoice at once, while the live voice plays on until the next commit.
  views_[voice] = VoiceView{};
  push(Op::Release, voice);
}

void Mixer::setClip(int voice, std::shared_ptr<AudioClip> clip) {
  VoiceView& view = views_[voice];
  // Copied here because the command takes the original below.
  view.clip = clip;
  view.playing = false;
  view.time = 0.0;
  push(Op::SetClip, voice, 0.0, std::move(clip));
}

const std::shared_ptr<AudioClip>& Mixer::clip(int voice) const { return views_[voice].clip; }

void Mixer::play(int voice) {
  VoiceView& view = views_[voice];
  if (view.clip) {
    // A finished clip reports its length as its time, so the view shows 0 right away, just as the
    // queued Play will rewind the live voice.
    if (!view.loop && time(voice) >= view.clip->length()) view.time = 0.0;
    view.playing = true;
  }
  view.paused = false;
  push(Op::Play, voice);
}

void Mixer::pause(int voice) {
  views_[voice].paused = true;
  push(Op::Pause, voice);
}

void Mixer::unPause(int voice) {
  views_[voice].paused = false;
  push(Op::UnPause, voice);
}

void Mixer::stop(int voice) {
  VoiceView& view = views_[voice];
  view.playing = false;
  view.paused = false;
  view.time = 0.0;
  // Hides one-shots that still sound until the commit. Those queued earlier in the frame are
  // dropped from the count, since Stop follows them in the queue; later ones count again.
  view.shotsCleared = true;
  view.pendingShots = 0;
  push(Op::Stop, voice);
}

void Mixer::setTime(int voice, double seconds) {
  VoiceView& view = views_[voice];
  if (!view.clip) return;
  view.time = std::clamp(seconds, 0.0, view.clip->length());
  push(Op::SetTime, voice, *view.time);
}

double Mixer::time(int voice) const {
  const VoiceView& view = views_[voice];
  // A pending seek or rewind answers without taking the lock; otherwise the live position is read.
  if (view.time) return *view.time;
  std::lock_guard lock(mutex_);
  return liveTime(live_[voice], Clock::now());
}

void Mixer::setVolume(int voice, float volume) {
  views_[voice].volume = std::clamp(volume, 0.0f, 1.0f);
  push(Op::SetVolume, voice, views_[voice].volume);
}

float Mixer::volume(int voice) const { return views_[voice].volume; }

void Mixer::setLoop(int voice, bool loop) {
  views_[voice].loop = loop;
  push(Op::SetLoop, voice, loop ? 1.0 : 0.0);
}

bool Mixer::loop(int voice) const { return views_[voice].loop; }

void Mixer::setPitch(int voice, float pitch) {
  // A position that ran backwards would index before the first sample in render(), so 0 is the
  // lowest pitch.
  views_[voice].pitch = std::max(pitch, 0.0f);
  push(Op::SetPitch, voice, views_[voice].pitch);
}

float Mixer::pitch(int voice) const { return views_[voice].pitch; }

void Mixer::playOneShot(int voice, std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip) {
    logWarning("playOneShot called without a clip");
    return;
  }
  ++views_[voice].pendingShots;
  push(Op::PlayOneShot, voice, std::max(volumeScale, 0.0f), std::move(clip));
}

bool Mixer::isPlaying(int voice) const {
  const VoiceView& view = views_[voice];
  if (view.paused) return false;
  // Queued one-shots are not in live_ yet, so they are counted from the view.
  if (view.pendingShots > 0) return true;
  std::lock_guard lock(mutex_);
  const LiveVoice& live = live_[voice];
  // A pending play, stop or clip change outweighs the live flag, which may lag by up to one
  // commit.
  const bool main = view.playing ? *view.playing : (live.playing && live.clip != nullptr);
  return main || (!view.shotsCleared && live.activeShots > 0);
}

}  // namespace engine
