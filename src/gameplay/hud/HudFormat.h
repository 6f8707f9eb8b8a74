#pragma once

#include <string>

namespace game {

// The shortest text that reads back as the same float ("95.5", "100", "66.66").
std::string DefaultNumber(float value);

// At most one decimal, rounded half away from zero, no trailing zero ("1", "1.3", "0.8").
std::string OneDecimal(float value);

}  // namespace game
