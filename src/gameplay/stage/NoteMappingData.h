#pragma once

#include <cstdint>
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
};

}  // namespace game
