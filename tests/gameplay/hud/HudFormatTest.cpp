/*
 * Checks the two number formatters of the HUD against tables of floats and their exact texts.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "src/gameplay/hud/HudFormat.h"

namespace game {
namespace {

// Ties round away from zero: 1.25 gives "1.3". 1.15f is stored slightly below 1.15 and must still
// give "1.2". A trailing ".0" and the sign of a rounded zero are dropped.
TEST(HudFormat, OneDecimalRoundsTheDigitsAsTheyRead) {
  const std::vector<std::pair<float, std::string>> cases = {
      {1.0f, "1"},  {1.25f, "1.3"},   {1.15f, "1.2"}, {0.8f, "0.8"},    {0.05f, "0.1"},
      {0.04f, "0"}, {12.34f, "12.3"}, {-0.04f, "0"},  {-1.25f, "-1.3"}, {2.96f, "3"},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(OneDecimal(value), expected) << value;
}

TEST(HudFormat, DefaultNumberIsTheShortestFloatText) {
  const std::vector<std::pair<float, std::string>> cases = {
      {100.0f, "100"}, {95.5f, "95.5"}, {66.66f, "66.66"}, {0.0f, "0"}, {12.3f, "12.3"},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(DefaultNumber(value), expected) << value;
}

}  // namespace
}  // namespace game
