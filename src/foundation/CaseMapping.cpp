#include "src/foundation/CaseMapping.h"

#include "src/foundation/Utf8.h"

namespace game {

namespace casemap {

namespace {

bool in(char32_t value, char32_t first, char32_t last) { return value >= first && value <= last; }
bool isEven(char32_t value) { return value % 2 == 0; }

// Blocks where upper and lower case alternate: the upper form is on the given parity.
char32_t pairedLower(char32_t value, bool upperIsEven) {
  return isEven(value) == upperIsEven ? value + 1 : value;
}

char32_t latinLower(char32_t value) {
  if (in(value, 'A', 'Z')) return value + 0x20;
  if (in(value, 0xC0, 0xDE) && value != 0xD7) return value + 0x20;
  if (value == 0x130) return 'i';
  if (in(value, 0x100, 0x137)) return pairedLower(value, true);
  if (in(value, 0x139, 0x148)) return pairedLower(value, false);
  if (in(value, 0x14A, 0x177)) return pairedLower(value, true);
  if (value == 0x178) return 0xFF;
  if (in(value, 0x179, 0x17E)) return pairedLower(value, false);
  // Ơ and Ư carry the Vietnamese horn.
  if (value == 0x1A0 || value == 0x1AF) return value + 1;
  if (value == 0x1C4 || value == 0x1C7 || value == 0x1CA || value == 0x1F1) return value + 2;
  if (value == 0x1C5 || value == 0x1C8 || value == 0x1CB || value == 0x1F2) return value + 1;
  if (in(value, 0x1CD, 0x1DC)) return pairedLower(value, false);
  if (in(value, 0x1DE, 0x1EF)) return pairedLower(value, true);
  if (value == 0x1F4) return 0x1F5;
  if (in(value, 0x1F8, 0x21F)) return pairedLower(value, true);
  if (in(value, 0x222, 0x233)) return pairedLower(value, true);
  if (in(value, 0x1E00, 0x1E95)) return pairedLower(value, true);
  if (value == 0x1E9E) return 0xDF;
  if (in(value, 0x1EA0, 0x1EFF)) return pairedLower(value, true);
  return value;
}

char32_t greekLower(char32_t value) {
  if (value == 0x386) return 0x3AC;
  if (in(value, 0x388, 0x38A)) return value + 0x25;
  if (value == 0x38C) return 0x3CC;
  if (in(value, 0x38E, 0x38F)) return value + 0x3F;
  if (in(value, 0x391, 0x3A1) || in(value, 0x3A3, 0x3AB)) return value + 0x20;
  return value;
}

char32_t cyrillicLower(char32_t value) {
  if (in(value, 0x400, 0x40F)) return value + 0x50;
  if (in(value, 0x410, 0x42F)) return value + 0x20;
  if (in(value, 0x460, 0x481)) return pairedLower(value, true);
  if (in(value, 0x48A, 0x4BF)) return pairedLower(value, true);
  if (value == 0x4C0) return 0x4CF;
  if (in(value, 0x4C1, 0x4CE)) return pairedLower(value, false);
  if (in(value, 0x4D0, 0x52F)) return pairedLower(value, true);
  return value;
}

}  // namespace

char32_t toLower(char32_t value) {
  if (value < 0x370 || in(value, 0x1E00, 0x1EFF)) return latinLower(value);
  if (value < 0x400) return greekLower(value);
  if (value < 0x530) return cyrillicLower(value);
  return value;
}

char32_t toUpper(char32_t value) {
  // The upper form is the letter that lower-cases to this one; in the blocks above it sits at
  // one of these distances below.
  for (char32_t distance : {0x20u, 1u, 2u, 0x50u, 0x25u, 0x3Fu}) {
    if (value < distance) continue;
    const char32_t upper = value - distance;
    if (toLower(upper) == value) return upper;
  }
  return value;
}

namespace {

template <typename Map>
std::string mapText(std::string_view text, Map map) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const utf8::CodePoint cp = utf8::decode(text, pos);
    if (cp.valid) {
      utf8::append(out, map(cp.value));
    } else {
      out += text[pos];
    }
    pos += cp.length;
  }
  return out;
}

}  // namespace

std::string toLower(std::string_view text) {
  return mapText(text, [](char32_t c) { return toLower(c); });
}

std::string toUpper(std::string_view text) {
  return mapText(text, [](char32_t c) { return toUpper(c); });
}

}  // namespace casemap

}  // namespace game
