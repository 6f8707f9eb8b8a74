#include "src/gameplay/dialog/CodePoints.h"

#include "src/foundation/Utf8.h"

namespace game {

std::vector<std::string> codePoints(std::string_view text) {
  std::vector<std::string> out;
  for (std::size_t pos = 0; pos < text.size();) {
    const utf8::CodePoint cp = utf8::decode(text, pos);
    out.emplace_back(text.substr(pos, cp.length));
    pos += cp.length;
  }
  return out;
}

std::size_t codePointCount(std::string_view text) {
  std::size_t n = 0;
  for (std::size_t pos = 0; pos < text.size(); ++n) pos += utf8::decode(text, pos).length;
  return n;
}

}  // namespace game
