#pragma once

#include <cstdint>

namespace game {

// One note of a chart as read, plus the two release flags play sets on a row's first note.
class ChartNote {
 public:
  float startTime = 0.0f;
  std::int32_t noteId = 0;
  float vol = 0.0f;
  float length = 0.0f;
  std::int32_t offsetTime = 0;
  float subSizeY = 0.0f;
  bool isScheduled = false;
  bool isScheduledForTest = false;

  ChartNote() = default;
  ChartNote(std::int32_t id, float volume, float start, float len)
      : startTime(start), noteId(id), vol(volume), length(len) {}
  ChartNote(std::int32_t id, float volume, float start, float len, std::int32_t offset)
      : startTime(start), noteId(id), vol(volume), length(len), offsetTime(offset) {}
  ChartNote(std::int32_t id, float volume, float start, float len, std::int32_t offset, float sizeY)
      : startTime(start),
        noteId(id),
        vol(volume),
        length(len),
        offsetTime(offset),
        subSizeY(sizeY) {}

  void ResetScheduled() {
    isScheduled = false;
    isScheduledForTest = false;
  }
};

}  // namespace game
