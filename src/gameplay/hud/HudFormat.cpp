/*
 * Turns floats into short HUD text through std::to_chars, which ignores the locale, so the decimal
 * mark is always a point.
 */
#include "src/gameplay/hud/HudFormat.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace game {

std::string DefaultNumber(float value) {
  std::array<char, 64> buffer{};
  auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  if (error != std::errc{}) return "0";
  return std::string(buffer.data(), end);
}

std::string OneDecimal(float value) {
  // Rounded on the float's shortest decimal digits, so 1.15f gives "1.2" as it reads.
  std::array<char, 64> buffer{};
  auto [end, error] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
  // Infinity and NaN have no digits to parse, and the size limit keeps the tenths count well
  // within long long.
  if (error != std::errc{} || !std::isfinite(value) || std::fabs(value) >= 1e15f)
    return DefaultNumber(value);
  std::string_view digits(buffer.data(), static_cast<size_t>(end - buffer.data()));
  const bool negative = !digits.empty() && digits.front() == '-';
  if (negative) digits.remove_prefix(1);
  const size_t dot = digits.find('.');
  const std::string_view whole = digits.substr(0, dot);
  const std::string_view fraction =
      dot == std::string_view::npos ? std::string_view{} : digits.substr(dot + 1);
  // Counts in whole tenths so that a carry needs no special case: 0.96 gives 9, the 6 raises it to
  // 10, and the text is "1".
  long long tenths = 0;
  for (char c : whole) tenths = tenths * 10 + (c - '0');
  tenths = tenths * 10 + (fraction.empty() ? 0 : fraction[0] - '0');
  if (fraction.size() > 1 && fraction[1] >= '5') ++tenths;
  std::string out;
  // A value that rounds to zero drops its sign, so -0.04 gives "0".
  if (negative && tenths != 0) out.push_back('-');
  out.append(std::to_string(tenths / 10));
  if (tenths % 10 != 0) {
    out.push_back('.');
    out.push_back(static_cast<char>('0' + tenths % 10));
  }
  return out;
}

}  // namespace game
