/*
 * Vets song ids byte by byte, with a length of 128 bytes still allowed.
 */
#include "src/data/SongIdCheck.h"

namespace game {

bool isSafeSongId(std::string_view id) {
  if (id.empty() || id.size() > 128) return false;
  if (id.find("..") != std::string_view::npos) return false;
  for (char c : id) {
    // Where char is signed, a UTF-8 byte such as 0xC3 would otherwise compare below 0x20 and be
    // refused.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f || c == '/' || c == '\\') return false;
  }
  return true;
}

}  // namespace game
