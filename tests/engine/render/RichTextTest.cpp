/*
 * Feeds tagged strings to parseRichText and compares the coloured runs it returns, in order, with
 * a table. The table fixes the rule for malformed input: a tag that is unclosed, stray or
 * unreadable stays in the text as written.
 */
#include <gtest/gtest.h>

#include "engine/render/RichText.h"

namespace engine {
namespace {

struct Expected {
  std::string text;
  Color color;
};

// The name also becomes part of the test's name, so it may hold only letters, digits and
// underscores and must be unique.
struct Case {
  const char* name;
  const char* input;
  std::vector<Expected> runs;
};

constexpr Color kBase{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class RichTextCases : public ::testing::TestWithParam<Case> {};

TEST_P(RichTextCases, SplitsIntoColouredRuns) {
  const Case& c = GetParam();
  auto runs = parseRichText(c.input, kBase);
  // Fatal on purpose: the loop indexes both lists by the same i.
  ASSERT_EQ(runs.size(), c.runs.size());
  for (size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i].text, c.runs[i].text) << "run " << i;
    EXPECT_EQ(runs[i].color, c.runs[i].color) << "run " << i;
  }
}

// Hex alpha 80 is 128, hence 128 / 255. An unclosed outer tag turns to text while the closed tag
// inside it still colours its "b". An empty tag leaves no run, and its neighbours "x" and "y" of
// one colour join into "xy".
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextCases,
    ::testing::Values(
        Case{"plain", "Score 10", {{"Score 10", kBase}}},
        Case{
            "one_tag", "A <color=#FF0000>B</color> C", {{"A ", kBase}, {"B", kRed}, {" C", kBase}}},
        Case{"with_alpha", "<color=#0000FF80>x</color>", {{"x", Color(0, 0, 1, 128 / 255.0f)}}},
        Case{"nested",
             "<color=#FF0000>a<color=#0000FF>b</color>c</color>",
             {{"a", kRed}, {"b", kBlue}, {"c", kRed}}},
        Case{"unclosed_is_text", "<color=#FF0000>abc", {{"<color=#FF0000>abc", kBase}}},
        Case{"stray_close_is_text", "abc</color>", {{"abc</color>", kBase}}},
        Case{"bad_hex_is_text", "<color=#GG0000>a</color>", {{"<color=#GG0000>a</color>", kBase}}},
        Case{"named_colour_is_text", "<color=red>a</color>", {{"<color=red>a</color>", kBase}}},
        Case{"outer_unclosed",
             "<color=#FF0000>a<color=#0000FF>b</color>",
             {{"<color=#FF0000>a", kBase}, {"b", kBlue}}},
        Case{"empty_tag_body", "x<color=#FF0000></color>y", {{"xy", kBase}}},
        Case{"utf8", "Bật <color=#FF0000>mạng</color>", {{"Bật ", kBase}, {"mạng", kRed}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A tag without alpha digits takes its alpha from the base colour, so a faded text fades its
// tagged parts too.
TEST(RichText, TagAlphaFollowsTheBaseAlpha) {
  auto runs = parseRichText("a<color=#FF0000>b</color>", Color(1, 1, 1, 0.5f));
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_FLOAT_EQ(runs[0].color.a, 0.5f);
  EXPECT_FLOAT_EQ(runs[1].color.a, 0.5f);
  EXPECT_FLOAT_EQ(runs[1].color.r, 1.0f);
}

}  // namespace
}  // namespace engine
