/*
 * Checks the curves behind engine::ease, which maps a time t to a progress value. One test
 * compares chosen points with known results through a table of EaseCase rows. The other walks the
 * enum by number and checks the ends, times outside 0 to 1, and NaN.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

namespace {

using engine::Ease;

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

TEST(Ease, ValuesAtSetTimes) {
  const EaseCase cases[] = {
      {Ease::Linear, 0.5f, 0.5f},          {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},    {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},      {Ease::InOutCubic, 0.75f, 0.9375f},
      {Ease::InQuart, 0.5f, 0.0625f},      {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InSine, 0.5f, 0.2928932f},    {Ease::OutSine, 0.5f, 0.7071068f},
      {Ease::InOutSine, 0.5f, 0.5f},       {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},     {Ease::InCirc, 0.5f, 0.1339746f},
      {Ease::InBack, 0.5f, -0.0876975f},   {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::OutElastic, 0.5f, 1.015625f},
  };
  for (const auto& c : cases) {
    // InOutQuad at 0.25 gives 2 * 0.25^2 = 0.125. InBack and OutBack leave the 0 to 1 range on
    // purpose.
    EXPECT_NEAR(engine::ease(c.ease, c.t), c.expected, 1e-4f)
        << "ease " << static_cast<int>(c.ease) << " at " << c.t;
  }
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
  // Relies on consecutive enum values with InOutBounce last; a curve added after it would be
  // skipped.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const auto e = static_cast<Ease>(i);
    EXPECT_FLOAT_EQ(engine::ease(e, 0), 0) << i;
    EXPECT_FLOAT_EQ(engine::ease(e, 1), 1) << i;
    EXPECT_FLOAT_EQ(engine::ease(e, -3), 0) << i;
    EXPECT_FLOAT_EQ(engine::ease(e, 7), 1) << i;
    // NaN fails ordinary comparisons, so a plain clamp could let it through.
    EXPECT_FLOAT_EQ(engine::ease(e, std::nanf("")), 0) << i;
  }
}

}  // namespace
