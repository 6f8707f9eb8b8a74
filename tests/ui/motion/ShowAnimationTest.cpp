/*
 * Checks two components that animate a panel into place when enabled and put it in a hidden pose
 * when disabled, one working on the anchored position and the other on the local position. A
 * shared template runs both through the same table of types and hidden poses: first show, disable,
 * a disable mid-show, a second show and destruction. Poses are reduced to four numbers, so one
 * comparison serves both components. Two further tests cover the delay, a missing rectangle and an
 * unknown type.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "src/ui/motion/ShowAnimation.h"
#include "src/ui/motion/ShowAnimationTranform.h"
#include "tests/ui/motion/MotionWorld.h"

namespace game::testing {
namespace {

using Type = ShowAnimationBase::ShowAnimType;

// The pose a show component moves: scale x, position x and y (anchored for the UI one, local
// for the other) and rotation.
struct Pose {
  float scale, x, y, angle;
};

Pose poseOf(const engine::Transform& t, bool anchored) {
  const engine::Vector2 at = anchored ? t.anchoredPosition() : t.localPosition.xy();
  return {t.localScale.x, at.x, at.y, t.localEulerZ};
}

// Must match the scale and position that `checkEveryType` sets up, since the hidden poses in the
// table are worked out from it: scale 2 times 5 is 10, and y 20 minus 3000 is -2980.
constexpr Pose kRest{2, 10, 20, 0};

struct Case {
  Type type;
  Pose hidden;
};

const Case kCases[] = {
    {Type::ZOOM_IN, {10, 10, 20, 0}},             // 5 x the rest scale
    {Type::ZOOM_OUT, {0, 10, 20, 0}},             // 0 x
    {Type::SHAKE, kRest},                         // unchanged
    {Type::MOVE_FROM_BOTTOM, {2, 10, -2980, 0}},  // 3000 below
    {Type::MOVE_FROM_TOP, {2, 10, 3020, 0}},
    {Type::MOVE_FROM_LEFT, {2, -2990, 20, 0}},
    {Type::MOVE_FROM_RIGHT, {2, 3010, 20, 0}},
};

void expectPose(const Pose& got, const Pose& want, float tolerance, const char* when) {
  EXPECT_NEAR(got.scale, want.scale, tolerance) << when;
  EXPECT_NEAR(got.x, want.x, tolerance) << when;
  EXPECT_NEAR(got.y, want.y, tolerance) << when;
  EXPECT_NEAR(got.angle, want.angle, tolerance) << when;
}

// How far a pose is from the rest pose, over all four parts.
float distanceFromRest(const Pose& p) {
  return std::fabs(p.scale - kRest.scale) + std::fabs(p.x - kRest.x) + std::fabs(p.y - kRest.y) +
         std::fabs(p.angle - kRest.angle);
}

// `anchored` must fit T: it decides whether the object is built as a rectangle and also which
// position is set and read back.
template <typename T>
void checkEveryType(bool anchored) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "type " << static_cast<int>(c.type));
    MotionWorld w;
    T* show = w.build<T>(
        "Panel",
        [&](T& s) {
          s.showAnimType = c.type;
          engine::Transform& t = s.transform();
          t.localScale = {2, 2, 1};
          if (anchored)
            t.setAnchoredPosition({10, 20});
          else
            t.localPosition = {10, 20, 7};
        },
        anchored);
    engine::Transform& t = show->transform();

    // It starts enabled: hidden pose at creation, show tween at enable, in the same frame.
    w.frame();
    // A shake's hidden pose is the rest pose, so there is no distance to measure. For a move the
    // start is 3000 away, and the first frame must still be more than 2400 away.
    if (c.type != Type::SHAKE) {
      EXPECT_GT(distanceFromRest(poseOf(t, anchored)), 0.8f * distanceFromRest(c.hidden))
          << "the first frame is still near the hidden pose";
    }
    bool moved = false;
    for (int i = 0; i < 40; ++i) {
      w.frame();
      // Latched on each frame because a shake starts and ends at rest and shows its movement only
      // in between.
      moved = moved || distanceFromRest(poseOf(t, anchored)) > 0.5f;
    }
    EXPECT_TRUE(moved) << "it animates";
    expectPose(poseOf(t, anchored), kRest, 1e-3f, "in place once the show ends");

    // No frame is stepped before the check, so the hidden pose has to be set within the disable
    // itself, not by a tween.
    show->gameObject().setActive(false);
    expectPose(poseOf(t, anchored), c.hidden, 1e-3f, "hidden while disabled");
    if (!anchored) {
      EXPECT_FLOAT_EQ(t.localPosition.z, 7) << "z is left alone";
    }

    show->gameObject().setActive(true);
    w.run(0.25);
    show->gameObject().setActive(false);  // a disable mid-show still ends hidden
    // Gives a show tween that outlived the disable time to pull the panel out of its hidden pose.
    w.run(0.25);
    expectPose(poseOf(t, anchored), c.hidden, 1e-3f, "hidden after a disable mid-show");
    show->gameObject().setActive(true);
    w.run(0.55);
    expectPose(poseOf(t, anchored), kRest, 1e-3f, "in place after showing again");

    show->gameObject().setActive(false);
    show->gameObject().setActive(true);
    w.frame();
    // Destroyed one frame into a new show, while its tween would still be running.
    w.world.destroy(&show->gameObject());  // its tweens die with it
    w.run(0.6);
    EXPECT_EQ(w.tweens.activeCount(), 0u);
  }
}

TEST(ShowAnimation, EachTypeHidesWhileDisabledAndAnimatesIntoPlaceWhenEnabled) {
  checkEveryType<ShowAnimation>(true);
}

TEST(ShowAnimationTranform, EachTypeHidesWhileDisabledAndAnimatesIntoPlaceWhenEnabled) {
  checkEveryType<ShowAnimationTranform>(false);
}

TEST(ShowAnimation, WaitsItsDelayAndNeedsItsOwnRectangle) {
  MotionWorld w;
  auto* delayed = w.build<ShowAnimation>(
      "Delayed",
      [](ShowAnimation& s) {
        s.showAnimType = Type::MOVE_FROM_LEFT;
        s.delayTime = 0.3f;
      },
      true);
  w.run(0.25);
  EXPECT_FLOAT_EQ(delayed->transform().anchoredPosition().x, -3000) << "still waiting";
  // 0.85 s in all, which covers the 0.3 s delay and the 0.55 s in which a show is expected to
  // finish.
  w.run(0.6);
  EXPECT_NEAR(delayed->transform().anchoredPosition().x, 0, 1e-3f);

  auto* plain = w.build<ShowAnimation>(
      "Plain", [](ShowAnimation& s) { s.showAnimType = Type::ZOOM_OUT; }, false);
  plain->gameObject().setActive(false);
  // ZOOM_OUT hides at scale 0, so a scale still at 1 shows that the disable applied no pose.
  EXPECT_FLOAT_EQ(plain->transform().localScale.x, 1) << "no rectangle, no pose";
  EXPECT_FALSE(w.tweens.isTweening(*plain));
}

TEST(ShowAnimationTranform, ATypeOutsideTheListDoesNothing) {
  MotionWorld w;
  auto* show = w.build<ShowAnimationTranform>(
      "Odd", [](ShowAnimationTranform& s) { s.showAnimType = static_cast<Type>(9); });
  show->gameObject().setActive(false);
  show->gameObject().setActive(true);
  w.run(0.6);
  // A tolerance of 0 demands the exact default pose, so even a tiny write would fail.
  expectPose(poseOf(show->transform(), false), {1, 0, 0, 0}, 0, "untouched");
}

}  // namespace
}  // namespace game::testing
