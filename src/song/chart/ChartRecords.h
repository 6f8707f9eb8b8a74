#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "src/song/chart/ChartNote.h"

namespace game {

// A note group: one note on the board. Field names follow the document's keys.
struct ChartGroup {
  std::int32_t num = 0;
  std::int32_t noteId = 0;
  bool mustHitSection = false;
  float length = 0.0f;
  float sizeY = 0.0f;
  float startTime = 0.0f;
  float speed = 0.0f;  // its segment's "speed"
  std::vector<ChartNote> notes;
  std::vector<ChartNote> extraNotes;
};

// The groups released together; the first note of the first group carries the release flag.
using ChartRow = std::vector<ChartGroup>;

// One element of "track_1". Its integer times are kept as read; play does not use them.
struct ChartSegment {
  std::int32_t startTime = 0;
  std::int32_t endTime = 0;
  float speed = 0.0f;
  std::int32_t offsetTime = 0;
  nlohmann::json segmentName;  // unconverted
  std::vector<ChartRow> notes;
};

}  // namespace game
