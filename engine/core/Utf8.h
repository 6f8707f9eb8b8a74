#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

constexpr char32_t kReplacementCharacter = 0xFFFD;

struct Utf8CodePoint {
  char32_t value = 0;
  std::size_t length = 0;  // bytes consumed, at least 1 while text remains
  bool valid = false;      // false: a malformed byte, `value` holds that byte
};

// The code point starting at `pos` (below text.size()). A malformed or cut-off sequence, an
// overlong form, a surrogate or a value past U+10FFFF gives back its first byte alone, so any
// bytes can be walked.
Utf8CodePoint decodeUtf8(std::string_view text, std::size_t pos);

// The code point at `at`, moving `at` past it; a malformed byte reads as one U+FFFD.
inline char32_t nextCodePoint(std::string_view text, std::size_t& at) {
  const Utf8CodePoint cp = decodeUtf8(text, at);
  at += cp.length;
  return cp.valid ? cp.value : kReplacementCharacter;
}

}  // namespace engine
