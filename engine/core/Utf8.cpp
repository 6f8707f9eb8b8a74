/*
 * Decodes one code point by taking the length from the lead byte, folding in six bits from each
 * continuation byte and then checking the range of the result.
 */
#include "engine/core/Utf8.h"

namespace engine {

Utf8CodePoint decodeUtf8(std::string_view text, std::size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  const Utf8CodePoint raw{lead, 1, false};
  if (lead < 0x80) return {lead, 1, true};

  std::size_t length = 0;
  char32_t value = 0;
  char32_t minimum = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, value = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, value = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, value = lead & 0x07, minimum = 0x10000;
  } else {
    return raw;
  }
  if (pos + length > text.size()) return raw;
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[pos + i]);
    if ((byte & 0xC0) != 0x80) return raw;
    // The bytes E2 82 AC build up as 0x2, 0x82, 0x20AC.
    value = (value << 6) | (byte & 0x3F);
  }
  // The minimum catches overlong forms: C0 80 folds to 0, below 0x80, so it is refused.
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return raw;
  return {value, length, true};
}

}  // namespace engine
