#pragma once

#include <string>
#include <vector>

namespace stagegen {

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;
// Rows above a capital that its marks may take, and below it (the dot under a letter).
inline constexpr int kMarkRowsAbove = 4;
inline constexpr int kMarkRowsBelow = 2;

// One character of the block font: '#' is ink.
struct Glyph {
  char ch;
  const char* rows[kGlyphHeight];
};

// Upper-case letters, digits and ! ? . - and space; anything else draws as a blank.
const Glyph& glyphFor(char ch);

// The marks a Vietnamese capital carries over its base letter.
enum class Hat { None, Circumflex, Breve };
enum class Tone { None, Acute, Grave, Hook, Tilde, DotBelow };

// One letter to draw: a base glyph with its marks (and the bar of D with stroke).
struct Letter {
  char base = ' ';
  Hat hat = Hat::None;
  Tone tone = Tone::None;
  bool stroke = false;
};

// The letters of UTF-8 text: plain ASCII and the Vietnamese capitals the game's words use; any
// other character is a blank.
std::vector<Letter> lettersOf(const std::string& text);
// Whether any letter has a mark above or below its glyph.
bool hasMarks(const std::vector<Letter>& letters);

// The rows of a mark, two rows of five pixels each.
struct MarkRows {
  const char* rows[2];
};
MarkRows hatRows(Hat hat);
MarkRows toneRows(Tone tone);

}  // namespace stagegen
