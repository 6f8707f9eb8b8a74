/*
 * Converts JSON values of whatever kind to int, float, bool or text without failing, so that chart
 * readers need no type checks on scalar fields. Each function switches on the stored kind, which
 * makes the matching get_ref valid; get_ref throws on a mismatch. Numeric strings go through
 * numberInText and then the same narrowing as JSON floats.
 */
#include "src/song/chart/ChartValue.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace game {
namespace {

using Json = nlohmann::json;

// A whole string as a finite number; surrounding blanks and a leading '+' are allowed.
std::optional<double> numberInText(std::string_view text) {
  constexpr std::string_view kBlank = " \t\r\n";
  const auto first = text.find_first_not_of(kBlank);
  // Text of blanks alone has no number; past this point a last non-blank character is certain to
  // exist.
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kBlank) - first + 1);
  if (text.front() == '+') text.remove_prefix(1);
  double result = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
  // Refuses trailing characters ("12px"), overflow ("1e400") and the words "inf" and "nan", which
  // from_chars does accept. Callers turn the refusal into 0.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(result)) {
    return std::nullopt;
  }
  return result;
}

std::int32_t truncateToInt(double value) { return engine::clampedInt(value); }

float narrowToFloat(double value) {
  constexpr double kMax = std::numeric_limits<float>::max();
  // Clamping comes before the cast because converting a double beyond the float range is undefined
  // behaviour. 1e300 becomes the largest float.
  if (value > kMax) return std::numeric_limits<float>::max();
  if (value < -kMax) return -std::numeric_limits<float>::max();
  return static_cast<float>(value);
}

}  // namespace

std::int32_t chartInt(const Json& value) {
  switch (value.type()) {
    case Json::value_t::number_integer: {
      const auto v = value.get_ref<const Json::number_integer_t&>();
      if (v < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
      }
      if (v > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
      }
      return static_cast<std::int32_t>(v);
    }
    // The JSON parser stores whole numbers without a minus sign as unsigned, so ordinary chart
    // values arrive here. 3000000000 gives 2147483647.
    case Json::value_t::number_unsigned: {
      const auto v = value.get_ref<const Json::number_unsigned_t&>();
      constexpr auto kMax =
          static_cast<Json::number_unsigned_t>(std::numeric_limits<std::int32_t>::max());
      return v > kMax ? std::numeric_limits<std::int32_t>::max() : static_cast<std::int32_t>(v);
    }
    case Json::value_t::number_float:
      return truncateToInt(value.get_ref<const Json::number_float_t&>());
    case Json::value_t::string:
      return truncateToInt(numberInText(value.get_ref<const std::string&>()).value_or(0.0));
    // Booleans, null and containers give 0, so `true` is not 1 here.
    default:
      return 0;
  }
}

float chartFloat(const Json& value) {
  switch (value.type()) {
    case Json::value_t::number_integer:
      // A 64-bit integer is always within the float range and can only lose precision: 16777217
      // becomes 16777216.
      return static_cast<float>(value.get_ref<const Json::number_integer_t&>());
    case Json::value_t::number_unsigned:
      return static_cast<float>(value.get_ref<const Json::number_unsigned_t&>());
    case Json::value_t::number_float:
      return narrowToFloat(value.get_ref<const Json::number_float_t&>());
    case Json::value_t::string:
      return narrowToFloat(numberInText(value.get_ref<const std::string&>()).value_or(0.0));
    default:
      return 0.0f;
  }
}

bool chartBool(const Json& value) {
  switch (value.type()) {
    case Json::value_t::boolean:
      return value.get_ref<const Json::boolean_t&>();
    case Json::value_t::null:
    case Json::value_t::discarded:
      return false;
    case Json::value_t::string: {
      const auto& text = value.get_ref<const std::string&>();
      // The comparison is exact, so "False" and "0" count as true.
      return !text.empty() && text != "false";
    }
    case Json::value_t::object:
    case Json::value_t::array:
      return !value.empty();
    default:
      // Numbers end up here whatever their value, so 0 is true as well.
      return true;
  }
}

std::string chartText(const Json& value) {
  switch (value.type()) {
    case Json::value_t::string:
      return value.get_ref<const std::string&>();
    case Json::value_t::boolean:
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
      // dump gives the JSON spelling, 120 as "120" and true as "true". Strings are handled apart
      // because dump would put quotes around them.
      return value.dump();
    default:
      return {};
  }
}

}  // namespace game
