#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialize/Fields.h"

namespace game {

// One row of a stage's note-id table: a chart note id and the animation index to use for it.
struct NoteMappingItem {
  std::int32_t id = 0;
  std::int32_t mappingId = 0;
  void fields(engine::Fields& f);
};

// A data asset ("notes/..." or a stage's own) that maps chart note ids to animation indices.
struct NoteMappingData {
  std::vector<NoteMappingItem> list;

  // The first row's mapping for `id`; `id` itself when no row matches.
  std::int32_t GetMappedNoteId(std::int32_t id) const;

  // {"list": [{"id": 5, "mappingId": 1}, ...]}; bad rows are logged and skipped, a document
  // that is not an object gives null (logged).
  static std::shared_ptr<NoteMappingData> parse(std::string_view text, const std::string& name);
};

}  // namespace game
