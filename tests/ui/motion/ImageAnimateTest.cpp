/*
 * Steps a sprite animation in fixed slices of time and records which sprite is on display after
 * each one. Animated builds a component with four distinct sprites and a 0.1 s interval; the tests
 * compare its timeline with and without looping, after Stop and Play, and with a needed part
 * absent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/SpriteRenderer.h"
#include "src/ui/motion/ImageAnimate.h"
#include "tests/ui/motion/MotionWorld.h"

namespace game::testing {
namespace {

constexpr double kStep = 0.025;  // four frames to each sprite of 0.1 s

struct Animated {
  MotionWorld w;
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  engine::SpriteRenderer* renderer = nullptr;
  ImageAnimate* anim = nullptr;

  explicit Animated(bool loop) {
    for (int i = 0; i < 4; ++i) sprites.push_back(std::make_shared<engine::Sprite>());
    anim = w.build<ImageAnimate>("Anim", [&](ImageAnimate& a) {
      renderer = a.gameObject().addComponent<engine::SpriteRenderer>();
      a.spriteList = sprites;
      a.timeChange = 0.1f;
      a.isLoop = loop;
    });
  }
  int shown() const {
    // Compares pointers, so four otherwise equal sprites can be told apart. A result of -1 means
    // none of them has been put on display yet.
    for (size_t i = 0; i < sprites.size(); ++i)
      if (renderer->sprite == sprites[i]) return static_cast<int>(i);
    return -1;
  }
  // The sprite shown after each step, for `steps` steps.
  std::vector<int> timeline(int steps) {
    std::vector<int> out;
    for (int i = 0; i < steps; ++i) {
      // Time carries on between calls: a second timeline continues where the first one ended.
      w.frame(kStep);
      out.push_back(shown());
    }
    return out;
  }
};

TEST(ImageAnimate, ShowsEachSpriteOneIntervalAfterTheLastAndStopsOnTheLastWithoutLoop) {
  Animated a(false);
  // The timer must exceed 0.1 s: the first sprite comes on the fifth step (0.125 s), and the
  // remainder carries over, so each later one comes four steps after.
  const std::vector<int> want = {-1, -1, -1, -1, 0, 0, 0, 0, 1, 1, 1, 1,
                                 2,  2,  2,  2,  3, 3, 3, 3, 3, 3, 3, 3};
  EXPECT_EQ(a.timeline(24), want);
  EXPECT_FALSE(a.anim->isPlaying);
  // The index ends one past the last sprite, number 3, although that sprite stays on display.
  EXPECT_EQ(a.anim->frameIndex, 4);
}

TEST(ImageAnimate, LoopsBackToTheFirstSpriteAndStopShowsTheLast) {
  Animated a(true);
  // The sprites appear on steps 5, 9, 13 and 17, so step 21 is the first one after the wrap.
  const std::vector<int> firstRound = a.timeline(21);
  EXPECT_EQ(firstRound.back(), 0) << "after sprite 3 comes sprite 0 again";
  EXPECT_TRUE(a.anim->isPlaying);
  a.anim->Stop();
  EXPECT_EQ(a.shown(), 3);
  EXPECT_FALSE(a.anim->isPlaying);
  // Eight steps are 0.2 s, two full intervals in which a running animation would have moved on.
  EXPECT_EQ(a.timeline(8), std::vector<int>(8, 3)) << "stopped: the last sprite stays";

  a.anim->Play();
  EXPECT_EQ(a.timeline(5).back(), 0) << "a new Play starts at the first sprite";
}

TEST(ImageAnimate, NothingMovesWithoutSpritesDisplaysOrAPositiveInterval) {
  Animated noInterval(true);
  noInterval.anim->timeChange = 0;
  EXPECT_EQ(noInterval.timeline(10), std::vector<int>(10, -1));

  MotionWorld w;
  auto* bare = w.build<ImageAnimate>("Bare", [](ImageAnimate& a) {
    a.spriteList = {std::make_shared<engine::Sprite>()};
    a.timeChange = 0.1f;
  });
  // Five intervals pass with a sprite in the list but nothing to draw it on, and the index must
  // not advance.
  w.run(0.5);
  EXPECT_EQ(bare->frameIndex, 0) << "no image and no sprite renderer";

  auto* empty = w.build<ImageAnimate>("Empty", [](ImageAnimate& a) { a.timeChange = 0.1f; });
  w.frame();
  // Stop shows the last sprite, so an empty list is its edge case: there is no last entry to take.
  empty->Stop();
  EXPECT_FALSE(empty->isPlaying);
  EXPECT_EQ(empty->frameIndex, 0);
}

}  // namespace
}  // namespace game::testing
