#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace engine::animjson {

// Non-throwing reads of optional members; a member of the wrong type counts as absent and
// sets `bad` so callers can log it.
float number(const nlohmann::json& node, const char* key, float fallback, bool& bad);
bool boolean(const nlohmann::json& node, const char* key, bool fallback, bool& bad);
std::string text(const nlohmann::json& node, const char* key, const std::string& fallback,
                 bool& bad);
const nlohmann::json* array(const nlohmann::json& node, const char* key, bool& bad);

}  // namespace engine::animjson
