#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace game {

// Parsers of served remote values, the same in every locale. Spaces around a value are
// ignored; anything else that is not the whole of a number or colour reads as none.
std::optional<int> parseRemoteInt(std::string_view text);
// A decimal number with a point ("0.175", "8", "-2.9", "1e3"); "nan" and "inf" parse, so
// that the callers can refuse them by name.
std::optional<float> parseRemoteFloat(std::string_view text);
// HTML colour notation: "#" and 3, 4, 6 or 8 hexadecimal digits (RGB, RGBA, RRGGBB, RRGGBBAA).
std::optional<engine::Color> parseHtmlColor(std::string_view text);

}  // namespace game
