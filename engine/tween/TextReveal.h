#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Byte offsets of the visible code points of a UTF-8 text. With `richText`, markup such as
// "<color=#ff0000>" or "</b>" is skipped so that it never shows half-typed.
void indexVisibleCharacters(std::string_view text, bool richText, std::vector<uint32_t>& starts);

// Writes the text with its first `count` visible code points into `out`, closing any markup
// the prefix left open. `out` keeps its capacity, so repeated calls do not allocate.
void buildRevealedText(std::string_view text, const std::vector<uint32_t>& starts, size_t count,
                       bool richText, std::string& out);

}  // namespace engine
