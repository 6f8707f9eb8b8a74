#pragma once

namespace engine {

// The value of one hexadecimal digit, either case; -1 for any other character.
int hexDigit(char c);

}  // namespace engine
