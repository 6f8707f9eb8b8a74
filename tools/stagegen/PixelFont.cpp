/*
 * Holds a 5 x 7 pixel font as rows of text and splits UTF-8 strings into letters it can show. An
 * accented capital is not stored as a picture of its own: lettersOf() breaks it into a base
 * letter, a hat and a tone, and glyphFor(), hatRows() and toneRows() each supply the rows of one
 * part. The tables are constant and the functions keep no state. Characters without a glyph come
 * out blank, so a text does not fail as a whole because of one of them.
 */
#include "tools/stagegen/PixelFont.h"

#include <cctype>
#include <cstdint>

#include "engine/core/Utf8.h"

namespace stagegen {

namespace {

// Drawn for this game: plain 5 x 7 capitals.
constexpr Glyph kGlyphs[] = {
    {' ', {".....", ".....", ".....", ".....", ".....", ".....", "....."}},
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"}},
    {'J', {"..###", "...#.", "...#.", "...#.", "#..#.", "#..#.", ".##.."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"####.", "....#", "....#", ".###.", "....#", "....#", "####."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."}},
    {'!', {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."}},
    {'?', {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."}},
    {'.', {".....", ".....", ".....", ".....", ".....", ".....", "..#.."}},
    {'-', {".....", ".....", ".....", ".###.", ".....", ".....", "....."}},
};

// Pairs a precomposed code point with its parts. A new accented capital needs only a row in the
// table below, as long as its base has a glyph and its marks have rows.
struct Accented {
  char32_t codePoint;
  Letter letter;
};

// The capitals with marks that the stage's words are written with, and their close kin.
constexpr Accented kAccented[] = {
    {U'\u00C0', {'A', Hat::None, Tone::Grave, false}},
    {U'\u00C1', {'A', Hat::None, Tone::Acute, false}},
    {U'\u00C2', {'A', Hat::Circumflex, Tone::None, false}},
    {U'\u0102', {'A', Hat::Breve, Tone::None, false}},
    {U'\u1EA0', {'A', Hat::None, Tone::DotBelow, false}},
    {U'\u1EA4', {'A', Hat::Circumflex, Tone::Acute, false}},
    {U'\u1EA6', {'A', Hat::Circumflex, Tone::Grave, false}},
    {U'\u1EAE', {'A', Hat::Breve, Tone::Acute, false}},
    {U'\u1EB0', {'A', Hat::Breve, Tone::Grave, false}},
    {U'\u1EB4', {'A', Hat::Breve, Tone::Tilde, false}},
    {U'\u00C8', {'E', Hat::None, Tone::Grave, false}},
    {U'\u00C9', {'E', Hat::None, Tone::Acute, false}},
    {U'\u00CA', {'E', Hat::Circumflex, Tone::None, false}},
    {U'\u1EBE', {'E', Hat::Circumflex, Tone::Acute, false}},
    {U'\u1EC0', {'E', Hat::Circumflex, Tone::Grave, false}},
    {U'\u1EC6', {'E', Hat::Circumflex, Tone::DotBelow, false}},
    {U'\u00CC', {'I', Hat::None, Tone::Grave, false}},
    {U'\u00CD', {'I', Hat::None, Tone::Acute, false}},
    {U'\u00D2', {'O', Hat::None, Tone::Grave, false}},
    {U'\u00D3', {'O', Hat::None, Tone::Acute, false}},
    {U'\u00D4', {'O', Hat::Circumflex, Tone::None, false}},
    {U'\u1ED0', {'O', Hat::Circumflex, Tone::Acute, false}},
    {U'\u1ED2', {'O', Hat::Circumflex, Tone::Grave, false}},
    {U'\u1ED8', {'O', Hat::Circumflex, Tone::DotBelow, false}},
    {U'\u00D9', {'U', Hat::None, Tone::Grave, false}},
    {U'\u00DA', {'U', Hat::None, Tone::Acute, false}},
    {U'\u1EE6', {'U', Hat::None, Tone::Hook, false}},
    {U'\u0110', {'D', Hat::None, Tone::None, true}},
};

}  // namespace

// Gives one Letter per code point, in the order of the text, and an empty list for an empty text.
// Only precomposed capitals from the table get marks: U+00C1 becomes A with an acute tone, whereas
// a plain A followed by a combining accent becomes two letters, the second without a match.
std::vector<Letter> lettersOf(const std::string& text) {
  std::vector<Letter> letters;
  // The loop has no step of its own: nextCodePoint() moves `i` past the bytes it read, between one
  // and four for a valid character.
  for (size_t i = 0; i < text.size();) {
    // A broken byte reads as U+FFFD, which is no letter of the font: a blank.
    const char32_t cp = engine::nextCodePoint(text, i);
    // Declared inside the loop so that each character starts from the defaults; marks from the
    // letter before would otherwise carry over.
    Letter letter;
    if (cp < 0x80) {
      // ASCII is kept as written, lower case included, because glyphFor() raises the case on
      // lookup. The cast loses nothing below 0x80.
      letter.base = static_cast<char>(cp);
    } else {
      // The code points in the table are distinct, so at most one row matches. Without a match the
      // letter keeps its defaults; this includes lower-case accented letters, as the table lists
      // capitals only.
      for (const Accented& a : kAccented)
        if (a.codePoint == cp) letter = a.letter;
    }
    // Added even when nothing matched, so an unknown character still takes up a place in the
    // result.
    letters.push_back(letter);
  }
  return letters;
}

// Tells whether any letter has rows from hatRows() or toneRows() to show. The D with a stroke,
// U+0110, does not count: it has neither hat nor tone, only the last flag of its Letter. An empty
// list gives false.
bool hasMarks(const std::vector<Letter>& letters) {
  for (const Letter& l : letters)
    if (l.hat != Hat::None || l.tone != Tone::None) return true;
  return false;
}

// Rows are five columns wide like those of the glyphs, so a mark lines up with its letter column
// by column. Hat and tone are looked up separately because a capital can carry both: U+1EA4 takes
// the circumflex from here and the acute from toneRows().
MarkRows hatRows(Hat hat) {
  switch (hat) {
    case Hat::Circumflex:
      return {{"..#..", ".#.#."}};
    case Hat::Breve:
      return {{"#...#", ".###."}};
    // None leaves the switch for the blank rows at the end, so a caller can draw the result
    // without testing for a missing hat.
    case Hat::None:
      break;
  }
  return {{".....", "....."}};
}

// Works like hatRows(), with two rows of five columns and blank ones for None.
MarkRows toneRows(Tone tone) {
  switch (tone) {
    case Tone::Acute:
      return {{"...#.", "..#.."}};
    case Tone::Grave:
      return {{".#...", "..#.."}};
    case Tone::Hook:
      return {{"..##.", "...#."}};
    case Tone::Tilde:
      return {{".##.#", "#..#."}};
    case Tone::DotBelow:
      // The dot is in the first of the two rows and the second is blank, so it touches the
      // letter's side when these rows are placed under the glyph.
      return {{"..#..", "....."}};
    case Tone::None:
      break;
  }
  return {{".....", "....."}};
}

// Finds a glyph by its upper-case character, so 'a' and 'A' share one. The reference points into
// the constant table and stays valid for the whole run.
const Glyph& glyphFor(char ch) {
  // std::toupper() is undefined for negative values other than EOF, which a plain char can hold,
  // hence the step through unsigned char.
  const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  for (const Glyph& g : kGlyphs)
    if (g.ch == up) return g;
  // The first entry is the space and must stay first, since it stands in for characters the font
  // lacks: a comma, for example, is drawn as a gap.
  return kGlyphs[0];
}

}  // namespace stagegen
