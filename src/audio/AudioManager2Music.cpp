#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "src/audio/AudioManager2.h"

namespace game {

void AudioManager2::PlayBGMusic(std::string_view name) {
  auto clip = LoadClip(AudioChannel::Background, {}, name);
  if (!clip) {
    engine::logWarning("Not found BGMusic: {}", name);
    return;
  }
  PlayBGMusic(std::move(clip), true);
}

void AudioManager2::PlayBGMusic(std::shared_ptr<engine::AudioClip> clip, bool fade) {
  if (!bgmSource) return;
  if (bgmSource->clip == clip && bgmSource->isPlaying()) return;
  // Two fades at once would fight over the volume and the clip; the newest request wins.
  StopFade();
  if (fade) {
    bgmFadeRoutine = startRoutine(FadeToBgm(std::move(clip)));
    return;
  }
  bgmSource->setClip(std::move(clip));
  bgmSource->play();
  bgmSource->setVolume(musicVolume() * bgmVolumeScale);
  bgmSource->setLoop(bgmISLOOP());
}

// A fade still running after a stop would start its new clip over the silence.
void AudioManager2::StopBGM() {
  StopFade();
  if (bgmSource) bgmSource->stop();
}

void AudioManager2::PauseBGM() {
  if (bgmSource) bgmSource->pause();
}

std::shared_ptr<engine::AudioClip> AudioManager2::GetBgmClip() const {
  return bgmSource ? bgmSource->clip : nullptr;
}

bool AudioManager2::isFading() const { return bgmFadeRoutine && isRoutineRunning(bgmFadeRoutine); }

void AudioManager2::StopFade() {
  if (bgmFadeRoutine) stopRoutine(bgmFadeRoutine);
  bgmFadeRoutine = {};
}

// The factor is seconds left (0.3 down to 0), not a fraction: the old clip dips to 30 % at once,
// the new one rises to 30 % and then jumps to the full volume. Real time, so pauses do not hold it.
engine::Routine AudioManager2::FadeToBgm(std::shared_ptr<engine::AudioClip> clip) {
  if (bgmSource && bgmSource->clip) {
    float t = kFadeSeconds;
    while (t > 0) {
      if (!bgmSource) co_return;
      bgmSource->setVolume(t * musicVolume() * bgmVolumeScale);
      t -= world().time().unscaledDeltaTime;
      co_await engine::WaitNextFrame{};
    }
  }
  if (!bgmSource) co_return;
  bgmSource->setClip(clip);
  if (!clip) {
    bgmSource->stop();
    co_return;
  }
  float t = 0;
  if (!bgmSource->isPlaying()) bgmSource->play();
  while (t < kFadeSeconds) {
    if (!bgmSource) co_return;
    bgmSource->setVolume(t * musicVolume() * bgmVolumeScale);
    t += world().time().unscaledDeltaTime;
    co_await engine::WaitNextFrame{};
  }
  if (!bgmSource) co_return;
  bgmSource->setVolume(musicVolume() * bgmVolumeScale);
  bgmSource->setLoop(bgmISLOOP());
}

void AudioManager2::SetBGMLoop(bool isLoop) {
  setBgmISLOOP(isLoop);
  if (bgmSource) bgmSource->setLoop(bgmISLOOP());
}

void AudioManager2::SetBGMLoop(bool isLoop, float loopStart, float loopEnd) {
  if (loopStart >= loopEnd) {
    engine::logError("Loop end time must be bigger than loop start time");
    return;
  }
  if (loopStart < 0 || loopEnd < 0) {
    engine::logError("Loop time must be bigger than 0");
    return;
  }
  if (bgmSource && bgmSource->isPlaying() && bgmSource->clip) {
    const double length = bgmSource->clip->length();
    if (loopStart > length || loopEnd > length)
      engine::logError("Loop time must be bigger than audio clip length");
  }
  if (bgmRangeRoutine) stopRoutine(bgmRangeRoutine);
  bgmRangeRoutine = startRoutine(SetRangeBGMMusic(isLoop, loopStart, loopEnd));
}

engine::Routine AudioManager2::SetRangeBGMMusic(bool isLoop, float loopStart, float loopEnd) {
  if (!bgmSource || !bgmSource->isPlaying()) co_return;
  if (loopStart == 0 && loopEnd == 0) {
    bgmSource->setTime(0);
    bgmSource->setLoop(bgmISLOOP());
    bgmSource->play();
    co_return;
  }
  setBgmISLOOP(isLoop);
  bgmSource->setTime(loopStart);
  co_await engine::WaitForSeconds{loopEnd - loopStart};
  if (!bgmSource) co_return;
  // The wait brought the music to loopEnd, so the next round's seek is where this one ends.
  if (bgmISLOOP()) {
    bgmRangeRoutine = startRoutine(SetRangeBGMMusic(isLoop, loopStart, loopEnd));
  } else {
    bgmSource->stop();
    bgmSource->setClip(nullptr);
  }
  bgmSource->setLoop(bgmISLOOP());
  bgmSource->play();
}

}  // namespace game
