#include "src/foundation/MarkStripping.h"

#include <utf8proc.h>

#include "src/foundation/Utf8.h"

namespace game {

namespace markstrip {

namespace {
// Latin, Greek, Cyrillic and the punctuation, letterlike and arrow blocks up to U+21FF; past
// it the marks in U+0300..U+036F only negate symbols ("≠" is "=" with a slash).
constexpr char32_t kLastCovered = 0x2200;
}  // namespace

std::string baseOf(char32_t value) {
  if (value >= kLastCovered) return {};
  utf8proc_int32_t parts[8];
  utf8proc_int32_t boundary = 0;
  const utf8proc_ssize_t count = utf8proc_decompose_char(static_cast<utf8proc_int32_t>(value),
                                                         parts, 8, UTF8PROC_DECOMPOSE, &boundary);
  if (count <= 0 || count > 8 || (count == 1 && parts[0] == static_cast<utf8proc_int32_t>(value)))
    return {};
  std::string base;
  bool stripped = false;
  for (utf8proc_ssize_t i = 0; i < count; ++i) {
    const auto part = static_cast<char32_t>(parts[i]);
    if (isCombiningDiacriticalMark(part))
      stripped = true;
    else
      utf8::append(base, part);
  }
  if (!stripped && count != 1) return {};  // another script's composition, not an accent
  return base;
}

}  // namespace markstrip

}  // namespace game
