/*
 * Runs byte strings through nextCodePoint until the text is used up and compares the code points
 * with a table of good and malformed UTF-8.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Utf8.h"

namespace engine {
namespace {

std::vector<char32_t> decode(std::string_view text) {
  std::vector<char32_t> out;
  // nextCodePoint moves the position itself, so the loop has no increment and ends only if each
  // call advances: for "Đi" it goes 0, 2, 3.
  for (std::size_t at = 0; at < text.size();) out.push_back(nextCodePoint(text, at));
  return out;
}

TEST(Utf8, DecodesEveryLengthAndReadsBadBytesAsOneReplacementEach) {
  constexpr char32_t R = kReplacementCharacter;
  struct Case {
    // A std::string with its own length, so that a case can hold a zero byte in the middle.
    std::string bytes;
    std::vector<char32_t> expected;
  };
  // A malformed sequence gives up one byte at a time: E1 78 BA yields a replacement, then the
  // intact 'x', then another replacement.
  const std::vector<Case> cases{
      {"a", {U'a'}},
      {"Đi", {U'Đ', U'i'}},
      {"Ấy", {U'Ấ', U'y'}},
      {"\xF0\x9F\x8E\xB5", {U'\U0001F3B5'}},  // a note emoji
      {"\x80x", {R, U'x'}},                   // stray continuation byte
      {"\xE1\xBA", {R, R}},                   // cut off at the end
      {"\xE1x\xBA", {R, U'x', R}},            // interrupted
      {"\xC0\xAF", {R, R}},                   // overlong '/'
      {"\xED\xA0\x80", {R, R, R}},            // a surrogate
      {"\xF4\x90\x80\x80", {R, R, R, R}},     // past U+10FFFF
      {"\xFF", {R}},
      {std::string("a\0b", 3), {U'a', 0, U'b'}},
  };
  for (const Case& c : cases) EXPECT_EQ(decode(c.bytes), c.expected) << c.bytes;
}

}  // namespace
}  // namespace engine
