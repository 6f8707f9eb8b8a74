#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/stagegen/PixelFont.h"
#include "tools/stagegen/Raster.h"

namespace stagegen {
namespace {

// A letter as base, hat, tone and stroke, for readable expectations.
std::string spelled(const std::vector<Letter>& letters) {
  std::string out;
  for (const Letter& l : letters)
    out += std::string(1, l.base) + std::to_string(static_cast<int>(l.hat)) +
           std::to_string(static_cast<int>(l.tone)) + (l.stroke ? "/" : "") + " ";
  return out;
}

TEST(PixelFont, VietnameseCapitalsAreTheirBaseLetterWithTheirMarks) {
  struct Case {
    std::string text;
    std::string letters;
  } cases[] = {
      {"SẴN", "S00 A24 N00 "},    // breve and tilde
      {"TỆ!", "T00 E15 !00 "},    // circumflex and the dot below
      {"ĐI", "D00/ I00 "},        // the stroke of D
      {"KHÁ", "K00 H00 A01 "},    //
      {"\xE1\xBA", " 00  00 "},   // each byte of a sequence cut short is a blank
      {"\xC3\xA9x", " 00 x00 "},  // é is not among the capitals: a blank
  };
  for (const Case& c : cases) EXPECT_EQ(spelled(lettersOf(c.text)), c.letters) << c.text;
}

TEST(PixelFont, MarkedWordsTakeTheWidthOfTheirLettersNotOfTheirBytes) {
  EXPECT_EQ(textWidth("TUYỆT!", 3), textWidth("TUYET!", 3));
  Canvas plain(80, 40), marked(80, 40);
  plain.text("TOT", 0, 16, 1, {255, 255, 255, 255});
  marked.text("TỐT", 0, 16, 1, {255, 255, 255, 255});
  int above = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 80; ++x) above += marked.at(x, y).a > 0 && plain.at(x, y).a == 0;
  EXPECT_GT(above, 0) << "the marks sit above the capital";
}

}  // namespace
}  // namespace stagegen
