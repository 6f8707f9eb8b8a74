#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace game {

// Parses a chart document into a node tree, expanding short keys as object keys are read.
// Fails (with a reason in `error`) on text that is not JSON or nests deeper than `maxDepth`.
bool parseChartJson(std::string_view text, int maxDepth, nlohmann::json& out, std::string& error);

}  // namespace game
