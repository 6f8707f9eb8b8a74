#include "src/foundation/CaseMapping.h"

#include <utf8proc.h>

#include "src/foundation/Utf8.h"

namespace game {

namespace casemap {

char32_t toLower(char32_t value) {
  return static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(value)));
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
