#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace backend {

// A 320 x 96 PNG banner picture in the colour "rrggbb" (hex), darker towards the bottom with a
// light stripe, so no picture files need to sit in the sample folder; empty for a bad colour.
std::vector<uint8_t> generatedPicture(const std::string& rrggbb);

}  // namespace backend
