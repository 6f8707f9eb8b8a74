/*
 * Reads a note-id table from JSON and looks ids up in it. parse keeps the valid rows in document
 * order, and GetMappedNoteId scans them from the front, so that order decides between duplicates.
 */
#include "src/gameplay/stage/NoteMappingData.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonParse.h"
#include "engine/core/Log.h"

namespace game {

void NoteMappingItem::fields(engine::Fields& f) { f("id", id)("mappingId", mappingId); }

// With rows 5 to 1 and 1 to 2, id 5 gives 1: a result is not mapped again.
std::int32_t NoteMappingData::GetMappedNoteId(std::int32_t id) const {
  for (const auto& item : list)
    if (item.id == id) return item.mappingId;
  return id;
}

std::shared_ptr<NoteMappingData> NoteMappingData::parse(std::string_view text,
                                                        const std::string& name) {
  nlohmann::json doc;
  std::string error;
  // Bounded: a deeply nested row would overflow the stack in the dump of the log line below.
  if (!engine::parseJsonObject(text, doc, error)) {
    engine::logError("Note mapping '{}' is not a JSON object", name);
    return nullptr;
  }
  auto data = std::make_shared<NoteMappingData>();
  const auto it = doc.find("list");
  // A missing list is accepted without a log and gives an empty table, which maps every id to
  // itself.
  if (it == doc.end()) return data;
  if (!it->is_array()) {
    engine::logError("Note mapping '{}': \"list\" is not a list", name);
    return data;
  }
  data->list.reserve(it->size());
  for (const auto& row : *it) {
    // The order matters: contains must succeed before the const lookup of a key. A value such as
    // 5.0 is a float in JSON terms and fails the integer test.
    const bool usable = row.is_object() && row.contains("id") && row["id"].is_number_integer() &&
                        row.contains("mappingId") && row["mappingId"].is_number_integer();
    if (!usable) {
      engine::logWarning("Note mapping '{}': skipped row {}", name, row.dump());
      continue;
    }
    data->list.push_back({row["id"].get<std::int32_t>(), row["mappingId"].get<std::int32_t>()});
  }
  return data;
}

}  // namespace game
