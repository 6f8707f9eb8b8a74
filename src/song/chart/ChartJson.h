#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace game {

// Parses a chart document into a node tree, expanding short keys as object keys are read.
// Fails (with a reason in `error`) on text that is not JSON, nests deeper than `maxDepth` or
// holds more than `maxValues` values.
bool parseChartJson(std::string_view text, int maxDepth, std::size_t maxValues, nlohmann::json& out,
                    std::string& error);

}  // namespace game
