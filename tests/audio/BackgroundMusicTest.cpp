/*
 * Plays background music in a simulated world and checks the source's clip, volume and time after
 * 20 ms frames. All but the by-name test start from MusicFixture, which already has one clip
 * playing; they ask for a change, step the world and look at the source. A fade moves on only
 * while frames are stepped, so an expectation placed right after a call sees just its immediate
 * effect. Building a SoundWorld resets the manager singleton, so the looping tests build one
 * fixture per pass and let it go before the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "src/audio/AudioManager2.h"
#include "tests/audio/SoundTestWorld.h"

using game::AudioManager2;
using game::AudioPrefKeys;
using game::testing::SoundWorld;
using game::testing::toneClip;

namespace {

constexpr float kMusic = AudioManager2::DEFAULT_MUSIC_VALUE;

// A manager already playing `current` at full volume.
struct MusicFixture {
  explicit MusicFixture(const std::string& name) : w(name), m(w.manager()) {
    m.PlayBGMusic(current, false);
    w.step();
  }
  // Steps until the fade is over; every frame's clip and volume.
  struct Frame {
    std::shared_ptr<engine::AudioClip> clip;
    float volume;
  };
  // The volume is read after each step, so the last entry is the frame on which the fade ended.
  // The limit of 200 frames, 4 s, keeps a fade that never ends from hanging the test; the caller
  // then has to check isFading itself.
  std::vector<Frame> runFade(int limit = 200) {
    std::vector<Frame> frames;
    while (m.isFading() && limit-- > 0) {
      w.step();
      frames.push_back({m.bgmSource->clip, m.bgmSource->volume});
    }
    return frames;
  }

  // The order of these members matters: m is bound through w, and both clips exist before the
  // constructor body plays current.
  SoundWorld w;
  AudioManager2& m;
  std::shared_ptr<engine::AudioClip> current = toneClip("current", 5);
  std::shared_ptr<engine::AudioClip> next = toneClip("next", 5);
};

}  // namespace

TEST(BackgroundMusic, FadeDipsAtOnceFallsRisesToThirtyPercentThenJumpsOnRealTime) {
  MusicFixture f("fade-curve");
  f.w.world.time().timeScale = 0;  // a paused game must not hold the fade
  f.m.PlayBGMusic(f.next, true);
  // No frame has been stepped yet, so the dip has to come from the PlayBGMusic call itself.
  EXPECT_NEAR(f.m.bgmSource->volume, 0.3f * kMusic, 1e-5) << "30 % of the music at once";
  EXPECT_EQ(f.m.bgmSource->clip, f.current);

  const auto frames = f.runFade();
  ASSERT_FALSE(f.m.isFading());
  size_t i = 0;
  float previous = 0.3f * kMusic;
  // Stops at the first frame that carries the new clip; i is kept, and the fade-in loop goes on
  // from there.
  for (; i < frames.size() && frames[i].clip == f.current; ++i) {
    EXPECT_LT(frames[i].volume, previous) << "fade-out frame " << i;
    previous = frames[i].volume;
  }
  ASSERT_LT(i, frames.size());
  EXPECT_FLOAT_EQ(frames[i].volume, 0.0f) << "the new clip starts silent";
  // Below any volume, so the silent first frame of the new clip passes the strict comparison.
  previous = -1;
  // Leaves out the last frame, because there the volume jumps from the 30 % limit to full.
  for (; i + 1 < frames.size(); ++i) {
    EXPECT_EQ(frames[i].clip, f.next);
    EXPECT_GT(frames[i].volume, previous) << "fade-in frame " << i;
    EXPECT_LT(frames[i].volume, 0.3f * kMusic + 1e-5f) << "the rise stops at 30 %";
    previous = frames[i].volume;
  }
  EXPECT_FLOAT_EQ(frames.back().volume, kMusic) << "then the full music volume";
  // Fade-out and fade-in take kFadeSeconds each; the tolerance of 0.05 s leaves room for two
  // frames of 0.02 s.
  EXPECT_NEAR(frames.size() * game::testing::kFrame, 2 * AudioManager2::kFadeSeconds, 0.05);
  EXPECT_TRUE(f.m.bgmSource->isPlaying());
  EXPECT_TRUE(f.m.bgmSource->loop);
}

TEST(BackgroundMusic, TheClipAlreadyPlayingChangesNothing) {
  MusicFixture f("same-clip");
  // Moves the clip away from its start, so a restart would show as a time that jumped back.
  f.w.step(5);
  const double time = f.m.bgmSource->time();
  f.m.PlayBGMusic(f.current, true);
  EXPECT_FALSE(f.m.isFading());
  EXPECT_FLOAT_EQ(f.m.bgmSource->volume, kMusic);
  EXPECT_DOUBLE_EQ(f.m.bgmSource->time(), time);
}

TEST(BackgroundMusic, StopDuringAFadeLeavesSilence) {
  // Two frames leave the fade in its first half; for the second half the inner loop steps on until
  // the clip has been swapped.
  for (const bool inFadeIn : {false, true}) {
    MusicFixture f(inFadeIn ? "stop-fade-in" : "stop-fade-out");
    f.m.PlayBGMusic(f.next, true);
    f.w.step(2);
    if (inFadeIn)
      while (f.m.bgmSource->clip != f.next && f.m.isFading()) f.w.step();
    f.m.StopBGM();
    // 40 frames, 0.8 s, give a fade that survived the stop the chance to start the source again.
    f.w.step(40);
    EXPECT_FALSE(f.m.bgmSource->isPlaying()) << (inFadeIn ? "fade-in" : "fade-out");
    EXPECT_FALSE(f.m.isFading());
  }
}

TEST(BackgroundMusic, ADirectPlayDuringAFadeIsNotUndoneByIt) {
  MusicFixture f("direct-during-fade");
  auto third = toneClip("third", 5);
  f.m.PlayBGMusic(f.next, true);
  f.w.step(2);
  f.m.PlayBGMusic(third, false);
  f.w.step(40);
  EXPECT_EQ(f.m.GetBgmClip(), third);
  EXPECT_TRUE(f.m.bgmSource->isPlaying());
  // The interrupted fade had lowered the volume to 30 % or less, so the direct play must also
  // bring it back.
  EXPECT_FLOAT_EQ(f.m.bgmSource->volume, kMusic);
}

TEST(BackgroundMusic, MusicByNameComesFromTheAudioFolder) {
  SoundWorld w("by-name");
  AudioManager2& m = w.manager();
  m.PlayBGMusic("menuMusic");
  w.step(40);
  ASSERT_TRUE(m.GetBgmClip());
  EXPECT_TRUE(m.bgmSource->isPlaying());
  EXPECT_FLOAT_EQ(m.bgmSource->volume, kMusic);
  m.PauseBGM();
  EXPECT_FALSE(m.bgmSource->isPlaying());
}

TEST(BackgroundMusic, LoopRangeChecksItsInputInOrder) {
  struct Case {
    float start, end;
    const char* message;  // null: no error
    bool runs;
  };
  // The checks run top to bottom: -2..-1 has its end after its start and so reaches the second
  // message. 1..100 runs past the 5 s clip, which is logged but still starts the range routine.
  const Case cases[] = {
      {5, 5, "Loop end time must be bigger than loop start time", false},
      {3, 1, "Loop end time must be bigger than loop start time", false},
      {-2, -1, "Loop time must be bigger than 0", false},
      {1, 100, "Loop time must be bigger than audio clip length", true},
      {0.5f, 1.0f, nullptr, true},
  };
  for (const Case& c : cases) {
    MusicFixture f("loop-range-" + std::to_string(c.start) + "-" + std::to_string(c.end));
    const bool loopKeyBefore = f.w.prefs().hasKey(AudioPrefKeys::BGM_ISLOOP_KEY);
    engine::LogCapture log;
    f.m.SetBGMLoop(false, c.start, c.end);
    const std::string what = std::to_string(c.start) + ".." + std::to_string(c.end);
    if (c.message) {
      EXPECT_EQ(log.count(c.message), 1u) << what;
    } else {
      EXPECT_EQ(log.count("Loop"), 0u) << what;
    }
    EXPECT_EQ(static_cast<bool>(f.m.bgmRangeRoutine), c.runs) << what;
    // A refused range must return before the loop flag is stored. The key is compared with its
    // earlier state, whatever the fixture itself wrote.
    if (!c.runs) {
      EXPECT_EQ(f.w.prefs().hasKey(AudioPrefKeys::BGM_ISLOOP_KEY), loopKeyBefore) << what;
    }
  }
}

TEST(BackgroundMusic, LoopRangeKeepsTheMusicBetweenItsEnds) {
  MusicFixture f("loop-range-play");
  f.m.SetBGMLoop(true, 0.5f, 1.0f);
  EXPECT_NEAR(f.m.bgmSource->time(), 0.5, 0.03);
  // 60 frames are 1.2 s in a range of 0.5 s, so the music has to wrap twice. The bounds allow 0.05
  // s, since a wrap can only happen on a frame.
  for (int i = 0; i < 60; ++i) {
    f.w.step();
    EXPECT_GT(f.m.bgmSource->time(), 0.45) << "frame " << i;
    EXPECT_LT(f.m.bgmSource->time(), 1.05) << "frame " << i;
  }
  EXPECT_TRUE(f.m.bgmSource->isPlaying());
}
