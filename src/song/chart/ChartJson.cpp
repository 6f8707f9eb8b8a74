/*
 * Wraps the engine's JSON parser with the caller's limits and a key hook, so later readers need to
 * know only the long key names.
 */
#include "src/song/chart/ChartJson.h"

#include "engine/core/JsonParse.h"
#include "src/song/chart/ShortKeys.h"

namespace game {

bool parseChartJson(std::string_view text, int maxDepth, std::size_t maxValues, nlohmann::json& out,
                    std::string& error) {
  engine::JsonLimits limits;
  limits.maxDepth = maxDepth;
  limits.maxValues = maxValues;
  return engine::parseJson(text, out, error, limits, &expandShortKey);
}

}  // namespace game
