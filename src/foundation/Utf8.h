#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Utf8.h"

namespace game {

// Minimal UTF-8 walking for the text helpers. Malformed bytes are handed back one at a time as
// raw bytes so that callers can copy them through untouched instead of failing.
namespace utf8 {

using CodePoint = engine::Utf8CodePoint;

// Decodes the code point starting at `pos`; `pos` must be below text.size().
inline CodePoint decode(std::string_view text, std::size_t pos) {
  return engine::decodeUtf8(text, pos);
}

// Appends the UTF-8 encoding of a valid scalar value.
void append(std::string& out, char32_t value);

// The text with every malformed byte replaced by U+FFFD, so that a later step that removes
// characters cannot join two stray bytes into a letter.
std::string sanitize(std::string_view text);

}  // namespace utf8

}  // namespace game
