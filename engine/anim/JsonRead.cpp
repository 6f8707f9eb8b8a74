/*
 * Reads typed values out of JSON nodes for the animation loaders, with a fallback in place of
 * exceptions for absent or mistyped members. The keyed readers go through member and share one
 * convention: an absent key gives the fallback quietly, a wrong type gives it and raises bad. They
 * never lower bad, so a caller can run several reads on one flag and test it once.
 */
#include "engine/anim/JsonRead.h"

#include <cmath>
#include <limits>

#include "engine/core/JsonParse.h"

namespace engine::animjson {

namespace {
const nlohmann::json* member(const nlohmann::json& node, const char* key) {
  if (!node.is_object()) return nullptr;
  auto it = node.find(key);
  // An explicit null counts as absent, so it gives the fallback without raising bad.
  return it == node.end() || it->is_null() ? nullptr : &*it;
}
}  // namespace

bool parse(std::string_view text, nlohmann::json& out, std::string& error) {
  JsonLimits limits;
  limits.maxDepth = 32;  // a controller nests five levels; clips inside it two more
  return parseJson(text, out, error, limits);
}

bool asFloat(const nlohmann::json& value, float& out) {
  if (!value.is_number()) return false;
  const double d = value.get<double>();
  constexpr double kMax = std::numeric_limits<float>::max();
  // Checked on the double because converting a value outside float's range, such as 1e39, is
  // undefined.
  if (!std::isfinite(d) || d > kMax || d < -kMax) return false;
  out = static_cast<float>(d);
  return true;
}

bool asInt(const nlohmann::json& value, int& out) {
  if (!value.is_number()) return false;
  const double d = value.get<double>();
  // Bounds checked on the double: every int is exact in it.
  if (!(d > std::numeric_limits<int>::min() - 1.0 && d < std::numeric_limits<int>::max() + 1.0))
    return false;
  // Drops the fraction: 2.9 becomes 2, and 2147483647.5 still fits as 2147483647.
  out = static_cast<int>(d);
  return true;
}

float number(const nlohmann::json& node, const char* key, float fallback, bool& bad) {
  const auto* m = member(node, key);
  if (m == nullptr) return fallback;
  float value = fallback;
  if (asFloat(*m, value)) return value;
  // Booleans are accepted as numbers, and boolean below accepts numbers in turn, with nonzero as
  // true.
  if (m->is_boolean()) return m->get<bool>() ? 1.0f : 0.0f;
  bad = true;
  return fallback;
}

bool boolean(const nlohmann::json& node, const char* key, bool fallback, bool& bad) {
  const auto* m = member(node, key);
  if (m == nullptr) return fallback;
  if (m->is_boolean()) return m->get<bool>();
  if (m->is_number()) return m->get<double>() != 0;
  bad = true;
  return fallback;
}

std::string text(const nlohmann::json& node, const char* key, const std::string& fallback,
                 bool& bad) {
  const auto* m = member(node, key);
  if (m == nullptr) return fallback;
  if (m->is_string()) return m->get<std::string>();
  bad = true;
  return fallback;
}

const nlohmann::json* array(const nlohmann::json& node, const char* key, bool& bad) {
  const auto* m = member(node, key);
  if (m == nullptr) return nullptr;
  if (m->is_array()) return m;
  bad = true;
  return nullptr;
}

std::string brief(const nlohmann::json& value) {
  constexpr std::size_t kMaxChars = 120;
  // Containers of many members are named by size; dumping them would cost more than the log.
  if (value.is_structured() && value.size() > 16)
    return std::string("(") + value.type_name() + " of " + std::to_string(value.size()) + ")";
  // The replace handler substitutes invalid UTF-8; the default one would throw while a warning is
  // being put together.
  std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (text.size() > kMaxChars) text = text.substr(0, kMaxChars) + "...";
  return text;
}

}  // namespace engine::animjson
