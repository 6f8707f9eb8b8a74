#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The text's code points, each as its own UTF-8 string, so that counting, dropping and
// shuffling characters keep Vietnamese letters and emoji whole. A malformed byte counts as
// one character.
std::vector<std::string> codePoints(std::string_view text);
std::size_t codePointCount(std::string_view text);

}  // namespace game
