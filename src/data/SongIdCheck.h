#pragma once

#include <string_view>

namespace game {

// Song ids end up in file names (charts, audio, caches) and preference keys. An id is safe when
// it is not empty, at most 128 bytes, holds no path separator, no ".." and no control
// character. Letters beyond ASCII are allowed.
bool isSafeSongId(std::string_view id);

}  // namespace game
