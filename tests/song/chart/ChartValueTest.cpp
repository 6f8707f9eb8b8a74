/*
 * Pins how loosely typed JSON values become integers, floats, booleans and text. Each table row is
 * parsed first and then converted, and a value of an unsuitable kind gives zero or empty text
 * instead of an error.
 */
#include <gtest/gtest.h>

#include <limits>

#include "src/song/chart/ChartValue.h"

namespace game {
namespace {

using Json = nlohmann::json;

struct NumberCase {
  const char* json;
  std::int32_t asInt;
  float asFloat;
};

TEST(ChartValueTest, NumbersTruncateTowardZeroAndStringsReadAsNumbersOrZero) {
  // Numbers beyond the range are clamped, not wrapped: 18446744073709551615 gives the largest
  // int32, where plain narrowing would give -1. Strings may carry spaces and a plus sign, so " +2
  // " reads as 2, but "nan" counts as no number.
  const NumberCase cases[] = {
      {"12.7", 12, 12.7f},
      {"-1.5", -1, -1.5f},
      {"7", 7, 7.0f},
      {"\"3.5\"", 3, 3.5f},
      {"\" +2 \"", 2, 2.0f},
      {"\"abc\"", 0, 0.0f},
      {"\"\"", 0, 0.0f},
      {"\"nan\"", 0, 0.0f},
      {"true", 0, 0.0f},
      {"null", 0, 0.0f},
      {"[1]", 0, 0.0f},
      {"1e300", std::numeric_limits<std::int32_t>::max(), std::numeric_limits<float>::max()},
      {"-1e300", std::numeric_limits<std::int32_t>::min(), -std::numeric_limits<float>::max()},
      {"18446744073709551615", std::numeric_limits<std::int32_t>::max(), 1.8446744e19f},
      {"-9223372036854775808", std::numeric_limits<std::int32_t>::min(), -9.223372e18f},
  };
  for (const auto& c : cases) {
    const Json value = Json::parse(c.json);
    EXPECT_EQ(chartInt(value), c.asInt) << c.json;
    EXPECT_FLOAT_EQ(chartFloat(value), c.asFloat) << c.json;
  }
}

TEST(ChartValueTest, BooleansAreFalseOnlyForFalseFormsAndEmptyValues) {
  // Only the exact lower-case text "false" is a false word. The number 0 is true because it is a
  // value that is present, while null, empty text and empty arrays are false.
  const std::pair<const char*, bool> cases[] = {
      {"true", true},  {"false", false}, {"\"true\"", true}, {"\"false\"", false},
      {"0", true},     {"1", true},      {"\"no\"", true},   {"\"False\"", true},
      {"\"\"", false}, {"null", false},  {"[]", false},      {"{\"a\":1}", true},
  };
  for (const auto& [json, expected] : cases) {
    EXPECT_EQ(chartBool(Json::parse(json)), expected) << json;
  }
}

TEST(ChartValueTest, TextKeepsStringsAndWritesOtherScalars) {
  EXPECT_EQ(chartText(Json("Love1")), "Love1");
  EXPECT_EQ(chartText(Json(12)), "12");
  EXPECT_EQ(chartText(Json()), "");
  EXPECT_EQ(chartText(Json::array()), "");
}

}  // namespace
}  // namespace game
