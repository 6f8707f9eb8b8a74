#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace game {

// The loose conversions of chart values. A missing key is read through a null value.

// Numbers truncated toward zero and clamped to the int32 range; numeric strings are read as
// numbers, anything else is 0.
std::int32_t chartInt(const nlohmann::json& value);

// Numbers clamped to the float range; numeric strings are read as numbers, anything else is 0.
float chartFloat(const nlohmann::json& value);

// JSON true/false and the texts "true"/"false"; any other non-empty value is true.
bool chartBool(const nlohmann::json& value);

// Strings as they stand, other scalars in their JSON form, null and containers as no text.
std::string chartText(const nlohmann::json& value);

}  // namespace game
