#pragma once

#include <string>
#include <string_view>

namespace game {

// Fixed-culture lower-casing of the Latin letters in use (every Vietnamese one included) and of
// modern Greek and Cyrillic. Other letters are left as they are.
namespace casemap {

char32_t toLower(char32_t value);

// Lower-cases UTF-8 text code point by code point; malformed bytes are copied through.
std::string toLower(std::string_view text);

// The inverse over the same letters: "Đêm Hội" reads "ĐÊM HỘI".
char32_t toUpper(char32_t value);
std::string toUpper(std::string_view text);

}  // namespace casemap

}  // namespace game
