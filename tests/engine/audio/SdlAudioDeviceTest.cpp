/*
 * Checks voice clocks against wall time while SDL runs its audio callbacks, and checks which
 * device AudioSystem ends up with. Callbacks arrive independently of the test, so the SDL clock
 * tests sleep in real time and compare within tolerances or after a pause. With the null device,
 * time moves through update() and can be compared exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using testing::constantClip;

class SdlAudioDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The final 0 leaves a driver that the environment already names in place.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // A skip in SetUp also keeps the test body from running without an open device.
    if (!device.open()) GTEST_SKIP() << "no SDL audio driver";
  }

  std::shared_ptr<Mixer> mixer = Mixer::create();
  // Takes the mixer, which therefore has to be declared first.
  SdlAudioDevice device{mixer};
};

TEST_F(SdlAudioDeviceTest, InterpolatedClockIsMonotonicAndTracksWallClock) {
  AudioVoice voice = mixer->createVoice();
  voice.setClip(constantClip(30.0, 0.1f));
  voice.play();
  mixer->commit();
  // Let the first callback start the clip.
  const auto startWait = Clock::now() + std::chrono::seconds(2);
  // The deadline turns a device that does not call back into a failed assertion instead of a hang.
  while (voice.time() == 0.0 && Clock::now() < startWait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_GT(voice.time(), 0.0);

  const auto t0 = Clock::now();
  const double v0 = voice.time();
  double previous = v0;
  auto previousWall = t0;
  double maxJitter = 0.0;
  double sumSq = 0.0;
  int steps = 0;
  while (Clock::now() - t0 < std::chrono::milliseconds(1500)) {
    std::this_thread::sleep_for(std::chrono::microseconds(4000));
    const double now = voice.time();
    const auto wall = Clock::now();
    ASSERT_GE(now, previous) << "the clock ran backwards";
    // Clock progress minus wall progress for one step: 4 ms of clock in 5 ms of wall time gives -1
    // ms. Sleeping too long does not count as jitter, since both sides grow.
    const double jitter =
        (now - previous) - std::chrono::duration<double>(wall - previousWall).count();
    maxJitter = std::max(maxJitter, std::abs(jitter));
    sumSq += jitter * jitter;
    ++steps;
    previous = now;
    previousWall = wall;
  }
  const double wallTotal = std::chrono::duration<double>(Clock::now() - t0).count();
  const double drift = (previous - v0) - wallTotal;
  std::printf("[ jitter ] %d steps, max %.2f ms, rms %.2f ms, drift %.2f ms over %.2f s\n", steps,
              maxJitter * 1e3, std::sqrt(sumSq / steps) * 1e3, drift * 1e3, wallTotal);
  // A clock that only moved in 23 ms buffer steps would show about 9 ms rms here.
  EXPECT_LT(std::sqrt(sumSq / steps), 0.003);
  // A single late callback can cause one spike, so the maximum gets a looser bound than the rms.
  EXPECT_LT(maxJitter, 0.035);
  EXPECT_LT(std::abs(drift), 0.1);
}

TEST_F(SdlAudioDeviceTest, TracksStartedInOneFrameStayLockedWhileCallbacksRun) {
  AudioVoice inst = mixer->createVoice();
  AudioVoice voices = mixer->createVoice();
  inst.setClip(constantClip(10.0, 0.1f));
  voices.setClip(constantClip(10.0, 0.1f));
  mixer->commit();
  inst.play();
  // A slow frame: several callbacks pass between the two calls.
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  voices.play();
  // Publishes both starts together, so callbacks during the sleep above saw neither.
  mixer->commit();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  inst.pause();
  voices.pause();
  // Pausing both in one commit freezes the clocks at the same point, so no callback can fall
  // between the two reads below.
  mixer->commit();
  EXPECT_GT(inst.time(), 0.0);
  EXPECT_EQ(inst.time(), voices.time());
}

TEST(AudioSystemTest, HeadlessUsesTheFrameClock) {
  AudioSystem audio(true);
  EXPECT_TRUE(audio.usingNullDevice());
  AudioVoice voice = audio.createVoice();
  voice.setClip(constantClip(5.0));
  voice.play();
  // update() publishes the pending play() and advances the null device; 30 steps of 1/30 s make 1
  // s.
  for (int i = 0; i < 30; ++i) audio.update(1.0 / 30.0);
  EXPECT_EQ(voice.time(), 1.0);
}

TEST(AudioSystemTest, FallsBackToTheNullDeviceWhenSdlAudioFails) {
  const char* old = std::getenv("SDL_AUDIODRIVER");
  // Copied before setenv, which may invalidate the pointer from getenv. Afterwards old serves just
  // to tell whether the variable was set.
  const std::string saved = old ? old : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  LogCapture log;
  {
    AudioSystem audio(false);
    EXPECT_TRUE(audio.usingNullDevice());
    AudioVoice voice = audio.createVoice();
    voice.setClip(constantClip(1.0));
    voice.play();
    audio.update(0.5);
    EXPECT_EQ(voice.time(), 0.5);
  }
  EXPECT_TRUE(log.contains("Falling back to the null audio device"));
  if (old) {
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  } else {
    // Back to unset, so that a later setenv without overwrite can choose the dummy driver.
    unsetenv("SDL_AUDIODRIVER");
  }
}

TEST(AudioSystemTest, OpensTheSdlDeviceWhenAvailable) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  AudioSystem audio(false);
  EXPECT_FALSE(audio.usingNullDevice());
}

}  // namespace
}  // namespace engine
