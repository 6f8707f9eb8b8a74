/*
 * Steps through the loaded chart with a cursor and note mark of its own, so a developer walk
 * leaves play's cursor and scheduling untouched.
 */
#include "src/song/music/MusicController.h"

namespace game {

const ChartRow* MusicController::GetNextNoteByDataForTest(float time) {
  auto& segments = levelData.segments;
  // Empty segments and rows hold nothing to hand out.
  while (testSegment_ < segments.size()) {
    auto& rows = segments[testSegment_].notes;
    if (testRow_ < rows.size() && !rows[testRow_].empty()) break;
    // An empty segment is left at once, since 1 >= 0; an empty row only moves the cursor on.
    if (++testRow_ >= rows.size()) {
      ++testSegment_;
      testRow_ = 0;
    }
  }
  if (testSegment_ >= segments.size()) return nullptr;
  ChartRow& row = segments[testSegment_].notes[testRow_];
  ChartGroup& first = row.front();
  ChartNote* flag = first.notes.empty() ? nullptr : &first.notes.front();
  if ((flag != nullptr && flag->isScheduledForTest) || first.startTime > time) return nullptr;
  if (flag != nullptr) flag->isScheduledForTest = true;
  // The cursor moves on before returning, while `row` keeps referring to the row handed out.
  if (++testRow_ >= segments[testSegment_].notes.size()) {
    ++testSegment_;
    testRow_ = 0;
  }
  return &row;
}

}  // namespace game
