#include "src/foundation/CaseMapping.h"

#include <utf8proc.h>

#include "src/foundation/Utf8.h"

namespace game {

namespace casemap {

char32_t toLower(char32_t value) {
  return static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(value)));
}

std::string toLower(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const utf8::CodePoint cp = utf8::decode(text, pos);
    if (cp.valid) {
      utf8::append(out, toLower(cp.value));
    } else {
      out += text[pos];
    }
    pos += cp.length;
  }
  return out;
}

}  // namespace casemap

}  // namespace game
