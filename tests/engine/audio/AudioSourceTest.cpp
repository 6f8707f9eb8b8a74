/*
 * Plays clips through AudioSource components in a stepped World, with audio advanced by hand so
 * that results do not depend on real time or a sound card. A source reaches the audio system
 * through the world's AudioHub; without one it stays silent. The last test loads clips through
 * Resources, once the audio loaders are registered there.
 */
#include <gtest/gtest.h>
#include <sndfile.h>

#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioHub.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Registration.h"
#include "engine/core/World.h"
#include "tests/engine/audio/AudioTestSupport.h"

using namespace engine;
using namespace engine::testing;

namespace {

// A world whose sources mix on the null device, one frame of audio per world frame.
struct AudioWorld {
  // Declared before world because members are destroyed in reverse order: the hub keeps a plain
  // pointer to audio, so audio has to outlive the world.
  AudioSystem audio{true};
  World world;
  AudioWorld() {
    world.system<AudioHub>().audio = &audio;
    // The hook captures this, so an AudioWorld must stay where it was built and not be copied or
    // moved. It uses unscaled time, so a changed time scale would not alter how much audio is
    // mixed per frame.
    world.addPhaseHook(Phase::Render, [this] { audio.update(world.time().unscaledDeltaTime); });
  }
};

// Seconds per step: ten steps are 0.2 s of audio.
constexpr double kFrame = 0.02;

}  // namespace

TEST(AudioSource, MusicClockFollowsFramesAndHoldsAtTheClipEnd) {
  AudioWorld aw;
  auto* source = aw.world.createObject("Inst")->addComponent<AudioSource>();
  source->setClip(constantClip(0.5));
  source->play();
  for (int i = 0; i < 10; ++i) aw.world.step(kFrame);
  EXPECT_NEAR(source->time(), 0.2, 1e-3);
  EXPECT_TRUE(source->isPlaying());
  // Thirty more steps bring the total to 0.8 s, past the end of the 0.5 s clip. The clock must
  // stop at 0.5 and neither run on nor fall back to 0.
  for (int i = 0; i < 30; ++i) aw.world.step(kFrame);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.5, 1e-6) << "the clock stays at the clip's length";
}

TEST(AudioSource, WithoutAnAudioSystemItIsSilentNotBroken) {
  World world;
  auto* source = world.createObject("S")->addComponent<AudioSource>();
  source->setClip(constantClip(0.5));
  // No audio system has been put in the hub here, so play has nothing to play on. The source must
  // not report that it is playing, and its clock stays at 0.
  source->play();
  world.step(kFrame);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0);
}

TEST(AudioSource, ClipsLoadFromResourceFoldersAndBrokenOnesAreAnError) {
  auto dir = scratchDir("audio-resources");
  std::filesystem::create_directories(dir / "Audio");
  ASSERT_TRUE(writeSound((dir / "Audio" / "clickText.wav").string(),
                         SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100, 1,
                         sine(0.1, 44100, 1, 440, 0.3f)));
  {
    // The block closes the stream, so the text is on disk before the load reads it.
    std::ofstream broken(dir / "Audio" / "broken.wav");
    broken << "not audio at all";
  }
  Resources resources(dir);
  // Must come before the first clip load: Resources has no loader for AudioClip until this call.
  registerAudioResources(resources);
  auto clip = resources.load<AudioClip>("Audio/clickText");
  ASSERT_TRUE(clip);
  EXPECT_NEAR(clip->length(), 0.1, 1e-3);
  EXPECT_FALSE(resources.load<AudioClip>("Audio/broken"));
}
