/*
 * Drives a Mixer without sound hardware and checks voice clocks, play states, gains and the voice
 * limit. A test gives commands to a voice, commit() publishes them, and mixing then moves the
 * clocks. Mixing happens either through the null device, which advances by a length in seconds, or
 * through direct mix() calls whose samples the test reads.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioFormat.h"
#include "engine/audio/AudioVoice.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace engine {
namespace {

using testing::constantClip;

class MixerTest : public ::testing::Test {
 protected:
  // Stands for one game frame: the commands given so far are published first, so a play() made
  // before the step is heard from its first sample.
  void step(double seconds) {
    mixer->commit();
    device.advance(seconds);
  }
  // Output frame 0 of a fresh mix of `frames` frames.
  std::vector<float> mixNow(int frames) {
    // The whole interleaved buffer is returned, so index 0 and index 1 are two channels of the
    // first frame.
    std::vector<float> out(static_cast<size_t>(frames) * kMixChannels);
    mixer->mix(out.data(), frames);
    return out;
  }

  std::shared_ptr<Mixer> mixer = Mixer::create();
  // Initialised from mixer, so it has to be declared after it.
  NullAudioDevice device{mixer};
};

TEST_F(MixerTest, TimeIsSamplesMixedOverRateAfterFrameSteps) {
  AudioVoice voice = mixer->createVoice();
  voice.setClip(constantClip(10.0));
  voice.play();
  // 120 steps of 1/60 s make 2 s. The comparisons below are exact, so a remainder lost in each
  // step would show.
  for (int i = 0; i < 120; ++i) step(1.0 / 60.0);
  EXPECT_EQ(device.framesMixed(), 2 * kMixRate);
  EXPECT_EQ(voice.time(), 2.0);
  // Odd frame lengths must not drift: 1000 steps of 7 ms are 7 s to the sample.
  for (int i = 0; i < 1000; ++i) step(0.007);
  // 2 s from the first loop and 7 s from the second make 9 s of frames.
  EXPECT_EQ(device.framesMixed(), 9 * kMixRate);
  EXPECT_EQ(voice.time(), static_cast<double>(device.framesMixed()) / kMixRate);
}

TEST_F(MixerTest, NonLoopingClipStopsAtItsLength) {
  AudioVoice voice = mixer->createVoice();
  auto clip = constantClip(0.5);
  voice.setClip(clip);
  voice.play();
  // Runs 0.25 s past the end of the clip, so the voice finishes in the middle of a step and its
  // clock has to rest at 0.5.
  step(0.75);
  EXPECT_FALSE(voice.isPlaying());
  EXPECT_EQ(voice.time(), clip->length());
  step(1.0);
  EXPECT_EQ(voice.time(), clip->length()) << "time must not jump back to 0";
  // The restart shows in time() at once, before a commit.
  voice.play();
  EXPECT_EQ(voice.time(), 0.0) << "playing a finished clip restarts it";
  step(0.25);
  EXPECT_EQ(voice.time(), 0.25);
  EXPECT_TRUE(voice.isPlaying());
}

TEST_F(MixerTest, LoopingClipWrapsAndKeepsPlaying) {
  AudioVoice voice = mixer->createVoice();
  voice.setClip(constantClip(0.5));
  voice.setLoop(true);
  voice.play();
  // 1.25 s over a 0.5 s loop is two full passes and 0.25 s of the third.
  step(1.25);
  EXPECT_TRUE(voice.isPlaying());
  EXPECT_NEAR(voice.time(), 0.25, 1e-9);
}

TEST_F(MixerTest, PitchScalesTheClock) {
  struct Case {
    float pitch;
    int clipRate;
    int channels;
    // Clip position after 1 s of output. It follows the pitch alone: 1.5 gives 1.5 s, while a
    // 22050 Hz clip at pitch 1 still gives 1.0 s.
    double expected;
  };
  const Case cases[] = {
      {1.0f, 44100, 2, 1.0}, {0.5f, 44100, 2, 0.5}, {1.5f, 44100, 1, 1.5},
      {2.0f, 44100, 2, 2.0}, {1.0f, 22050, 1, 1.0}, {1.0f, 48000, 2, 1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "pitch " << c.pitch << " rate " << c.clipRate);
    AudioVoice voice = mixer->createVoice();
    voice.setClip(constantClip(5.0, 0.5f, c.clipRate, c.channels));
    voice.setPitch(c.pitch);
    voice.play();
    step(1.0);
    EXPECT_NEAR(voice.time(), c.expected, 1e-6);
    voice.stop();
  }
}

TEST_F(MixerTest, PitchChangeMidPlayKeepsTimeContinuous) {
  AudioVoice voice = mixer->createVoice();
  voice.setClip(constantClip(5.0));
  voice.play();
  step(1.0);
  voice.setPitch(2.0f);
  step(0.5);
  // 1 s at pitch 1 plus 0.5 s at pitch 2 is 2.0. Applying the new pitch to the whole 1.5 s would
  // give 3.0 and make the clock jump.
  EXPECT_EQ(voice.time(), 2.0);
}

TEST_F(MixerTest, SourcesStartedInOneFrameStaySampleLocked) {
  AudioVoice inst = mixer->createVoice();
  AudioVoice voices = mixer->createVoice();
  inst.setClip(constantClip(5.0, 0.25f));
  voices.setClip(constantClip(5.0, 0.25f));
  step(0.1);
  inst.play();
  // An audio callback arriving between two play calls of the same frame.
  mixNow(kMixBufferFrames);
  // The play() of inst is not committed yet, so the buffer above passes without it. The commit
  // inside step() publishes both starts together.
  voices.play();
  step(0.5);
  EXPECT_EQ(inst.time(), voices.time());
  EXPECT_EQ(inst.time(), 0.5);
  // Both sound from the very same output frame.
  inst.stop();
  voices.stop();
  inst.play();
  voices.play();
  mixer->commit();
  // Two clips of 0.25 add up to 0.5. If one voice started a frame late, this first frame would
  // hold 0.25.
  const auto out = mixNow(1);
  EXPECT_FLOAT_EQ(out[0], 0.5f);
}

TEST_F(MixerTest, CommandsAreVisibleBeforeTheyArePublished) {
  AudioVoice voice = mixer->createVoice();
  voice.setClip(constantClip(5.0));
  // Nothing is committed before the step below, so the getters have to answer from commands that
  // are still pending.
  voice.setTime(2.5);
  EXPECT_EQ(voice.time(), 2.5);
  voice.play();
  EXPECT_TRUE(voice.isPlaying());
  step(0.5);
  EXPECT_EQ(voice.time(), 3.0);
  voice.setTime(99.0);
  EXPECT_EQ(voice.time(), 5.0) << "seek clamps to the length";
  // stop() also rewinds to 0, whereas pause() keeps the position.
  voice.stop();
  EXPECT_FALSE(voice.isPlaying());
  EXPECT_EQ(voice.time(), 0.0);
}

TEST_F(MixerTest, PauseHoldsTimeAndUnPauseResumes) {
  AudioVoice voice = mixer->createVoice();
  voice.setClip(constantClip(5.0));
  voice.play();
  step(1.0);
  voice.pause();
  EXPECT_FALSE(voice.isPlaying());
  step(1.0);
  EXPECT_EQ(voice.time(), 1.0);
  voice.unPause();
  step(0.5);
  EXPECT_EQ(voice.time(), 1.5);
  voice.pause();
  step(0.5);
  voice.play();  // play resumes a paused source rather than restarting it
  step(0.5);
  // The played stretches add up, 1.0 + 0.5 + 0.5, and the two paused steps add nothing.
  EXPECT_EQ(voice.time(), 2.0);
}

TEST_F(MixerTest, OneShotsCountForIsPlayingUntilTheyEnd) {
  AudioVoice voice = mixer->createVoice();
  auto blip = constantClip(0.1);
  voice.playOneShot(blip);
  EXPECT_TRUE(voice.isPlaying()) << "queued one-shot already counts";
  step(0.05);
  EXPECT_TRUE(voice.isPlaying());
  // 0.05 + 0.06 is 0.11 s, just past the end of the 0.1 s shot.
  step(0.06);
  EXPECT_FALSE(voice.isPlaying());
  EXPECT_EQ(voice.time(), 0.0) << "one-shots leave the source clock alone";

  // A pool reuses a busy source: stop it, then fire a new shot in the same frame.
  voice.playOneShot(blip);
  step(0.01);
  // stop() and the new shot reach the mixer in one commit, so their order counts: the stop ends
  // the old shot and must not take the new one with it.
  voice.stop();
  EXPECT_FALSE(voice.isPlaying());
  voice.playOneShot(blip);
  EXPECT_TRUE(voice.isPlaying());
  step(0.01);
  EXPECT_TRUE(voice.isPlaying());

  voice.pause();
  EXPECT_FALSE(voice.isPlaying());
  // Longer than the 0.1 s shot, which would have ended here if the pause did not hold it.
  step(0.5);
  voice.unPause();
  EXPECT_TRUE(voice.isPlaying()) << "pause holds one-shots too";
  step(0.5);
  EXPECT_FALSE(voice.isPlaying());
}

TEST_F(MixerTest, GainsAddUpAndClip) {
  AudioVoice voice = mixer->createVoice();
  voice.setClip(constantClip(1.0, 0.5f));
  voice.setVolume(0.5f);
  voice.play();
  mixer->commit();
  EXPECT_FLOAT_EQ(mixNow(1)[0], 0.25f);
  voice.playOneShot(constantClip(1.0, 0.5f), 0.5f);
  mixer->commit();
  // The shot is scaled by its own volume and by that of the voice: 0.5 * 0.5 * 0.5 = 0.125, on top
  // of 0.25 from the clip.
  EXPECT_FLOAT_EQ(mixNow(1)[1], 0.375f);
  voice.setVolume(1.0f);
  voice.playOneShot(constantClip(1.0, 0.9f));
  mixer->commit();
  // At volume 1 the clip gives 0.5 and the new shot 0.9, which is 1.4 even before the earlier shot
  // is added.
  EXPECT_FLOAT_EQ(mixNow(1)[0], 1.0f) << "output is limited to full scale";
}

TEST_F(MixerTest, VoicesRunOutCleanlyAndAreReused) {
  LogCapture log;
  std::vector<AudioVoice> voices;
  // The vector keeps the handles alive, and with them their voices stay taken.
  for (int i = 0; i < Mixer::kMaxVoices; ++i) voices.push_back(mixer->createVoice());
  AudioVoice extra = mixer->createVoice();
  EXPECT_FALSE(extra.valid());
  extra.play();  // harmless
  EXPECT_TRUE(log.contains("audio voices are in use"));
  // Destroying a handle gives its voice back, so the next createVoice() succeeds.
  voices.pop_back();
  AudioVoice again = mixer->createVoice();
  ASSERT_TRUE(again.valid());
  again.setClip(constantClip(1.0));
  again.play();
  step(0.5);
  EXPECT_EQ(again.time(), 0.5);
}

// A device of known buffer and driver latency: each callback mixes one buffer, which is heard
// after the buffer itself and the driver's latency have played out.
struct DeviceStandIn {
  Mixer& mixer;
  int bufferFrames;
  int driverLatencyFrames;
  // Frames handed out so far. With a buffer of 512 and a latency of 700, heard() stays 0 after two
  // callbacks (1024 - 1212 is negative) and is 324 after three.
  int64_t mixed = 0;
  void callback() {
    std::vector<float> out(static_cast<size_t>(bufferFrames) * kMixChannels);
    mixer.mix(out.data(), bufferFrames);
    mixed += bufferFrames;
  }
  // Frames of the song heard so far, for a voice that started at the first callback.
  int64_t heard() const { return std::max<int64_t>(0, mixed - bufferFrames - driverLatencyFrames); }
};

TEST_F(MixerTest, APlayingVoiceTellsWhatIsHeardNotWhatIsMixed) {
  struct Case {
    int buffer;
    int latency;
  };
  for (const Case& c : {Case{1024, 0}, Case{512, 700}, Case{256, 2048}}) {
    // A mixer per case, so no latency or voice carries over from the one before.
    const auto fresh = Mixer::create();
    DeviceStandIn device{*fresh, c.buffer, c.latency};
    // The mixer is told the full delay in seconds: for 512 and 700 that is 1212 frames over the
    // mix rate.
    fresh->setOutputLatency(static_cast<double>(c.buffer + c.latency) / kMixRate);
    AudioVoice voice = fresh->createVoice();
    voice.setClip(constantClip(30.0));
    voice.play();
    fresh->commit();
    for (int i = 0; i < 200; ++i) {
      device.callback();
      EXPECT_NEAR(voice.time(), static_cast<double>(device.heard()) / kMixRate, 1e-9)
          << "buffer " << c.buffer << " latency " << c.latency << " callback " << i;
    }
    // A pause lets the held output play out; the resumed run is heard a latency later.
    voice.pause();
    fresh->commit();
    // Once paused, the clock counts whatever was mixed, with no latency taken off: 200 buffers of
    // 1024 are 204800 frames.
    const double paused = static_cast<double>(device.mixed) / kMixRate;
    EXPECT_NEAR(voice.time(), paused, 1e-9);
    voice.unPause();
    fresh->commit();
    device.callback();
    // One buffer after resuming, the frames heard by plain subtraction lie a driver latency behind
    // the paused position. The maximum holds the clock there, so it does not run backwards.
    EXPECT_NEAR(
        voice.time(),
        std::max(paused, (device.mixed - c.buffer - c.latency) / static_cast<double>(kMixRate)),
        1e-9);
  }
}

}  // namespace
}  // namespace engine
