/*
 * Reads hex digits and HTML colour texts; parseHtmlColor fills one byte per digit pair through
 * hexDigit and writes `out` only once every pair is valid.
 */
#include "engine/core/Math.h"

#include <cstring>

#include "engine/core/Hex.h"

namespace engine {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool parseHtmlColor(const char* text, Color& out) {
  if (text == nullptr) return false;
  if (*text == '#') ++text;
  size_t len = std::strlen(text);
  if (len != 6 && len != 8) return false;
  // Six digits leave the last byte at 255, so "#ff8000" gives 255, 128, 0 and full alpha.
  uint8_t bytes[4] = {255, 255, 255, 255};
  for (size_t i = 0; i < len / 2; ++i) {
    int hi = hexDigit(text[2 * i]);
    int lo = hexDigit(text[2 * i + 1]);
    if (hi < 0 || lo < 0) return false;
    bytes[i] = static_cast<uint8_t>(hi * 16 + lo);
  }
  out = Color::fromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
  return true;
}

}  // namespace engine
