/*
 * Turns served text into an int, a float or a colour, or into nothing when the text as a whole
 * does not fit. Numbers share one template built on std::from_chars, which ignores the locale;
 * colours are decoded digit by digit. Both trim blanks first, on views into the caller's text.
 */
#include "src/online/RemoteValueParse.h"

#include <array>
#include <charconv>
#include <cstdint>

#include "engine/core/Hex.h"

namespace game {

namespace {

std::string_view trimmed(std::string_view text) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

template <typename T>
std::optional<T> parseWhole(std::string_view text) {
  text = trimmed(text);
  // from_chars takes no leading '+', so it is dropped here. "+-5" keeps its plus and is therefore
  // refused.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Requires the number to reach the end of the text: "12px" gives none, as does "8.0" read as an
  // int. An int out of range, such as 3000000000, gives none rather than a clamped value.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int> parseRemoteInt(std::string_view text) { return parseWhole<int>(text); }

std::optional<float> parseRemoteFloat(std::string_view text) { return parseWhole<float>(text); }

std::optional<engine::Color> parseHtmlColor(std::string_view text) {
  text = trimmed(text);
  if (text.empty() || text.front() != '#') return std::nullopt;
  text.remove_prefix(1);
  const size_t n = text.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
  const bool shortForm = n <= 4;
  const size_t channels = shortForm ? n : n / 2;
  // Alpha starts at 255, so forms without it are opaque: "#f80" gives 255, 136, 0, 255.
  std::array<uint8_t, 4> bytes{0, 0, 0, 255};
  for (size_t i = 0; i < channels; ++i) {
    if (shortForm) {
      const int d = engine::hexDigit(text[i]);
      if (d < 0) return std::nullopt;
      bytes[i] = static_cast<uint8_t>(d * 17);  // "f" is "ff"
    } else {
      const int hi = engine::hexDigit(text[2 * i]);
      const int lo = engine::hexDigit(text[2 * i + 1]);
      if (hi < 0 || lo < 0) return std::nullopt;
      bytes[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
  }
  return engine::Color::fromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace game
