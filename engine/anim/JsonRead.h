#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine::animjson {

// Parses a controller, clip or video document with the engine's bounds; false (with the
// reason) on text that is not JSON or nests too deep.
bool parse(std::string_view text, nlohmann::json& out, std::string& error);

// A number that fits the target type; false for anything else (1e10 for an int, 1e39 for a
// float), since converting such a value is undefined.
bool asFloat(const nlohmann::json& value, float& out);
bool asInt(const nlohmann::json& value, int& out);

// Non-throwing reads of optional members; a member of the wrong type or out of range counts
// as absent and sets `bad` so callers can log it.
float number(const nlohmann::json& node, const char* key, float fallback, bool& bad);
bool boolean(const nlohmann::json& node, const char* key, bool fallback, bool& bad);
std::string text(const nlohmann::json& node, const char* key, const std::string& fallback,
                 bool& bad);
const nlohmann::json* array(const nlohmann::json& node, const char* key, bool& bad);

// A short picture of a value for a log line, at most about 120 characters.
std::string brief(const nlohmann::json& value);

}  // namespace engine::animjson
