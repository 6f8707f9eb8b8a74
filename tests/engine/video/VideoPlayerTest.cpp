/*
 * Plays video clips in a stepped world and checks time, picture and end events. VideoTest uses a
 * clip with a length and a still image, so it covers playback without decoding. RealVideoTest
 * writes small videos with the encoder, loads them through load() and compares frameTime(), the
 * start of the picture shown, with the frame due. The other tests feed in data that cannot become
 * a clip. Time moves just through world.step, setTime or followClock, so each expected value can
 * be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RenderSystem.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "tests/engine/anim/AnimTestSupport.h"
#include "tests/engine/video/VideoFixtures.h"

namespace {

class VideoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clip = engine::VideoClip::parse(R"({ "length": 1.0, "still": "res:stage/still" })", "intro",
                                    animtest::fakeSprite);
    ASSERT_NE(clip, nullptr);
    object = world.createObject("Video");
    // The object stays inactive until the test activates it, so the clip, the listener and the
    // playOnAwake setting are in place before the player wakes.
    object->setActive(false);
    recorder = object->addComponent<animtest::Recorder>();
    video = object->addComponent<engine::VideoPlayer>();
    video->clip = clip;
    video->loopPointReached.add([this](engine::VideoPlayer&) { ++ends; });
  }
  std::shared_ptr<engine::VideoClip> clip;
  // Declared before the world, and so destroyed after it, because the player's listener counts
  // into it.
  int ends = 0;
  engine::World world;
  engine::GameObject* object = nullptr;
  animtest::Recorder* recorder = nullptr;
  engine::VideoPlayer* video = nullptr;
};

TEST_F(VideoTest, ShowsTheStillAndRaisesTheEndOnce) {
  object->setActive(true);
  ASSERT_TRUE(video->isPlaying());
  ASSERT_EQ(recorder->sprites.size(), 1u);
  EXPECT_EQ(recorder->sprites[0], "stage/still");
  // Three steps reach 0.9 of 1.0 s, just short of the end.
  for (int i = 0; i < 3; ++i) world.step(0.3);
  EXPECT_EQ(ends, 0);
  video->pause();
  world.step(0.3);
  EXPECT_NEAR(video->time(), 0.9, 1e-5);
  video->play();
  // The first of these steps would pass 1.0 and ends the clip; the other three show that the end
  // is not raised again and that the time stays at the length.
  for (int i = 0; i < 4; ++i) world.step(0.3);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(video->isPlaying());
  EXPECT_DOUBLE_EQ(video->time(), 1.0);
}

TEST_F(VideoTest, LoopingRaisesEveryLoopAndPlayOnAwakeOffWaits) {
  video->playOnAwake = false;
  video->isLooping = true;
  object->setActive(true);
  world.step(0.3);
  EXPECT_FALSE(video->isPlaying());
  video->play();
  // The ends at 1 s and 2 s are raised, and the remaining 0.5 s is the position within the third
  // pass.
  for (int i = 0; i < 10; ++i) world.step(0.25);  // 2.5 s of a 1 s clip
  EXPECT_EQ(ends, 2);
  EXPECT_TRUE(video->isPlaying());
  EXPECT_NEAR(video->time(), 0.5, 1e-4);
}

TEST(VideoClipParse, NeedsALength) {
  engine::LogCapture log;
  EXPECT_EQ(engine::VideoClip::parse(R"({ "still": "x" })", "nolength"), nullptr);
  // Text that is not JSON is refused like an object without a length: both give null and not a
  // half-filled clip.
  EXPECT_EQ(engine::VideoClip::parse("oops", "garbage"), nullptr);
  EXPECT_TRUE(log.contains("Video clip 'nolength' needs a JSON object with a length"));
}

// A player of a real video in a headless world, which waits for each due frame.
class RealVideoTest : public ::testing::Test {
 protected:
  void load(const char* name, videoenc::VideoSettings settings) {
    clip = engine::VideoClip::fromFile(videotest::makeVideo(name, settings), name);
    ASSERT_NE(clip, nullptr);
    // Kept so that frameAt can work out the due frame from the same rate the video was written
    // with.
    fps = settings.frameRate;
    // Set before the player exists. Headless, the player waits for the due frame, so a check right
    // after a step does not depend on how fast decoding runs.
    world.flags().headless = true;
    object = world.createObject("Screen");
    object->setActive(false);
    video = object->addComponent<engine::VideoPlayer>();
    video->clip = clip;
    video->playOnAwake = false;
    video->loopPointReached.add([this](engine::VideoPlayer&) { ++ends; });
    object->setActive(true);
  }
  // The start of the frame due at `t` seconds into the clip.
  // (Frame times are exact ticks, a clock is not: one within a microsecond counts as due.)
  double frameAt(double t) const { return std::floor((t + 1e-6) * fps) / fps; }

  std::shared_ptr<engine::VideoClip> clip;
  double fps = 0;
  int ends = 0;
  engine::World world;
  engine::GameObject* object = nullptr;
  engine::VideoPlayer* video = nullptr;
};

TEST_F(RealVideoTest, ShowsTheFrameDueAtEachTimeItIsSetTo) {
  load("times.mp4", {.width = 32, .height = 32, .frameRate = 10, .frames = 20});
  // Play followed by pause leaves the player started but standing, so the steps below show the
  // time that was set without moving it on.
  video->play();
  video->pause();
  // Forward within a frame, across frames, back, far ahead, back to the start.
  for (double t : {0.0, 0.05, 0.1, 0.55, 0.3, 1.95, 1.2, 0.0, 1.0}) {
    SCOPED_TRACE(t);
    video->setTime(t);
    world.step(1.0 / 60);
    // At 10 frames a second, 0.55 falls in frame 5 and expects 0.5, and 1.95 falls in frame 19 and
    // expects 1.9.
    EXPECT_NEAR(video->frameTime(), frameAt(t), 1e-6);
  }
}

TEST_F(RealVideoTest, PlaysAtItsSpeedAndStopsOnTheLastFrameAtTheEnd) {
  load("speed.mp4", {.width = 32, .height = 32, .frameRate = 10, .frames = 10});
  video->playbackSpeed = 2;
  video->play();
  for (int i = 0; i < 15; ++i) world.step(1.0 / 60);  // 0.25 s at double speed
  EXPECT_NEAR(video->time(), 0.5, 1e-4);
  EXPECT_NEAR(video->frameTime(), 0.5, 1e-6);
  // These steps add another 1.0 s of clip time, well past the end at 1.0. The picture stays on the
  // last of ten frames, which starts at 0.9.
  for (int i = 0; i < 30; ++i) world.step(1.0 / 60);
  EXPECT_FALSE(video->isPlaying());
  EXPECT_EQ(ends, 1);
  EXPECT_NEAR(video->frameTime(), 0.9, 1e-6);
  video->play();  // a replay after the end starts over
  world.step(1.0 / 60);
  // One step at double speed is about 0.03 s, still within frame 0.
  EXPECT_NEAR(video->frameTime(), 0.0, 1e-6);
}

// The music clock of a long song, moving in uneven steps as audio buffers are mixed, with a
// pause in the middle: every frame shows the picture due, pass after pass of a looping clip.
TEST_F(RealVideoTest, FollowsAClockOverASongWithoutDrift) {
  load("loop.mp4", {.width = 16, .height = 16, .frameRate = 30, .frames = 30});
  video->isLooping = true;
  video->play();
  double clock = 0;
  int misses = 0;
  for (int frame = 0; frame < 60 * 90; ++frame) {
    if (frame == 2000) video->pause();  // the music pauses, its clock stands
    if (frame == 2100) video->play();
    // Two frames out of three move the clock by 1.5/60 and the third by nothing, so it averages
    // 1/60 a frame but is never smooth. With 100 frames paused, the clock ends at about 88.3 s.
    if (video->isPlaying()) clock += (frame % 3 == 0) ? 0.0 : 1.5 / 60;  // uneven buffers
    // The clock is handed over before the step, so the picture checked afterwards belongs to this
    // frame's time. It is passed during the pause too, when it stands still.
    video->followClock(clock);
    world.step(1.0 / 60);
    // The clock counts the whole song while frameTime is within the clip, so the due time is
    // wrapped to the 1 s length: at 2.55 the due frame starts at 2.533, which is 0.533 in the
    // clip. Misses are counted so that a drift gives one failure and not thousands.
    if (std::fabs(video->frameTime() - std::fmod(frameAt(clock), 1.0)) > 1e-6) ++misses;
  }
  EXPECT_EQ(misses, 0);
  // The tight tolerance shows that the player takes the clock's time as it is and does not add the
  // step on top.
  EXPECT_NEAR(video->time(), std::fmod(clock, 1.0), 1e-9);
  EXPECT_EQ(ends, static_cast<int>(std::floor(clock)));
}

TEST_F(RealVideoTest, UploadsTheDueFrameIntoTheSpriteItShows) {
  // A renderer has to be in place before the video plays, as this test looks at the texture the
  // player fills.
  world.system<engine::RenderSystem>().setRenderer(engine::Renderer::createOffscreen(64, 64));
  load("colours.mp4", {.width = 32, .height = 32, .frameRate = 2, .frames = 4});
  auto* sprite = object->addComponent<engine::SpriteRenderer>();
  video->play();
  world.step(1.0 / 60);
  ASSERT_NE(sprite->sprite, nullptr);
  ASSERT_NE(sprite->sprite->texture, nullptr);
  EXPECT_EQ(sprite->sprite->texture->width(), 32);
  // The texture itself: drawn alone, read back, compared between the first and last frame.
  auto redOnScreen = [&] {
    engine::Renderer& renderer = *world.system<engine::RenderSystem>().renderer();
    renderer.beginFrame();
    engine::drawSprite(
        renderer, *sprite->sprite,
        engine::Affine2D::translate({32, 32}) * engine::Affine2D::scale({100, -100}));
    renderer.endFrame();
    engine::PixelImage image;
    EXPECT_TRUE(renderer.readPixels(image));
    // One pixel in the middle is enough, since each frame of the counting video is a single flat
    // colour.
    return static_cast<int>(image.at(32, 32)[0]);
  };
  const int first = redOnScreen();
  // With the earlier step this makes 101 steps, about 1.68 s, inside the last of four half-second
  // frames, which starts at 1.5.
  for (int i = 0; i < 100; ++i) world.step(1.0 / 60);
  EXPECT_NEAR(video->frameTime(), 1.5, 1e-6);
  const int last = redOnScreen();
  // Red is 0 in the first frame and 255 in the last; the wide margins leave room for what encoding
  // and colour conversion change.
  EXPECT_LT(first, 40);
  EXPECT_GT(last, 215);
}

TEST(VideoPlayerClips, AnUnplayableClipLeavesThePlayerWithoutPictureOrCrash) {
  engine::LogCapture log;
  engine::World world;
  world.flags().headless = true;
  auto* object = world.createObject("Screen");
  auto* video = object->addComponent<engine::VideoPlayer>();
  // Four bytes are no video, so fromFile logs the clip's name and returns null, and the player is
  // left without a clip.
  video->clip = engine::VideoClip::fromFile({1, 2, 3, 4}, "maps/broken");
  EXPECT_EQ(video->clip, nullptr);
  video->play();
  world.step(1.0 / 60);
  EXPECT_FALSE(video->isPlaying());
  // A negative frame time means that no picture has been shown; 0 would be the first frame.
  EXPECT_LT(video->frameTime(), 0);
  EXPECT_TRUE(log.contains("Video 'maps/broken' cannot be played"));
  EXPECT_TRUE(log.contains("VideoPlayer on 'Screen' has no clip to play"));
}

}  // namespace
