/*
 * Runs one table of values through both StringUtils::getNumberDot and GameUtils::FormatThousands,
 * which must give the same text, then checks other separators and values that are not finite.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "src/foundation/GameUtils.h"
#include "src/foundation/StringUtils.h"

namespace game {
namespace {

struct NumberCase {
  double value;
  const char* text;
};

TEST(NumberFormat, GroupsThousandsWithFixedComma) {
  const std::vector<NumberCase> cases = {
      {0, "0"},
      {7, "7"},
      {999, "999"},
      {1000, "1,000"},
      {123456, "123,456"},
      {1234567, "1,234,567"},
      {1e15, "1,000,000,000,000,000"},
      {2147483647.0, "2,147,483,647"},
      // Whole numbers only, halves rounded away from zero.
      {0.4, "0"},
      {0.5, "1"},
      {2.5, "3"},
      {999.5, "1,000"},
      {-1234.5, "-1,235"},
      {-0.4, "0"},
  };
  // Rounding comes before grouping: 999.5 becomes 1000 and so gains a comma. A value that rounds
  // to zero loses its sign, so -0.4 gives "0".
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(StringUtils::getNumberDot(c.value), c.text);
    EXPECT_EQ(GameUtils::FormatThousands(c.value), c.text);
  }
}

TEST(NumberFormat, OtherGroupSeparator) {
  EXPECT_EQ(StringUtils::getNumberDot(1234567, "."), "1.234.567");
  EXPECT_EQ(StringUtils::getNumberDot(0, "."), "0");
  // This separator is three bytes in UTF-8, so it has to be inserted as a string and not as one
  // char.
  EXPECT_EQ(StringUtils::getNumberDot(1234567, "\u202F"), "1\u202F234\u202F567");
}

TEST(NumberFormat, NonFiniteValuesAreLoggedAndShownAsZero) {
  engine::LogCapture capture;
  EXPECT_EQ(StringUtils::getNumberDot(std::numeric_limits<double>::quiet_NaN()), "0");
  // Negative infinity gives a plain "0" too, and each of the two calls logs its own line.
  EXPECT_EQ(GameUtils::FormatThousands(-std::numeric_limits<double>::infinity()), "0");
  EXPECT_EQ(capture.count("is not a finite number"), 2u);
}

}  // namespace
}  // namespace game
