#pragma once

#include <string>

namespace game {

// Canonical decompositions (utf8proc's Unicode data) of precomposed Latin, Greek and Cyrillic
// characters (and the punctuation and letterlike singletons around them) with the combining
// diacritical marks U+0300..U+036F removed. Empty when the character has no such decomposition.
namespace markstrip {

std::string baseOf(char32_t value);

constexpr bool isCombiningDiacriticalMark(char32_t value) {
  return value >= 0x300 && value <= 0x36F;
}

}  // namespace markstrip

}  // namespace game
