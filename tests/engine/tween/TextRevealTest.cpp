/*
 * Checks typewriter text: indexVisibleCharacters records where the visible characters start, and
 * buildRevealedText uses those starts to cut a prefix. Characters are counted by code point, and
 * markup tags are not counted when rich text is on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/TextReveal.h"

namespace {

struct RevealCase {
  const char* text;
  bool richText;
  size_t count;
  const char* expected;
};

TEST(TextReveal, PrefixesByCodePointAndKeepsMarkupClosed) {
  const RevealCase cases[] = {
      {"hello", true, 2, "he"},
      {"h\xC3\xA9llo", true, 2, "h\xC3\xA9"},  // é is two bytes, one character
      {"\xE1\xBA\xA1"
       "b",
       true, 1, "\xE1\xBA\xA1"},
      {"<color=#ff0000>ab</color>c", true, 1, "<color=#ff0000>a</color>"},
      {"<color=#ff0000>ab</color>c", true, 3, "<color=#ff0000>ab</color>c"},
      {"<b><i>xy</i></b>", true, 1, "<b><i>x</i></b>"},
      {"<b>x</b>", false, 2, "<b"},
      {"a < b", true, 3, "a <"},  // a lone '<' is a character
      {"abc", true, 0, ""},
      {"abc", true, 99, "abc"},
  };
  std::vector<uint32_t> starts;
  std::string out;
  for (const auto& c : cases) {
    // The index has to be built first, with the same text and richText flag. Both buffers are
    // reused between cases, so leftovers from a longer text would show up here.
    engine::indexVisibleCharacters(c.text, c.richText, starts);
    engine::buildRevealedText(c.text, starts, c.count, c.richText, out);
    EXPECT_EQ(out, c.expected) << c.text << " count " << c.count;
  }
}

TEST(TextReveal, CountsOnlyVisibleCharacters) {
  std::vector<uint32_t> starts;
  engine::indexVisibleCharacters("<color=#ff0000>h\xC3\xA9</color>!", true, starts);
  // Three starts: h, the two-byte é and the exclamation mark.
  EXPECT_EQ(starts.size(), 3u);
}

}  // namespace
