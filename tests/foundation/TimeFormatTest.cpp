/*
 * Runs a table of seconds through FormatClockTime and FormatDuration, then checks that negative
 * input is logged under each function's name and shown as zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "src/foundation/GameUtils.h"

namespace game {
namespace {

struct TimeCase {
  int seconds;
  const char* clock;
  const char* duration;
};

TEST(TimeFormat, ClockAndDurationTexts) {
  // Seconds are always shown, while days, hours and minutes are left out when zero. The clock pads
  // minutes and seconds to two digits but not hours or days, so the pad alone tells 65 ("01:05")
  // from 3605 ("1:05").
  const std::vector<TimeCase> cases = {
      {0, "00", "0sec"},
      {5, "05", "5sec"},
      {9, "09", "9sec"},
      {60, "01:00", "1m 0sec"},
      {65, "01:05", "1m 5sec"},
      {600, "10:00", "10m 0sec"},
      {754, "12:34", "12m 34sec"},
      {3605, "1:05", "1h 5sec"},  // a zero minute is left out even after hours
      {3725, "1:02:05", "1h 2m 5sec"},
      {86400, "1:00", "1d 0sec"},
      {86400 + 3600 + 60 + 1, "1:1:01:01", "1d 1h 1m 1sec"},  // hours are not padded
      {2 * 86400 + 23 * 3600 + 59 * 60 + 59, "2:23:59:59", "2d 23h 59m 59sec"},
  };
  for (const TimeCase& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(GameUtils::FormatClockTime(c.seconds), c.clock);
    EXPECT_EQ(GameUtils::FormatDuration(c.seconds), c.duration);
  }
}

TEST(TimeFormat, NegativeSecondsAreLoggedAndShownAsZero) {
  engine::LogCapture capture;
  EXPECT_EQ(GameUtils::FormatClockTime(-5), "00");
  EXPECT_EQ(GameUtils::FormatDuration(-5), "0sec");
  EXPECT_TRUE(capture.contains("FormatClockTime: negative time -5 s"));
  EXPECT_TRUE(capture.contains("FormatDuration: negative time -5 s"));
}

}  // namespace
}  // namespace game
