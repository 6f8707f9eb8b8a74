#pragma once

namespace stagegen {

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;

// One character of the block font: '#' is ink.
struct Glyph {
  char ch;
  const char* rows[kGlyphHeight];
};

// Upper-case letters, digits and ! ? . - and space; anything else draws as a blank.
const Glyph& glyphFor(char ch);

}  // namespace stagegen
